// The scrolled offset's drag, release, wheel and coasting.
#include "platform/Scroller.h"

#include <algorithm>
#include <cmath>

namespace varenda {

void Scroller::SetLimit(float limit) {
    limit_ = std::max(0.0f, limit);
    Clamp();
}

void Scroller::Drag(float dy, float dt) {
    dragging_ = true;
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
    // A turn against the coasting stops it first; with it, it adds speed.
    if (velocity_ * -notches < 0) velocity_ = 0;
    velocity_ += -notches * kNotchSpeed;
}

void Scroller::Jump(float delta) {
    velocity_ = 0;
    offset_ += delta;
    Clamp();
}

void Scroller::Reset() {
    offset_ = 0, velocity_ = 0, dragging_ = false;
}

void Scroller::Step(float dt) {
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

void Scroller::Clamp() {
    const float clamped = std::clamp(offset_, 0.0f, limit_);
    // At either end the coasting stops.
    if (clamped != offset_) velocity_ = dragging_ ? velocity_ : 0;
    offset_ = clamped;
}

}  // namespace varenda
