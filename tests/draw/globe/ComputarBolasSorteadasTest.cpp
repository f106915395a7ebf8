// The drawn-ball counters: slots, pick counts, completion, the saved file and its retries.
#include "draw/globe/ComputarBolasSorteadas.h"

#include <filesystem>

#include "draw/globe/Colors.h"
#include "draw/globe/GloboFixture.h"

namespace varenda::testing {
namespace {

// A counter on its screen, with the spawner taken away and drawn balls reported by hand.
struct Contador : ::testing::Test {
    // A second call replaces the screen of the first. The new one is built before the old one is
    // released, because make_unique runs before the assignment.
    void Abrir(const char* tela) {
        g = std::make_unique<GloboNaTela>(tela);
        g->app.scene().Destroy(g->app.Find("Spawner"));
        g->app.Frames(1);
    }
    // Reports all the numbers before running one frame, so labels and file are checked after the
    // whole group: {60, 13, 5, 31} takes the count from 2 to 6 within a single frame.
    void Sorteia(std::initializer_list<int> numeros) {
        for (int n : numeros) {
            GameObject& o = g->app.scene().Create(core::DoisDigitos(n) + "(Clone)");
            g->contador().OnTriggerEnter(o);
            g->app.scene().Destroy(o);
        }
        g->app.Frames(1);
    }
    std::unique_ptr<GloboNaTela> g;
};

TEST_F(Contador, MegaSenaShowsTheDrawInOrderAndSavesItAscending) {
    Abrir("MegaSenaGlobo");
    EXPECT_FALSE(g->app.Shown("Reset"));
    EXPECT_TRUE(g->app.Shown("botesAumentarDiminuir"));
    EXPECT_EQ(g->app.Text("NBolasTx"), "6");
    EXPECT_FALSE(g->app.Shown("One"));

    Sorteia({42, 7});
    EXPECT_FALSE(g->app.Shown("botesAumentarDiminuir")) << "N is fixed from the first ball on";
    EXPECT_EQ(g->app.Text("JaSorteados"), "2");
    // Two of six balls: no file may exist before the draw is complete.
    EXPECT_FALSE(g->app.ReadData("/LoteriaMegaSenaGlobo.json"));

    Sorteia({60, 13, 5, 31});
    const char* casas[] = {"One", "Two", "Tree", "Four", "Five", "Six"};
    const char* textos[] = {"42", "7", "60", "13", "5", "31"};
    // Slots follow the order of the draw and show plain numbers, "7" in the second; the file sorts
    // them and pads that one to "07".
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(g->app.Shown(casas[k]));
        EXPECT_EQ(g->app.Text(std::string(casas[k]) + "Text"), textos[k]);
    }
    EXPECT_FALSE(g->app.Shown("Seven"));
    EXPECT_FALSE(g->app.Shown("Controles"));
    EXPECT_TRUE(g->app.Shown("Reset"));
    const std::string arquivo =
        R"({"JogoNome":"MEGA SENA","n1":"05","n2":"07","n3":"13","n4":"31","n5":"42","n6":"60"})";
    // An exact comparison, so key order, padding and the absence of spaces are all held fixed.
    EXPECT_EQ(g->app.ReadData("/LoteriaMegaSenaGlobo.json"), arquivo);
    EXPECT_TRUE(g->app.LogHas("Ordenados: 5"));
    EXPECT_TRUE(g->app.LogHas("Ordenados: 60"));
    EXPECT_TRUE(g->app.LogHas(arquivo));

    // A seventh ball already on its way is shown, not saved; the same ball twice shows twice.
    Sorteia({18, 18});
    EXPECT_EQ(g->app.Text("SevenText"), "18");
    EXPECT_EQ(g->app.Text("EightText"), "18");
    EXPECT_EQ(g->app.ReadData("/LoteriaMegaSenaGlobo.json"), arquivo);
    EXPECT_FALSE(g->app.Shown("Controles"));
}

TEST_F(Contador, PickCountButtonsStopAtEachGamesBounds) {
    struct Caso {
        const char* tela;
        int minimo, inicial, maximo;
    };
    // LotoFacil is left out because it sets its count with a slider. Forty presses exceed the
    // widest span, 80 - 50 = 30, so each limit is pushed against as well as reached.
    for (Caso c : {Caso{"MegaSenaGlobo", 6, 6, 15}, {"QuinaGlobo", 5, 5, 15}, {"LotoManiaGlobo", 50, 50, 80}}) {
        Abrir(c.tela);
        EXPECT_EQ(g->app.Text("NBolasTx"), std::to_string(c.inicial)) << c.tela;
        for (int i = 0; i < 40; ++i) g->app.Press("AumentarNumeros");
        EXPECT_EQ(g->app.Text("NBolasTx"), std::to_string(c.maximo)) << c.tela;
        for (int i = 0; i < 40; ++i) g->app.Press("DiminuirNumeros");
        EXPECT_EQ(g->app.Text("NBolasTx"), std::to_string(c.minimo)) << c.tela;
    }
}

TEST_F(Contador, QuinaCountsOnItsOwnLabelAndHidesTheControlsAtTheStart) {
    Abrir("QuinaGlobo");
    g->app.Find("Controles").SetActive(true);  // as the loader does once the globe is full
    // Four of the five balls leave the controls on; the fifth completes the game and hides them.
    Sorteia({80, 1, 33, 2});
    EXPECT_EQ(g->app.Text("SorteadosTx"), "4");
    EXPECT_TRUE(g->app.Shown("Controles"));
    Sorteia({79});
    EXPECT_FALSE(g->app.Shown("Controles"));
    EXPECT_EQ(g->app.ReadData("/LoteriaQuinaGlobo.json"),
              R"({"JogoNome":"QUINA","n1":"01","n2":"02","n3":"33","n4":"79","n5":"80"})");
}

TEST_F(Contador, LotoManiaSavesZeroFirstAndFillsAllEightySlots) {
    Abrir("LotoManiaGlobo");
    // Raises the pick count from 50 to 80; without it the draw would complete at the fiftieth
    // ball.
    for (int i = 0; i < 30; ++i) g->app.Press("AumentarNumeros");
    // Eighty calls of one ball each: 99 down to 21, then 0 in place of 20. Counting slots from
    // zero, slot k holds 99 - k up to slot 78, so slot 21 shows 78, and slot 79 shows the final 0.
    for (int n = 99; n >= 20; --n) Sorteia({n == 20 ? 0 : n});
    EXPECT_TRUE(g->app.Shown("setenta9"));
    EXPECT_EQ(g->app.Text("setenta9Text"), "0");
    EXPECT_EQ(g->app.Text("zeroText"), "99");
    EXPECT_EQ(g->app.Text("vinte1Text"), "78");
    auto texto = g->app.ReadData("/LoterialotoManiaGlobo.json");
    ASSERT_TRUE(texto);
    // The first 40 characters end at the colon after n2, which fixes the game's name and a leading
    // "00": zero is a ball like the others and sorts first.
    EXPECT_EQ(texto->substr(0, 40), R"({"JogoNome":"Loto Mania","n1":"00","n2":)");
    EXPECT_NE(texto->find(R"("n80":"99"})"), std::string::npos);
    Sorteia({5});
    EXPECT_EQ(g->app.Text("JaSorteados"), "81") << "recorded, shown nowhere, not saved";
    EXPECT_EQ(g->app.ReadData("/LoterialotoManiaGlobo.json"), texto);
}

TEST_F(Contador, LotoFacilCompletesOnlyAtTheWholeSliderValueAndLocksTheSlider) {
    Abrir("LotoFacilGlobo");
    // Red marks the label of the slider's current value, so the screen opens at 15.
    EXPECT_EQ(g->app.Find("SliderT15").GetColor(), Color::Red());
    EXPECT_EQ(g->app.Find("SliderT16").GetColor(), (Color{0, 255, 234, 1}));
    g->app.Slider("NBolas", 17);
    EXPECT_EQ(g->app.Find("SliderT17").GetColor(), Color::Red());
    EXPECT_EQ(g->app.Find("SliderT15").GetColor(), (Color{0, 255, 234, 1}));

    Sorteia({25});
    EXPECT_TRUE(g->app.Shown("TravaSlider"));
    EXPECT_FALSE(g->app.Find("NBolas").GetWidget().interactable) << "the cover stops the slider";
    // With the 25 already out this makes 16 balls, the last of them 15 in slot 16; these slots are
    // numbered from one.
    for (int n = 1; n <= 15; ++n) Sorteia({n});
    EXPECT_TRUE(g->app.Shown("N16"));
    EXPECT_EQ(g->app.Text("T16"), "15");
    EXPECT_FALSE(g->app.Shown("Reset")) << "16 balls do not complete a game of 17";
    Sorteia({20});
    EXPECT_TRUE(g->app.Shown("Reset"));
    EXPECT_EQ(g->contador().JogoNome, "LOTO FACIL");
    auto texto = g->app.ReadData("/LoteriaLotoFacilGlobo.json");
    ASSERT_TRUE(texto);
    // In ascending order the balls are 1 to 15, 20 and 25, which puts 20 at n16 and 25 at n17.
    EXPECT_NE(texto->find(R"("n17":"25"})"), std::string::npos);
    EXPECT_NE(texto->find(R"("n16":"20")"), std::string::npos);
}

TEST(Colors, ASliderBetweenWholeValuesLeavesTheLabelsAsTheyWere) {
    GloboNaTela g("LotoFacilGlobo");
    g.app.Frames(1);
    // Written straight into the widget, without the Slider helper, so the labels have to pick the
    // value up in the next frame. 15.5 matches no label, and 15 stays red.
    g.app.Find("NBolas").GetWidget().value = 15.5f;
    g.app.Frames(1);
    EXPECT_EQ(g.app.Find("SliderT15").GetColor(), Color::Red());
    g.app.Find("NBolas").GetWidget().value = 18;
    g.app.Frames(1);
    EXPECT_EQ(g.app.Find("SliderT18").GetColor(), Color::Red());
    EXPECT_EQ(g.app.Find("SliderT15").GetColor(), (Color{0, 255, 234, 1}));
}

TEST_F(Contador, AFailedWriteIsTriedAgainInEveryFrameUntilItSucceeds) {
    Abrir("MegaSenaGlobo");
    // A folder where the file should be: the replacement cannot be renamed over it.
    const std::string caminho = g->app.DataPath() + "/LoteriaMegaSenaGlobo.json";
    std::filesystem::create_directory(caminho);
    Sorteia({1, 2, 3, 4, 5, 6});
    g->app.Frames(3);
    EXPECT_TRUE(g->app.Shown("Reset")) << "the draw stays complete on the screen";
    EXPECT_TRUE(g->app.LogHas("Falha ao gravar /LoteriaMegaSenaGlobo.json; nova tentativa a cada quadro"));
    // std::filesystem::remove deletes a folder only if it is empty, so the failed attempts must
    // have left nothing inside it.
    std::filesystem::remove(caminho);
    g->app.Frames(1);
    EXPECT_EQ(g->app.ReadData("/LoteriaMegaSenaGlobo.json"),
              R"({"JogoNome":"MEGA SENA","n1":"01","n2":"02","n3":"03","n4":"04","n5":"05","n6":"06"})");
    // Once written, never again: a file put there afterwards stays.
    g->app.WriteData("/LoteriaMegaSenaGlobo.json", "outro");
    g->app.Frames(2);
    EXPECT_EQ(g->app.ReadData("/LoteriaMegaSenaGlobo.json"), "outro");
}

TEST_F(Contador, TheExitQuestionSaysADrawIsLostOnlyWhileItIsBegunAndUnsaved) {
    const std::string pergunta = "Deseja sair do globo?";
    const std::string perdido = pergunta + " O sorteio em andamento será perdido.";
    const std::string salvo = pergunta + " Seu jogo já está salvo.";
    Abrir("LotoFacilGlobo");
    const std::string caminho = g->app.DataPath() + "/LoteriaLotoFacilGlobo.json";
    std::filesystem::create_directory(caminho);  // the first writes fail
    // The question is opened once and left open, so its text has to follow the draw while it is on
    // the screen.
    g->app.Back();
    ASSERT_TRUE(g->app.Shown("MenuSair"));
    EXPECT_EQ(g->app.Text("MenuSairPergunta"), pergunta);
    Sorteia({3, 9});
    EXPECT_EQ(g->app.Text("MenuSairPergunta"), perdido);
    // Thirteen more balls make 15, the slider's opening value, so the draw completes while the
    // folder still blocks the file.
    Sorteia({1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15});
    ASSERT_TRUE(g->app.Shown("Reset"));
    EXPECT_EQ(g->app.Text("MenuSairPergunta"), perdido) << "complete, but not in its file yet";
    std::filesystem::remove(caminho);
    // Two frames leave room for both the retried write and the label's change, whichever is
    // updated first.
    g->app.Frames(2);
    ASSERT_TRUE(g->app.ReadData("/LoteriaLotoFacilGlobo.json"));
    EXPECT_EQ(g->app.Text("MenuSairPergunta"), salvo);
}

TEST_F(Contador, NewDrawReloadsTheScreenAndKeepsTheFile) {
    Abrir("MegaSenaGlobo");
    Sorteia({1, 2, 3, 4, 5, 6});
    g->app.Press("Reset");
    EXPECT_EQ(g->app.scene().Name(), "MegaSenaGlobo");
    // Looks the counter up again after the reload: its list must start empty, while the saved file
    // outlives the scene.
    EXPECT_TRUE(g->app.Component<draw::globe::ContadorSorteados>()->ListaSorteados.empty());
    EXPECT_FALSE(g->app.Shown("One"));
    EXPECT_TRUE(g->app.ReadData("/LoteriaMegaSenaGlobo.json"));
}

}  // namespace
}  // namespace varenda::testing
