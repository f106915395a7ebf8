// The ads on ImGui's foreground list.
#include "AdPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Fonts.h"
#include "platform/Ads.h"
#include "platform/Engine.h"

namespace varenda::frontend {
namespace {

// The smallest text an ad draws (unit: canvas pixel): 12 CSS pixels on a phone 412 pixels wide,
// whose canvas is drawn at 412/720 of its size.
constexpr float kSmallestText = 22;

// The tag is as wide as its word at the smallest size, with a little room each side.
constexpr float kTagW = 104, kTagH = 32;

ImU32 U32(Color c, float alpha = 1) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a * alpha}); }

enum class Align { Left, Center };

/// Text in a box, broken into lines to its width (unit: window pixel).
void Text(const Fonts& fonts, ImDrawList& list, Rect r, const std::string& text, float size, Color color, bool bold,
          Align align) {
    ImFont* font = fonts.Pick(bold ? FontWeight::Bold : FontWeight::Regular, size);
    if (!font) return;
    // Lines broken between words to the box's width, each placed on its own.
    std::vector<std::pair<const char*, const char*>> lines;
    const char* end = text.c_str() + text.size();
    for (const char* at = text.c_str(); at < end;) {
        const char* brk = font->CalcWordWrapPositionA(size / font->FontSize, at, end, r.w);
        if (brk == at) brk = at + 1;
        const char* last = brk;
        while (last > at && last[-1] == ' ') --last;
        lines.emplace_back(at, last);
        at = brk;
        while (at < end && *at == ' ') ++at;
    }
    const float lineH = size * 1.15f;
    float y = r.y + (r.h - lineH * lines.size()) / 2;
    for (auto [from, to] : lines) {
        const float w = font->CalcTextSizeA(size, 1e6f, 0, from, to).x;
        const float x = align == Align::Center ? r.x + std::max(0.0f, (r.w - w) / 2) : r.x;
        list.AddText(font, size, {x, y}, U32(color), from, to);
        y += lineH;
    }
}

/// The size, from `size` down to `least`, at which `text` in bold keeps to one line `width` wide.
float OneLineSize(const Fonts& fonts, const std::string& text, float size, float least, float width) {
    ImFont* font = fonts.Pick(FontWeight::Bold, size);
    if (!font) return size;
    const float w = font->CalcTextSizeA(size, 1e6f, 0, text.c_str()).x;
    return w <= width ? size : std::max(least, size * width / w);
}

/// A filled button with a centred caption; true when a press goes down on it.
bool ActionButton(const Fonts& fonts, ImDrawList& list, Rect r, const std::string& caption, float size, float least,
                  Color fill, Color text) {
    const ImGuiIO& io = ImGui::GetIO();
    const bool over = r.Contains(io.MousePos.x, io.MousePos.y);
    list.AddRectFilled({r.x, r.y}, {r.x + r.w, r.y + r.h}, U32(over ? Color{fill.r * 0.85f, fill.g * 0.85f, fill.b * 0.85f, 1} : fill),
                       r.h * 0.25f);
    Text(fonts, list, r, caption, OneLineSize(fonts, caption, size, least, r.w - r.h * 0.4f), text, true, Align::Center);
    return over && io.MouseClicked[0];
}

void Tag(const Fonts& fonts, ImDrawList& list, float x, float y, float s) {
    list.AddRectFilled({x, y}, {x + kTagW * s, y + kTagH * s}, U32(Color::Hex(0xF2C230)), 4 * s);
    Text(fonts, list, {x, y, kTagW * s, kTagH * s}, "Anúncio", kSmallestText * s, Color::Hex(0x101820), true,
         Align::Center);
}

}  // namespace

void AdPainter::Paint(Engine& engine, const CanvasLayout& layout) {
    AdService& ads = engine.GetAds();
    const std::vector<AdService::Shown> shown = ads.OnScreen();
    if (shown.empty()) return;
    const float s = layout.scale;

    if (ads.CoversScreen()) {
        // A clear window over the canvas takes the pointer from the widgets beneath.
        const Rect c = layout.CanvasArea();
        ImGui::SetNextWindowPos({c.x, c.y});
        ImGui::SetNextWindowSize({c.w, c.h});
        ImGui::Begin("##ad-cover", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav);
        ImGui::End();
    }

    ImDrawList& list = *ImGui::GetForegroundDrawList();
    for (const AdService::Shown& ad : shown) {
        const Rect r = layout.ToWindow(ad.rect);
        list.PushClipRect({r.x, r.y}, {r.x + r.w, r.y + r.h}, true);
        if (ad.format == AdFormat::Banner) {
            DrawBanner(list, ad, r, s, ads);
            list.PopClipRect();
            continue;
        }

        DrawCover(engine, list, ad, r, s);
        list.PopClipRect();
    }
}

void AdPainter::DrawBanner(ImDrawList& list, const AdService::Shown& ad, Rect r, float s, AdService& ads) {
    const AdCreative& c = *ad.creative;
    const ImGuiIO& io = ImGui::GetIO();
    list.AddRectFilled({r.x, r.y}, {r.x + r.w, r.y + r.h}, U32(c.background));
    list.AddRectFilled({r.x, r.y}, {r.x + r.w, r.y + 3 * s}, U32(c.accent));
    // The title on one line over the text at the left; the tag over the action at the right.
    const float buttonW = std::min(190 * s, r.w * 0.32f);
    const float buttonX = r.x + r.w - buttonW - 14 * s;
    Tag(fonts_, list, buttonX + (buttonW - kTagW * s) / 2, r.y + 8 * s, s);
    const Rect title{r.x + 16 * s, r.y + 6 * s, buttonX - r.x - 30 * s, 40 * s};
    Text(fonts_, list, title, c.title, OneLineSize(fonts_, c.title, 26 * s, kSmallestText * s, title.w),
         Color::White(), true, Align::Left);
    Text(fonts_, list, {r.x + 16 * s, r.y + 46 * s, title.w, 52 * s}, c.text, kSmallestText * s,
         Color::Hex(0xDCE3EE), false, Align::Left);
    Rect button{buttonX, r.y + 46 * s, buttonW, 46 * s};
    ActionButton(fonts_, list, button, c.action, 24 * s, kSmallestText * s, c.accent, Color::Hex(0x101820));
    if (io.MouseClicked[0] && r.Contains(io.MousePos.x, io.MousePos.y) && !ads.CoversScreen()) ads.Tap();
}

void AdPainter::DrawCover(Engine& engine, ImDrawList& list, const AdService::Shown& ad, Rect r, float s) {
    AdService& ads = engine.GetAds();
    const AdCreative& c = *ad.creative;
    const ImGuiIO& io = ImGui::GetIO();
    const double time = engine.GetTime().time;
    // An ad over the whole screen.
    list.AddRectFilled({r.x, r.y}, {r.x + r.w, r.y + r.h}, U32(c.background));
    const float cx = r.x + r.w / 2, cy = r.y + r.h * 0.36f;
    if (ad.format == AdFormat::RewardedVideo) {
        // The "video": lottery balls circling a pulsing ball.
        const float pulse = 1 + 0.08f * static_cast<float>(std::sin(time * 4));
        list.AddCircleFilled({cx, cy}, 120 * s * pulse, U32(c.accent, 0.25f), 64);
        list.AddCircleFilled({cx, cy}, 84 * s, U32(Color::Hex(0xF7F4EA)), 64);
        Text(fonts_, list, {cx - 84 * s, cy - 84 * s, 168 * s, 168 * s}, "7", 96 * s, c.accent, true, Align::Center);
        for (int i = 0; i < 8; ++i) {
            const double a = time * 1.6 + i * 3.14159265 / 4;
            const ImVec2 p{cx + static_cast<float>(std::cos(a)) * 190 * s, cy + static_cast<float>(std::sin(a)) * 190 * s};
            list.AddCircleFilled(p, 26 * s, U32(i % 2 ? c.accent : Color::Hex(0xF7F4EA)), 32);
        }
    } else {
        list.AddCircleFilled({cx, cy}, 170 * s, U32(c.accent, 0.22f), 64);
        list.AddCircleFilled({cx, cy}, 110 * s, U32(Color::Hex(0xF7F4EA)), 64);
        Text(fonts_, list, {cx - 110 * s, cy - 110 * s, 220 * s, 220 * s}, "7", 120 * s, c.accent, true,
             Align::Center);
    }
    Tag(fonts_, list, r.x + 24 * s, r.y + 24 * s, s);
    Text(fonts_, list, {r.x + 50 * s, r.y + r.h * 0.58f, r.w - 100 * s, 120 * s}, c.title, 52 * s, Color::White(),
         true, Align::Center);
    Text(fonts_, list, {r.x + 70 * s, r.y + r.h * 0.58f + 130 * s, r.w - 140 * s, 100 * s}, c.text, 30 * s,
         Color::Hex(0xDCE3EE), false, Align::Center);
    Rect action{r.x + 130 * s, r.y + r.h * 0.8f, r.w - 260 * s, 96 * s};
    if (ActionButton(fonts_, list, action, c.action, 38 * s, kSmallestText * s, c.accent, Color::Hex(0x101820)))
        ads.Tap();

    if (ad.format == AdFormat::RewardedVideo) {
        const int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
        // The video grants nothing, so it promises nothing: the time left, then thanks.
        const std::string left =
            seconds > 0 ? "O vídeo termina em " + std::to_string(seconds) + " s" : "Obrigado pelo apoio!";
        Text(fonts_, list, {r.x, r.y + 24 * s, r.w - 24 * s, 40 * s}, left, 28 * s, Color::White(), true, Align::Center);
        const float total = std::max(engine.GetAds().videoSeconds, 0.001f);
        const float done = std::clamp(1 - ad.secondsLeft / total, 0.0f, 1.0f);
        list.AddRectFilled({r.x, r.y + r.h - 10 * s}, {r.x + r.w, r.y + r.h}, U32(Color::White(), 0.25f));
        list.AddRectFilled({r.x, r.y + r.h - 10 * s}, {r.x + r.w * done, r.y + r.h}, U32(c.accent));
    }
    // The close button at the top right.
    Rect close{r.x + r.w - 88 * s, r.y + 16 * s, 72 * s, 72 * s};
    list.AddCircleFilled({close.x + close.w / 2, close.y + close.h / 2}, close.w / 2, U32(Color::Black(), 0.55f), 32);
    Text(fonts_, list, close, "×", 48 * s, Color::White(), true, Align::Center);
    if (io.MouseClicked[0] && close.Contains(io.MousePos.x, io.MousePos.y)) ads.Close();
}

}  // namespace varenda::frontend
