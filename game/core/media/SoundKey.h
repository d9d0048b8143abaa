#pragma once
// Clip names of the praise voices, by praise level 0-5.
#include <array>
#include <string_view>

namespace game {

struct SoundKey {
    static constexpr std::array<std::string_view, 6> Encourage = {"Good1",      "Great2",   "Bravo3",
                                                                  "Excellent4", "Amazing5", "Unbelievable6"};
};

}  // namespace game
