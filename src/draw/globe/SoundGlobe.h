// Plays the globe's sound when the user spins it.
#pragma once

#include "platform/Audio.h"
#include "platform/Component.h"

namespace varenda::draw::globe {

class SoundGlobe : public Component {
public:
    /// Where the sound is played.
    AudioSource* Source = nullptr;
    /// The globe sound.
    SoundClip Globo;

    /// Plays Globo once at half volume, over whatever already plays.
    void Girar();
};

}  // namespace varenda::draw::globe
