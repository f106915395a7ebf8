// Draws what the advertising service shows (banners at the bottom, an interstitial or the
// rewarded video over the whole screen) and passes the user's presses on them to the service.
#pragma once

#include "CanvasLayout.h"

namespace varenda {
class Engine;
}

namespace varenda::frontend {

class Fonts;

class AdPainter {
public:
    explicit AdPainter(const Fonts& fonts) : fonts_(fonts) {}
    /// Draws above everything else in this ImGui frame.
    void Paint(Engine& engine, const CanvasLayout& layout);

private:
    const Fonts& fonts_;
};

}  // namespace varenda::frontend
