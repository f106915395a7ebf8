// The sound card, through SDL audio: plays the mixer's output. Without a sound device the app
// runs silently.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Mixer.h"

namespace varenda::frontend {

class SoundDevice {
public:
    /// Opens the default output; IsOpen() tells whether there is one.
    SoundDevice();
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool IsOpen() const { return device_ != 0; }
    /// Plays a clip once at `volume` (0 to 1); nothing without a device.
    void Play(std::string_view clip, float volume);

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace varenda::frontend
