// Every screen on the canvas of each phone shape (720 × 1280, × 1560, × 1600): controls a thumb
// can hit, number-board keys a finger can tell apart, nothing off the canvas, nothing shown over
// something else, and texts that fit their widgets.
#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Fonts.h"
#include "Icons.h"
#include "ScreenTexts.h"
#include "ScreenVisits.h"
#include "screens/Ui.h"
#include "support/WebServer.h"

namespace varenda {
namespace {

using testing::ShownText;
using testing::TestApp;

std::string Describe(Rect r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.w)) + " × " + std::to_string(static_cast<int>(r.h)) + ")";
}

bool IsControl(const GameObject& o) {
    const WidgetKind k = o.GetWidget().kind;
    return k == WidgetKind::Button || k == WidgetKind::Slider || k == WidgetKind::InputField;
}

// A key of a number board: one of a dozen or more buttons of one size side by side.
bool IsBoardKey(const GameObject& o) {
    if (o.GetWidget().kind != WidgetKind::Button || !o.Parent()) return false;
    const Rect r = o.GetWidget().rect;
    const auto& siblings = o.Parent()->Children();
    const auto alike = std::count_if(siblings.begin(), siblings.end(), [&](const GameObject* s) {
        return s->HasWidget() && s->GetWidget().kind == WidgetKind::Button && s->GetWidget().rect.w == r.w &&
               s->GetWidget().rect.h == r.h;
    });
    return alike >= 12;
}

bool IsAncestor(const GameObject* ancestor, const GameObject* o) {
    for (const GameObject* p = o->Parent(); p; p = p->Parent())
        if (p == ancestor) return true;
    return false;
}

bool Overlap(Rect a, Rect b) {
    constexpr float kTolerance = 0.5f;
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kTolerance &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kTolerance;
}

bool Inside(Rect inner, Rect outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// Each check runs on each canvas height a phone's shape gives.
class ScreenLayoutAtHeight : public ::testing::TestWithParam<float> {};

std::string HeightName(const ::testing::TestParamInfo<float>& info) {
    return "Height" + std::to_string(static_cast<int>(info.param));
}

TEST_P(ScreenLayoutAtHeight, EveryControlTakesAThumbAndEveryBoardKeyAFinger) {
    testing::Findings failures;
    testing::EachScreenAsItLoads([&failures](TestApp& app, const std::string& screen) {
        // Hidden controls too: each is pressed once it shows.
        for (const auto& o : app.scene().Objects()) {
            if (!o->HasWidget() || !IsControl(*o)) continue;
            const Rect r = o->CanvasRect();
            const bool key = IsBoardKey(*o);
            const float least = key ? screens::ui::kKeySize : screens::ui::kTouchSize;
            if (std::min(r.w, r.h) < least - 0.01f)
                failures.Add(screen, std::string(key ? "key " : "control ") + o->Name() + " " + Describe(r));
        }
    }, GetParam());
    EXPECT_TRUE(failures.Empty()) << failures.Text();
}

TEST_P(ScreenLayoutAtHeight, EveryWidgetLiesOnTheCanvas) {
    testing::Findings failures;
    const Rect kCanvas{0, 0, kCanvasWidth, GetParam()};
    testing::EachScreenAsItLoads([&failures, kCanvas](TestApp& app, const std::string& screen) {
        EXPECT_FLOAT_EQ(app.scene().CanvasHeight(), kCanvas.h);
        // What a scrolled window holds may reach past the canvas; the window itself may not.
        for (const auto& o : app.scene().Objects())
            if (o->HasWidget() && !o->ClipRect() && !Inside(o->CanvasRect(), kCanvas))
                failures.Add(screen, o->Name() + " " + Describe(o->CanvasRect()));
        const Camera& camera = app.scene().camera;
        if (camera.enabled && !Inside(camera.viewport, kCanvas))
            failures.Add(screen, "the 3D view " + Describe(camera.viewport));
    }, GetParam());
    EXPECT_TRUE(failures.Empty()) << failures.Text();
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, ScreenLayoutAtHeight, ::testing::ValuesIn(testing::kCheckedCanvasHeights),
                         HeightName);

class ScreenLayoutTest : public testing::WithFonts, public ::testing::WithParamInterface<float> {
protected:
    /// What shows of a widget: a control's box, a text's lines.
    struct Shown {
        const GameObject* object;
        Rect box;
        bool control;
    };

    void Check(const Scene& scene, const std::string& where) {
        const WidgetOrder order = OrderWidgets(scene);
        std::vector<const GameObject*> drawn(order.backdrop);
        drawn.insert(drawn.end(), order.overlay.begin(), order.overlay.end());

        std::vector<Shown> shown;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const GameObject& o = *drawn[i];
            std::optional<ShownText> text = testing::TextOf(fonts_, o);
            // An empty slot or ball is sized by the two digits it will show.
            if (auto sized = text ? text : testing::TextOf(fonts_, o, testing::EmptyText::Sample)) CheckFits(*sized, where);
            CheckIcon(o, where);
            const bool control = IsControl(o);
            if (!control && !text) continue;
            Rect box = control ? o.CanvasRect() : testing::Bounds(*text);
            // In a scrolled window, only what lies within it shows.
            if (const std::optional<Rect> clip = o.ClipRect()) {
                const float left = std::max(box.x, clip->x), top = std::max(box.y, clip->y);
                const float right = std::min(box.x + box.w, clip->x + clip->w);
                const float bottom = std::min(box.y + box.h, clip->y + clip->h);
                if (right <= left || bottom <= top) continue;
                box = {left, top, right - left, bottom - top};
            }
            if (!Hidden(drawn, i, box)) shown.push_back({&o, box, control});
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Shown& a = shown[i];
                const Shown& b = shown[j];
                // A caption on its own button, a label on the control that holds it.
                if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
                if (Overlap(a.box, b.box))
                    failures_.Add(where, a.object->Name() + " " + Describe(a.box) + " and " + b.object->Name() + " " +
                                             Describe(b.box));
            }
        }
    }

    // Beneath a panel drawn later that covers it whole (a modal panel, a board over its globe).
    static bool Hidden(const std::vector<const GameObject*>& drawn, std::size_t index, Rect box) {
        for (std::size_t k = index + 1; k < drawn.size(); ++k) {
            const GameObject& cover = *drawn[k];
            const Widget& w = cover.GetWidget();
            const bool opaque = w.kind == WidgetKind::Panel || w.kind == WidgetKind::Image;
            if (opaque && w.color.a >= 0.5f && !IsAncestor(drawn[index], &cover) &&
                !IsAncestor(&cover, drawn[index]) && Inside(box, cover.CanvasRect()))
                return true;
        }
        return false;
    }

    // A text may be made a little smaller to fit, never so much that it stops reading as the
    // size it was given.
    void CheckFits(const ShownText& text, const std::string& where) {
        // Read a thumb's distance away: no text under 28 pixels as drawn, the hint (what to do
        // next) no less than 30.
        const float floor = text.object->Name() == "Dica" ? 30 : 28;
        if (text.drawn < floor - 0.01f)
            failures_.Add(where, text.object->Name() + " \"" + text.text + "\" is drawn " +
                                     std::to_string(static_cast<int>(text.drawn)) + " pixels high, under " +
                                     std::to_string(static_cast<int>(floor)));
        // A caption stays on one line: a button whose caption breaks reads as two buttons.
        if (text.object->GetWidget().kind == WidgetKind::Button && text.lines.size() > 1)
            failures_.Add(where, text.object->Name() + " \"" + text.text + "\" wraps onto " +
                                     std::to_string(text.lines.size()) + " lines");
        constexpr float kLeast = 0.8f;
        if (text.drawn < text.asked * kLeast - 0.01f)
            failures_.Add(where, text.object->Name() + " \"" + text.text + "\" shrinks from " +
                                     std::to_string(static_cast<int>(text.asked)) + " to " +
                                     std::to_string(static_cast<int>(text.drawn)) + " pixels");
    }

    // A button's icon must be in the atlas, or the button would show an empty box.
    void CheckIcon(const GameObject& o, const std::string& where) {
        if (!o.HasWidget() || o.GetWidget().kind != WidgetKind::Button) return;
        const auto icon = frontend::IconFor(o.Name(), o.GetWidget().text);
        if (!icon) return;
        withIcon_.insert(o.Name());
        for (frontend::FontWeight weight : {frontend::FontWeight::Regular, frontend::FontWeight::Bold})
            if (!fonts_.Pick(weight, o.GetWidget().fontSize)->FindGlyphNoFallback(static_cast<ImWchar>(icon->glyph)))
                failures_.Add(where, o.Name() + "'s icon is missing from the fonts");
    }

    testing::Findings failures_;
    std::set<std::string> withIcon_;
};

// The numbers on slots, balls and chips still hidden when a screen opens (a globe's slots fill
// one by one) are held to the same sizes, measured with the two digits they will show. Those
// not laid out yet (a few pixels wide until their game is chosen) and marks that are no text
// ("✓") are left to the check of what shows.
TEST_P(ScreenLayoutTest, EveryNumberStillHiddenReadsAsWellOnceShown) {
    testing::EachScreenAsItLoads([this](TestApp& app, const std::string& screen) {
        for (const auto& o : app.scene().Objects()) {
            if (!o->HasWidget() || o->ActiveInHierarchy() || !o->Parent() || !o->Parent()->HasWidget() ||
                o->Parent()->GetWidget().kind != WidgetKind::Image)
                continue;
            const Rect r = o->CanvasRect();
            const std::string& t = o->GetWidget().text;
            const bool readable = t.empty() || std::any_of(t.begin(), t.end(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            });
            if (std::min(r.w, r.h) < 12 || !readable) continue;
            if (auto text = testing::TextOf(fonts_, *o, testing::EmptyText::Sample)) CheckFits(*text, screen);
        }
    }, GetParam());
    EXPECT_TRUE(failures_.Empty()) << failures_.Text();
}

TEST_P(ScreenLayoutTest, NothingShownLiesOverSomethingElseAndEveryTextFits) {
    for (const testing::ScreenVisit& visit : testing::AllScreenVisits())
        testing::Visit(
            visit, [this](TestApp& app, const std::string& where) { Check(app.scene(), where); }, GetParam());
    EXPECT_TRUE(failures_.Empty()) << failures_.Text();
    // Back, share, help, close, retry, the main menu's entries and the globe's controls carry
    // an icon in place of, or beside, their caption.
    for (const char* name : {"Voltar", "ShareThis", "MenuHelp", "MenuHelpClose", "TentarNovamente", "GlobodaSorte",
                             "SorteioAutomatico", "MegaSenaDesdobramento", "Fechamentos", "UltimosJogos",
                             "Resultados", "MeusBilhetes", "EnviarMensagem", "GirarGlobo", "SoltarBola",
                             "ProximaBola", "SoltarTodas"})
        EXPECT_TRUE(withIcon_.count(name)) << name << " shows no icon";
}

// A results page showing a draw from the project's own sample documents carries the notice
// that says so over its card: it reads and fits as the rest does.
TEST_P(ScreenLayoutTest, TheSampleDocumentsNoticeReadsAndFits) {
    testing::TempFolder root;
    std::filesystem::create_directories(root.Path() + "/Loterias");
    const std::string doc =
        R"({"Jogo":"MEGA SENA","Concurso":"3300","Data":"20/12/2026","Exemplo":true,)"
        R"("n1":"01","n2":"02","n3":"03","n4":"04","n5":"05","n6":"06","n7":"07","n8":"08","n9":"09","n10":"10",)"
        R"("n11":"11","n12":"12","n13":"13","n14":"14","n15":"15","n16":"16","n17":"17","n18":"18","n19":"19",)"
        R"("n20":"20","Mes":"Março"})";
    for (const char* file : {"MegaSena", "Quina", "LotoFacil", "DiadeSorte", "LotoMania"})
        std::ofstream(root.Path() + "/Loterias/" + file + ".json", std::ios::binary) << doc;
    testing::Nginx server(root.Path());
    ASSERT_TRUE(server.Running()) << server.Error();
    Settings settings = testing::TestSettings();
    settings.resultsServer = server.Url();
    for (const char* screen : {"MegaSenaResultado", "QuinaResultado", "LotoFacilResultado", "DiadeSorteResultado",
                               "LotoManiaResultado", "MegaSenaDesdobramento"}) {
        TestApp app(screen, 1.0f / 60.0f, settings, GetParam());
        app.Frames(1);
        if (auto error = app.driver().WaitRequests(10)) ADD_FAILURE() << screen << ": " << *error;
        app.Frames(1);
        EXPECT_TRUE(app.Shown("AvisoExemplo")) << screen;
        Check(app.scene(), std::string(screen) + " with a sample document");
    }
    EXPECT_TRUE(failures_.Empty()) << failures_.Text();
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, ScreenLayoutTest, ::testing::ValuesIn(testing::kCheckedCanvasHeights),
                         HeightName);

}  // namespace
}  // namespace varenda
