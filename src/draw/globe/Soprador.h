// Air jets at the globe's exit: every so often each ball in the component's trigger volume, just
// above the exit hole, gets a small upward push, as from the air jets of a lottery machine, so
// balls that wedge each other above the hole come loose and the next one drops in.
#pragma once

#include "platform/Component.h"

namespace varenda::globe {

class Soprador : public Component {
public:
    /// Seconds between two puffs. Long enough for the balls to settle in between: the globe's
    /// exit uses 0.35.
    float intervalo = 0.35f;
    /// The upward speed a puff gives (unit: meter per second); the globe's exit uses 2, a hop of
    /// about 20 cm.
    float impulso = 2.0f;

    void Update() override;

private:
    double proximo_ = 0;
};

}  // namespace varenda::globe
