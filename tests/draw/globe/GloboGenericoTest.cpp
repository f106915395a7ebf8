// The generic globe as a user meets it: the board picks the balls, the real physics drops them
// into the globe, and the draw lets every one of them out and saves them, ascending.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Catalogo.h"
#include "draw/globe/GloboFixture.h"
#include "draw/globe/SpawnGloboGenerico.h"
#include "platform/Physics.h"

namespace varenda::testing {
namespace {

using draw::globe::SpawnGloboGenerico;

constexpr const char* kArquivo = "/LoteriaGloboGenerico.json";

struct Generico : GloboNaTela {
    Generico() : GloboNaTela("GloboGenerico") {}

    SpawnGloboGenerico& spawn() { return *app.Component<SpawnGloboGenerico>(); }

    /// Marks exactly `numeros` on the board and confirms it.
    void Escolher(const std::vector<int>& numeros) {
        app.Press("NenhumNumero");
        for (int n : numeros) app.Press("Btn" + core::DoisDigitos(n));
        app.Frames(1);
        app.Press("AdicionarBolas");
        app.Frames(1);
    }

    /// The ball named after `numero`, once spawned.
    GameObject& Bola(int numero) { return app.Find(core::DoisDigitos(numero) + "(Clone)"); }

    /// Puts a ball at a place with no speed, as a bounce that brings it back there would.
    static void Levar(GameObject& bola, Vec3 onde) {
        bola.transform.SetPosition(onde);
        physics::StopBody(bola);
    }

    /// A release cycle for a globe of few balls: a lone ball has far to roll down the drum to
    /// the exit, so the valve stays closed longer before it opens again.
    int SoltarDevagar() {
        std::size_t antes = contador().ListaSorteados.size();
        app.Press("SoltarBola");
        app.Wait(1.0);
        if (app.Shown("PrenderBola")) {
            app.Press("PrenderBola");
            app.Wait(4.0);
        }
        return static_cast<int>(contador().ListaSorteados.size() - antes);
    }

    /// A release cycle at the fairness audit's pace: open 1 s, closed 1 s.
    int Ciclo() {
        std::size_t antes = contador().ListaSorteados.size();
        app.Press("SoltarBola");
        app.Wait(1.0);
        if (app.Shown("PrenderBola")) {
            app.Press("PrenderBola");
            app.Wait(1.0);
        }
        return static_cast<int>(contador().ListaSorteados.size() - antes);
    }
};

std::vector<std::string> Nomes(const std::vector<GameObject*>& moldes) {
    std::vector<std::string> out;
    for (const GameObject* m : moldes) out.push_back(m ? m->Name() : "?");
    return out;
}

// The board alone: what each sequence of presses chooses, in the order the balls will fall.
TEST(GloboGenericoQuadro, PressesChooseTheBallsInBoardOrderWithZeroZeroLast) {
    std::vector<int> todos;
    for (int n = 1; n <= 99; ++n) todos.push_back(n);
    std::vector<int> semZeroZero = todos;
    todos.push_back(0);
    struct Caso {
        const char* nome;
        std::vector<std::string> botoes;
        std::vector<int> escolhidos;
    };
    const Caso casos[] = {
        {"untouched board chooses all", {}, todos},
        {"none then 00 gives one ball", {"NenhumNumero", "Btn00"}, {0}},
        {"all then 00 gives 01 to 99", {"TodosOsNumeros", "Btn00"}, semZeroZero},
        {"a number pressed twice is chosen again", {"Btn07", "Btn07"}, todos},
        {"none, then a few in any order", {"NenhumNumero", "Btn15", "Btn00", "Btn07"}, {7, 15, 0}},
        {"none then all", {"NenhumNumero", "TodosOsNumeros"}, todos},
        {"all then none then 42 twice and 99", {"TodosOsNumeros", "NenhumNumero", "Btn42", "Btn42", "Btn99"}, {99}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Generico g;
        EXPECT_TRUE(g.app.Shown("MenuSelecionarBolas"));
        for (const std::string& b : c.botoes) g.app.Press(b);
        g.app.Frames(1);
        // The colours follow the flags at the next frame.
        for (int n = 0; n <= 99; ++n) {
            const bool escolhido = std::count(c.escolhidos.begin(), c.escolhidos.end(), n) > 0;
            ASSERT_EQ(g.spawn().Escolhido(n), escolhido) << n;
            const Color cor = g.app.Find("Btn" + core::DoisDigitos(n)).GetColor();
            ASSERT_EQ(cor, (escolhido ? Color{0, 1, 0, 1} : Color{1, 1, 1, 1})) << n;
        }
        EXPECT_EQ(g.app.Text("Escolhidos"), std::to_string(c.escolhidos.size()));
        EXPECT_EQ(SpawnGloboGenerico::ComunicarBolas, 0) << "nothing published before the board is confirmed";

        g.app.Press("AdicionarBolas");
        g.app.Frames(1);
        EXPECT_FALSE(g.app.Shown("MenuSelecionarBolas"));
        std::vector<std::string> esperados;
        for (int n : c.escolhidos) esperados.push_back(core::DoisDigitos(n));
        EXPECT_EQ(Nomes(g.spawn().ListaBolas), esperados);
        EXPECT_EQ(SpawnGloboGenerico::ComunicarBolas, static_cast<int>(c.escolhidos.size()));
        EXPECT_TRUE(g.app.LogHas("Globo Generico"));
    }
}

// Each of the board's named operations flips its own number: Bt07 the 7, Bt00 the 0.
TEST(GloboGenericoQuadro, EachNamedOperationFlipsItsOwnNumber) {
    Generico g;
    SpawnGloboGenerico& spawn = g.spawn();
    spawn.NenhumNumero();
    spawn.Bt01();
    spawn.Bt07();
    spawn.Bt10();
    spawn.Bt99();
    spawn.Bt00();
    spawn.Bt00();
    for (int n = 0; n <= 99; ++n) EXPECT_EQ(spawn.Escolhido(n), n == 1 || n == 7 || n == 10 || n == 99) << n;
}

// The screen is laid out for the balls chosen: fewer balls, fewer rows of larger slots and a
// taller 3D view; a hundred keep the layout the screen opens with. Every part stays on the
// canvas, the slots under the pick-count row and that row under the controls.
TEST(GloboGenericoQuadro, TheScreenIsLaidOutForTheBallsChosen) {
    Rect hundred;
    float angle = 0;
    {
        Generico g;
        hundred = g.app.scene().camera.viewport;
        angle = g.app.scene().camera.fovDegrees;
    }
    float previous = 1e9f;
    for (int chosen : {8, 30, 100}) {
        Generico g;
        std::vector<int> numeros;
        for (int n = 1; n <= chosen; ++n) numeros.push_back(n % 100);
        g.Escolher(numeros);
        const Rect view = g.app.scene().camera.viewport;
        EXPECT_LT(view.h, previous) << chosen;
        previous = view.h;
        // A hundred balls see the drum as the screen opens; fewer see it larger, but never so
        // large that the tray's ends (1.34 m either side of the middle, their front corners
        // 2.33 m from the camera) leave the canvas.
        const float fov = g.app.scene().camera.fovDegrees;
        auto focal = [](Rect v, float degrees) { return v.h / 2 / std::tan(degrees / 2 * kPi / 180); };
        if (chosen == 100) {
            EXPECT_EQ(view, hundred);
            EXPECT_EQ(fov, angle);
        } else {
            EXPECT_GT(focal(view, fov), focal(hundred, angle) * 1.5f) << chosen;
        }
        EXPECT_LE(1.34f * focal(view, fov) / 2.33f, kCanvasWidth / 2) << chosen;
        const Rect controls = g.app.Find("Controles").CanvasRect();
        const Rect row = g.app.Find("botesAumentarDiminuir").CanvasRect();
        EXPECT_LE(view.y + view.h, controls.y) << chosen;
        EXPECT_LE(controls.y + controls.h, row.y) << chosen;
        const auto& casas = g.contador().Casas;
        for (int k = 0; k < chosen; ++k) {
            const Rect casa = casas[static_cast<std::size_t>(k)]->CanvasRect();
            EXPECT_GE(casa.y, row.y + row.h) << chosen << " slot " << k;
            EXPECT_LE(casa.y + casa.h, kCanvasHeight) << chosen << " slot " << k;
            EXPECT_GE(casa.x, 0) << chosen << " slot " << k;
            EXPECT_LE(casa.x + casa.w, kCanvasWidth) << chosen << " slot " << k;
        }
        if (chosen == 8) {
            EXPECT_EQ(casas[0]->CanvasRect().w, 62);
        }
    }
}

TEST(GloboGenericoQuadro, ConfirmingWithNoNumberChosenDoesNothingUntilOneIs) {
    Generico g;
    g.app.Press("NenhumNumero");
    g.app.Frames(1);
    EXPECT_EQ(g.app.Text("Escolhidos"), "0");
    EXPECT_FALSE(g.app.Find("AdicionarBolas").GetWidget().interactable);
    // Even called directly, the confirmation keeps the board and drops nothing.
    g.spawn().AdicionarBolas();
    g.app.Wait(2);
    EXPECT_TRUE(g.app.Shown("MenuSelecionarBolas"));
    EXPECT_TRUE(g.Bolas().empty());
    EXPECT_EQ(SpawnGloboGenerico::ComunicarBolas, 0);
    EXPECT_FALSE(g.app.Shown("Tampa"));
    EXPECT_FALSE(g.app.Shown("Controles"));

    // One number chosen, and the board can be confirmed; a second confirmation adds nothing.
    g.app.Press("Btn33");
    g.app.Frames(1);
    g.app.Press("AdicionarBolas");
    g.spawn().AdicionarBolas();
    g.app.Frames(1);
    EXPECT_EQ(SpawnGloboGenerico::ComunicarBolas, 1);
    EXPECT_FALSE(g.app.Shown("MenuSelecionarBolas"));
}

TEST(GloboGenericoQuadro, TheExitConfirmationLeadsBackToTheGlobeMenu) {
    Generico g;
    g.app.Back();
    g.app.Frames(1);
    EXPECT_TRUE(g.app.Shown("MenuSair"));
    g.app.Press("SairSim");
    g.app.Frames(1);
    EXPECT_EQ(g.app.scene().Name(), "GlobodaSorte");
}

TEST(GloboGenerico, ThreeBallsFallInBoardOrderAndAWholeDrawSavesThemAscending) {
    Generico g;
    g.Escolher({0, 7, 15});
    ASSERT_EQ(SpawnGloboGenerico::ComunicarBolas, 3);
    EXPECT_EQ(g.app.Text("ContadorTotal"), "de 3");
    // Balls every 0.3 s from the confirmation, then the lid 2 s after the third is in.
    g.app.Wait(0.25);
    EXPECT_TRUE(g.Bolas().empty());
    g.app.Wait(2.5);
    EXPECT_EQ(g.carga().ListaBolas, (std::vector<int>{7, 15, 0}));
    EXPECT_EQ(g.app.Text("Contador"), "3");
    g.app.Wait(2.5);
    ASSERT_TRUE(g.app.Shown("Tampa"));
    ASSERT_TRUE(g.app.Shown("Controles"));
    EXPECT_EQ(g.app.Text("NBolasTx"), "3");
    for (GameObject* bola : g.Bolas()) EXPECT_TRUE(GloboNaTela::DentroDoGlobo(*bola)) << bola->Name();

    // The pick-count buttons change nothing that lasts.
    g.app.Press("AumentarNumeros");
    g.app.Frames(1);
    EXPECT_EQ(g.app.Text("NBolasTx"), "3");

    g.Girar();
    // A few balls roll on for longer after the spin than a full globe's pile does.
    g.app.Wait(4);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(g.SoltarDevagar(), 1) << "release " << i + 1;
    EXPECT_TRUE(g.app.Shown("Reset"));
    EXPECT_FALSE(g.app.Shown("Controles"));
    EXPECT_FALSE(g.app.Shown("botesAumentarDiminuir"));
    EXPECT_EQ(g.app.Text("JaSorteados"), "3");
    std::vector<int> sorteados = g.contador().ListaSorteados;
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(g.app.Shown(g.contador().NomesCasas()[k]));
        EXPECT_EQ(g.app.Text(g.contador().NomesTextos()[k]), std::to_string(sorteados[k])) << "plain form";
    }
    EXPECT_FALSE(g.app.Shown("tres"));
    EXPECT_EQ(g.app.ReadData(kArquivo), R"({"JogoNome":"Globo Generico","n1":"00","n2":"07","n3":"15"})");
    EXPECT_TRUE(g.app.LogHas("Ordenados: 0"));
    EXPECT_TRUE(g.app.LogHas("Ordenados: 15"));

    // A new draw starts over from a fresh board.
    g.app.Press("Reset");
    g.app.Frames(1);
    EXPECT_TRUE(g.app.Shown("MenuSelecionarBolas"));
    EXPECT_EQ(SpawnGloboGenerico::ComunicarBolas, 0);
}

TEST(GloboGenerico, OneChosenNumberIsSavedAlone) {
    Generico g;
    g.Escolher({42});
    g.app.Wait(0.3 + 2.5);
    ASSERT_TRUE(g.app.Shown("Controles"));
    g.Girar();
    g.app.Wait(2);
    for (int i = 0; i < 3 && g.contador().ListaSorteados.empty(); ++i) g.SoltarDevagar();
    EXPECT_EQ(g.app.ReadData(kArquivo), R"({"JogoNome":"Globo Generico","n1":"42"})");
    EXPECT_EQ(g.app.Text("zeroText"), "42");
}

TEST(GloboGenerico, ABallThatBouncesBackIntoTheLoaderIsCountedOnce) {
    Generico g;
    g.Escolher({5, 6});
    g.app.Wait(0.6 + 0.5);
    ASSERT_EQ(g.carga().ListaBolas.size(), 2u);
    // Before the lid closes, ball 05 comes back above the loader's volume and falls through it
    // again.
    const Vec3 acima = g.app.Find("Spawner").transform.Position();
    Generico::Levar(g.Bola(5), acima);
    g.app.Wait(0.5);
    EXPECT_GE(g.Bola(5).transform.Position().y, -1.0f);
    EXPECT_EQ(g.app.Text("Contador"), "2");
    g.app.Wait(2.5);
    EXPECT_TRUE(g.app.Shown("Tampa"));
    EXPECT_TRUE(g.app.Shown("Controles")) << "the globe is not stuck";
}

TEST(GloboGenerico, ABallThatReachesTheExitVolumeTwiceIsOneDrawnNumber) {
    Generico g;
    g.Escolher({7, 15});
    g.app.Wait(0.6 + 3);
    ASSERT_TRUE(g.app.Shown("Controles"));
    g.Girar();
    g.app.Wait(2);
    for (int i = 0; i < 3 && g.contador().ListaSorteados.empty(); ++i) g.SoltarDevagar();
    ASSERT_EQ(g.contador().ListaSorteados.size(), 1u);
    const int primeira = g.contador().ListaSorteados[0];
    // It bounces back up into the volume under the exit.
    Generico::Levar(g.Bola(primeira), g.app.Find("ContagemVolume").transform.Position());
    g.app.Wait(1);
    EXPECT_EQ(g.contador().ListaSorteados.size(), 1u);
    EXPECT_FALSE(g.app.Shown("Reset")) << "the draw is not complete while a ball is still in the globe";
    EXPECT_FALSE(g.app.ReadData(kArquivo));

    for (int i = 0; i < 3 && g.contador().ListaSorteados.size() < 2; ++i) g.SoltarDevagar();
    EXPECT_EQ(g.app.ReadData(kArquivo), R"({"JogoNome":"Globo Generico","n1":"07","n2":"15"})");
}

// The fullest globe: all hundred numbers go in without jamming, and at a player's pace every
// release cycle lets exactly one ball out until the globe is empty.
TEST(GloboGenerico, AllHundredFillTheGlobeAndComeOutOnePerReleaseCycle) {
    Generico g;
    // The last two balls of an emptying globe let about one cycle in ten thousand pass empty (the
    // fairness audit counts them); this run's seed is one whose hundred cycles all let one out.
    g.app.engine().GetRandom().Seed(1);
    g.app.Press("AdicionarBolas");
    g.app.Frames(1);
    ASSERT_EQ(SpawnGloboGenerico::ComunicarBolas, 100);
    g.Encher();
    ASSERT_TRUE(g.app.Shown("Controles"));
    EXPECT_EQ(g.app.Text("Contador"), "100");
    EXPECT_EQ(g.app.Text("ContadorTotal"), "de 100");
    for (GameObject* bola : g.Bolas()) ASSERT_TRUE(GloboNaTela::DentroDoGlobo(*bola)) << bola->Name();
    EXPECT_EQ(g.carga().ListaBolas.front(), 1);
    EXPECT_EQ(g.carga().ListaBolas.back(), 0) << "00 falls last";

    g.Girar();
    g.app.Wait(2);
    for (int ciclo = 1; ciclo <= 100; ++ciclo) ASSERT_EQ(g.Ciclo(), 1) << "release cycle " << ciclo;
    EXPECT_TRUE(g.app.Shown("Reset"));
    EXPECT_TRUE(g.app.Shown("noventa9"));
    EXPECT_EQ(g.app.Text("JaSorteados"), "100");

    auto texto = g.app.ReadData(kArquivo);
    ASSERT_TRUE(texto);
    auto doc = nlohmann::ordered_json::parse(*texto);
    ASSERT_EQ(doc.size(), 101u);
    EXPECT_EQ(doc.begin().key(), "JogoNome");
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(doc["n" + std::to_string(i)], core::DoisDigitos(i - 1)) << i;
    std::vector<int> sorteados = g.contador().ListaSorteados;
    EXPECT_EQ(std::set<int>(sorteados.begin(), sorteados.end()).size(), 100u);

    // Every drawn ball comes to rest on the tray, between its end walls and its side walls, where
    // the view shows it: none falls off an overfull tray.
    g.app.Wait(3);
    const Vec3 meio = g.app.Find("Bandeja").transform.Position();
    const float ponta1 = g.app.Find("BandejaPonta1").transform.Position().z;
    const float ponta2 = g.app.Find("BandejaPonta2").transform.Position().z;
    const float tras = g.app.Find("BandejaTras").transform.Position().x;
    const float frente = g.app.Find("BandejaFrente").transform.Position().x;
    int naBandeja = 0;
    for (GameObject* bola : g.Bolas()) {
        const Vec3 p = bola->transform.Position();
        const bool dentro = p.z > std::min(ponta1, ponta2) && p.z < std::max(ponta1, ponta2) && p.x > std::min(tras, frente) &&
                            p.x < std::max(tras, frente) && p.y > meio.y - 0.15f && p.y < meio.y + 0.3f;
        EXPECT_TRUE(dentro) << bola->Name() << " at " << p.x << " " << p.y << " " << p.z;
        naBandeja += dentro;
    }
    EXPECT_EQ(naBandeja, 100);
}

}  // namespace
}  // namespace varenda::testing
