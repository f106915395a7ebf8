// A propeller: turns about its own upright axis at a speed drawn anew every frame.
#pragma once

#include "platform/Component.h"

namespace varenda::extras {

class Helice : public Component {
public:
    /// The drawn speeds lie in [0, kSpeedLimit); 250 degrees per second on average.
    static constexpr int kSpeedLimit = 500;

    /// This frame's speed, drawn every frame (unit: degree per second).
    int velocidade = 0;

    void Update() override;
};

}  // namespace varenda::extras
