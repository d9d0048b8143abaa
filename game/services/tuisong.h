#pragma once
// The local-notification component. Only what the strategy's notification plan uses so far.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/StaticState.h"

namespace game {

class tuisong final : public engine::Behaviour {
  public:
    // A word of the level being played, for the word reminder; set by the connect controller.
    static inline std::optional<std::string> tui_word;
    static void resetStatics();

    // Schedules one local notification `delaySeconds` from now; `id` is not used.
    static void notice(int id, long long delaySeconds, const std::string& text);
};
WORDGAME_RESET_STATICS(tuisong);

}  // namespace game
