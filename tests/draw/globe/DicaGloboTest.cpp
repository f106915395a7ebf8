// The globe's hint line: it names the next step at every moment of a draw, the step it names
// works when taken at once, and it knows in advance whether a spin will stop by itself.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/globe/GloboFixture.h"
#include "screens/globe/DicaGlobo.h"

namespace varenda::testing {
namespace {

using screens::globe::Passo;
using screens::globe::TextoDoPasso;

std::string Dica(Passo passo, int velocidade = 3) { return TextoDoPasso(passo, velocidade); }

// Every speed, spun from the rest the screen starts in: the line says "stops by itself" exactly
// when the globe then stops within a revolution, and otherwise tells how to stop it.
class DicaDoGiro : public ::testing::TestWithParam<int> {};

TEST_P(DicaDoGiro, SaysWhetherTheSpinStopsByItselfAndIsRight) {
    const int velocidade = GetParam();
    GloboNaTela g("MegaSenaGlobo");
    g.Encher();
    EXPECT_EQ(g.app.Text("Dica"), Dica(Passo::Girar));
    g.globo().VelocidadeGlobo = velocidade;
    g.app.Press("GirarGlobo");
    g.app.Frames(2);
    const bool paraSozinho = g.app.Text("Dica") == Dica(Passo::Girando);
    if (!paraSozinho) { EXPECT_EQ(g.app.Text("Dica"), Dica(Passo::GirandoSemParar, velocidade)); }
    g.app.Frames(360 / velocidade + 2);
    EXPECT_EQ(!g.globo().girar, paraSozinho) << "speed " << velocidade;
    if (paraSozinho) return;
    // What the line says to do stops it.
    g.app.Press("DiminuirVelocidade");
    g.app.Press("DiminuirVelocidade");
    g.app.Frames(1);
    EXPECT_EQ(g.app.Text("Dica"), Dica(Passo::Girando));
    g.app.Frames(2 * 360 / g.globo().VelocidadeGlobo);
    EXPECT_FALSE(g.globo().girar);
}

INSTANTIATE_TEST_SUITE_P(Velocidades, DicaDoGiro, ::testing::Range(1, 6));

TEST(DicaGlobo, FollowsTheGlobeFromTheFillToTheSavedGame) {
    GloboNaTela g("MegaSenaGlobo");
    g.app.Frames(2);
    EXPECT_EQ(g.app.Text("Dica"), Dica(Passo::Enchendo));
    EXPECT_FALSE(g.app.Shown("JogoSalvo"));
    g.Encher();
    EXPECT_EQ(g.app.Text("Dica"), Dica(Passo::Girar));
    g.app.Press("GirarGlobo");
    g.app.Frames(1);
    EXPECT_EQ(g.app.Text("Dica"), Dica(Passo::Girando));
    while (g.globo().girar) g.app.Frames(1);
    // Each step as the line names it, taken as soon as it is named: one ball per release.
    for (int bola = 1; bola <= 6; ++bola) {
        for (int quadro = 0; quadro < 600 && g.app.Text("Dica") != Dica(Passo::Soltar); ++quadro) {
            ASSERT_EQ(g.app.Text("Dica"), Dica(Passo::Descendo));
            g.app.Frames(1);
        }
        ASSERT_EQ(g.app.Text("Dica"), Dica(Passo::Soltar)) << "ball " << bola;
        g.app.Press("SoltarBola");
        const Passo depois = bola < 6 ? Passo::Preparar : Passo::Concluido;
        for (int quadro = 0; quadro < 300 && g.app.Text("Dica") != Dica(depois); ++quadro) g.app.Frames(1);
        ASSERT_EQ(g.app.Text("Dica"), Dica(depois)) << "ball " << bola;
        EXPECT_EQ(static_cast<int>(g.contador().ListaSorteados.size()), bola);
        if (bola < 6) g.app.Press("PrenderBola");
    }
    // The saved game beside the slots: ascending, as the file holds it.
    g.app.Frames(1);
    std::vector<int> jogo(g.contador().ListaSorteados.begin(), g.contador().ListaSorteados.begin() + 6);
    std::sort(jogo.begin(), jogo.end());
    EXPECT_TRUE(g.app.Shown("JogoSalvo"));
    EXPECT_EQ(g.app.Text("JogoSalvoTexto"), screens::globe::TextoDoJogo(jogo));
}


// While the globe turns, the chute's jet sends back every ball that drops into the exit, so the
// release button looks dimmed and a press there lets nothing out; once the globe stops and a ball
// waits at the exit, it lights up and the same press lets the ball out.
TEST(DicaGlobo, TheReleaseButtonIsDimmedWhileASpinKeepsTheChuteEmpty) {
    GloboNaTela g("MegaSenaGlobo");
    g.Encher();
    // Before the first spin a release changes nothing either: the button is dimmed.
    const Color apagada = g.app.Find("SoltarBola").GetWidget().color;
    g.app.Press("GirarGlobo");
    g.app.Frames(20);
    ASSERT_TRUE(g.globo().girar);
    EXPECT_EQ(g.app.Text("Dica"), Dica(Passo::Girando));
    for (int soltura = 0; soltura < 3 && g.globo().girar; ++soltura) {
        EXPECT_EQ(g.app.Find("SoltarBola").GetWidget().color.r, apagada.r) << "release " << soltura;
        g.app.Press("SoltarBola");
        g.app.Frames(12);
        g.app.Press("PrenderBola");
        g.app.Frames(12);
    }
    EXPECT_TRUE(g.contador().ListaSorteados.empty()) << "a ball came out while the globe turned";
    while (g.globo().girar) g.app.Frames(1);
    for (int quadro = 0; quadro < 600 && g.app.Text("Dica") != Dica(Passo::Soltar); ++quadro) g.app.Frames(1);
    ASSERT_EQ(g.app.Text("Dica"), Dica(Passo::Soltar));
    EXPECT_NE(g.app.Find("SoltarBola").GetWidget().color.r, apagada.r);
    EXPECT_EQ(g.Soltar(), 1);
}

}  // namespace
}  // namespace varenda::testing
