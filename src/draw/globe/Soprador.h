// Puffs of air from under the globe's exit: every so often each ball resting in the volume
// around the exit hole gets a small upward push, as the air jets of a lottery machine give, so
// balls never stay wedged above the hole.
#pragma once

#include "platform/Component.h"

namespace varenda::globe {

class Soprador : public Component {
public:
    /// Seconds between two puffs.
    float intervalo = 0.4f;
    /// The upward speed a puff gives (unit: meter per second). Usually under 1.
    float impulso = 0.8f;

    void Update() override;

private:
    double proximo_ = 0;
};

}  // namespace varenda::globe
