// A scrolled offset that follows a finger and coasts on after it lets go, and that the mouse
// wheel throws the same way, as the lists of a phone scroll. It knows nothing of what it scrolls:
// a component feeds it the pointer's moves over its area and the frame time, and reads back the
// offset.
#pragma once

namespace varenda {

class Scroller {
public:
    /// How far the content reaches past its window: the offset stays within 0 and this (unit:
    /// canvas pixel).
    void SetLimit(float limit);
    float Limit() const { return limit_; }
    /// How far the content is scrolled: 0 at its start (unit: canvas pixel).
    float Offset() const { return offset_; }
    /// Its speed while it coasts (unit: canvas pixel per second); 0 at rest.
    float Velocity() const { return velocity_; }
    bool Moving() const { return dragging_ || velocity_ != 0; }

    /// The finger, down on the area, moved by `dy` during a frame of `dt` seconds (positive
    /// down): the content moves with it, and its speed is what the content keeps on release.
    void Drag(float dy, float dt);
    /// The finger lifted: the content coasts on at the speed the drag had.
    void Release();
    /// Wheel notches turned over the area, positive away from the user (towards the start).
    void Wheel(float notches);
    /// Moves at once by `delta` (a button's page), stopping any coasting.
    void Jump(float delta);
    /// Back to the start, at rest (new content).
    void Reset();
    /// Advances the coasting by a frame of `dt` seconds.
    void Step(float dt);

    /// A notch of the wheel throws the content about three lines of text.
    static constexpr float kNotchSpeed = 420;
    /// The coasting slows by this share of its speed each second (unit: 1/second).
    static constexpr float kFriction = 4;
    /// Below this speed the content stops (unit: canvas pixel per second).
    static constexpr float kRestSpeed = 8;

private:
    void Clamp();
    float limit_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
};

}  // namespace varenda
