// Uniform random numbers.
#include "platform/Random.h"

#include <array>
#include <cstdint>

namespace varenda {

Random::Random() {
    // The generator's state is 312 words of 64 bits: fill all of it.
    std::random_device os;
    std::array<std::uint32_t, std::mt19937_64::state_size * 2> palavras;
    for (auto& palavra : palavras) palavra = os();
    std::seed_seq semente(palavras.begin(), palavras.end());
    gen_.seed(semente);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(gen_);
}

}  // namespace varenda
