// The globe's turn and stop rule on a bare transform, and the controller's buttons on a screen.
#include "draw/globe/GloboController.h"

#include "draw/globe/GloboFixture.h"
#include "platform/Transform.h"

namespace varenda::testing {
namespace {

using draw::globe::AnguloX;
using draw::globe::GirarUmQuadro;

Transform GiradoEm(float graus) {
    Transform t;
    t.localRotation = Quat::AngleAxis(graus, {1, 0, 0});
    return t;
}

TEST(AnguloDoGlobo, XAngleFoldsAtNinetyForATurnAboutX) {
    struct Caso {
        float giro, x;
    };
    for (Caso c : {Caso{0, 0}, {45, 45}, {88, 88}, {90, 90}, {92, 88}, {100, 80}, {180, 0}, {200, 340}, {269, 271},
                   {300, 300}, {359, 359}, {452.5f, 87.5f}})
        EXPECT_NEAR(AnguloX(GiradoEm(c.giro)), c.x, 0.002f) << "turned " << c.giro;
}

// Spins a bare transform as the controller does, frame by frame; the frames it turned.
int GirarAteParar(Transform& t, int velocidade, int limite = 5000) {
    bool girar = true;
    float rotacao = 0;
    int quadros = 0;
    while (girar && quadros < limite) {
        GirarUmQuadro(t, velocidade, girar, rotacao);
        ++quadros;
    }
    return quadros;
}

TEST(AnguloDoGlobo, SpinFromRestTurnsOneWholeRevolutionAndStopsThereAgain) {
    // At speed 3, resting at 92 after a stop: 95, 98, ... and the frame whose pre-turn angle is
    // 89 (449) still turns, to 452.
    Transform t = GiradoEm(92);
    EXPECT_EQ(GirarAteParar(t, 3), 120);
    EXPECT_NEAR(AnguloX(t), 88, 0.002f);
    EXPECT_EQ(GirarAteParar(t, 3), 120) << "and again from there";

    // The screen's own starting orientation, 92.5: a whole revolution at speeds 3 and 4.
    for (int velocidade : {3, 4}) {
        Transform g = GiradoEm(92.5f);
        EXPECT_EQ(GirarAteParar(g, velocidade), 360 / velocidade) << "speed " << velocidade;
        EXPECT_NEAR(AnguloX(g), 87.5f, 0.002f);
    }
}

TEST(AnguloDoGlobo, AtSpeedsOneAndTwoTheGlobeStopsInsideTheWindowAndCreepsOnOneStepAPress) {
    Transform t = GiradoEm(92.5f);
    EXPECT_EQ(GirarAteParar(t, 1), 357) << "pre-turn 448.5 is the first inside the window";
    EXPECT_NEAR(AnguloX(t), 89.5f, 0.002f);
    EXPECT_EQ(GirarAteParar(t, 1), 1) << "resting inside the window, a spin is one step";
    EXPECT_EQ(GirarAteParar(t, 1), 1);
    EXPECT_EQ(GirarAteParar(t, 1), 1);
    EXPECT_EQ(GirarAteParar(t, 1), 357) << "out of the window again at 92.5";
}

TEST(AnguloDoGlobo, AtSpeedsFourAndFiveARevolutionCanStepOverTheWindow) {
    // Steps of 4 from 0 meet 88 and 92 exactly, never strictly inside; steps of 5 from 92.5 meet
    // 87.5 and 92.5. Both go on turning for as long as the speed stays.
    Transform quatro = GiradoEm(0);
    EXPECT_EQ(GirarAteParar(quatro, 4, 900), 900);
    Transform cinco = GiradoEm(92.5f);
    EXPECT_EQ(GirarAteParar(cinco, 5, 720), 720);
}

TEST(AnguloDoGlobo, ASpeedChangeDuringASpinTakesEffectOnTheNextFrame) {
    Transform t = GiradoEm(92.5f);
    bool girar = true;
    float rotacao = 0;
    for (int i = 0; i < 100; ++i) GirarUmQuadro(t, 5, girar, rotacao);  // to 592.5
    ASSERT_TRUE(girar);
    // At 3 from 592.5: 595.5, ... 808.5 is the first pre-turn angle inside the window.
    int quadros = 0;
    while (girar && quadros < 500) {
        GirarUmQuadro(t, 3, girar, rotacao);
        ++quadros;
    }
    EXPECT_EQ(quadros, 73);
    EXPECT_NEAR(rotacao, 88.5f, 0.002f) << "808.5 reads 88.5";
    EXPECT_NEAR(AnguloX(t), 88.5f, 0.002f) << "and it rests at 811.5, which reads 88.5 too";
}

TEST(AnguloDoGlobo, ASpinAskedForInsideTheWindowTurnsOneStepOnly) {
    Transform t = GiradoEm(90);
    EXPECT_EQ(GirarAteParar(t, 3), 1);
    EXPECT_NEAR(AnguloX(t), 87, 0.002f);
}

struct Tela : ::testing::Test {
    Tela() { g.app.Find("Controles").SetActive(true); }
    GloboNaTela g{"MegaSenaGlobo"};
};

TEST_F(Tela, SpeedStaysWithinOneAndFiveAndTheLabelFollowsInTheNextFrame) {
    EXPECT_EQ(g.globo().VelocidadeGlobo, 3);
    for (int i = 0; i < 4; ++i) g.app.Press("AumentarVelocidade");
    EXPECT_EQ(g.globo().VelocidadeGlobo, 5);
    EXPECT_EQ(g.app.Text("VelocidadeTxt"), "5");
    for (int i = 0; i < 7; ++i) g.app.Press("DiminuirVelocidade");
    EXPECT_EQ(g.globo().VelocidadeGlobo, 1);
    EXPECT_EQ(g.app.Text("VelocidadeTxt"), "1");
}

TEST_F(Tela, ValvesOpenAndCloseWhetherOrNotTheGlobeTurns) {
    EXPECT_TRUE(g.app.Shown("Valvula"));
    EXPECT_FALSE(g.app.Shown("ValvulaInterna"));
    EXPECT_TRUE(g.app.Shown("ValvulaStart"));
    g.app.Press("SoltarBola");
    EXPECT_FALSE(g.app.Shown("Valvula"));
    EXPECT_TRUE(g.app.Shown("ValvulaInterna"));
    g.app.Press("GirarGlobo");
    EXPECT_FALSE(g.app.Shown("ValvulaStart"));
    EXPECT_TRUE(g.globo().girar);
    g.app.Press("PrenderBola");
    EXPECT_TRUE(g.app.Shown("Valvula"));
    EXPECT_FALSE(g.app.Shown("ValvulaInterna"));
    g.globo().PararGlobo();
    g.app.Frames(1);
    EXPECT_TRUE(g.globo().girar) << "PararGlobo does not stop the globe";
}

TEST_F(Tela, SpinAndReleasePlayTheGlobeAndBallSounds) {
    const std::size_t antes = g.app.host().Sounds().size();
    g.app.Press("GirarGlobo");
    g.app.Press("GirarGlobo");
    g.app.Press("SoltarBola");
    // Each press ticks first, then plays its own sound.
    std::vector<std::string> sons;
    for (std::size_t i = antes; i < g.app.host().Sounds().size(); ++i) sons.push_back(g.app.host().Sounds()[i].clip);
    EXPECT_EQ(sons, (std::vector<std::string>{"toque", "globo", "toque", "globo", "toque", "bola"}))
        << "presses overlap";
    EXPECT_EQ(g.app.SoundsOf("globo").front().volume, 0.5f);
}

TEST_F(Tela, BackAsksBeforeLeavingForTheGlobeMenu) {
    EXPECT_FALSE(g.app.Shown("MenuSair"));
    g.app.Back();
    EXPECT_TRUE(g.app.Shown("MenuSair"));
    g.app.Back();
    EXPECT_TRUE(g.app.Shown("MenuSair"));
    g.app.Press("SairNao");
    EXPECT_FALSE(g.app.Shown("MenuSair"));
    EXPECT_EQ(g.app.scene().Name(), "MegaSenaGlobo");
    g.app.Press("Voltar");  // the on-screen back button is the back key, in the same frame
    EXPECT_TRUE(g.app.Shown("MenuSair"));
    g.app.Press("SairSim");
    EXPECT_EQ(g.app.scene().Name(), "GlobodaSorte");
}

}  // namespace
}  // namespace varenda::testing
