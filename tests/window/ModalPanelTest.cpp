// Modal panels on every screen that has one: drawn above everything else of the screen, whatever
// the order things were made in, and nothing beneath them answers a finger, in the window or in
// the driver, until the panel is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WidgetPainter.h"
#include "platform/Input.h"
#include "platform/Modal.h"
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"
#include "support/TestApp.h"

namespace varenda::frontend {
namespace {

using varenda::testing::TestApp;

bool Inside(const GameObject& panel, const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (p == &panel) return true;
    return false;
}

bool Answers(const GameObject& o) {
    if (!o.HasWidget() || !o.ActiveInHierarchy() || !o.GetWidget().interactable) return false;
    const WidgetKind k = o.GetWidget().kind;
    return k == WidgetKind::Button || k == WidgetKind::Slider || k == WidgetKind::InputField;
}

const GameObject* TapAt(const Scene& scene, const GameObject& o) {
    const Rect r = o.CanvasRect();
    return PressTarget(OrderWidgets(scene), r.x + r.w / 2, r.y + r.h / 2);
}

/// The driver step a user would take on a control: a press, a slide, typing.
std::optional<std::string> Use(TestApp& app, const GameObject& o) {
    switch (o.GetWidget().kind) {
        case WidgetKind::Slider: return app.driver().Slider(o.Name(), o.GetWidget().maxValue);
        case WidgetKind::InputField: return app.driver().Type(o.Name(), "x");
        default: return app.driver().Press(o.Name());
    }
}

struct Row {
    const char* screen;
    std::vector<std::string> steps;  // what the user does to bring the panel up
    const char* panel;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.screen << " " << row.panel; }

std::vector<std::string> Repeat(const std::string& step, int times) { return std::vector<std::string>(times, step); }

const Row kRows[] = {
    {"Menu", {"back"}, "MenuSair"},
    {"Menu", {"press MenuHelp"}, "menuHelp"},
    {"Menu", Repeat("press EasterEggBtn", 6), "EasterEggMsg"},
    // The confirmation shown last lies over the help panel shown first.
    {"Menu", {"press MenuHelp", "back"}, "MenuSair"},
    {"SorteioAutomaticoMega", {"back"}, "ExitMenu"},
    {"SorteioAutomaticoMega", {"press BtnEstrategia", "back"}, "ExitMenu"},
    {"SorteioAutomaticoQuina", {"back"}, "ExitMenu"},
    {"SorteioAutomaticoLotoFacil", {"back"}, "ExitMenu"},
    {"SorteioAutomaticoDiadeSorte", {"press BtnEstrategia", "back"}, "ExitMenu"},
    {"SorteioAutomaticoLotoMania", {"back"}, "ExitMenu"},
    // The globes make their pick-count buttons and slots after the confirmation.
    {"MegaSenaGlobo", {"back"}, "MenuSair"},
    {"QuinaGlobo", {"back"}, "MenuSair"},
    {"LotoFacilGlobo", {"back"}, "MenuSair"},
    {"LotoManiaGlobo", {"back"}, "MenuSair"},
    // The generic globe's number board, made last of all, is shown under its confirmation.
    {"GloboGenerico", {"back"}, "MenuSair"},
    {"DesdobramentoMegaSena", {"back"}, "MenuSair"},
    {"MeusBilhetes", {"press NovoBilhete"}, "Editor"},
    {"MeusBilhetes", {"press CopiarJogo"}, "PainelCopiar"},
    {"MeusBilhetes",
     {"press NovoBilhete", "press Tecla01", "press Tecla02", "press Tecla03", "press Tecla04", "press Tecla05",
      "press Tecla06", "press SalvarBilhete", "press ExcluirBilhete"},
     "ConfirmarExclusao"},
};

class CadaPainel : public ::testing::TestWithParam<Row> {};

TEST_P(CadaPainel, IsDrawnAboveEverythingAndBlocksEveryControlBeneathIt) {
    const Row& row = GetParam();
    TestApp app("Menu");
    app.Load(row.screen);
    app.Frames(1);
    for (const std::string& step : row.steps)
        if (auto error = app.driver().RunLine(step)) FAIL() << step << ": " << *error;
    app.Frames(1);
    Scene& scene = app.scene();
    const GameObject& panel = app.Find(row.panel);
    ASSERT_TRUE(panel.ActiveInHierarchy());

    // Drawn last: after the panel come only the widgets it holds.
    const WidgetOrder order = OrderWidgets(scene);
    auto at = std::find(order.overlay.begin(), order.overlay.end(), &panel);
    ASSERT_NE(at, order.overlay.end());
    for (auto it = at; it != order.overlay.end(); ++it)
        EXPECT_TRUE(Inside(panel, **it)) << (*it)->Name() << " is drawn over " << row.panel;

    int beneath = 0, own = 0;
    for (const auto& object : scene.Objects()) {
        const GameObject& o = *object;
        if (!Answers(o) || scene.Find(o.Name()) != &o) continue;
        if (Inside(panel, o)) {
            ++own;
            EXPECT_EQ(TapAt(scene, o), &o) << "the panel's own " << o.Name() << " must answer";
            continue;
        }
        ++beneath;
        SCOPED_TRACE(o.Name());
        EXPECT_NE(TapAt(scene, o), &o) << "a tap in the window reaches it";
        if (o.GetWidget().kind == WidgetKind::Button) { EXPECT_FALSE(Input::ClickButton(scene, o.Name())); }
        const std::optional<std::string> refused = Use(app, o);
        ASSERT_TRUE(refused) << "the driver used it";
        EXPECT_NE(refused->find("is covered by the modal panel \"" + std::string(row.panel) + "\""),
                  std::string::npos)
            << *refused;
    }
    EXPECT_GT(beneath, 0);
    EXPECT_GT(own, 0);
    // Nothing reached the screen beneath: it is still there, with its panel up.
    EXPECT_EQ(app.engine().CurrentSceneName(), row.screen);
    EXPECT_TRUE(panel.ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(ModalPanel, CadaPainel, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.screen) + "_" + info.param.panel + "_" +
                                    std::to_string(info.index);
                         });

TEST(ModalPanel, TheTableHoldsEveryModalPanelOfEveryScreen) {
    for (const auto& [screen, builder] : ScreenRegistry::All()) {
        TestApp app("Menu");
        app.Load(screen);
        for (const auto& o : app.scene().Objects()) {
            if (!IsModal(*o)) continue;
            const bool inTable = std::any_of(std::begin(kRows), std::end(kRows), [&](const Row& row) {
                return row.screen == screen && row.panel == o->Name();
            });
            EXPECT_TRUE(inTable) << "the modal panel " << o->Name() << " of " << screen << " is not tried above";
        }
    }
}

TEST(ModalPanel, OneOfTwoShownLastIsOnTopWhateverTheOrderTheyWereMadeIn) {
    TestApp app("Menu");
    Scene scene(app.engine(), "Prova");
    screens::ui::Background(scene);
    GameObject& first = screens::ui::ModalPanel(scene, "Primeiro");
    screens::ui::Button(scene, "BotaoPrimeiro", &first, {100, 100, 300, 120}, "A", nullptr);
    GameObject& second = screens::ui::ModalPanel(scene, "Segundo");
    screens::ui::Button(scene, "BotaoSegundo", &second, {100, 400, 300, 120}, "B", nullptr);
    // Made after both panels: still beneath them.
    GameObject& late = screens::ui::Button(scene, "Depois", nullptr, {100, 700, 300, 120}, "C", nullptr);

    EXPECT_EQ(CoveringModal(late), nullptr);
    second.SetActive(true);
    first.SetActive(true);
    EXPECT_EQ(CoveringModal(late), &first);
    EXPECT_EQ(CoveringModal(*scene.Find("BotaoSegundo")), &first);
    EXPECT_EQ(CoveringModal(*scene.Find("BotaoPrimeiro")), nullptr);
    EXPECT_EQ(TapAt(scene, *scene.Find("BotaoSegundo")), nullptr);
    EXPECT_EQ(TapAt(scene, late), nullptr);

    // Shown anew, the second comes to the top.
    second.SetActive(false);
    second.SetActive(true);
    EXPECT_EQ(ShownModals(scene), (std::vector<const GameObject*>{&first, &second}));
    EXPECT_EQ(TapAt(scene, *scene.Find("BotaoSegundo")), scene.Find("BotaoSegundo"));
    EXPECT_EQ(CoveringModal(*scene.Find("BotaoPrimeiro")), &second);

    second.SetActive(false);
    first.SetActive(false);
    EXPECT_EQ(TapAt(scene, late), &late);
}

TEST(ModalPanel, AClearModalPanelStillTakesThePressesOnWhatItCovers) {
    TestApp app("Menu");
    Scene scene(app.engine(), "Prova");
    GameObject& button = screens::ui::Button(scene, "Girar", nullptr, {100, 100, 300, 120}, "Girar", nullptr);
    GameObject& glass = screens::ui::ModalPanel(scene, "Vidro");
    glass.SetColor(Color::Clear());
    glass.GetWidget().rect = {0, 0, 720, 400};
    glass.SetActive(true);
    EXPECT_EQ(TapAt(scene, button), nullptr);
    EXPECT_EQ(CoveringModal(button), &glass);
    // A widget beside the panel, not under it, still answers.
    GameObject& below = screens::ui::Button(scene, "Abaixo", nullptr, {100, 600, 300, 120}, "Abaixo", nullptr);
    EXPECT_EQ(CoveringModal(below), nullptr);
    EXPECT_EQ(TapAt(scene, below), &below);
}

}  // namespace
}  // namespace varenda::frontend
