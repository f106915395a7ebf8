// SDL audio output fed by the mixer.
#include "SoundDevice.h"

#include <SDL.h>

namespace varenda::frontend {

SoundDevice::SoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 11 ms: a press is heard at once
    want.callback = &SoundDevice::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The clips are synthesised at the rate the device really runs at.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_ = std::make_unique<Mixer>(have.freq);
    device_ = id;
    SDL_PauseAudioDevice(device_, 0);
}

SoundDevice::~SoundDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Play(std::string_view clip, float volume) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_->Play(clip, volume);
    SDL_UnlockAudioDevice(device_);
}

void SoundDevice::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SoundDevice*>(self);
    device->mixer_->Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace varenda::frontend
