// Objects of a scene.
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Assert.h"
#include "platform/Component.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace varenda {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::SetActive(bool shown) {
    if (shown && !active_) shownOrder_ = scene_->NextShowing();
    active_ = shown;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent_ == parent) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    transform.parent_ = parent ? &parent->transform : nullptr;
    if (parent) parent->children_.push_back(this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child;
        if (GameObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

Widget& GameObject::GetWidget() {
    VARENDA_ASSERT(widget_, "object has no widget");
    return *widget_;
}

const Widget& GameObject::GetWidget() const {
    VARENDA_ASSERT(widget_, "object has no widget");
    return *widget_;
}

Widget& GameObject::AddWidget(WidgetKind kind, Rect rect) {
    widget_.emplace();
    widget_->kind = kind;
    widget_->rect = rect;
    return *widget_;
}

Rect GameObject::CanvasRect() const {
    Rect r = widget_ ? widget_->rect : Rect{};
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (!o->widget_) continue;
        r.x += o->widget_->rect.x;
        r.y += o->widget_->rect.y - o->widget_->scrollY;
    }
    return r;
}

std::optional<Rect> GameObject::ClipRect() const {
    std::optional<Rect> clip;
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (!o->widget_ || !o->widget_->clipsChildren) continue;
        const Rect r = o->CanvasRect();
        if (!clip) {
            clip = r;
            continue;
        }
        const float left = std::max(clip->x, r.x), top = std::max(clip->y, r.y);
        const float right = std::min(clip->x + clip->w, r.x + r.w), bottom = std::min(clip->y + clip->h, r.y + r.h);
        clip = Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    return clip;
}

void GameObject::SetBody(std::unique_ptr<PhysicsBody> body) { body_ = std::move(body); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_->OnComponentAdded(ref);
}

}  // namespace varenda
