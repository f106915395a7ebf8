// The scrolled offset's drag, release, wheel and coasting.
#include "platform/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"

namespace varenda {

void Scroller::SetLimit(float limit) {
    limit_ = std::max(0.0f, limit);
    Clamp();
}

void Scroller::Drag(float dy, float dt) {
    dragging_ = true;
    glide_ = 0;
    offset_ -= dy;
    // The speed of the last few frames, weighed to the latest, so that a flick that ends fast
    // throws the content fast and a finger that stops before lifting leaves it still.
    if (dt > 0) velocity_ = 0.6f * (-dy / dt) + 0.4f * velocity_;
    Clamp();
}

void Scroller::Release() {
    dragging_ = false;
    if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0;
}

void Scroller::Wheel(float notches) {
    glide_ = 0;
    // A turn against the coasting stops it first; with it, it adds speed.
    if (velocity_ * -notches < 0) velocity_ = 0;
    velocity_ += -notches * kNotchSpeed;
}

void Scroller::Jump(float delta) {
    velocity_ = 0, glide_ = 0;
    offset_ += delta;
    Clamp();
}

void Scroller::Glide(float delta) {
    velocity_ = 0;
    // Where the step ends, within the content.
    glide_ = std::clamp(offset_ + glide_ + delta, 0.0f, limit_) - offset_;
}

void Scroller::Reset() {
    offset_ = 0, velocity_ = 0, glide_ = 0, dragging_ = false, owner_ = 0;
}

void Scroller::Step(float dt) {
    if (glide_ != 0 && dt > 0) {
        // The rest of the step shrinks exponentially; the last half pixel is taken at once.
        const float moved = glide_ * (1 - std::exp(-kGlideRate * dt));
        if (std::fabs(glide_ - moved) < 0.5f) offset_ += glide_, glide_ = 0;
        else offset_ += moved, glide_ -= moved;
        Clamp();
        return;
    }
    if (dragging_ || velocity_ == 0 || dt <= 0) {
        // A finger held still slows the speed it would throw with.
        if (dragging_ && dt > 0) velocity_ *= std::exp(-kFriction * 4 * dt);
        return;
    }
    // The speed decays exponentially; the distance is the decay's integral over the frame.
    const float decay = std::exp(-kFriction * dt);
    offset_ += velocity_ * (1 - decay) / kFriction;
    velocity_ *= decay;
    if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0;
    Clamp();
}

void Scroller::Follow(const Input& input, const Rect& area, float dt, bool answers) {
    Step(dt);
    // The drag's first move says where it began: where the finger now is, less the move.
    if (input.Dragging() && owner_ == 0)
        owner_ = answers && area.Contains(input.DragX(), input.DragY() - input.DragDY()) ? 1 : -1;
    if (owner_ > 0 && input.Dragging() && input.DragDY() != 0) Drag(input.DragDY(), dt);
    if (input.DragReleased()) {
        if (owner_ > 0) Release();
        owner_ = 0;
    }
    if (answers && input.WheelNotches() != 0 && area.Contains(input.WheelX(), input.WheelY()))
        Wheel(input.WheelNotches());
}

void Scroller::Clamp() {
    const float clamped = std::clamp(offset_, 0.0f, limit_);
    // At either end the coasting stops.
    if (clamped != offset_) velocity_ = dragging_ ? velocity_ : 0, glide_ = 0;
    offset_ = clamped;
}

}  // namespace varenda
