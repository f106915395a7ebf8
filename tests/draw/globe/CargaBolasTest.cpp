// The spawners and the loaders of the four globes: pace, counts, names, lid and controls.
#include "draw/globe/CargaBolas.h"

#include "draw/globe/GloboFixture.h"
#include "draw/globe/SpawnBolas.h"

namespace varenda::testing {
namespace {

// One row per globe screen. The spawner test and the loader's lid test both run over these rows,
// so a changed count or name reaches both.
struct Membro {
    const char* tela;
    double pausa;
    int bolas;
    const char* primeira;
    const char* ultima;
    const char* linhaInicio;  // nullptr: none
};

const Membro kMembros[] = {
    {"MegaSenaGlobo", 0.5, 60, "01(Clone)", "60(Clone)", "Chamou"},
    {"QuinaGlobo", 0.3, 80, "01(Clone)", "80(Clone)", "Chamou Quina"},
    {"LotoFacilGlobo", 0.3, 25, "01(Clone)", "25(Clone)", nullptr},
    {"LotoManiaGlobo", 0.3, 100, "00(Clone)", "99(Clone)", "Loto Mania"},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Membro; failures then print the screen name.
void PrintTo(const Membro& j, std::ostream* os) { *os << j.tela; }

class Spawner : public ::testing::TestWithParam<Membro> {};

TEST_P(Spawner, DropsOneBallEveryPauseFromTheFirstTemplateToTheLast) {
    const Membro& m = GetParam();
    GloboNaTela g(m.tela);
    auto clones = [&] { return static_cast<int>(g.Bolas().size()); };
    // Brackets the first ball: with a pause of 0.5 the two checks fall at 0.48 s and 0.51 s.
    g.app.Wait(m.pausa - 0.02);
    EXPECT_EQ(clones(), 0);
    g.app.Wait(0.03);
    EXPECT_EQ(clones(), 1);
    EXPECT_TRUE(g.app.Exists(m.primeira));
    // Nine pauses more, 0.51 + 4.5 = 5.01 s, end just past the tenth ball, due at 5.0 s.
    g.app.Wait(m.pausa * 9);
    EXPECT_EQ(clones(), 10) << "ball k is made k pauses after the start";
    // Waits out the remaining balls; the extra second is longer than any pause here, so a ball too
    // many would show.
    g.app.Wait(m.pausa * (m.bolas - 10) + 1);
    EXPECT_EQ(clones(), m.bolas);
    EXPECT_TRUE(g.app.Exists(m.ultima));
    for (const char* linha : {"Chamou", "Chamou Quina", "Loto Mania"}) {
        // The null check comes first because comparing a std::string with a null pointer is
        // undefined. On the Quina screen "Chamou" must be reported absent although "Chamou Quina"
        // contains it.
        bool deste = m.linhaInicio && std::string(linha) == m.linhaInicio;
        EXPECT_EQ(g.app.LogHas(linha), deste) << linha;
    }
}

INSTANTIATE_TEST_SUITE_P(Jogos, Spawner, ::testing::ValuesIn(kMembros),
                         [](const auto& info) { return std::string(info.param.tela); });

TEST(SpawnBolas, MegaSenaDropsSixtyBallsWhateverTheLengthOfItsList) {
    GloboNaTela g("MegaSenaGlobo");
    auto* spawn = g.app.Component<draw::globe::SpawnBolas>();
    ASSERT_EQ(spawn->Bolas.size(), 60u);
    spawn->Bolas.push_back(spawn->Bolas[0]);
    EXPECT_EQ(spawn->ContagemSpawn(), 60);
    draw::globe::SpawnBolasQuina outra;
    outra.Bolas.resize(3);
    EXPECT_EQ(outra.ContagemSpawn(), 3) << "the others drop their whole list";
}

// The loader alone: the spawner is taken away and entries are reported by hand.
struct Carga : ::testing::Test {
    // Has to run before the other helpers, as g is null until then. The spawner goes before its
    // first pause is over, so the count holds only what Entra reports.
    void Abrir(const char* tela) {
        g = std::make_unique<GloboNaTela>(tela);
        g->app.scene().Destroy(g->app.Find("Spawner"));
        g->app.Frames(1);
    }
    void Entra(const std::string& nome) {
        GameObject& o = g->app.scene().Create(nome);
        g->carga().OnTriggerEnter(o);
        g->app.scene().Destroy(o);
    }
    // total is how many balls to report, not the last number: 100 from 0 gives 00 to 99.
    void EncherAte(int total, int menor = 1) {
        for (int n = menor; n < menor + total; ++n) Entra(core::DoisDigitos(n) + "(Clone)");
    }
    std::unique_ptr<GloboNaTela> g;
};

TEST_F(Carga, LidAndControlsAppearTwoSecondsAfterTheLastBallNotBefore) {
    for (const Membro& m : kMembros) {
        Abrir(m.tela);
        EncherAte(m.bolas, std::string(m.primeira) == "00(Clone)" ? 0 : 1);
        g->app.Frames(1);
        EXPECT_EQ(g->app.Text("Contador"), std::to_string(m.bolas)) << m.tela;
        EXPECT_TRUE(g->app.LogHas("Bola Ok")) << m.tela;
        // The frame run above already counts: at 1/60 s it makes about 1.967 s here, and 0.05 s
        // more passes 2.
        g->app.Wait(1.95);
        EXPECT_FALSE(g->app.Shown("Tampa")) << m.tela;
        EXPECT_FALSE(g->app.Shown("Controles")) << m.tela;
        g->app.Wait(0.05);
        EXPECT_TRUE(g->app.Shown("Tampa")) << m.tela;
        EXPECT_TRUE(g->app.Shown("Controles")) << m.tela;
        EXPECT_TRUE(g->carga().travado);
    }
}

TEST_F(Carga, NamesThatAreNotBallsOfTheGameChangeNothing) {
    Abrir("MegaSenaGlobo");
    // Each name breaks the form of two digits plus one exact "(Clone)", or has a number outside 1
    // to 60. The 60 reported afterwards shows that the upper bound itself is accepted.
    for (const char* nome : {"07", "7(Clone)", "61(Clone)", "00(Clone)", "007(Clone)", "07(Clone)(Clone)", "Parede1",
                             "07(clone)"})
        Entra(nome);
    g->app.Frames(1);
    EXPECT_EQ(g->app.Text("Contador"), "0");
    EXPECT_TRUE(g->carga().ListaBolas.empty());
    Entra("60(Clone)");
    g->app.Frames(1);
    EXPECT_EQ(g->carga().ListaBolas, std::vector<int>{60});
}

TEST_F(Carga, ABallCountedTwiceHaltsTheCountdownForGood) {
    Abrir("LotoFacilGlobo");
    EncherAte(25);
    // Halfway through the two seconds, so the extra entry meets a running countdown; the five
    // seconds after it would be ample for the lid to close.
    g->app.Wait(1);
    Entra("03(Clone)");  // it bounced back up through the volume
    g->app.Wait(5);
    EXPECT_EQ(g->app.Text("Contador"), "26");
    EXPECT_FALSE(g->app.Shown("Tampa"));
    EXPECT_FALSE(g->app.Shown("Controles"));
}

TEST_F(Carga, OnceClosedLaterEntriesOnlyChangeTheCount) {
    Abrir("QuinaGlobo");
    EncherAte(80);
    g->app.Wait(2.1);
    ASSERT_TRUE(g->app.Shown("Tampa"));
    EXPECT_TRUE(g->app.LogHas("80")) << "the Quina loader logs its count every frame";
    Entra("05(Clone)");
    g->app.Wait(3);
    EXPECT_EQ(g->app.Text("Contador"), "81");
    EXPECT_TRUE(g->app.Shown("Tampa"));
    EXPECT_TRUE(g->app.Shown("Controles"));
}

}  // namespace
}  // namespace varenda::testing
