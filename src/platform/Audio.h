// Sound for components: a clip is named; a source plays clips once at a volume.
#pragma once

#include <string>

#include "platform/Component.h"

namespace varenda {

/// A sound clip, known by name to the host that synthesises or loads it ("bola", "globo").
struct SoundClip {
    std::string name;
};

/// Plays clips once; several plays overlap.
class AudioSource : public Component {
public:
    /// Plays `clip` once at `volume` (0 to 1) without stopping what already plays.
    void PlayOneShot(const SoundClip& clip, float volume);
};

}  // namespace varenda
