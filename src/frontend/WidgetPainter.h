// Draws a screen's widgets with Dear ImGui from the engine's widget data, and turns the user's
// taps, drags and typing into the engine's input: a button click, a slider move, typed text.
// It first decides what the pointer is over (the topmost widget, as drawn), then draws.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CanvasLayout.h"
#include "platform/Math.h"
#include "platform/WidgetOrder.h"

struct ImDrawList;
struct ImFont;

namespace varenda {
class Engine;
class GameObject;
class Scene;
struct Widget;
}  // namespace varenda

namespace varenda::frontend {

class Fonts;
enum class FontWeight;

/// Text laid out in a box: the font and size it is drawn at, and its lines.
struct TextLayout {
    static constexpr float kLineSpacing = 1.15f;
    struct Line {
        std::string_view text;
        float width;
    };
    ImFont* font = nullptr;
    float size = 0;
    std::vector<Line> lines;
};

/// Lays `text` out in a box `width` × `height` at `size` (all window pixels): lines break between
/// words and at line ends; where a word or the whole text does not fit, the size is reduced.
TextLayout LayOutText(const Fonts& fonts, std::string_view text, float width, float height, float size,
                      FontWeight weight);

/// The colour of an input field's hint: its text colour faded toward the field's fill, as far
/// as the hint stays readable (4.5 to 1 for the dark text on white).
Color PlaceholderInk(Color text, Color fill);

/// A PNG file as an OpenGL texture that repeats beyond its edges, with its size; 0 when the
/// file cannot be read. The caller deletes it.
std::uint32_t LoadPicture(const std::string& path, int* width = nullptr, int* height = nullptr);

/// The built-in balls pattern (kBallsPattern) is a tile of kBallsPatternSize texels a side.
inline constexpr int kBallsPatternSize = 256;
/// The opacity of texel (x, y) of the balls pattern's tile, 0 to 1; it repeats without a seam.
float BallsPatternAlpha(int x, int y);
/// The squares of the tile that hold its rings (unit: texel; a square may reach past the tile's
/// edge into the next copy). Outside them every texel, and every texel a smoothed sample reads,
/// is clear, so that the pattern is drawn as these squares alone.
std::vector<Rect> BallsPatternSquares();

class WidgetPainter {
public:
    /// `pictureFolder` is where pictures named by a relative path are looked for when they are
    /// not found from the working folder (usually the program's own folder).
    explicit WidgetPainter(const Fonts& fonts, std::string pictureFolder = {})
        : fonts_(fonts), pictureFolder_(std::move(pictureFolder)) {}
    ~WidgetPainter();

    /// Draws the widgets into the current ImGui window and queues the input they produced.
    /// `between` runs after the backdrop and before the rest (the 3D view goes there).
    /// A screen's opaque full-canvas background is not drawn but returned, for the caller to
    /// clear the canvas with: a software rasteriser is spared a whole screen of blending.
    std::optional<Color> Paint(Engine& engine, const CanvasLayout& layout,
                               const std::function<void(ImDrawList&)>& between);

    /// Ends the editing of the input field being edited, keeping its text.
    void StopEditing() { stopEditing_ = true; }
    /// Where the field being edited is (unit: window pixel), so the on-screen keyboard can
    /// leave it in view; nothing while no field is edited.
    std::optional<Rect> EditedFieldArea() const {
        if (activeField_.empty()) return std::nullopt;
        return activeArea_;
    }

    /// The on-screen keyboard the field being edited asks for: 0 text, 1 e-mail, 2 several lines.
    int EditedFieldKeyboard() const { return activeKeyboard_; }

private:
    void DrawWidget(Engine& engine, const GameObject& o, ImDrawList& list, const GameObject* hot);
    void DrawUnclipped(Engine& engine, const GameObject& o, ImDrawList& list, const GameObject* hot);
    /// An image widget's picture; false when it has none that can be drawn.
    bool DrawPicture(const Widget& w, Rect r, ImDrawList& list);
    void DrawButton(const GameObject& o, Rect r, ImDrawList& list, const GameObject* hot, int align);
    void DrawSlider(Engine& engine, const GameObject& o, Rect r, ImDrawList& list, const GameObject* hot);
    void DrawInputField(Engine& engine, const GameObject& o, Rect r, ImDrawList& list, bool hot);
    /// Returns where the leftmost line starts (window pixels), or the box's centre for no text.
    float DrawText(ImDrawList& list, const std::string& text, Rect r, float canvasSize, Color color, int align,
                   bool bold, float padding);
    /// A button's caption, with its icon beside it or in its place.
    void DrawCaption(ImDrawList& list, const GameObject& o, Rect face, Color color, int align);
    void DrawIcon(ImDrawList& list, char32_t glyph, float centreX, float centreY, float side, Color color);
    std::uint32_t Picture(const std::string& path);

    const Fonts& fonts_;
    std::string pictureFolder_;
    CanvasLayout layout_;
    std::string pressed_;           // the widget a press went down on, until it is released
    // The press under way: where it went down (canvas y), whether it moved into a drag, and
    // whether it went down on a slider.
    float dragFrom_ = 0;
    bool dragged_ = false;
    bool onSlider_ = false;
    /// How far a press moves before it is a drag rather than a tap (unit: canvas pixel).
    static constexpr float kDragSlop = 12;
    std::string scene_;             // the screen the press belongs to
    const Scene* sceneObjects_ = nullptr;
    std::string activeField_;       // the input field being edited
    bool stopEditing_ = false;
    Rect activeArea_;
    int activeKeyboard_ = 0;
    std::map<std::string, std::string> editing_;  // text of input fields while the user edits
    std::map<std::string, std::uint32_t> pictures_;  // loaded pictures (0: could not be read)
};

}  // namespace varenda::frontend
