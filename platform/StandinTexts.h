#pragma once
// The words on the cards the desktop stand-ins draw where a phone would show a service's own
// screen: the game hands over its localisation once, so a card speaks the player's language. Until
// then, and for a key the game lacks, the card shows the English fallback it was given.
#include <functional>
#include <string>
#include <string_view>
#include "engine/core/StaticState.h"

namespace platform {

class StandinTexts {
  public:
    // The text of a key in the player's language, empty when there is none.
    using Source = std::function<std::string(std::string_view key)>;

    static void install(Source source);
    static void resetStatics();
    // Frame thread only: the source may read the game's tables.
    static std::string text(std::string_view key, std::string_view fallback);
};
WORDGAME_RESET_STATICS(StandinTexts);

}  // namespace platform
