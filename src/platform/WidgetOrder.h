// Which widgets a screen shows, in the order they are drawn, and which of them a press at a
// point of the canvas goes to: what a finger there would press, with no window needed.
#pragma once

#include <vector>

namespace varenda {

class GameObject;
class Scene;

/// The shown widgets of a screen in drawing order: the tree walked from the roots in creation
/// order, each object before its children, hidden objects left out with everything under them;
/// then each shown modal panel with what it holds, the topmost last.
/// Backdrop widgets (and what lies under them) come in `backdrop`, the rest in `overlay`.
struct WidgetOrder {
    std::vector<const GameObject*> backdrop;
    std::vector<const GameObject*> overlay;
};
WidgetOrder OrderWidgets(const Scene& scene);

/// The object that a press at canvas point (x, y) goes to: the topmost widget under the point
/// that catches the pointer (anything but a label or a clear panel), then the nearest button,
/// slider or input field at or above it. Nullptr when the press lands on nothing that answers.
const GameObject* PressTarget(const WidgetOrder& order, float x, float y);

}  // namespace varenda
