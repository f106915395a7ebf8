// A draw at a player's pace: "Pular" skips the wait for the fill, "Próxima bola" and "Soltar
// todas" work the valves for the player, and the globe answers with its sounds and a short
// celebration of the completed draw.
#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "draw/globe/GloboFixture.h"
#include "draw/globe/SoltarAutomatico.h"
#include "draw/globe/SpawnBolas.h"
#include "screens/Celebracao.h"
#include "screens/Theme.h"
#include "screens/globe/DicaGlobo.h"

namespace varenda::testing {
namespace {

const char* const kGirar = "Toque em Girar para misturar as bolas e abrir a saída.";
const char* const kConcluido = "Sorteio concluído e salvo. Toque em Novo Sorteio para outro.";

struct Globo {
    const char* tela;
    /// The board's confirmation before the fill, for the generic globe.
    const char* antes;
    int bolas;
};

const Globo kGlobos[] = {
    {"MegaSenaGlobo", nullptr, 60},
    {"QuinaGlobo", nullptr, 80},
    {"LotoFacilGlobo", nullptr, 25},
    {"LotoManiaGlobo", nullptr, 100},
    {"GloboGenerico", "AdicionarBolas", 100},
};

void PrintTo(const Globo& g, std::ostream* os) { *os << g.tela; }

class Pular : public ::testing::TestWithParam<Globo> {};

// The real binary, as a player in a hurry: open the globe, "Pular" at once, and the first
// control answers within eight seconds of the screen's opening.
TEST_P(Pular, TheRealBinaryShowsTheFirstControlWithinEightSeconds) {
    const Globo& g = GetParam();
    TempFolder dados;
    std::string script = std::string("load ") + g.tela + "\n";
    if (g.antes) script += std::string("press ") + g.antes + "\n";
    script += "expect-shown Pular\npress Pular\nexpect-hidden Controles\n";
    script += std::string("wait-text Dica 8 \"") + kGirar + "\"\n";
    script += "expect-shown GirarGlobo\nexpect-text Contador " + std::to_string(g.bolas) + "\nexpect-hidden Pular\n";
    std::string erros;
    EXPECT_EQ(RunBinary(script, dados.Path(), &erros, "--seed " + std::to_string(kTestSeed)), 0) << erros;
}

// Every ball still falls through the loader and is counted there once, by its name, and the lid
// closes two seconds after the last.
TEST_P(Pular, EveryBallStillFallsThroughTheLoaderAndTheLidWaitsTwoSeconds) {
    const Globo& g = GetParam();
    GloboNaTela t(g.tela);
    t.app.Frames(1);
    if (g.antes) {
        EXPECT_FALSE(t.app.Shown("Pular")) << "nothing to skip before the board is confirmed";
        t.app.Press(g.antes);
    }
    t.app.Frames(1);
    t.app.Press("Pular");
    auto* spawn = t.app.Component<draw::globe::SpawnadorBolas>();
    ASSERT_TRUE(spawn->Acelerado());
    int quadros = 0;
    while (static_cast<int>(t.carga().ListaBolas.size()) < g.bolas && quadros < 60 * 10) {
        t.app.Frames(1);
        ++quadros;
    }
    ASSERT_EQ(static_cast<int>(t.carga().ListaBolas.size()), g.bolas);
    EXPECT_LT(quadros, 60 * 6) << "the fast pace fills the globe in a few seconds";
    EXPECT_FALSE(t.app.Shown("Controles"));
    t.app.Wait(1.9);
    EXPECT_FALSE(t.app.Shown("Controles")) << "the lid still waits two seconds after the last ball";
    t.app.Wait(0.5);
    EXPECT_TRUE(t.app.Shown("Controles"));
    EXPECT_EQ(static_cast<int>(t.carga().ListaBolas.size()), g.bolas) << "no ball counted twice";
    EXPECT_EQ(spawn->Spawnadas(), g.bolas);
    if (!g.antes) {
        std::set<int> numeros(t.carga().ListaBolas.begin(), t.carga().ListaBolas.end());
        EXPECT_EQ(static_cast<int>(numeros.size()), g.bolas) << "each ball of the game, once";
    }
    for (GameObject* bola : t.Bolas()) EXPECT_TRUE(GloboNaTela::DentroDoGlobo(*bola)) << bola->Name();
}

INSTANTIATE_TEST_SUITE_P(Globos, Pular, ::testing::ValuesIn(kGlobos),
                         [](const auto& info) { return std::string(info.param.tela); });

TEST(PularNoMeio, TheBallsAlreadyDroppedStayAndTheRestComeFast) {
    GloboNaTela t("MegaSenaGlobo");
    t.app.Wait(5.1);
    ASSERT_EQ(t.Bolas().size(), 10u);
    t.app.Press("Pular");
    EXPECT_FALSE(t.app.Shown("Pular"));
    t.app.Wait(3.5);
    EXPECT_EQ(t.Bolas().size(), 60u);
    t.app.Wait(2.5);
    EXPECT_EQ(t.carga().ListaBolas.size(), 60u);
    EXPECT_TRUE(t.app.Shown("Controles"));
}

// The real binary: LotoMania's fifty numbers with three presses after the fill, and the saved
// game holds fifty different numbers, ascending.
TEST(SoltarTodas, ALotoManiaDrawTakesThreePressesAndSavesFiftyDifferentNumbers) {
    TempFolder dados;
    std::string script = "press GlobodaSorte\npress LotoManiaGlobo\npress Pular\n";
    script += std::string("wait-text Dica 8 \"") + kGirar + "\"\n";
    script += "press GirarGlobo\nwait 4\nexpect-text SoltarTodas \"Soltar todas\"\npress SoltarTodas\nwait 1\n"
              "expect-text SoltarTodas Parar\n";
    script += std::string("wait-text Dica 150 \"") + kConcluido + "\"\n";
    script += "expect-text JaSorteados 50\nexpect-shown Reset\nexpect-log \"Soltura automática: 1 bola\"\n";
    std::string erros;
    ASSERT_EQ(RunBinary(script, dados.Path(), &erros, "--seed " + std::to_string(kTestSeed)), 0) << erros;
    auto texto = Files::Read(dados.Path() + "/LoterialotoManiaGlobo.json");
    ASSERT_TRUE(texto) << erros;
    auto doc = nlohmann::ordered_json::parse(*texto);
    ASSERT_EQ(doc.size(), 51u);
    std::vector<int> numeros;
    for (int i = 1; i <= 50; ++i) numeros.push_back(std::stoi(doc["n" + std::to_string(i)].get<std::string>()));
    EXPECT_TRUE(std::is_sorted(numeros.begin(), numeros.end()));
    EXPECT_EQ(std::set<int>(numeros.begin(), numeros.end()).size(), 50u);
    // Every release let out exactly one ball.
    EXPECT_EQ(erros.find("Soltura automática: 0 bolas"), std::string::npos);
    EXPECT_EQ(erros.find("Soltura automática: 2 bolas"), std::string::npos);
}

// Pressed while the globe is still plugged, the releases start with the spin.
TEST(SoltarTodas, StopsAtOnceWhenPressedAgainAndGoesOnWhenPressedOnceMore) {
    GloboNaTela t("QuinaGlobo");
    t.Encher();
    ASSERT_TRUE(t.app.Shown("Controles"));
    auto* automatico = t.app.Component<draw::globe::SoltarAutomatico>();
    t.app.Press("SoltarTodas");
    EXPECT_TRUE(t.globo().girar) << "the first release spins the plugged globe";
    t.app.Frames(1);
    EXPECT_EQ(t.app.Text("SoltarTodas"), "Parar");
    for (int i = 0; i < 60 * 30 && t.contador().ListaSorteados.size() < 2; ++i) t.app.Frames(1);
    ASSERT_EQ(t.contador().ListaSorteados.size(), 2u);
    EXPECT_EQ(t.app.Text("Dica"), screens::globe::TextoDoPasso(screens::globe::Passo::SoltandoTodas, 3))
        << "the hint says the balls are coming out, not to press the valves";
    t.app.Press("SoltarTodas");
    t.app.Frames(1);
    EXPECT_FALSE(automatico->Soltando());
    EXPECT_EQ(t.app.Text("SoltarTodas"), "Soltar todas");
    t.app.Wait(5);
    const std::size_t parado = t.contador().ListaSorteados.size();
    EXPECT_LE(parado, 3u) << "at most the ball already let out comes after the stop";
    t.app.Wait(5);
    EXPECT_EQ(t.contador().ListaSorteados.size(), parado);
    t.app.Press("SoltarTodas");
    for (int i = 0; i < 60 * 60 && !t.contador().Completo(); ++i) t.app.Frames(1);
    EXPECT_TRUE(t.contador().Completo());
    EXPECT_EQ(t.contador().ListaSorteados.size(), 5u);
    EXPECT_EQ(automatico->CiclosIrregulares(), 0);
    EXPECT_FALSE(t.app.Shown("Controles"));
}

// "Próxima bola" six times, each once the one before is done, is a whole Mega-Sena draw, each
// press letting out one ball and leaving the next one on its way down to the exit.
TEST(ProximaBola, SixPressesCompleteAMegaSenaDraw) {
    GloboNaTela t("MegaSenaGlobo");
    t.app.Press("Pular");
    t.app.Wait(7);
    ASSERT_TRUE(t.app.Shown("Controles"));
    t.Girar();
    t.app.Wait(2);
    auto* automatico = t.app.Component<draw::globe::SoltarAutomatico>();
    for (int vez = 1; vez <= 6; ++vez) {
        SCOPED_TRACE(vez);
        t.app.Press("ProximaBola");
        t.app.Press("ProximaBola");  // a second press during the release adds nothing
        for (int i = 0; i < 60 * 10 && automatico->Soltando(); ++i) t.app.Frames(1);
        ASSERT_FALSE(automatico->Soltando());
        EXPECT_EQ(t.contador().ListaSorteados.size(), static_cast<std::size_t>(vez));
        if (vez < 6) {
            EXPECT_TRUE(t.app.Shown("Valvula")) << "the outer valve closed again";
            EXPECT_FALSE(t.app.Shown("ValvulaInterna")) << "and the next ball let down";
        }
    }
    EXPECT_TRUE(t.contador().Completo());
    EXPECT_TRUE(t.app.Shown("Reset"));
    EXPECT_TRUE(t.app.ReadData("/LoteriaMegaSenaGlobo.json"));
}

// The sounds of a draw, as the headless host records them: the balls rolling in, a tap for each
// press, a knock for each ball landing in the tray, and one fanfare when the draw is complete.
TEST(SonsDoGlobo, EachMomentOfADrawPlaysItsSound) {
    GloboNaTela t("LotoFacilGlobo");
    t.app.Wait(3);
    EXPECT_FALSE(t.app.SoundsOf("rolar").empty()) << "the fill rolls";
    EXPECT_TRUE(t.app.SoundsOf("toque").empty());
    t.app.Press("Pular");
    EXPECT_EQ(t.app.SoundsOf("toque").size(), 1u);
    t.app.Wait(5);
    const std::size_t rolos = t.app.SoundsOf("rolar").size();
    t.app.Wait(2);
    EXPECT_EQ(t.app.SoundsOf("rolar").size(), rolos) << "no rolling once the globe is closed";
    t.Girar();
    t.app.Wait(2);
    t.app.Press("SoltarTodas");
    for (int i = 0; i < 60 * 90 && !t.contador().Completo(); ++i) t.app.Frames(1);
    ASSERT_TRUE(t.contador().Completo());
    t.app.Wait(3);
    EXPECT_EQ(t.app.SoundsOf("fanfarra").size(), 1u);
    EXPECT_EQ(t.app.SoundsOf("bola").size(), 15u) << "each release clicks";
    EXPECT_GE(t.app.SoundsOf("bandeja").size(), 14u) << "the balls knock as they land in the tray";
    EXPECT_LE(t.app.SoundsOf("bandeja").size(), 15u) << "once each";
    for (const auto& s : t.app.host().Sounds()) {
        EXPECT_GT(s.volume, 0.0f) << s.clip;
        EXPECT_LE(s.volume, 1.0f) << s.clip;
    }
}

// The celebration: the slots light one after another, confetti falls over the view and never
// over a control, and two seconds later everything is as before.
TEST(Celebracao, LightsTheNumbersInTurnKeepsOffTheControlsAndEndsInTwoSeconds) {
    GloboNaTela t("MegaSenaGlobo");
    t.app.Press("Pular");
    t.app.Wait(7);
    t.Girar();
    t.app.Press("SoltarTodas");
    for (int i = 0; i < 60 * 60 && !t.contador().Completo(); ++i) t.app.Frames(1);
    ASSERT_TRUE(t.contador().Completo());
    auto* festa = t.app.Component<screens::Celebracao>();
    ASSERT_NE(festa, nullptr);
    ASSERT_TRUE(festa->Celebrando());
    const Color cor = screens::theme::kMegaSena;

    auto aceso = [&](const char* casa) { return !(t.app.Find(casa).GetColor() == cor); };
    auto botoes = [&] {
        std::vector<Rect> r;
        for (const auto& o : t.app.scene().Objects())
            if (o->HasWidget() && o->ActiveInHierarchy() && o->GetWidget().kind == WidgetKind::Button)
                r.push_back(o->CanvasRect());
        return r;
    };
    auto sobre = [](Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; };
    double primeiroAceso = -1, ultimoAceso = -1;
    int confetesVistos = 0;
    const double inicio = t.app.engine().GetTime().time;
    while (festa->Celebrando() && t.app.engine().GetTime().time < inicio + 3) {
        if (primeiroAceso < 0 && aceso("One")) primeiroAceso = t.app.engine().GetTime().time;
        if (ultimoAceso < 0 && aceso("Six")) ultimoAceso = t.app.engine().GetTime().time;
        for (const auto& o : t.app.scene().Objects()) {
            if (!o->Name().starts_with("Confete") || !o->ActiveInHierarchy()) continue;
            ++confetesVistos;
            for (Rect b : botoes()) ASSERT_FALSE(sobre(o->CanvasRect(), b)) << o->Name();
        }
        t.app.Frames(1);
    }
    EXPECT_FALSE(festa->Celebrando());
    EXPECT_NEAR(t.app.engine().GetTime().time - inicio, 2.0, 0.05) << "over in two seconds";
    EXPECT_GT(confetesVistos, 100);
    ASSERT_GE(primeiroAceso, 0);
    ASSERT_GE(ultimoAceso, 0);
    EXPECT_GT(ultimoAceso, primeiroAceso + 0.5) << "one after another";
    for (const char* casa : {"One", "Two", "Tree", "Six"}) EXPECT_EQ(t.app.Find(casa).GetColor(), cor) << casa;
    for (const auto& o : t.app.scene().Objects())
        if (o->Name().starts_with("Confete")) { EXPECT_FALSE(o->ActiveInHierarchy()); }
    // Once per visit: the completed draw stays complete, and nothing starts again.
    t.app.Wait(3);
    EXPECT_FALSE(festa->Celebrando());
    EXPECT_EQ(t.app.SoundsOf("fanfarra").size(), 1u);
}

}  // namespace
}  // namespace varenda::testing
