// Which widget a tap lands on: the topmost one as drawn, so a modal panel shields what lies
// under it, a label or icon on a button still presses the button, and hidden widgets are not there.
#include <gtest/gtest.h>

#include "WidgetPainter.h"
#include "screens/Ui.h"
#include "support/TestApp.h"

namespace varenda::frontend {
namespace {

using varenda::testing::TestApp;

const GameObject* TapAt(Scene& scene, const std::string& name, float dx = 0, float dy = 0) {
    Rect r = scene.Find(name)->CanvasRect();
    return PressTarget(OrderWidgets(scene), r.x + r.w / 2 + dx, r.y + r.h / 2 + dy);
}

std::string NameOf(const GameObject* o) { return o ? o->Name() : "(nothing)"; }

TEST(PressTarget, MenuButtonsAnswerAndTheExitConfirmationShieldsThem) {
    TestApp app("Menu");
    Scene& menu = app.scene();
    EXPECT_EQ(NameOf(TapAt(menu, "GlobodaSorte")), "GlobodaSorte");
    EXPECT_EQ(NameOf(TapAt(menu, "EnviarMensagem")), "EnviarMensagem");
    EXPECT_EQ(NameOf(TapAt(menu, "Subtitulo")), "(nothing)");  // a caption is not a control
    EXPECT_EQ(NameOf(TapAt(menu, "LogoVarenda")), "EasterEggBtn");  // the logo counts taps

    app.Back();  // the exit confirmation covers the screen
    ASSERT_TRUE(app.Shown("MenuSair"));
    EXPECT_EQ(NameOf(TapAt(app.scene(), "GlobodaSorte")), "(nothing)");
    EXPECT_EQ(NameOf(TapAt(app.scene(), "SairNao")), "SairNao");
    EXPECT_EQ(NameOf(TapAt(app.scene(), "SairSim")), "SairSim");
    app.Press("SairNao");
    EXPECT_EQ(NameOf(TapAt(app.scene(), "GlobodaSorte")), "GlobodaSorte");
}

TEST(PressTarget, LabelsAndIconsOnAButtonPressTheButton) {
    TestApp app("Menu");
    Scene scene(app.engine(), "Prova");
    screens::ui::Background(scene);
    GameObject& button = screens::ui::Button(scene, "Iniciar", nullptr, {100, 100, 300, 120}, "", nullptr);
    screens::ui::Image(scene, "Icone", &button, {10, 10, 100, 100}, screens::theme::kAccent);
    screens::ui::Label(scene, "Legenda", &button, {120, 0, 180, 120}, "Iniciar");
    EXPECT_EQ(NameOf(TapAt(scene, "Icone")), "Iniciar");
    EXPECT_EQ(NameOf(TapAt(scene, "Legenda")), "Iniciar");
    EXPECT_EQ(NameOf(PressTarget(OrderWidgets(scene), 50, 50)), "(nothing)");  // the background only
}

// In a scrolled window a button is pressed where it is drawn, moved up by the scrolling, and
// not at all where the window cuts it off.
TEST(PressTarget, AScrolledWindowMovesItsButtonsAndCutsThemAtItsEdges) {
    TestApp app("Menu");
    Scene scene(app.engine(), "Prova");
    screens::ui::Background(scene);
    GameObject& box = screens::ui::ScrollBox(scene, "Janela", nullptr, {100, 200, 400, 300});
    screens::ui::Button(scene, "Alto", &box, {0, 0, 400, 100}, "", nullptr);
    screens::ui::Button(scene, "Baixo", &box, {0, 350, 400, 100}, "", nullptr);
    screens::ui::Button(scene, "Abaixo", nullptr, {100, 520, 400, 100}, "", nullptr);
    auto at = [&scene](float x, float y) { return NameOf(PressTarget(OrderWidgets(scene), x, y)); };
    EXPECT_EQ(at(300, 250), "Alto");
    EXPECT_EQ(at(300, 560), "Abaixo") << "Baixo lies here unscrolled, but the window cuts it off";
    box.GetWidget().scrollY = 200;
    EXPECT_EQ(at(300, 250), "(nothing)") << "Alto scrolled out above the window";
    EXPECT_EQ(at(300, 370), "Baixo");
    EXPECT_EQ(scene.Find("Baixo")->CanvasRect().y, 350);
    EXPECT_EQ(scene.Find("Baixo")->ClipRect(), (Rect{100, 200, 400, 300}));
}

TEST(PressTarget, HiddenAndClearWidgetsAreNotInTheWay) {
    TestApp app("Menu");
    Scene scene(app.engine(), "Prova");
    screens::ui::Background(scene);
    screens::ui::Button(scene, "Girar", nullptr, {100, 100, 300, 120}, "Girar", nullptr);
    GameObject& cover = screens::ui::Panel(scene, "Painel", nullptr, {0, 0, 720, 400}, screens::theme::kSurface);
    screens::ui::Panel(scene, "Vidro", nullptr, {0, 0, 720, 400}, Color::Clear());
    EXPECT_EQ(NameOf(TapAt(scene, "Girar")), "(nothing)");
    cover.SetActive(false);
    EXPECT_EQ(NameOf(TapAt(scene, "Girar")), "Girar");
    scene.Find("Girar")->SetActive(false);
    EXPECT_EQ(NameOf(PressTarget(OrderWidgets(scene), 250, 160)), "(nothing)");
}

TEST(PressTarget, RoundButtonsAnswerOnlyInsideTheirCircle) {
    TestApp app("GlobodaSorte");
    Scene& scene = app.scene();
    Rect r = scene.Find("Voltar")->CanvasRect();
    EXPECT_EQ(NameOf(TapAt(scene, "Voltar")), "Voltar");
    EXPECT_EQ(NameOf(PressTarget(OrderWidgets(scene), r.x + 2, r.y + 2)), "(nothing)");  // the square's corner
}

TEST(WidgetOrder, BackgroundFirstThenTheTreeParentsBeforeChildren) {
    TestApp app("Menu");
    Scene scene(app.engine(), "Prova");
    GameObject& card = screens::ui::Panel(scene, "Cartao", nullptr, {0, 0, 100, 100}, screens::theme::kSurface);
    screens::ui::Background(scene);  // made later, still drawn beneath everything
    GameObject& holder = scene.Create("Grupo");  // no widget of its own
    screens::ui::Label(scene, "Dentro", &holder, {0, 0, 10, 10}, "x");
    screens::ui::Label(scene, "Filho", &card, {0, 0, 10, 10}, "y");
    GameObject& hidden = screens::ui::Panel(scene, "Oculto", nullptr, {0, 0, 10, 10}, screens::theme::kSurface);
    screens::ui::Label(scene, "NetoOculto", &hidden, {0, 0, 10, 10}, "z");
    hidden.SetActive(false);

    WidgetOrder order = OrderWidgets(scene);
    auto names = [](const std::vector<const GameObject*>& list) {
        std::vector<std::string> out;
        for (const GameObject* o : list) out.push_back(o->Name());
        return out;
    };
    EXPECT_EQ(names(order.backdrop), std::vector<std::string>{"Fundo"});
    EXPECT_EQ(names(order.overlay), (std::vector<std::string>{"Cartao", "Filho", "Dentro"}));
}

}  // namespace
}  // namespace varenda::frontend
