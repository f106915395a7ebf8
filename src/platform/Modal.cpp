// Stacking and cover of modal panels.
#include "platform/Modal.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace varenda {
namespace {

bool IsAncestor(const GameObject& ancestor, const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

bool IsModal(const GameObject& o) { return o.HasWidget() && o.GetWidget().layer == WidgetLayer::Modal; }

std::vector<const GameObject*> ShownModals(const Scene& scene) {
    std::vector<const GameObject*> modals;
    for (const auto& o : scene.Objects())
        if (IsModal(*o) && o->ActiveInHierarchy()) modals.push_back(o.get());
    std::stable_sort(modals.begin(), modals.end(),
                     [](const GameObject* a, const GameObject* b) { return a->ShownOrder() < b->ShownOrder(); });
    return modals;
}

const GameObject* CoveringModal(const GameObject& o) {
    if (!o.HasWidget()) return nullptr;
    const std::vector<const GameObject*> modals = ShownModals(o.GetScene());
    // Only the panels above the one that holds `o` can cover it.
    std::size_t lowest = 0;
    for (std::size_t i = modals.size(); i-- > 0;) {
        if (IsAncestor(*modals[i], o)) {
            lowest = i + 1;
            break;
        }
    }
    const Rect r = o.CanvasRect();
    const float x = r.x + r.w / 2, y = r.y + r.h / 2;
    for (std::size_t i = modals.size(); i-- > lowest;)
        if (modals[i]->CanvasRect().Contains(x, y)) return modals[i];
    return nullptr;
}

}  // namespace varenda
