// The app's one random source, seeded once from the operating system.
#pragma once

#include <cstdint>
#include <random>

namespace varenda {

class Random {
public:
    /// Seeds the generator's whole state from the operating system, so a launch can reach any of
    /// its streams, not only the 2^32 that one seed word gives.
    Random();
    /// A uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// A uniform number in [min, max].
    float Range(float min, float max);
    /// Makes the sequence repeatable (tests only; the app never seeds it).
    void Seed(std::uint64_t seed) { gen_.seed(seed); }

private:
    std::mt19937_64 gen_;
};

}  // namespace varenda
