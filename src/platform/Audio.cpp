// Sound playback through the host.
#include "platform/Audio.h"

#include "platform/Engine.h"

namespace varenda {

void AudioSource::PlayOneShot(const SoundClip& clip, float volume) {
    if (!clip.name.empty()) engine().GetHost().PlaySound(clip.name, volume);
}

}  // namespace varenda
