#pragma once
// A seedable uniform generator; the game shares one, tests seed it.
#include <cstdint>
#include <random>

#include "engine/core/StaticState.h"

namespace engine {

class Random {
  public:
    explicit Random(std::uint32_t seed = 0x5eed) : gen_(seed) {}

    void seed(std::uint32_t s) { gen_.seed(s); }
    // An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive);
    // A float in [min, max].
    float range(float min, float max);
    // A float in [0, 1].
    float value() { return range(0.f, 1.f); }

    // The game's shared generator.
    static Random& shared();
    // The shared generator back at its first seed.
    static void resetStatics();

  private:
    std::mt19937 gen_;
};
WORDGAME_RESET_STATICS(Random);

}  // namespace engine
