// An object of a scene: a name, shown or hidden, a transform, and optionally a widget, a look
// for the 3D view, a physics body and components.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Render.h"
#include "platform/Transform.h"
#include "platform/Widget.h"

namespace varenda {

class Component;
class PhysicsBody;
class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Scene& GetScene() const { return *scene_; }

    /// Shown or hidden by itself.
    bool ActiveSelf() const { return active_; }
    /// Shown, and every parent shown too.
    bool ActiveInHierarchy() const;
    void SetActive(bool shown);
    /// When this object was last shown by SetActive, counted in showings on its screen; 0 when
    /// it has been shown since it was made. Of two modal panels, the one shown last is on top.
    std::uint64_t ShownOrder() const { return shownOrder_; }

    Transform transform;

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    /// Places this object under `parent` (nullptr for the scene root), keeping its local placement.
    void SetParent(GameObject* parent);
    /// The first descendant with this name, depth first.
    GameObject* FindChild(std::string_view name) const;

    // Widget. Every accessor below asserts that the object has one.
    bool HasWidget() const { return widget_.has_value(); }
    Widget& GetWidget();
    const Widget& GetWidget() const;
    Widget& AddWidget(WidgetKind kind, Rect rect);
    /// The widget's rectangle on the canvas, after adding the rectangles of its ancestors (and
    /// taking away how far a scrolled panel among them is scrolled).
    Rect CanvasRect() const;
    /// Where on the canvas the widget can show at all: the panels holding it that cut what they
    /// hold at their edges, overlapped; nothing when none of them does.
    std::optional<Rect> ClipRect() const;

    const std::string& Text() const { return GetWidget().text; }
    void SetText(std::string text) { GetWidget().text = std::move(text); }
    Color GetColor() const { return GetWidget().color; }
    void SetColor(Color c) { GetWidget().color = c; }

    // 3D look.
    std::optional<RenderDesc> render;

    // Physics.
    PhysicsBody* Body() const { return body_.get(); }
    void SetBody(std::unique_ptr<PhysicsBody> body);

    // Components, owned by the object and run by the scene in creation order.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);

    Scene* scene_;
    std::string name_;
    bool active_ = true;
    std::uint64_t shownOrder_ = 0;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::optional<Widget> widget_;
    std::unique_ptr<PhysicsBody> body_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace varenda
