// Releases made while the globe turns, with the real physics: every ball that leaves the exit is a
// drawn number, counted once, wherever the chute points when it leaves; balls thrown out of the
// turning chute never push the loader's count past the total; and a draw goes on to completion
// after such releases.
#include <algorithm>
#include <map>
#include <set>

#include "draw/globe/GloboFixture.h"

namespace varenda::testing {
namespace {

struct Caso {
    const char* tela;
    int quadrosPorSegundo;
    int velocidade;
    /// Presses of "AumentarNumeros" that take the pick count to its top, or the LotoFácil slider.
    int aumentar;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.tela << " " << c.quadrosPorSegundo << "fps speed " << c.velocidade; }

class SolturaGirando : public ::testing::TestWithParam<Caso> {
protected:
    /// Runs `segundos` frame by frame, checking that the loader never counts past the total.
    void Passar(GloboNaTela& g, double segundos) {
        const int total = g.carga().Total();
        const int quadros = static_cast<int>(segundos * GetParam().quadrosPorSegundo + 0.5);
        for (int i = 0; i < quadros; ++i) {
            g.app.Frames(1);
            ASSERT_LE(static_cast<int>(g.carga().ListaBolas.size()), total) << "a thrown ball was counted coming in";
            ASSERT_EQ(g.app.Text("Contador"), std::to_string(g.carga().ListaBolas.size()));
        }
    }

    /// One release at a quick player's pace while the globe turns (a new spin if it stopped).
    void SoltarGirando(GloboNaTela& g) {
        if (!g.globo().girar) g.app.Press("GirarGlobo");
        g.app.Press("SoltarBola");
        Passar(g, 0.4);
        g.app.Press("PrenderBola");
        Passar(g, 0.4);
    }

    /// Every ball outside the globe was drawn, and every drawn number is a ball outside, once.
    static void ConferirSorteados(GloboNaTela& g) {
        std::multiset<int> sorteados(g.contador().ListaSorteados.begin(), g.contador().ListaSorteados.end());
        std::set<int> fora;
        for (GameObject* bola : g.Bolas())
            if (!GloboNaTela::DentroDoGlobo(*bola)) fora.insert(std::stoi(bola->Name().substr(0, 2)));
        for (int n : sorteados) EXPECT_EQ(sorteados.count(n), 1u) << "ball " << n << " counted more than once";
        std::set<int> distintos(sorteados.begin(), sorteados.end());
        EXPECT_EQ(distintos, fora) << "the balls that left the globe and the numbers drawn differ";
        for (GameObject* bola : g.Bolas()) {
            int n = std::stoi(bola->Name().substr(0, 2));
            if (distintos.count(n) != fora.count(n)) {
                Vec3 p = bola->transform.Position();
                ADD_FAILURE() << "ball " << n << (fora.count(n) ? " is outside, not drawn" : " is drawn, inside") << " at "
                              << p.x << " " << p.y << " " << p.z;
            }
        }
    }
};

TEST_P(SolturaGirando, EveryBallLetOutDuringASpinIsCountedOnceAndNoneComesBackIn) {
    const Caso c = GetParam();
    GloboNaTela g(c.tela);
    g.app.SetFrameTime(1.0f / static_cast<float>(c.quadrosPorSegundo));
    // The generic globe's board comes first: all hundred numbers, as it starts.
    if (std::string(c.tela) == "GloboGenerico") {
        g.app.Press("AdicionarBolas");
        g.app.Frames(1);
    }
    g.Encher();
    ASSERT_TRUE(g.app.Shown("Controles"));
    const bool lotoFacil = std::string(c.tela) == "LotoFacilGlobo";
    if (lotoFacil) g.app.Slider("NBolas", 18);
    for (int i = 0; i < c.aumentar; ++i) g.app.Press("AumentarNumeros");
    g.globo().VelocidadeGlobo = c.velocidade;

    // Ten releases while the globe turns.
    for (int soltura = 0; soltura < 10; ++soltura) {
        SoltarGirando(g);
        if (HasFatalFailure()) return;
    }
    // Let it stop (at speed 5 it steps over its rest window) and the thrown balls fall away.
    g.globo().VelocidadeGlobo = 3;
    while (g.globo().girar) Passar(g, 1.0 / c.quadrosPorSegundo);
    Passar(g, 2.0);
    if (HasFatalFailure()) return;
    ConferirSorteados(g);

    if (lotoFacil) {
        // On at rest until the draw of 18 is complete.
        for (int ciclo = 0; ciclo < 40 && !g.app.Shown("Reset"); ++ciclo) {
            g.app.Press("SoltarBola");
            Passar(g, 1.0);
            if (!g.app.Shown("Controles")) break;
            g.app.Press("PrenderBola");
            Passar(g, 1.0);
        }
        EXPECT_TRUE(g.app.Shown("Reset")) << "a draw of 18 did not complete after " << 10 << " releases during spins";
        EXPECT_TRUE(g.app.ReadData("/LoteriaLotoFacilGlobo.json").has_value());
        Passar(g, 2.0);
        ConferirSorteados(g);
    }
}

std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    const std::pair<const char*, int> telas[] = {{"MegaSenaGlobo", 9},
                                                 {"QuinaGlobo", 10},
                                                 {"LotoFacilGlobo", 0},
                                                 {"LotoManiaGlobo", 30},
                                                 {"GloboGenerico", 0}};
    for (auto [tela, aumentar] : telas)
        for (int velocidade : {3, 5})
            for (int fps : {30, 60, 144})
                casos.push_back({tela, fps, velocidade, aumentar});
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Globos, SolturaGirando, ::testing::ValuesIn(Casos()), [](const auto& info) {
    return std::string(info.param.tela) + "_" + std::to_string(info.param.quadrosPorSegundo) + "fps_velocidade" +
           std::to_string(info.param.velocidade);
});

}  // namespace
}  // namespace varenda::testing
