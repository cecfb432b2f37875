/*
 * Draws from one shared engine with a fixed initial seed, so runs that make the same calls without
 * seeding get the same numbers.
 */
#include "platform/core/Random.h"

namespace platform {

std::mt19937_64& Random::generator() {
    static std::mt19937_64 engine{5489u};
    return engine;
}

void Random::seed(std::uint64_t value) {
    generator().seed(value);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the minimum without advancing the generator. Otherwise
    // Range(0, 3) picks 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> pick(minInclusive, maxInclusive);
    return pick(generator());
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

}  // namespace platform
