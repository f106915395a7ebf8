// A scrolling background: the picture of its image slides sideways with the time since start.
#pragma once

#include "platform/Component.h"

namespace varenda::extras {

class BackGroudRunner : public Component {
public:
    /// Scroll speed (unit: picture widths per second); negative scrolls toward negative offsets.
    float velocidad = -0.02f;

    void Update() override;
};

}  // namespace varenda::extras
