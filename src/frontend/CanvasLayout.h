// Where the portrait canvas (720 wide, as tall as the screen it was laid out for) sits in a window
// of any size: scaled to fit whole, centred, with bars on the two spare sides (letterboxing) when
// the window's shape is not the canvas's, so the phone layout keeps its shape.
#pragma once

#include "platform/Math.h"

namespace varenda::frontend {

struct CanvasLayout {
    /// Window pixels per canvas pixel.
    float scale = 1;
    /// Top-left corner of the canvas in the window (unit: window pixel).
    float originX = 0;
    float originY = 0;
    /// The canvas's height (unit: canvas pixel); 720 wide always.
    float canvasHeight = kCanvasHeight;

    /// The layout that fits a canvas `canvasHeight` tall into a window of `width` × `height`
    /// window pixels.
    static CanvasLayout Fit(float width, float height, float canvasHeight = kCanvasHeight);

    /// A canvas rectangle in window pixels.
    Rect ToWindow(Rect canvas) const {
        return {originX + canvas.x * scale, originY + canvas.y * scale, canvas.w * scale, canvas.h * scale};
    }
    /// The whole canvas in window pixels.
    Rect CanvasArea() const { return ToWindow({0, 0, kCanvasWidth, canvasHeight}); }
    /// A window point in canvas pixels.
    float ToCanvasX(float windowX) const { return (windowX - originX) / scale; }
    float ToCanvasY(float windowY) const { return (windowY - originY) / scale; }
};

/// A window size of phone proportions that fits a display of `displayW` × `displayH` pixels:
/// the full canvas size where it fits, otherwise scaled down to 90% of the display's height.
void PhoneWindowSize(int displayW, int displayH, int& width, int& height);

}  // namespace varenda::frontend
