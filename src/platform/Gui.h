// The immediate-mode interface of the screens that draw their controls anew each time the frame
// is drawn (OnGUI): labels, repeat buttons, buttons and a window holding buttons, in screen
// pixels. Every item of a pass is recorded. In the window a renderer draws each item as it comes
// and says whether the pointer holds or clicked it; a headless run (or a script in the window)
// holds and clicks buttons by caption.
//
//   void OnGUI() override {
//       Gui& gui = engine().GetGui();
//       gui.Label({w - 300, h - 80, 280, 60}, "Coins: 3", {48, Color::Green(), TextAlign::Right});
//       if (gui.RepeatButton({0, 900, 120, 120}, "▲", {36})) verticalMovement = 1;
//   }
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Widget.h"

namespace varenda {

/// How an item's text is drawn.
struct GuiStyle {
    /// Text height (unit: screen pixel); 0 for the renderer's default.
    int fontSize = 0;
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
};

enum class GuiItemKind { Label, RepeatButton, Button, Window };

/// One item drawn in a pass.
struct GuiItem {
    GuiItemKind kind = GuiItemKind::Label;
    /// Where it is on the screen (unit: screen pixel, origin top left, y down).
    Rect rect;
    /// The text, caption or window title.
    std::string text;
    GuiStyle style;
    /// The index of the window item it lies in, or -1.
    int window = -1;
};

/// Draws items for the window as they are issued; implemented by the front end.
class GuiRenderer {
public:
    virtual ~GuiRenderer() = default;
    virtual void Label(const GuiItem& item) = 0;
    /// Draws a button. For a repeat button: true while the pointer holds it; for a button: true
    /// once, when a press on it is released on it.
    virtual bool Button(const GuiItem& item) = 0;
    virtual void Window(const GuiItem& item) = 0;
};

class Gui {
public:
    /// The screen the items are laid out on (unit: screen pixel). Usually the phone's screen;
    /// headless runs use the canvas size unless a test sets another.
    float ScreenWidth() const { return width_; }
    float ScreenHeight() const { return height_; }
    void SetScreenSize(float width, float height) { width_ = width, height_ = height; }

    /// The window's renderer, for the passes it draws; nullptr headless.
    void SetRenderer(GuiRenderer* renderer) { renderer_ = renderer; }

    // Items, for OnGUI. Inside a window's contents, rectangles are relative to the window.
    void Label(Rect rect, std::string_view text, const GuiStyle& style = {});
    /// True while the button is held (in every pass of those frames).
    bool RepeatButton(Rect rect, std::string_view caption, const GuiStyle& style = {});
    /// True in the pass after the button was clicked.
    bool Button(Rect rect, std::string_view caption, const GuiStyle& style = {});
    /// A window titled `title` at `bounds`, whose `contents` draw inside it; returns its bounds.
    Rect Window(Rect bounds, std::string_view title, const GuiStyle& titleStyle, const std::function<void()>& contents);

    // Scripted input: a headless run or a script presses by caption.
    /// Holds every button with this caption for the next `frames` passes.
    void Hold(std::string caption, long frames) { held_[std::move(caption)] = frames; }
    /// Clicks every button with this caption in the next pass.
    void Click(std::string caption) { clicked_.push_back(std::move(caption)); }

    /// The items of the last finished pass, in the order they were drawn.
    const std::vector<GuiItem>& Items() const { return last_; }
    /// The first item of the last pass with this text, or nullptr.
    const GuiItem* Find(std::string_view text) const;

    // Passes, called by the engine around the components' OnGUI.
    void BeginPass();
    void EndPass();

private:
    Rect ToScreen(Rect r) const { return {r.x + originX_, r.y + originY_, r.w, r.h}; }
    bool Scripted(std::string_view caption, bool repeat) const;
    bool AddButton(GuiItemKind kind, Rect rect, std::string_view caption, const GuiStyle& style);

    float width_ = kCanvasWidth;
    float height_ = kCanvasHeight;
    GuiRenderer* renderer_ = nullptr;
    std::vector<GuiItem> items_;
    std::vector<GuiItem> last_;
    int window_ = -1;
    float originX_ = 0, originY_ = 0;
    std::map<std::string, long, std::less<>> held_;
    std::vector<std::string> clicked_;    // waiting for the next pass
    std::vector<std::string> clicking_;   // answered in this pass
};

/// Rounds half to even, as the screens' font-size rules ask (46.5 gives 46, 47.5 gives 48).
int RoundHalfEven(float value);

}  // namespace varenda
