// Fitting the portrait canvas into the window.
#include "CanvasLayout.h"

#include <algorithm>

namespace varenda::frontend {

CanvasLayout CanvasLayout::Fit(float width, float height, float canvasHeight) {
    CanvasLayout layout;
    layout.canvasHeight = canvasHeight;
    if (width <= 0 || height <= 0) return layout;
    layout.scale = std::min(width / kCanvasWidth, height / canvasHeight);
    layout.originX = (width - kCanvasWidth * layout.scale) / 2;
    layout.originY = (height - canvasHeight * layout.scale) / 2;
    return layout;
}

void PhoneWindowSize(int displayW, int displayH, int& width, int& height) {
    width = static_cast<int>(kCanvasWidth);
    height = static_cast<int>(kCanvasHeight);
    if (displayW <= 0 || displayH <= 0) return;
    if (width <= displayW && height <= displayH) return;
    float scale = std::min(displayW * 0.9f / kCanvasWidth, displayH * 0.9f / kCanvasHeight);
    width = std::max(180, static_cast<int>(kCanvasWidth * scale));
    height = std::max(320, static_cast<int>(kCanvasHeight * scale));
}

}  // namespace varenda::frontend
