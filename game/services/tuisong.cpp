#include "game/services/tuisong.h"

namespace game {

void tuisong::notice(int /*id*/, long long /*delaySeconds*/, const std::string& /*text*/) {}

void tuisong::resetStatics() {
    tui_word.reset();
}

}  // namespace game
