// Drawing widgets and reading the pointer over them.
#include "WidgetPainter.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <png.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

#include "Fonts.h"
#include "Icons.h"
#include "Gl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Modal.h"
#include "platform/Scene.h"

namespace varenda::frontend {
namespace {

// Corner radius of rounded widgets (unit: canvas pixel).
constexpr float kRadius = 22;
constexpr float kFieldRadius = 14;
// The outline of the input field being edited.
constexpr Color kFocus = Color::Hex(0xF2C230);

// What an input field's editor tells the painter: the longest text it may hold, and where the
// caret is (a byte index; -1 before the editor first reports it).
struct FieldState {
    int maxLength;
    int cursor = -1;
};

// Keeps an edited text within the field's longest text (in bytes, cut between characters), so
// the user sees what the field will hold, and notes where the caret is.
int FieldCallback(ImGuiInputTextCallbackData* data) {
    auto* state = static_cast<FieldState*>(data->UserData);
    if (data->EventFlag == ImGuiInputTextFlags_CallbackAlways) {
        state->cursor = data->CursorPos;
        return 0;
    }
    const int limit = state->maxLength;
    if (data->EventFlag != ImGuiInputTextFlags_CallbackEdit || limit <= 0 || data->BufTextLen <= limit) return 0;
    int cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(data->Buf[cut]) & 0xC0) == 0x80) --cut;
    data->DeleteChars(cut, data->BufTextLen - cut);
    return 0;
}

// Draws a multi-line field's text wrapped at word ends within `width`, from `origin`, clipped to
// `clip`; with a caret at byte `cursor` (none when negative), the text scrolled up as far as
// the caret's line needs to stay in view.
void DrawWrapped(ImDrawList& list, ImFont* font, float size, ImVec2 origin, float width, const ImVec4& clip,
                 ImU32 color, const std::string& text, int cursor) {
    struct Line {
        const char* begin;
        const char* end;
    };
    std::vector<Line> lines;
    const char* s = text.c_str();
    const char* const end = s + text.size();
    const float fontScale = size / font->FontSize;
    while (true) {
        const char* paragraphEnd = static_cast<const char*>(std::memchr(s, '\n', end - s));
        if (!paragraphEnd) paragraphEnd = end;
        const char* lineStart = s;
        do {
            const char* lineEnd = font->CalcWordWrapPositionA(fontScale, lineStart, paragraphEnd, width);
            if (lineEnd <= lineStart) lineEnd = std::min(paragraphEnd, lineStart + 1);
            lines.push_back({lineStart, lineEnd});
            lineStart = lineEnd;
            // A line broken between words starts with the next word.
            while (lineStart < paragraphEnd && *lineStart == ' ') ++lineStart;
        } while (lineStart < paragraphEnd);
        if (paragraphEnd == end) break;
        s = paragraphEnd + 1;
        if (s == end) {
            lines.push_back({end, end});
            break;
        }
    }
    if (lines.empty()) lines.push_back({end, end});
    const float lineHeight = size;
    int caretLine = -1;
    float caretX = 0;
    if (cursor >= 0) {
        const char* at = text.c_str() + std::min<std::size_t>(cursor, text.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool last = i + 1 == lines.size();
            if (at >= lines[i].begin && (at < (last ? end + 1 : lines[i + 1].begin))) {
                caretLine = static_cast<int>(i);
                caretX = font->CalcTextSizeA(size, FLT_MAX, 0, lines[i].begin, std::min(at, lines[i].end)).x;
                break;
            }
        }
    }
    float scroll = 0;
    const float shown = clip.w - origin.y;
    if (caretLine >= 0 && (caretLine + 1) * lineHeight > shown) scroll = (caretLine + 1) * lineHeight - shown;
    list.PushClipRect({clip.x, clip.y}, {clip.z, clip.w}, true);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = origin.y + i * lineHeight - scroll;
        if (y + lineHeight < clip.y || y > clip.w) continue;
        list.AddText(font, size, {origin.x, y}, color, lines[i].begin, lines[i].end);
    }
    if (caretLine >= 0) {
        const float x = std::round(origin.x + caretX), y = origin.y + caretLine * lineHeight - scroll;
        list.AddLine({x, y}, {x, y + lineHeight}, color, std::max(1.0f, size / 16));
    }
    list.PopClipRect();
}

ImU32 ToU32(Color c, float alpha = 1) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a * alpha}); }

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Saturated(Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}
Color Lighter(Color c, float t) { return Mix(Saturated(c), {1, 1, 1, c.a}, t); }
Color Darker(Color c, float t) { return Mix(Saturated(c), {0, 0, 0, c.a}, t); }
Color Greyed(Color c) {
    c = Saturated(c);
    float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return Mix(c, {grey, grey, grey, c.a}, 0.75f);
}


// A check mark in the top right corner of a key of `side`, a tick of two strokes.
// It keeps to the corner, above the digits' tops, so that on a small key it never covers a digit.
void DrawCheck(ImDrawList& list, Rect face, float side, Color color) {
    const float size = side * 0.2f;
    const float x = face.x + face.w - size - side * 0.06f, y = face.y + side * 0.05f;
    const ImVec2 points[] = {{x, y + size * 0.55f}, {x + size * 0.38f, y + size * 0.9f}, {x + size, y + size * 0.1f}};
    list.AddPolyline(points, 3, ToU32(color), ImDrawFlags_None, std::max(1.5f, side * 0.06f));
}

// Draws a filled shape; a Rounded one with a corner radius of `radius` window pixels.
void Fill(ImDrawList& list, Rect r, WidgetShape shape, ImU32 color, float radius) {
    ImVec2 a{r.x, r.y}, b{r.x + r.w, r.y + r.h};
    switch (shape) {
        case WidgetShape::Rectangle: list.AddRectFilled(a, b, color); break;
        case WidgetShape::Rounded: list.AddRectFilled(a, b, color, std::min({radius, r.w / 2, r.h / 2})); break;
        case WidgetShape::Circle:
            list.AddCircleFilled({r.x + r.w / 2, r.y + r.h / 2}, std::min(r.w, r.h) / 2, color, 64);
            break;
    }
}

// A soft shadow `drop` window pixels below a shape. Only the band that shows under the shape is
// filled, which spares a software rasteriser a second pass over the whole shape.
void Shadow(ImDrawList& list, Rect r, WidgetShape shape, float drop, ImU32 color, float radius) {
    if (shape == WidgetShape::Circle) {
        list.AddCircleFilled({r.x + r.w / 2, r.y + r.h / 2 + drop}, std::min(r.w, r.h) / 2, color, 64);
        return;
    }
    float rounding = shape == WidgetShape::Rounded ? std::min({radius, r.w / 2, r.h / 2}) : 0;
    float top = r.y + r.h - rounding - 1;
    list.AddRectFilled({r.x, top}, {r.x + r.w, r.y + r.h + drop}, color, rounding, ImDrawFlags_RoundCornersBottom);
}

// A texture of RGBA pixels. Pictures repeat beyond their edges, so a widget can scroll one.
std::uint32_t MakeTexture(int width, int height, const unsigned char* rgba, bool mipmaps = true) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

// The built-in picture kBallsPattern: faint rings of lottery balls of a few sizes on a clear
// ground, drawn so that the tile repeats without a seam.
struct Ring {
    float x, y, radius;  // unit: texel of the tile
};
constexpr Ring kPatternRings[] = {{40, 52, 26},  {150, 30, 16},  {214, 118, 30}, {96, 146, 20},
                                  {26, 214, 14}, {176, 218, 22}, {120, 84, 9},   {236, 16, 10}};
// How far past its radius a ring's ink reaches, with the neighbour a smoothed texel reads
// (unit: texel).
constexpr float kRingReach = 4.5f;

// The built-in picture kBallsPattern: faint rings of lottery balls of a few sizes on a clear
// ground.
std::uint32_t MakeBallsPattern() {
    constexpr int kSize = kBallsPatternSize;
    std::vector<unsigned char> rgba(kSize * kSize * 4, 0);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(BallsPatternAlpha(x, y) * 255);
        }
    }
    return MakeTexture(kSize, kSize, rgba.data(), false);
}

// Draws the balls pattern over `r` from texture coordinates `uv0` to `uv1` as only the squares
// round its rings: the rest of the tile is clear, and blending clear texels leaves the pixels as
// they were, so skipping them gives the same picture for a fraction of a full-screen pass.
void DrawBallsPattern(ImDrawList& list, ImTextureID texture, Rect r, ImVec2 uv0, ImVec2 uv1, ImU32 color) {
    if (r.w <= 0 || r.h <= 0 || uv1.x <= uv0.x || uv1.y <= uv0.y) return;
    const float perU = r.w / (uv1.x - uv0.x), perV = r.h / (uv1.y - uv0.y);  // window pixels per tile
    static const std::vector<Rect> squares = BallsPatternSquares();
    for (int tileY = static_cast<int>(std::floor(uv0.y)) - 1; tileY <= static_cast<int>(std::ceil(uv1.y)); ++tileY)
        for (int tileX = static_cast<int>(std::floor(uv0.x)) - 1; tileX <= static_cast<int>(std::ceil(uv1.x)); ++tileX)
            for (const Rect& square : squares) {
                const float su = tileX + square.x / kBallsPatternSize, sv = tileY + square.y / kBallsPatternSize;
                const float sw = square.w / kBallsPatternSize, sh = square.h / kBallsPatternSize;
                const float x0 = std::max(r.x, r.x + (su - uv0.x) * perU);
                const float x1 = std::min(r.x + r.w, r.x + (su + sw - uv0.x) * perU);
                const float y0 = std::max(r.y, r.y + (sv - uv0.y) * perV);
                const float y1 = std::min(r.y + r.h, r.y + (sv + sh - uv0.y) * perV);
                if (x1 <= x0 || y1 <= y0) continue;
                list.AddImage(texture, {x0, y0}, {x1, y1}, {uv0.x + (x0 - r.x) / perU, uv0.y + (y0 - r.y) / perV},
                              {uv0.x + (x1 - r.x) / perU, uv0.y + (y1 - r.y) / perV}, color);
            }
}

}  // namespace

float BallsPatternAlpha(int x, int y) {
    constexpr int kSize = kBallsPatternSize;
    float alpha = 0;
    for (const Ring& ring : kPatternRings) {
        // The nearest copy of the ring across the tile's edges.
        float dx = std::fabs(x + 0.5f - ring.x), dy = std::fabs(y + 0.5f - ring.y);
        dx = std::min(dx, kSize - dx), dy = std::min(dy, kSize - dy);
        const float edge = std::fabs(std::sqrt(dx * dx + dy * dy) - ring.radius);
        alpha = std::max(alpha, std::clamp(2.5f - edge, 0.0f, 1.0f));
    }
    return alpha;
}

std::vector<Rect> BallsPatternSquares() {
    std::vector<Rect> squares;
    for (const Ring& ring : kPatternRings) {
        const float half = ring.radius + kRingReach;
        squares.push_back({ring.x - half, ring.y - half, 2 * half, 2 * half});
    }
    return squares;
}

std::uint32_t LoadPicture(const std::string& path, int* width, int* height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return 0;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return 0;
    }
    if (width) *width = static_cast<int>(image.width);
    if (height) *height = static_cast<int>(image.height);
    return MakeTexture(static_cast<int>(image.width), static_cast<int>(image.height), pixels.data());
}

Color PlaceholderInk(Color text, Color fill) { return Mix(text, fill, 0.4f); }

WidgetPainter::~WidgetPainter() {
    for (auto& [path, texture] : pictures_)
        if (texture) glDeleteTextures(1, &texture);
}

std::uint32_t WidgetPainter::Picture(const std::string& path) {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        std::uint32_t texture = path == kBallsPattern ? MakeBallsPattern() : LoadPicture(path);
        if (!texture && !path.empty() && path.front() != '/' && !pictureFolder_.empty())
            texture = LoadPicture(pictureFolder_ + path);
        it = pictures_.emplace(path, texture).first;
    }
    return it->second;
}

TextLayout LayOutText(const Fonts& fonts, std::string_view text, float width, float height, float size,
                      FontWeight weight) {
    TextLayout layout;
    const float wrapWidth = std::max(1.0f, width);
    const char* const all = text.data();
    const char* const stop = all + text.size();
    // Lines break between words only; where a word or the whole text does not fit, the text is
    // made smaller (down to about a third) rather than cut.
    for (int attempt = 0; attempt < 11; ++attempt) {
        ImFont* font = fonts.Pick(weight, size);
        if (!font) return {};
        auto measure = [&](const char* b, const char* e) { return font->CalcTextSizeA(size, FLT_MAX, 0, b, e).x; };
        layout = {font, size, {}};
        bool overflow = false;
        for (const char* p = all; p <= stop;) {
            const char* paragraphEnd = static_cast<const char*>(std::memchr(p, '\n', stop - p));
            if (!paragraphEnd) paragraphEnd = stop;
            const char* lineStart = p;
            const char* lineEnd = p;  // end of the last word that fits on the line
            for (const char* w = p; w < paragraphEnd;) {
                const char* wordEnd = w;
                while (wordEnd < paragraphEnd && *wordEnd != ' ') ++wordEnd;
                if (lineEnd > lineStart && measure(lineStart, wordEnd) > wrapWidth) {
                    layout.lines.push_back({std::string_view(lineStart, lineEnd - lineStart), measure(lineStart, lineEnd)});
                    lineStart = w;
                }
                lineEnd = wordEnd;
                overflow |= measure(w, wordEnd) > wrapWidth + 0.5f;
                w = wordEnd;
                while (w < paragraphEnd && *w == ' ') ++w;
            }
            layout.lines.push_back({std::string_view(lineStart, lineEnd - lineStart), measure(lineStart, lineEnd)});
            p = paragraphEnd + 1;
        }
        if (!overflow && layout.lines.size() * size * TextLayout::kLineSpacing <= height + 0.5f) break;
        if (attempt < 10) size *= 0.9f;
    }
    return layout;
}

float WidgetPainter::DrawText(ImDrawList& list, const std::string& text, Rect r, float canvasSize, Color color,
                              int align, bool bold, float padding) {
    const float centre = r.x + r.w / 2;
    if (text.empty()) return centre;
    padding = std::min(padding, r.w * 0.08f);
    TextLayout layout = LayOutText(fonts_, text, r.w - 2 * padding, r.h, canvasSize * layout_.scale,
                                   bold ? FontWeight::Bold : FontWeight::Regular);
    if (!layout.font) return centre;
    const float lineHeight = layout.size * TextLayout::kLineSpacing;
    float y = r.y + (r.h - layout.lines.size() * lineHeight) / 2 + (lineHeight - layout.size) / 2;
    ImU32 col = ToU32(color);
    float left = centre;
    for (const TextLayout::Line& line : layout.lines) {
        float x = align == 0 ? r.x + padding : align == 2 ? r.x + r.w - padding - line.width
                                                          : r.x + (r.w - line.width) / 2;
        left = std::min(left, x);
        list.AddText(layout.font, layout.size, {std::round(x), std::round(y)}, col, line.text.data(),
                     line.text.data() + line.text.size());
        y += lineHeight;
    }
    return left;
}

void WidgetPainter::DrawIcon(ImDrawList& list, char32_t glyph, float centreX, float centreY, float side,
                             Color color) {
    // The icons were merged into each font at 1.15 times its size.
    const float size = side / 1.15f;
    ImFont* font = fonts_.Pick(FontWeight::Bold, size);
    if (!font) return;
    const ImFontGlyph* g = font->FindGlyphNoFallback(static_cast<ImWchar>(glyph));
    if (!g) return;
    const float k = size / font->FontSize;
    const ImVec2 at{std::round(centreX - (g->X0 + g->X1) / 2 * k), std::round(centreY - (g->Y0 + g->Y1) / 2 * k)};
    const std::string text = IconText(glyph);
    list.AddText(font, size, at, ToU32(color), text.data(), text.data() + text.size());
}

void WidgetPainter::DrawCaption(ImDrawList& list, const GameObject& o, Rect face, Color color, int align) {
    const Widget& w = o.GetWidget();
    const float s = layout_.scale;
    const std::optional<ButtonIcon> icon = IconFor(o.Name(), w.text);
    if (!icon) {
        DrawText(list, w.text, face, w.fontSize, color, align, true, 18 * s);
        return;
    }
    if (icon->alone) {
        DrawIcon(list, icon->glyph, face.x + face.w / 2, face.y + face.h / 2, LoneIconSize(std::min(face.w, face.h)),
                 color);
        return;
    }
    // The caption centred in what the icon leaves, the icon just before its first letter: the two
    // together come out centred on the button.
    const float space = IconSpace(w.fontSize) * s;
    const Rect box{face.x + space, face.y, face.w - space, face.h};
    const float left = DrawText(list, w.text, box, w.fontSize, color, align, true, 18 * s);
    const float side = IconSize(w.fontSize) * s;
    DrawIcon(list, icon->glyph, left - space + side / 2, face.y + face.h / 2, side, color);
}

void WidgetPainter::DrawInputField(Engine& engine, const GameObject& o, Rect r, ImDrawList& list, bool hot) {
    const Widget& w = o.GetWidget();
    const float s = layout_.scale;
    const std::string& name = o.Name();
    std::string& buffer = editing_[name];
    const bool editingNow = activeField_ == name;
    if (!editingNow) buffer = w.text;

    Color fill = w.interactable ? w.color : Greyed(w.color);
    Shadow(list, r, w.shape, 3 * s, IM_COL32(0, 0, 0, 60), kFieldRadius * s);
    Fill(list, r, w.shape, ToU32(fill), kFieldRadius * s);
    float rounding = w.shape == WidgetShape::Rectangle ? 0 : std::min(kFieldRadius * s, r.h / 2);
    list.AddRect({r.x, r.y}, {r.x + r.w, r.y + r.h},
                 editingNow ? ToU32(kFocus) : ToU32(Darker(fill, 0.25f)), rounding, 0,
                 (editingNow ? 3.0f : 1.5f) * s);

    const float size = w.fontSize * s;
    ImFont* font = fonts_.Pick(FontWeight::Regular, size);
    const float padX = 16 * s;
    ImGui::PushID(name.c_str());
    ImGui::PushFont(font);
    ImGui::SetWindowFontScale(size / font->FontSize);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, ToU32(w.textColor));
    ImGui::PushStyleColor(ImGuiCol_TextDisabled, ToU32(PlaceholderInk(w.textColor, fill)));
    ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, ToU32({kFocus.r, kFocus.g, kFocus.b, 0.45f}));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0);
    // A field under another widget (a modal card) must not take the press meant for that one.
    const bool blocked = !w.interactable || (!hot && !editingNow);
    ImGui::PushStyleVar(ImGuiStyleVar_DisabledAlpha, w.interactable ? 1.0f : 0.6f);
    ImGui::BeginDisabled(blocked);
    bool changed = false;
    ImGui::SetCursorScreenPos({r.x, r.y});
    FieldState state{w.maxLength};
    if (w.multiline) {
        // ImGui's editor does not wrap lines: the text is drawn here wrapped at word ends, with
        // the caret where the editor has it, over the editor, whose own text is left unseen.
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(0, 0, 0, 0));
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {padX, 12 * s});
        changed = ImGui::InputTextMultiline("##field", &buffer, {r.w, r.h},
                                            ImGuiInputTextFlags_CallbackEdit | ImGuiInputTextFlags_CallbackAlways,
                                            &FieldCallback, &state);
        ImGui::PopStyleColor();
        const ImVec4 clip{r.x + padX / 2, r.y + 6 * s, r.x + r.w - padX / 2, r.y + r.h - 6 * s};
        DrawWrapped(list, font, size, {r.x + padX, r.y + 12 * s}, r.w - 2 * padX, clip, ToU32(w.textColor), buffer,
                    ImGui::IsItemActive() ? state.cursor : -1);
        if (buffer.empty() && !ImGui::IsItemActive() && !w.placeholder.empty())
            list.AddText(font, size, {r.x + padX, r.y + 12 * s}, ToU32(PlaceholderInk(w.textColor, fill)),
                         w.placeholder.c_str());
    } else {
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {padX, std::max(0.0f, (r.h - size) / 2)});
        ImGui::SetNextItemWidth(r.w);
        changed = ImGui::InputTextWithHint("##field", w.placeholder.c_str(), &buffer, ImGuiInputTextFlags_CallbackEdit,
                                           &FieldCallback, &state);
    }
    bool active = ImGui::IsItemActive();
    ImGui::PopStyleVar();
    ImGui::EndDisabled();
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(6);
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
    ImGui::PopID();

    if (changed) engine.GetInput().Type(name, buffer);
    if (active) {
        activeField_ = name, activeArea_ = r;
        activeKeyboard_ = w.multiline ? 2 : w.keyboard == Keyboard::Email ? 1 : 0;
    }
    else if (editingNow) activeField_.clear();
}

void WidgetPainter::DrawWidget(Engine& engine, const GameObject& o, ImDrawList& list, const GameObject* hot) {
    // Inside a scrolled window, only what lies within its edges shows.
    if (const std::optional<Rect> clip = o.ClipRect()) {
        const Rect c = layout_.ToWindow(*clip);
        const Rect own = layout_.ToWindow(o.CanvasRect());
        if (c.w <= 0 || c.h <= 0 || own.y >= c.y + c.h || own.y + own.h <= c.y) return;
        list.PushClipRect({c.x, c.y}, {c.x + c.w, c.y + c.h}, true);
        DrawUnclipped(engine, o, list, hot);
        list.PopClipRect();
        return;
    }
    DrawUnclipped(engine, o, list, hot);
}

void WidgetPainter::DrawUnclipped(Engine& engine, const GameObject& o, ImDrawList& list, const GameObject* hot) {
    const Widget& w = o.GetWidget();
    const Rect r = layout_.ToWindow(o.CanvasRect());
    const float s = layout_.scale;
    const int align = w.align == TextAlign::Left ? 0 : w.align == TextAlign::Right ? 2 : 1;
    switch (w.kind) {
        case WidgetKind::Panel:
            if (w.color.a <= 0.004f) break;
            if (w.shape != WidgetShape::Rectangle && w.color.a >= 0.99f)
                Shadow(list, r, w.shape, 6 * s, IM_COL32(0, 0, 0, 70), kRadius * s);
            Fill(list, r, w.shape, ToU32(w.color), kRadius * s);
            break;
        case WidgetKind::Image:
            if (!DrawPicture(w, r, list) && w.color.a > 0.004f) Fill(list, r, w.shape, ToU32(w.color), kRadius * s);
            break;
        case WidgetKind::Label:
            DrawText(list, w.text, r, w.fontSize, w.color, align, w.fontSize >= 40, 0);
            break;
        case WidgetKind::Button:
            DrawButton(o, r, list, hot, align);
            break;
        case WidgetKind::Slider:
            DrawSlider(engine, o, r, list, hot);
            break;
        case WidgetKind::InputField: DrawInputField(engine, o, r, list, hot == &o); break;
    }
}

bool WidgetPainter::DrawPicture(const Widget& w, Rect r, ImDrawList& list) {
    const float s = layout_.scale;
    const ImGuiIO& io = ImGui::GetIO();
    if (!w.picture.empty()) {
        if (std::uint32_t texture = Picture(w.picture)) {
            float rounding = w.shape == WidgetShape::Circle    ? std::min(r.w, r.h) / 2
                             : w.shape == WidgetShape::Rounded ? std::min(kRadius * s, r.h / 2)
                                                               : 0;
            // Only the offset's fraction matters to a repeating picture; dropping the
            // whole turns keeps the coordinates precise however far it has scrolled. A
            // scrolling picture moves by whole pixels, so that the frames between two
            // steps of a slow drift are the same picture and need not be drawn again.
            const ImVec2 pixels{std::max(1.0f, r.w * io.DisplayFramebufferScale.x),
                                std::max(1.0f, r.h * io.DisplayFramebufferScale.y)};
            auto snap = [](float offset, float repeat, float pixels) {
                const float fraction = offset - std::floor(offset), pixel = repeat / pixels;
                return repeat > 0 ? std::round(fraction / pixel) * pixel : fraction;
            };
            const float u = snap(w.textureOffsetX, w.textureRepeatX, pixels.x);
            const float v = snap(w.textureOffsetY, w.textureRepeatY, pixels.y);
            const auto id = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture));
            const ImVec2 uv0{u, v}, uv1{u + w.textureRepeatX, v + w.textureRepeatY};
            if (w.picture == kBallsPattern && rounding == 0)
                DrawBallsPattern(list, id, r, uv0, uv1, ToU32(w.color));
            else
                list.AddImageRounded(id, {r.x, r.y}, {r.x + r.w, r.y + r.h}, uv0, uv1, ToU32(w.color), rounding);
            return true;
        }
    }
    return false;
}

void WidgetPainter::DrawButton(const GameObject& o, Rect r, ImDrawList& list, const GameObject* hot, int align) {
    const Widget& w = o.GetWidget();
    const float s = layout_.scale;
    const ImGuiIO& io = ImGui::GetIO();
    const bool isHot = hot == &o && w.interactable;
    const bool held = isHot && pressed_ == o.Name() && io.MouseDown[0];
    // A marked key shows in the game's colour, with a check in its corner.
    const bool marked = w.markedFill && w.color == w.markedWhen;
    const Color base = marked ? *w.markedFill : w.color;
    Color fill = !w.interactable ? Greyed(base) : held ? Darker(base, 0.18f)
                                               : isHot && pressed_.empty() ? Lighter(base, 0.10f)
                                                                           : Saturated(base);
    const float sink = held ? 3 * s : 0;
    if (w.color.a >= 0.5f && !held) Shadow(list, r, w.shape, 5 * s, IM_COL32(0, 0, 0, 80), kRadius * s);
    Rect face{r.x, r.y + sink, r.w, r.h};
    Fill(list, face, w.shape, ToU32(fill), kRadius * s);
    if (w.shape != WidgetShape::Circle && w.color.a >= 0.5f) {
        // A faint light edge along the top gives the button some relief.
        float rounding = w.shape == WidgetShape::Rounded ? std::min({kRadius * s, r.w / 2, r.h / 2}) : 0;
        list.AddRect({face.x + 1, face.y + 1}, {face.x + face.w - 1, face.y + face.h - 1},
                     ToU32(Color{1, 1, 1, 0.12f}), rounding, 0, 1.5f * s);
    }
    Color ink = marked ? w.markedInk : w.textColor;
    Color text = w.interactable ? ink : Mix(Saturated(ink), fill, 0.5f);
    DrawCaption(list, o, face, text, align);
    if (marked) DrawCheck(list, face, std::min(face.w, face.h), text);
}

void WidgetPainter::DrawSlider(Engine& engine, const GameObject& o, Rect r, ImDrawList& list, const GameObject* hot) {
    const Widget& w = o.GetWidget();
    const float s = layout_.scale;
    const ImGuiIO& io = ImGui::GetIO();
    const float range = w.maxValue - w.minValue;
    const float knob = std::min(r.h / 2, 22 * s);
    const float left = r.x + knob, width = std::max(1.0f, r.w - 2 * knob);
    if (pressed_ == o.Name() && io.MouseDown[0] && w.interactable && range > 0) {
        float t = std::clamp((io.MousePos.x - left) / width, 0.0f, 1.0f);
        float value = w.minValue + t * range;
        if (w.wholeNumbers) value = std::round(value);
        if (value != w.value) engine.GetInput().SetSlider(o.Name(), value);
    }
    float t = range > 0 ? std::clamp((w.value - w.minValue) / range, 0.0f, 1.0f) : 0;
    Color bar = w.interactable ? Saturated(w.color) : Greyed(w.color);
    float cy = r.y + r.h / 2, track = 6 * s;
    list.AddRectFilled({left, cy - track}, {left + width, cy + track}, IM_COL32(255, 255, 255, 45), track);
    list.AddRectFilled({left, cy - track}, {left + width * t, cy + track}, ToU32(bar), track);
    ImVec2 centre{left + width * t, cy};
    list.AddCircleFilled({centre.x, centre.y + 3 * s}, knob, IM_COL32(0, 0, 0, 70), 40);
    list.AddCircleFilled(centre, knob, ToU32(w.interactable ? Color::White() : Greyed(Color::White())), 40);
    list.AddCircleFilled(centre, knob * 0.45f, ToU32(bar), 32);
    if (hot == &o && w.interactable) list.AddCircle(centre, knob + 3 * s, ToU32(bar, 0.5f), 40, 3 * s);
}

std::optional<Color> WidgetPainter::Paint(Engine& engine, const CanvasLayout& layout,
                                          const std::function<void(ImDrawList&)>& between) {
    layout_ = layout;
    const Scene& scene = engine.CurrentScene();
    if (scene_ != scene.Name() || sceneObjects_ != &scene) {
        // A new screen: nothing is held or being edited on it yet.
        scene_ = scene.Name();
        sceneObjects_ = &scene;
        pressed_.clear();
        editing_.clear();
        activeField_.clear();
    }
    if (std::exchange(stopEditing_, false) && !activeField_.empty()) {
        ImGui::ClearActiveID();
        activeField_.clear();
    }
    WidgetOrder order = OrderWidgets(scene);

    const ImGuiIO& io = ImGui::GetIO();
    // A multi-line field is a child window of the canvas: the pointer over it is over the canvas.
    const bool overCanvas =
        ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem | ImGuiHoveredFlags_ChildWindows);
    const GameObject* hot = nullptr;
    if (overCanvas)
        hot = PressTarget(order, layout.ToCanvasX(io.MousePos.x), layout.ToCanvasY(io.MousePos.y));
    if (io.MouseClicked[0]) {
        pressed_ = hot && hot->GetWidget().interactable ? hot->Name() : std::string();
        // Every press on the canvas is also a tap, for components that follow the pointer.
        const float x = layout.ToCanvasX(io.MousePos.x), y = layout.ToCanvasY(io.MousePos.y);
        if (overCanvas && x >= 0 && y >= 0 && x < kCanvasWidth && y < scene.CanvasHeight()) engine.GetInput().Tap(x, y);
        dragFrom_ = y, dragged_ = false;
        // A slider's knob follows the finger across; it never scrolls.
        onSlider_ = hot && hot->GetWidget().kind == WidgetKind::Slider;
    }
    // A press that moves past a finger's slop is a drag, which scrolls what lies under it and
    // presses no button; the wheel scrolls the same way.
    {
        const float x = layout.ToCanvasX(io.MousePos.x), y = layout.ToCanvasY(io.MousePos.y);
        if (io.MouseDown[0] && !io.MouseClicked[0] && !onSlider_) {
            if (!dragged_ && std::fabs(y - dragFrom_) > kDragSlop) {
                dragged_ = true;
                pressed_.clear();
                engine.GetInput().Drag(x, y, y - dragFrom_);
            } else if (dragged_ && io.MouseDelta.y != 0) {
                engine.GetInput().Drag(x, y, io.MouseDelta.y / layout.scale);
            }
        }
        if (io.MouseReleased[0] && std::exchange(dragged_, false)) engine.GetInput().Release();
        if (overCanvas && io.MouseWheel != 0) engine.GetInput().Wheel(x, y, io.MouseWheel);
    }

    ImDrawList& list = *ImGui::GetWindowDrawList();
    Rect canvas = layout.CanvasArea();
    list.PushClipRect({canvas.x, canvas.y}, {canvas.x + canvas.w, canvas.y + canvas.h}, true);
    std::optional<Color> canvasFill;
    std::size_t first = 0;
    if (!order.backdrop.empty()) {
        const GameObject& back = *order.backdrop.front();
        const Widget& w = back.GetWidget();
        Rect r = back.CanvasRect();
        if (w.kind == WidgetKind::Panel && w.shape == WidgetShape::Rectangle && w.picture.empty() &&
            w.color.a >= 1.0f && r.x <= 0 && r.y <= 0 && r.x + r.w >= kCanvasWidth && r.y + r.h >= scene.CanvasHeight()) {
            canvasFill = Saturated(w.color);
            first = 1;
        }
    }
    for (std::size_t i = first; i < order.backdrop.size(); ++i) DrawWidget(engine, *order.backdrop[i], list, hot);
    if (between) between(list);
    for (const GameObject* o : order.overlay) DrawWidget(engine, *o, list, hot);
    list.PopClipRect();

    if (io.MouseReleased[0]) {
        // A click is a press and a release on the same button.
        if (!pressed_.empty() && hot && hot->Name() == pressed_ && hot->GetWidget().kind == WidgetKind::Button)
            engine.GetInput().Click(pressed_);
        pressed_.clear();
    }
    return canvasFill;
}

}  // namespace varenda::frontend
