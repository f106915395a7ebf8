// Turns its object steadily about all three of its own axes.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace varenda::extras {

class Rotator : public Component {
public:
    /// Turn per second about x, y and z, applied as one Z-X-Y rotation (unit: degree per second).
    static constexpr Vec3 kDegreesPerSecond{15, 30, 45};

    void Update() override;
};

}  // namespace varenda::extras
