// Draws what the advertising service shows (banners at the bottom, an interstitial or the
// rewarded video over the whole screen) and passes the user's presses on them to the service.
#pragma once

#include "CanvasLayout.h"
#include "platform/Ads.h"

struct ImDrawList;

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
    /// A banner at `r` (window pixels; `s` window pixels per canvas unit), and its tap.
    void DrawBanner(ImDrawList& list, const AdService::Shown& ad, Rect r, float s, AdService& ads);
    /// An interstitial or the rewarded video over the screen at `r`, and its buttons.
    void DrawCover(Engine& engine, ImDrawList& list, const AdService::Shown& ad, Rect r, float s);

    const Fonts& fonts_;
};

}  // namespace varenda::frontend
