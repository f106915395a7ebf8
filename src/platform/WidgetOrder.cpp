// Drawing order and hit testing of a screen's widgets.
#include "platform/WidgetOrder.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Modal.h"
#include "platform/Scene.h"

namespace varenda {
namespace {

// A modal panel met on the way is left for the end, where it is walked on its own.
void Walk(const GameObject& o, bool underBackdrop, WidgetOrder& order) {
    if (!o.ActiveSelf()) return;
    bool backdrop = underBackdrop || (o.HasWidget() && o.GetWidget().layer == WidgetLayer::Backdrop);
    if (o.HasWidget()) (backdrop ? order.backdrop : order.overlay).push_back(&o);
    for (const GameObject* child : o.Children())
        if (!IsModal(*child)) Walk(*child, backdrop, order);
}

bool CatchesPointer(const GameObject& o) {
    const Widget& w = o.GetWidget();
    // A modal panel takes every press on it, clear or not.
    if (w.layer == WidgetLayer::Modal) return true;
    switch (w.kind) {
        case WidgetKind::Label: return false;
        case WidgetKind::Panel:
        case WidgetKind::Image: return w.color.a > 0.01f || !w.picture.empty();
        default: return true;
    }
}

bool Answers(const GameObject& o) {
    WidgetKind k = o.GetWidget().kind;
    return k == WidgetKind::Button || k == WidgetKind::Slider || k == WidgetKind::InputField;
}

bool Contains(const GameObject& o, float x, float y) {
    // A widget scrolled out of its window is not there to be pressed.
    if (const std::optional<Rect> clip = o.ClipRect(); clip && !clip->Contains(x, y)) return false;
    Rect r = o.CanvasRect();
    if (o.GetWidget().shape == WidgetShape::Circle) {
        float radius = std::min(r.w, r.h) / 2, dx = x - (r.x + r.w / 2), dy = y - (r.y + r.h / 2);
        return dx * dx + dy * dy <= radius * radius;
    }
    return r.Contains(x, y);
}

}  // namespace

WidgetOrder OrderWidgets(const Scene& scene) {
    WidgetOrder order;
    for (const auto& o : scene.Objects())
        if (!o->Parent() && !IsModal(*o)) Walk(*o, false, order);
    // The modal panels over everything else, the topmost last.
    for (const GameObject* modal : ShownModals(scene)) Walk(*modal, false, order);
    return order;
}

const GameObject* PressTarget(const WidgetOrder& order, float x, float y) {
    const GameObject* top = nullptr;
    for (const auto* list : {&order.backdrop, &order.overlay})
        for (const GameObject* o : *list)
            if (CatchesPointer(*o) && Contains(*o, x, y)) top = o;
    // The press goes to the widget it landed on or to the control holding it.
    for (const GameObject* o = top; o; o = o->Parent())
        if (o->HasWidget() && Answers(*o)) return o;
    return nullptr;
}

}  // namespace varenda
