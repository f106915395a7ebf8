// Every ball, at every frame of a player's draw, lies where a ball can be: in the loading tube
// while the globe fills, then in the drum, in its exit chute, or (once drawn) on its way down to
// the tray and in it. The draw turns the drum at each speed from 1 to 5, with a release after
// each spin, on a slow, a usual and a fast screen.
//
// The suite runs a couple of seeds per globe and frame rate; scripts/globe-escape-check runs the
// same test over many seeds (VARENDA_ESCAPE_SEEDS) in parallel processes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/globe/GloboFixture.h"

namespace varenda::testing {
namespace {

using screens::globe::kComprimentoTambor;
using screens::globe::kRaioBola;
using screens::globe::kRaioTambor;

// The drum's shape in its rest frame (X the axis, Y up with the exit at the bottom): the wall
// narrows from the back end to the front by 12 degrees; the square exit chute, two ball radii
// wide, hangs below the hole at the back end, down to its mouth.
constexpr float kFundo = -kComprimentoTambor / 2;
constexpr float kInclinacao = 12.0f;
constexpr float kMeioFuro = 0.06f;
constexpr float kCentroFuro = kFundo + kMeioFuro;
constexpr float kBocaDaCalha = -kRaioTambor - 0.3f;
constexpr float kMeiaParede = 0.025f;
// The tray under the exit (world frame) and the loading tube above the opening.
constexpr float kXBandeja = kCentroFuro + 0.04f, kMeiaLarguraBandeja = 0.2f, kFundoBandeja = -1.7f;
constexpr float kMeioXTubo = kComprimentoTambor / 2, kMeioZTubo = 0.21f, kTopoTubo = 1.3f;

float RaioEm(float x) { return kRaioTambor - (x - kFundo) * std::tan(kInclinacao * 3.14159265f / 180); }

// Which seeds the test runs: 1 .. VARENDA_ESCAPE_SEEDS (2 unless set).
int Sementes() {
    const char* v = std::getenv("VARENDA_ESCAPE_SEEDS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 2;
}

struct Caso {
    const char* tela;
    int quadrosPorSegundo;
    int semente;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.tela << " " << c.quadrosPorSegundo << "fps seed " << c.semente; }

std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    for (const char* tela : {"MegaSenaGlobo", "QuinaGlobo", "LotoFacilGlobo", "LotoManiaGlobo"})
        for (int fps : {30, 60, 144})
            for (int s = 1; s <= Sementes(); ++s) casos.push_back({tela, fps, s});
    return casos;
}

// A draw watched frame by frame.
class Vigia {
public:
    explicit Vigia(GloboNaTela& g) : g_(g) {}

    /// Runs `quadros` frames, checking every ball after each; false at the first ball out of place.
    bool Quadros(long quadros) {
        for (long i = 0; i < quadros; ++i) {
            const Quat antes = g_.app.scene().Find("Estrutura")->transform.Rotation();
            g_.app.Frames(1);
            // The drum turns in the frame's update, after the physics steps of that frame: the balls
            // lie where the last step left them against the drum as it stood before that update.
            // A frame without a step (a short frame on a fast screen) leaves both where they were.
            if (Moveram()) drum_ = antes;
            if (!Conferir()) return false;
        }
        return true;
    }
    bool Segundos(double s) { return Quadros(std::lround(s / g_.app.frameTime())); }

    /// Spins the drum at `velocidade` until it stops by itself; at 5, which never stops, for
    /// `voltas` revolutions and then at 3 until it stops.
    bool Girar(int velocidade, int voltas = 1) {
        g_.globo().VelocidadeGlobo = velocidade;
        g_.app.Press("GirarGlobo");
        if (velocidade == 5) {
            // The drum turns its speed in degrees every frame, whatever the frame rate.
            if (!Quadros(360 / 5 * voltas)) return false;
            g_.globo().VelocidadeGlobo = 3;
        }
        for (int i = 0; g_.globo().girar && i < 4000; ++i)
            if (!Quadros(1)) return false;
        return !g_.globo().girar;
    }

    /// A player's release: the outer valve open 1 s, then closed for 1 s.
    bool Soltar() {
        g_.app.Press("SoltarBola");
        if (!Segundos(1.0)) return false;
        if (g_.app.Shown("PrenderBola")) g_.app.Press("PrenderBola");
        return Segundos(1.0);
    }

    long conferidas = 0;
    /// How far the ball centre that came farthest went past the inner face of a wall (metres),
    /// among the balls in the full globe that were not drawn.
    float maisFora = -1;
    std::string onde, foraOnde;

private:
    // Whether any ball moved in the last frame, that is, whether physics stepped.
    bool Moveram() {
        bool moveu = false;
        std::vector<Vec3> agora;
        for (GameObject* bola : g_.Bolas()) agora.push_back(bola->transform.Position());
        if (agora != posicoes_) moveu = true;
        posicoes_ = std::move(agora);
        return moveu;
    }

    bool Conferir() {
        const GameObject* estrutura = g_.app.scene().Find("Estrutura");
        const Quat q = drum_;
        const Quat inversa{q.w, -q.x, -q.y, -q.z};
        const bool enchendo = !g_.app.Shown("Tampa");
        const std::vector<int>& sorteadas = g_.contador().ListaSorteados;
        for (GameObject* bola : g_.Bolas()) {
            ++conferidas;
            const Vec3 w = bola->transform.Position();
            const Vec3 p = inversa.Rotate(w - estrutura->transform.Position());
            const float raio = std::sqrt(p.y * p.y + p.z * p.z);
            // How far the ball's centre lies past the inner face of the drum's wall or end walls,
            // and past the chute's; negative inside.
            const float foraDoTambor = std::max(raio - RaioEm(p.x), std::fabs(p.x) - kComprimentoTambor / 2);
            const float foraDaCalha = std::max({std::fabs(p.x - kCentroFuro) - kMeioFuro, std::fabs(p.z) - kMeioFuro,
                                                kBocaDaCalha - p.y, p.y});
            const float fora = std::min(foraDoTambor, foraDaCalha);
            const bool sorteada =
                std::count(sorteadas.begin(), sorteadas.end(), std::stoi(bola->Name().substr(0, 2))) > 0;
            if (!sorteada && !enchendo && fora > maisFora) {
                maisFora = fora;
                char texto[120];
                std::snprintf(texto, sizeof texto, "(%.3f, %.3f, %.3f) at %.2f s", p.x, p.y, p.z,
                              g_.app.engine().GetTime().time);
                foraOnde = texto;
            }
            // A moving wall pushes the balls before it by pressing into them for a step; the
            // walls' colliders are at least 5 cm thick, and a ball whose centre stays within half
            // of that is pushed back into the drum. Past that, it is on its way out.
            const bool dentro = fora <= kMeiaParede;
            if (dentro) continue;
            // A drawn ball falls from the chute's mouth, straight below the drum at rest, into the tray.
            const bool paraBandeja = sorteada && std::fabs(w.x - kXBandeja) <= kMeiaLarguraBandeja &&
                                     std::fabs(w.z) <= 1.4f && w.y >= kFundoBandeja && w.y <= kBocaDaCalha + kRaioBola;
            const bool noTubo = enchendo && std::fabs(w.x) <= kMeioXTubo && std::fabs(w.z) <= kMeioZTubo &&
                                w.y >= 0 && w.y <= kTopoTubo;
            if (paraBandeja || noTubo) continue;
            char texto[200];
            std::snprintf(texto, sizeof texto, "%s at %.2f s: world (%.3f, %.3f, %.3f), drum frame (%.3f, %.3f, %.3f)%s",
                          bola->Name().c_str(), g_.app.engine().GetTime().time, w.x, w.y, w.z, p.x, p.y, p.z,
                          sorteada ? ", drawn" : "");
            onde = texto;
            return false;
        }
        return true;
    }

    GloboNaTela& g_;
    Quat drum_ = Quat::Identity();
    std::vector<Vec3> posicoes_;
};

class BolasSempreDentro : public ::testing::TestWithParam<Caso> {};

TEST_P(BolasSempreDentro, EveryBallAtEveryFrameOfADrawAtEverySpeed) {
    const Caso c = GetParam();
    GloboNaTela g(c.tela);
    g.app.SetFrameTime(1.0f / static_cast<float>(c.quadrosPorSegundo));
    g.app.engine().GetRandom().Seed(static_cast<std::uint64_t>(c.semente));
    const int total = g.carga().Total();
    Vigia vigia(g);
    const double pausa = std::string(c.tela) == "MegaSenaGlobo" ? 0.5 : 0.3;
    ASSERT_TRUE(vigia.Segundos(total * pausa + 3.0)) << "while filling: " << vigia.onde;
    ASSERT_TRUE(g.app.Shown("Tampa")) << "the globe did not fill";
    int soltas = 0;
    for (int velocidade = 1; velocidade <= 5; ++velocidade) {
        ASSERT_TRUE(vigia.Girar(velocidade, 5)) << "spinning at speed " << velocidade << ": " << vigia.onde;
        // A player waits for the balls to settle over the exit before the release.
        ASSERT_TRUE(vigia.Segundos(2.0)) << "settling after speed " << velocidade << ": " << vigia.onde;
        ASSERT_TRUE(vigia.Soltar()) << "releasing after speed " << velocidade << ": " << vigia.onde;
        ++soltas;
        EXPECT_EQ(static_cast<int>(g.contador().ListaSorteados.size()), soltas) << "one ball a release, after speed " << velocidade;
    }
    EXPECT_EQ(static_cast<int>(g.Bolas().size()), total) << "a ball was lost";
    EXPECT_EQ(static_cast<int>(g.carga().ListaBolas.size()), total) << "a ball was counted coming in again";
    std::printf("[ inside ] %s %dfps seed %d: %ld ball-frames, farthest centre past a wall's face %.1f mm %s\n",
                c.tela, c.quadrosPorSegundo, c.semente, vigia.conferidas, vigia.maisFora * 1000, vigia.foraOnde.c_str());
}

// The check itself: a ball just outside the drum's wall, beside the exit chute, where a looser
// test of the distance from the axis alone would still take it for inside, is caught at once.
TEST(BolasSempreDentroVigia, ABallOutsideTheWallBesideTheChuteIsCaught) {
    GloboNaTela g("MegaSenaGlobo");
    g.app.scene().Destroy(g.app.Find("Spawner"));
    g.app.Frames(1);
    Vigia vigia(g);
    ASSERT_TRUE(vigia.Quadros(2)) << vigia.onde;
    GameObject& bola = g.app.scene().Instantiate(g.app.Find("07"), {0.1f, -0.58f, 0.2f}, Quat::Identity());
    bola.SetActive(true);
    EXPECT_FALSE(vigia.Quadros(1));
    EXPECT_NE(vigia.onde.find("07(Clone)"), std::string::npos) << vigia.onde;
}

INSTANTIATE_TEST_SUITE_P(Globos, BolasSempreDentro, ::testing::ValuesIn(Casos()), [](const auto& info) {
    return std::string(info.param.tela) + "_" + std::to_string(info.param.quadrosPorSegundo) + "fps_semente" +
           std::to_string(info.param.semente);
});

}  // namespace
}  // namespace varenda::testing
