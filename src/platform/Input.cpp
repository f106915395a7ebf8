// Applying queued input to the current scene.
#include "platform/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/Modal.h"
#include "platform/Scene.h"

namespace varenda {
namespace {

GameObject* AnsweringWidget(Scene& scene, const std::string& name, WidgetKind kind) {
    GameObject* o = scene.Find(name);
    if (!o || !o->HasWidget() || !o->ActiveInHierarchy()) return nullptr;
    if (o->GetWidget().kind != kind) return nullptr;
    // A finger on it would land on the modal panel over it.
    if (CoveringModal(*o)) return nullptr;
    return o;
}

}  // namespace

void Input::BeginFrame(Scene& scene) {
    cancelDown_ = std::exchange(cancelQueued_, false);
    tapDown_ = false;
    // A drag lasts from its first move to its release; its move and the wheel are per frame.
    if (dragReleased_) dragging_ = false;
    dragReleased_ = false;
    dragDY_ = 0, wheel_ = 0;
    auto queued = std::move(queue_);
    queue_.clear();
    applying_ = true;
    for (const Queued& item : queued) {
        switch (item.kind) {
            case Queued::Tap:
                tapDown_ = true;
                tapX_ = item.x;
                tapY_ = item.y;
                break;
            case Queued::Click: ClickButton(scene, item.name); break;
            case Queued::Slide: MoveSlider(scene, item.name, item.x); break;
            case Queued::TypeText: TypeText(scene, item.name, item.text); break;
            case Queued::DragMove:
                dragging_ = true;
                dragX_ = item.x, dragY_ = item.y;
                dragDY_ += item.amount;
                break;
            case Queued::DragEnd: dragReleased_ = dragging_; break;
            case Queued::WheelTurn:
                wheel_ += item.amount;
                wheelX_ = item.x, wheelY_ = item.y;
                break;
        }
    }
    applying_ = false;
}

bool Input::ClickButton(Scene& scene, const std::string& name) {
    GameObject* o = AnsweringWidget(scene, name, WidgetKind::Button);
    if (!o || !o->GetWidget().interactable) return false;
    // A handler may change the list (a component registering itself); run the ones present now.
    auto handlers = o->GetWidget().onClick;
    for (auto& handler : handlers) handler();
    return true;
}

bool Input::MoveSlider(Scene& scene, const std::string& name, float value) {
    GameObject* o = AnsweringWidget(scene, name, WidgetKind::Slider);
    if (!o || !o->GetWidget().interactable) return false;
    Widget& w = o->GetWidget();
    value = std::clamp(value, w.minValue, w.maxValue);
    if (w.wholeNumbers) value = std::round(value);
    if (value == w.value) return true;
    w.value = value;
    auto listeners = w.onValueChanged;
    for (auto& listener : listeners) listener(value);
    return true;
}

bool Input::TypeText(Scene& scene, const std::string& name, const std::string& text) {
    GameObject* o = AnsweringWidget(scene, name, WidgetKind::InputField);
    if (!o || !o->GetWidget().interactable) return false;
    Widget& w = o->GetWidget();
    std::string cut = text;
    if (w.maxLength > 0 && static_cast<int>(cut.size()) > w.maxLength) {
        // Cut on a character boundary, never inside a UTF-8 sequence.
        std::size_t end = static_cast<std::size_t>(w.maxLength);
        while (end > 0 && (static_cast<unsigned char>(cut[end]) & 0xC0) == 0x80) --end;
        cut.resize(end);
    }
    w.text = cut;
    auto listeners = w.onTextChanged;
    for (auto& listener : listeners) listener(w.text);
    return true;
}

}  // namespace varenda
