#pragma once
// One seeded generator for the game's uniform choices, so a seeded run repeats exactly.
#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    static void seed(std::uint64_t value);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();

private:
    static std::mt19937_64& generator();
};

}  // namespace platform
