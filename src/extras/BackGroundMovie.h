// A drifting object: it moves forward along its own axes for 5 s, then back for 5 s, over and
// over.
#pragma once

#include "platform/Component.h"

namespace varenda::extras {

class BackGroundMovie : public Component {
public:
    /// The cycle's length, and the time left at which the drift turns back (unit: second).
    static constexpr float kCycle = 10;
    static constexpr float kTurn = 5;
    /// The drift's speed in each half (unit: meter per second along each own axis).
    static constexpr float kDrift = 10.01f;

    /// This frame's drift along each of x, y and z (unit: meter per second). The first frame
    /// moves by the starting value.
    float velocidad = 0;
    /// Time left in the cycle (unit: second).
    float tempo = kCycle;

    void Update() override;
};

}  // namespace varenda::extras
