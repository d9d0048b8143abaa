#include "engine/core/Random.h"

namespace engine {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(gen_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Inclusive of both ends, as callers expect of a float range.
    const double u = static_cast<double>(gen_() - std::mt19937::min()) /
                     static_cast<double>(std::mt19937::max() - std::mt19937::min());
    return static_cast<float>(min + (max - min) * u);
}

Random& Random::shared() {
    static Random r;
    return r;
}

void Random::resetStatics() {
    shared() = Random{};
}

}  // namespace engine
