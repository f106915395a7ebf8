// Texts as the window draws them, and the colours under them.
#include "ScreenTexts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "Icons.h"

namespace varenda::testing {
namespace {

using frontend::FontWeight;
using frontend::TextLayout;

Color Saturated(Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

Color Over(Color top, Color under) {
    top = Saturated(top);
    const float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

bool Covers(const GameObject& o, float x, float y) {
    const Rect r = o.CanvasRect();
    if (o.GetWidget().shape == WidgetShape::Circle) {
        const float radius = std::min(r.w, r.h) / 2, dx = x - (r.x + r.w / 2), dy = y - (r.y + r.h / 2);
        return dx * dx + dy * dy <= radius * radius;
    }
    return r.Contains(x, y);
}

// The colour a widget lays down at a point it covers, if any: labels and sliders lay down no
// ground for a text (a slider's bar is thinner than any text).
std::optional<Color> Ground(const GameObject& o, float x, float y) {
    const Widget& w = o.GetWidget();
    if (w.kind == WidgetKind::Label || w.kind == WidgetKind::Slider) return std::nullopt;
    if (w.color.a <= 0.004f || !Covers(o, x, y)) return std::nullopt;
    // A picture is drawn tinted by the colour: at most as strong as the colour itself.
    return w.color;
}

}  // namespace

void WithFonts::SetUp() {
    ImGui::CreateContext();
    fonts_.Build(1.0f);
}

void WithFonts::TearDown() { ImGui::DestroyContext(); }

std::optional<ShownText> TextOf(const frontend::Fonts& fonts, const GameObject& o, EmptyText empty) {
    if (!o.HasWidget()) return std::nullopt;
    const Widget& w = o.GetWidget();
    Rect r = o.CanvasRect();
    ShownText t;
    t.object = &o;
    t.asked = w.fontSize;
    float padding = 0;
    TextAlign align = w.align;
    switch (w.kind) {
        case WidgetKind::Label:
            // Labels of 40 pixels and more are drawn bold, as titles.
            t.text = w.text, t.ink = w.color, t.bold = w.fontSize >= 40;
            break;
        case WidgetKind::Button:
            if (!w.interactable) return std::nullopt;
            // Captions are bold, kept off the button's edges by up to 18 pixels.
            t.text = w.text, t.ink = w.textColor, t.bold = true;
            // An icon beside the caption takes the left of the button; one alone stands in the
            // caption's place and is measured as the caption.
            if (auto icon = frontend::IconFor(o.Name(), w.text); icon && !icon->alone) {
                const float space = frontend::IconSpace(w.fontSize);
                r.x += space, r.w -= space;
            }
            padding = std::min(18.0f, r.w * 0.08f);
            break;
        case WidgetKind::InputField:
            t.text = w.text.empty() ? w.placeholder : w.text;
            t.ink = w.text.empty() ? frontend::PlaceholderInk(w.textColor, w.color) : w.textColor;
            padding = 16, align = TextAlign::Left;
            break;
        default: return std::nullopt;
    }
    if (t.text.empty() && empty == EmptyText::Sample && w.kind != WidgetKind::InputField) t.text = "00";
    if (t.text.empty()) return std::nullopt;
    const TextLayout layout = frontend::LayOutText(fonts, t.text, r.w - 2 * padding, r.h, w.fontSize,
                                                   t.bold ? FontWeight::Bold : FontWeight::Regular);
    if (!layout.font) return std::nullopt;
    t.drawn = layout.size;
    const float lineHeight = layout.size * TextLayout::kLineSpacing;
    float y = w.kind == WidgetKind::InputField && w.multiline ? r.y + 12
                                                               : r.y + (r.h - layout.lines.size() * lineHeight) / 2;
    for (const TextLayout::Line& line : layout.lines) {
        const float x = align == TextAlign::Left    ? r.x + padding
                        : align == TextAlign::Right ? r.x + r.w - padding - line.width
                                                    : r.x + (r.w - line.width) / 2;
        t.lines.push_back({x, y, line.width, lineHeight});
        y += lineHeight;
    }
    return t;
}

Color ColourUnder(const Scene& scene, const WidgetOrder& order, const GameObject& text, float x, float y) {
    Color under = Color::Black();
    auto lay = [&](const GameObject& o) {
        if (auto ground = Ground(o, x, y)) under = Over(*ground, under);
    };
    const bool ownGround = text.GetWidget().kind != WidgetKind::Label;
    for (const GameObject* o : order.backdrop) {
        if (o == &text) {
            if (ownGround) lay(*o);
            return under;
        }
        lay(*o);
    }
    if (scene.camera.enabled && scene.camera.background.a > 0.004f && scene.camera.viewport.Contains(x, y))
        under = Over(scene.camera.background, under);
    for (const GameObject* o : order.overlay) {
        if (o == &text) {
            if (ownGround) lay(*o);
            return under;
        }
        lay(*o);
    }
    return under;
}

Rect Bounds(const ShownText& text) {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const Rect& line : text.lines) {
        left = std::min(left, line.x), top = std::min(top, line.y);
        right = std::max(right, line.x + line.w), bottom = std::max(bottom, line.y + line.h);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace varenda::testing
