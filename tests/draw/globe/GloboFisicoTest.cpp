// The globe with its real physics, as a user meets it: the balls fall into the drum and stay
// there, the lid closes once all are in, a spin turns one revolution, and every release lets
// exactly one ball out into the counter.
#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "core/Catalogo.h"
#include "draw/globe/GloboFixture.h"
#include "platform/Physics.h"

namespace varenda::testing {
namespace {

struct Jogo {
    const char* tela;
    core::Chave chave;
};

void PrintTo(const Jogo& j, std::ostream* os) { *os << j.tela; }

class GloboCheio : public ::testing::TestWithParam<Jogo> {};

TEST_P(GloboCheio, EveryBallFallsInIsCountedOnceAndStaysInsideAtEverySpeed) {
    GloboNaTela g(GetParam().tela);
    const core::Modalidade& jogo = core::ModalidadeDe(GetParam().chave);
    const int total = g.carga().Total();

    // Watch the fill frame by frame: the counter climbs one by one, and the lid and the
    // controls appear 2 s after the last ball is counted, not before.
    double ultimaBola = -1;
    double tampaFechou = -1;
    std::size_t contagem = 0;
    for (int quadro = 0; quadro < 60 * 45 && tampaFechou < 0; ++quadro) {
        g.app.Frames(1);
        std::size_t agora = g.carga().ListaBolas.size();
        ASSERT_LE(agora, contagem + 1) << "two balls counted in one frame";
        if (agora != contagem) {
            contagem = agora;
            EXPECT_EQ(g.app.Text("Contador"), std::to_string(agora)) << "after " << agora << " balls";
            if (static_cast<int>(agora) == total) ultimaBola = g.app.engine().GetTime().time;
        }
        if (g.app.Shown("Tampa")) {
            tampaFechou = g.app.engine().GetTime().time;
            EXPECT_TRUE(g.app.Shown("Controles"));
        } else {
            EXPECT_FALSE(g.app.Shown("Controles"));
        }
    }
    ASSERT_EQ(static_cast<int>(g.carga().ListaBolas.size()), total);
    std::vector<int> contadas = g.carga().ListaBolas;
    std::sort(contadas.begin(), contadas.end());
    for (int i = 0; i < total; ++i) EXPECT_EQ(contadas[i], jogo.MenorNumero + i) << "each ball counted once";
    ASSERT_GT(ultimaBola, 0);
    EXPECT_NEAR(tampaFechou - ultimaBola, 2.0, 1.5 / 60);

    auto todasDentro = [&](const char* quando) {
        for (GameObject* bola : g.Bolas())
            ASSERT_TRUE(GloboNaTela::DentroDoGlobo(*bola)) << bola->Name() << " left the globe " << quando;
    };
    todasDentro("while filling");

    // One revolution at each speed from 1 to 5 in a row (at 5 the globe never finds its rest
    // angle, so it keeps turning), then back to 3 to let it stop.
    g.globo().VelocidadeGlobo = 1;
    g.app.Press("GirarGlobo");
    for (int velocidade = 1; velocidade <= 5; ++velocidade) {
        g.globo().VelocidadeGlobo = velocidade;
        g.app.Frames(360 / velocidade);
        todasDentro(("turning at speed " + std::to_string(velocidade)).c_str());
    }
    g.globo().VelocidadeGlobo = 3;
    while (g.globo().girar) g.app.Frames(1);
    g.app.Wait(2);
    todasDentro("after the spin");
    EXPECT_EQ(static_cast<int>(g.Bolas().size()), total);
    // The exit chute swings past the opening as the drum turns; the ball waiting in it must not
    // be taken for a ball coming in.
    EXPECT_EQ(static_cast<int>(g.carga().ListaBolas.size()), total) << "a ball was counted coming in again";
    EXPECT_EQ(g.app.Text("Contador"), std::to_string(total));
    EXPECT_TRUE(g.contador().ListaSorteados.empty()) << "no ball left through the closed outer valve";
}

INSTANTIATE_TEST_SUITE_P(Jogos, GloboCheio,
                         ::testing::Values(Jogo{"MegaSenaGlobo", core::Chave::MegaSena},
                                           Jogo{"QuinaGlobo", core::Chave::Quina},
                                           Jogo{"LotoFacilGlobo", core::Chave::LotoFacil},
                                           Jogo{"LotoManiaGlobo", core::Chave::LotoMania}),
                         [](const auto& info) { return std::string(info.param.tela); });

TEST(GloboFisico, OnAFastScreenTheGlobeTurningAtSpeedFiveKeepsEveryBall) {
    // At 144 frames a second one physics step carries two or three frames' turn of the drum.
    GloboNaTela g("MegaSenaGlobo");
    g.Encher();
    g.app.SetFrameTime(1.0f / 144);
    g.globo().VelocidadeGlobo = 5;
    g.app.Press("GirarGlobo");
    for (int volta = 1; volta <= 3; ++volta) {
        g.app.Frames(72);
        for (GameObject* bola : g.Bolas())
            ASSERT_TRUE(GloboNaTela::DentroDoGlobo(*bola)) << bola->Name() << " left the globe in revolution " << volta;
    }
    EXPECT_TRUE(g.contador().ListaSorteados.empty());
}

// Twenty revolutions of the fullest drum at top speed, on a slow, a usual and a fast screen: at 30
// frames a second a physics step takes half a frame's turn, at 144 it takes two or three.
class GiroLongo : public ::testing::TestWithParam<int> {};

TEST_P(GiroLongo, TwentyRevolutionsAtSpeedFiveKeepEveryBallInside) {
    GloboNaTela g("LotoManiaGlobo");
    g.Encher();
    const int total = g.carga().Total();
    ASSERT_EQ(static_cast<int>(g.carga().ListaBolas.size()), total);
    g.app.SetFrameTime(1.0f / static_cast<float>(GetParam()));
    g.globo().VelocidadeGlobo = 5;
    g.app.Press("GirarGlobo");
    for (int volta = 1; volta <= 20; ++volta) {
        g.app.Frames(360 / 5);
        for (GameObject* bola : g.Bolas())
            ASSERT_TRUE(GloboNaTela::DentroDoGlobo(*bola)) << bola->Name() << " left the globe in revolution " << volta;
    }
    EXPECT_EQ(static_cast<int>(g.Bolas().size()), total);
    EXPECT_EQ(static_cast<int>(g.carga().ListaBolas.size()), total) << "a ball was counted coming in again";
    EXPECT_TRUE(g.contador().ListaSorteados.empty()) << "no ball left through the closed outer valve";
}

INSTANTIATE_TEST_SUITE_P(QuadrosPorSegundo, GiroLongo, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

// The same at 60 frames a second with other seeds: the air's puffs make every run different,
// and a ball pressed into the exit chute by the spin once stood still for a physics step, and the
// chute's wall went through it, in some runs only.
class GiroLongoSementes : public ::testing::TestWithParam<int> {};

TEST_P(GiroLongoSementes, TwentyRevolutionsAtSpeedFiveKeepEveryBallInside) {
    GloboNaTela g("LotoManiaGlobo");
    g.app.engine().GetRandom().Seed(static_cast<std::uint64_t>(GetParam()));
    g.Encher();
    const int total = g.carga().Total();
    g.globo().VelocidadeGlobo = 5;
    g.app.Press("GirarGlobo");
    for (int volta = 1; volta <= 20; ++volta) {
        g.app.Frames(360 / 5);
        for (GameObject* bola : g.Bolas())
            ASSERT_TRUE(GloboNaTela::DentroDoGlobo(*bola)) << bola->Name() << " left the globe in revolution " << volta;
    }
    EXPECT_EQ(static_cast<int>(g.carga().ListaBolas.size()), total) << "a ball was counted coming in again";
    EXPECT_TRUE(g.contador().ListaSorteados.empty()) << "no ball left through the closed outer valve";
}

INSTANTIATE_TEST_SUITE_P(Sementes, GiroLongoSementes, ::testing::Range(1, 7),
                         [](const auto& info) { return "semente" + std::to_string(info.param); });

class GiroDoGlobo : public ::testing::TestWithParam<int> {};

TEST_P(GiroDoGlobo, SpinStopsByItselfWithinOneRevolutionWithTheExitBackAtTheBottom) {
    const int velocidade = GetParam();
    GloboNaTela g("MegaSenaGlobo");
    g.Encher();
    Transform& globo = g.globo().gameObject().transform;
    const Quat inicio = globo.Rotation();
    g.globo().VelocidadeGlobo = velocidade;
    const int quadros = g.Girar();
    EXPECT_FALSE(g.globo().girar);
    EXPECT_LE(quadros, 360 / velocidade);
    EXPECT_GT(quadros, 350 / velocidade);
    // The turn from the starting orientation: the globe stops one step past the window, at
    // most a few degrees from where it started, so the exit points down again.
    Quat volta = Quat{inicio.w, -inicio.x, -inicio.y, -inicio.z} * globo.Rotation();
    float graus = 2 * std::acos(std::min(1.0f, std::fabs(volta.w))) * 180.0f / 3.14159265f;
    EXPECT_LT(graus, 4.6f);
    EXPECT_FALSE(g.app.Shown("ValvulaStart")) << "the first spin opens the exit for good";
    if (velocidade == 3) {
        EXPECT_EQ(quadros, 120) << "at the start speed the first spin is one whole revolution";
        EXPECT_NEAR(graus, 0.0f, 0.05f);
        EXPECT_EQ(g.Girar(), 120) << "and so is the next";
    }
}

INSTANTIATE_TEST_SUITE_P(Velocidades, GiroDoGlobo, ::testing::Values(1, 2, 3));

// A ball that falls down the empty exit onto the closed outer valve, at any speed up to the
// fastest a ball falls from the drum's top, stays on the valve: it sinks into the valve for a
// step and is pushed back, and that must neither count it as drawn nor blow it out.
TEST(GloboFisico, ABallFallingOntoTheClosedOuterValveStaysThereUncounted) {
    for (float velocidade : {1.0f, 2.5f, 3.4f, 5.0f}) {
        GloboNaTela g("MegaSenaGlobo");
        g.app.scene().Destroy(g.app.Find("Spawner"));
        g.app.Find("ValvulaStart").SetActive(false);
        g.app.Frames(1);
        // Above the exit hole, in the drum's rest frame (the exit lies at the back, straight down).
        const Vec3 furo{-screens::globe::kComprimentoTambor / 2 + 0.06f, -screens::globe::kRaioTambor + 0.04f, 0};
        GameObject& bola = g.app.scene().Instantiate(g.app.Find("07"), furo, Quat::Identity());
        bola.SetActive(true);
        g.app.Frames(1);
        physics::AddVelocity(bola, {0, -velocidade, 0});
        for (int i = 0; i < 90; ++i) {
            g.app.Frames(1);
            ASSERT_TRUE(g.contador().ListaSorteados.empty()) << "counted at " << velocidade << " m/s, frame " << i;
        }
        EXPECT_TRUE(GloboNaTela::DentroDoGlobo(bola)) << velocidade << " m/s";
        EXPECT_LT(bola.transform.Position().y, -screens::globe::kRaioTambor - screens::globe::kRaioBola)
            << "at " << velocidade << " m/s the ball does not wait in the chute";
    }
}

std::vector<int> NumerosDoArquivo(const std::string& texto, std::size_t n) {
    auto doc = nlohmann::ordered_json::parse(texto);
    std::vector<int> numeros;
    for (std::size_t i = 1; i <= n; ++i) numeros.push_back(std::stoi(doc.at("n" + std::to_string(i)).get<std::string>()));
    EXPECT_EQ(doc.size(), n + 1) << texto;
    return numeros;
}

TEST(GloboFisico, MegaSenaDrawOfSixSavesTheSixBallsThatCameOutAndTheCornerCountsThoseLeft) {
    GloboNaTela g("MegaSenaGlobo");
    EXPECT_EQ(g.app.Text("AindaNoGlobo"), "") << "nothing claimed while the balls come in";
    g.Encher();
    g.Girar();
    g.app.Wait(2);
    EXPECT_EQ(g.app.Text("AindaNoGlobo"), "60");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.Soltar(), 1) << "release " << i + 1;
        // The loader's count stays what came in; the one beside it follows the drum.
        EXPECT_EQ(g.app.Text("Contador"), "60");
        EXPECT_EQ(g.app.Text("AindaNoGlobo"), std::to_string(59 - i)) << "after release " << i + 1;
    }
    const auto bolas = g.Bolas();
    EXPECT_EQ(std::to_string(std::count_if(bolas.begin(), bolas.end(),
                                           [](GameObject* b) { return GloboNaTela::DentroDoGlobo(*b); })),
              g.app.Text("AindaNoGlobo"));
    EXPECT_TRUE(g.app.Shown("Reset"));
    EXPECT_FALSE(g.app.Shown("Controles"));
    EXPECT_EQ(g.app.Text("JaSorteados"), "6");

    auto texto = g.app.ReadData("/LoteriaMegaSenaGlobo.json");
    ASSERT_TRUE(texto);
    std::vector<int> salvos = NumerosDoArquivo(*texto, 6);
    std::vector<int> nasCasas;
    for (const char* casa : {"OneText", "TwoText", "TreeText", "FourText", "FiveText", "SixText"})
        nasCasas.push_back(std::stoi(g.app.Text(casa)));
    std::sort(nasCasas.begin(), nasCasas.end());
    EXPECT_EQ(salvos, nasCasas);
    EXPECT_EQ(std::set<int>(salvos.begin(), salvos.end()).size(), 6u);
    for (GameObject* bola : g.Bolas()) {
        bool sorteada = std::count(salvos.begin(), salvos.end(), std::stoi(bola->Name().substr(0, 2))) > 0;
        EXPECT_EQ(GloboNaTela::DentroDoGlobo(*bola), !sorteada) << bola->Name();
    }
}

TEST(GloboFisico, EveryReleaseLetsExactlyOneBallOutUntilALotoManiaDrawOfEightyIsComplete) {
    GloboNaTela g("LotoManiaGlobo");
    g.Encher();
    for (int i = 0; i < 30; ++i) g.app.Press("AumentarNumeros");
    ASSERT_EQ(g.app.Text("NBolasTx"), "80");
    g.Girar();
    g.app.Wait(2);
    // At a user's pace the first twenty releases each let exactly one ball out.
    for (int ciclo = 1; ciclo <= 20; ++ciclo) ASSERT_EQ(g.Soltar(), 1) << "release " << ciclo;
    // Then on to the eightieth ball: now and then the next ball has not yet reached the valves
    // and a release lets nothing out, and the user presses again; never two balls at once.
    int vazios = 0;
    for (int ciclo = 21; g.contador().ListaSorteados.size() < 80 && ciclo <= 120; ++ciclo) {
        int saiu = g.Soltar();
        ASSERT_LE(saiu, 1) << "release " << ciclo;
        vazios += saiu == 0;
    }
    EXPECT_LE(vazios, 6);
    ASSERT_EQ(g.contador().ListaSorteados.size(), 80u);
    EXPECT_TRUE(g.app.Shown("Reset"));
    EXPECT_TRUE(g.app.Shown("setenta9"));

    auto texto = g.app.ReadData("/LoterialotoManiaGlobo.json");
    ASSERT_TRUE(texto);
    std::vector<int> salvos = NumerosDoArquivo(*texto, 80);
    EXPECT_TRUE(std::is_sorted(salvos.begin(), salvos.end()));
    EXPECT_EQ(std::set<int>(salvos.begin(), salvos.end()).size(), 80u);
    std::vector<int> sorteados(g.contador().ListaSorteados.begin(), g.contador().ListaSorteados.begin() + 80);
    std::sort(sorteados.begin(), sorteados.end());
    EXPECT_EQ(salvos, sorteados);
    EXPECT_EQ(g.app.Text("zeroText"), std::to_string(g.contador().ListaSorteados[0]));
}

}  // namespace
}  // namespace varenda::testing
