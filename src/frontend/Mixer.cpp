// Synthesised clips and the voice mixer.
#include "Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Math.h"

namespace varenda::frontend {
namespace {

// A small, fixed noise source, so every run sounds the same.
class Noise {
public:
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFF) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state_ = 0x9E3779B9u;
};

// A hard ball striking another: a bright knock that dies away in a few tens of milliseconds.
Clip Knock(int rate, float seconds, float pitch, float brightness, float loudness) {
    Clip clip;
    const std::size_t count = static_cast<std::size_t>(seconds * rate);
    clip.samples.resize(count);
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float decay = std::exp(-t * 55.0f);
        float tone = std::sin(2 * kPi * pitch * t) + 0.5f * std::sin(2 * kPi * pitch * 2.76f * t) * std::exp(-t * 90);
        low += 0.35f * (noise.Next() - low);
        float burst = low * std::exp(-t * 400.0f) * brightness;
        clip.samples[i] = loudness * decay * (0.6f * tone + burst);
    }
    return clip;
}

// The globe turning: a low rumble with many small ball knocks scattered over it.
Clip Rumble(int rate) {
    Clip clip;
    const float seconds = 1.4f;
    const std::size_t count = static_cast<std::size_t>(seconds * rate);
    clip.samples.assign(count, 0.0f);
    Noise noise;
    float low = 0, lower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float envelope = std::min(1.0f, t / 0.15f) * std::min(1.0f, (seconds - t) / 0.35f);
        low += 0.02f * (noise.Next() - low);
        lower += 0.05f * (low - lower);
        float wobble = 0.75f + 0.25f * std::sin(2 * kPi * 3.1f * t);
        clip.samples[i] = envelope * wobble * lower * 5.0f;
    }
    // Balls knocking together inside the drum.
    Clip tick = Knock(rate, 0.05f, 2100, 0.8f, 0.22f);
    std::uint32_t step = 0x12345u;
    for (std::size_t at = rate / 20; at + tick.samples.size() < count;) {
        step = step * 1664525u + 1013904223u;
        float gain = 0.4f + static_cast<float>(step >> 24) / 255.0f * 0.6f;
        for (std::size_t k = 0; k < tick.samples.size(); ++k) clip.samples[at + k] += gain * tick.samples[k];
        at += rate / 40 + (step >> 8) % static_cast<std::uint32_t>(rate / 14);
    }
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

// A finger on a button: a short, soft tick high enough to be heard over the globe.
Clip Tap(int rate) { return Knock(rate, 0.035f, 2600, 0.15f, 0.3f); }

// A ball coming to rest in the wooden tray: a low, dull knock and a smaller bounce after it.
Clip TrayLanding(int rate) {
    Clip clip = Knock(rate, 0.16f, 420, 0.5f, 0.7f);
    Clip bounce = Knock(rate, 0.06f, 470, 0.3f, 0.25f);
    const std::size_t at = static_cast<std::size_t>(0.09f * rate);
    for (std::size_t k = 0; k < bounce.samples.size() && at + k < clip.samples.size(); ++k)
        clip.samples[at + k] += bounce.samples[k];
    return clip;
}

// A draw completed: a bright rising arpeggio (C, E, G, high C) held on its last chord, brass-like
// from a few harmonics, about a second and a half.
Clip Fanfare(int rate) {
    Clip clip;
    const float seconds = 1.5f;
    const std::size_t count = static_cast<std::size_t>(seconds * rate);
    clip.samples.assign(count, 0.0f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int n = 0; n < 4; ++n) {
        const float start = 0.12f * n;
        for (std::size_t i = static_cast<std::size_t>(start * rate); i < count; ++i) {
            float t = static_cast<float>(i) / rate - start;
            float attack = std::min(1.0f, t / 0.015f);
            float release = std::min(1.0f, (seconds - start - t) / 0.4f);
            float envelope = attack * release * (0.55f + 0.45f * std::exp(-t * 6));
            float f = notes[n];
            float tone = std::sin(2 * kPi * f * t) + 0.45f * std::sin(4 * kPi * f * t) + 0.2f * std::sin(6 * kPi * f * t);
            clip.samples[i] += 0.16f * envelope * tone;
        }
    }
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

// Balls rolling down the loading tube into the drum: a soft roll of noise with quick knocks.
Clip Roll(int rate) {
    Clip clip;
    const float seconds = 0.45f;
    const std::size_t count = static_cast<std::size_t>(seconds * rate);
    clip.samples.assign(count, 0.0f);
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float envelope = std::min(1.0f, t / 0.04f) * std::min(1.0f, (seconds - t) / 0.2f);
        low += 0.08f * (noise.Next() - low);
        clip.samples[i] = envelope * low * 1.6f;
    }
    Clip tick = Knock(rate, 0.04f, 1500, 0.6f, 0.3f);
    for (float at : {0.03f, 0.11f, 0.17f, 0.26f, 0.33f}) {
        const std::size_t from = static_cast<std::size_t>(at * rate);
        for (std::size_t k = 0; k < tick.samples.size() && from + k < count; ++k) clip.samples[from + k] += tick.samples[k];
    }
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

}  // namespace

Clip SynthesizeClip(std::string_view name, int sampleRate) {
    if (name == "bola") return Knock(sampleRate, 0.09f, 1800, 1.0f, 0.8f);
    if (name == "globo") return Rumble(sampleRate);
    if (name == "toque") return Tap(sampleRate);
    if (name == "bandeja") return TrayLanding(sampleRate);
    if (name == "fanfarra") return Fanfare(sampleRate);
    if (name == "rolar") return Roll(sampleRate);
    return Knock(sampleRate, 0.06f, 900, 0.3f, 0.35f);
}

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {
    for (const char* name : kClipNames) clips_.emplace(name, SynthesizeClip(name, sampleRate));
}

const Clip& Mixer::ClipNamed(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // Every unknown name shares the one soft click.
    auto fallback = clips_.find(std::string_view{});
    if (fallback == clips_.end()) fallback = clips_.emplace(std::string{}, SynthesizeClip("", sampleRate_)).first;
    return fallback->second;
}

void Mixer::Play(std::string_view clip, float volume) {
    volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    if (volume <= 0) return;
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({&ClipNamed(clip), 0, volume});
}

void Mixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    for (Voice& v : voices_) {
        const std::vector<float>& s = v.clip->samples;
        std::size_t n = std::min(frames, s.size() - v.position);
        for (std::size_t i = 0; i < n; ++i) out[i] += s[v.position + i] * v.volume;
        v.position += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
    // Many overlapping clips may add past full scale: bend the peaks instead of clipping them.
    constexpr float kKnee = 0.8f;
    for (std::size_t i = 0; i < frames; ++i) {
        float a = std::fabs(out[i]);
        if (a > kKnee) out[i] = std::copysign(kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee)), out[i]);
    }
}

}  // namespace varenda::frontend
