// The user's input for one frame: the back key, and clicks, slider moves and typing queued by
// the window or the driver and applied at the start of the next frame.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"

namespace varenda {

class Scene;

class Input {
public:
    /// The back input ("Cancel") went down during this frame.
    bool CancelDown() const { return cancelDown_; }
    /// A tap or click went down during this frame, and where (canvas pixels).
    bool TapDown() const { return tapDown_; }
    float TapX() const { return tapX_; }
    float TapY() const { return tapY_; }

    /// The pointer held down moved during this frame by `DragDY()` (canvas pixels, positive
    /// down), last seen at (DragX, DragY); `DragReleased` when it lifted during this frame.
    bool Dragging() const { return dragging_; }
    float DragDY() const { return dragDY_; }
    float DragX() const { return dragX_; }
    float DragY() const { return dragY_; }
    bool DragReleased() const { return dragReleased_; }
    /// Wheel notches turned during this frame, positive away from the user, with the pointer at
    /// (WheelX, WheelY).
    float WheelNotches() const { return wheel_; }
    float WheelX() const { return wheelX_; }
    float WheelY() const { return wheelY_; }

    /// The back input goes down: in this very frame when a click of this frame's input asks for
    /// it (a button that stands for the back key), else in the next frame.
    void PressCancel() { (applying_ ? cancelDown_ : cancelQueued_) = true; }

    // Queued for the next frame.
    void Tap(float x, float y) { queue_.push_back({Queued::Tap, {}, {}, x, y}); }
    void Click(std::string objectName) { queue_.push_back({Queued::Click, std::move(objectName), {}}); }
    void SetSlider(std::string objectName, float value) {
        queue_.push_back({Queued::Slide, std::move(objectName), {}, value});
    }
    /// The pointer, held down at (x, y), moved by `dy` since the last move.
    void Drag(float x, float y, float dy) { queue_.push_back({Queued::DragMove, {}, {}, x, y, dy}); }
    /// The pointer held down lifted.
    void Release() { queue_.push_back({Queued::DragEnd, {}, {}}); }
    void Wheel(float x, float y, float notches) { queue_.push_back({Queued::WheelTurn, {}, {}, x, y, notches}); }
    void Type(std::string objectName, std::string text) {
        queue_.push_back({Queued::TypeText, std::move(objectName), std::move(text)});
    }

    /// Starts a frame: the queued input takes effect on `scene`.
    void BeginFrame(Scene& scene);

    // A widget that is hidden, not interactable or covered by a modal panel does not answer.
    /// Runs a button's click handlers if it answers; false otherwise.
    static bool ClickButton(Scene& scene, const std::string& name);
    /// Moves a shown, enabled slider (clamped, rounded for whole numbers) and tells its listeners.
    static bool MoveSlider(Scene& scene, const std::string& name, float value);
    /// Replaces the text of a shown input field (cut to its longest text) and tells its listeners.
    static bool TypeText(Scene& scene, const std::string& name, const std::string& text);

private:
    struct Queued {
        enum Kind { Tap, Click, Slide, TypeText, DragMove, DragEnd, WheelTurn } kind;
        std::string name;
        std::string text;
        float x = 0;  // tap position, or the slider value
        float y = 0;
        float amount = 0;  // a drag's move, the wheel's notches
    };

    bool cancelDown_ = false;
    bool cancelQueued_ = false;
    bool applying_ = false;  // the queued input is taking effect
    bool tapDown_ = false;
    float tapX_ = 0, tapY_ = 0;
    bool dragging_ = false, dragReleased_ = false;
    float dragDY_ = 0, dragX_ = 0, dragY_ = 0;
    float wheel_ = 0, wheelX_ = 0, wheelY_ = 0;
    std::vector<Queued> queue_;
};

}  // namespace varenda
