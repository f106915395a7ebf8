// A scrolled offset that follows a finger and coasts on after it lets go, and that the mouse
// wheel throws the same way, as the lists of a phone scroll. It knows nothing of what it scrolls:
// a component feeds it the pointer's moves over its area and the frame time, and reads back the
// offset.
#pragma once

#include "platform/Math.h"

namespace varenda {

class Input;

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
    bool Moving() const { return dragging_ || velocity_ != 0 || glide_ != 0; }

    /// The finger, down on the area, moved by `dy` during a frame of `dt` seconds (positive
    /// down): the content moves with it, and its speed is what the content keeps on release.
    void Drag(float dy, float dt);
    /// The finger lifted: the content coasts on at the speed the drag had.
    void Release();
    /// Wheel notches turned over the area, positive away from the user (towards the start).
    void Wheel(float notches);
    /// Moves at once by `delta`, stopping any coasting.
    void Jump(float delta);
    /// Moves smoothly by `delta` over the next frames (a button's step), stopping any coasting;
    /// a second step before the first has ended goes on from where the first would end.
    void Glide(float delta);
    /// Back to the start, at rest (new content).
    void Reset();
    /// Advances the coasting by a frame of `dt` seconds.
    void Step(float dt);
    /// One frame of a scrolled window over `area` (canvas pixels): the coasting goes on, then
    /// the frame's input takes effect: a drag that began over the area moves the content with
    /// the finger wherever it goes after, and the wheel turned over the area throws it. With
    /// `answers` false (a panel over the window) the input is left alone.
    void Follow(const Input& input, const Rect& area, float dt, bool answers = true);

    /// A notch of the wheel throws the content about three lines of text.
    static constexpr float kNotchSpeed = 420;
    /// The coasting slows by this share of its speed each second (unit: 1/second).
    static constexpr float kFriction = 4;
    /// Below this speed the content stops (unit: canvas pixel per second).
    static constexpr float kRestSpeed = 8;
    /// A button's step is covered at this rate: most of it in the first tenth of a second
    /// (unit: 1/second).
    static constexpr float kGlideRate = 18;

private:
    void Clamp();
    float limit_ = 0;
    float offset_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    float glide_ = 0;  // what is left of a button's step
    int owner_ = 0;    // the pointer's drag under way: 1 began over the area, -1 elsewhere, 0 none
};

}  // namespace varenda
