// Draws the immediate-mode items of a pass with Dear ImGui as they are issued, and answers
// whether the pointer holds or clicked each button.
#pragma once

#include <string>

#include "platform/Gui.h"

struct ImDrawList;

namespace varenda::frontend {

class Fonts;

class GuiPainter final : public GuiRenderer {
public:
    explicit GuiPainter(const Fonts& fonts) : fonts_(fonts) {}

    /// Starts a pass on a screen whose top left corner is at (x, y) in the window.
    void BeginPass(float x, float y);

    void Label(const GuiItem& item) override;
    bool Button(const GuiItem& item) override;
    void Window(const GuiItem& item) override;

private:
    Rect ToWindow(Rect r) const { return {r.x + originX_, r.y + originY_, r.w, r.h}; }

    const Fonts& fonts_;
    float originX_ = 0, originY_ = 0;
    std::string pressed_;  // the button a press went down on, until it is released
};

}  // namespace varenda::frontend
