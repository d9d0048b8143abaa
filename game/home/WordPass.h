#pragma once
// The word pass: its level table, shipped as "Config/WordPassRewardConfig", and its opener.
#include <vector>

#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace game::home {

struct RewardConfig {
    int type = 0;  // 0 coins, 1 to 3 the hint props
    int count = 0;
};

struct WordPassConfig {
    int exe = 0;  // experience at which the level is reached
    std::vector<RewardConfig> left;
    std::vector<RewardConfig> right;
};

class WordPass : public Dialog {
  public:
    static inline std::vector<WordPassConfig> config;
    static inline bool configLoaded = false;
    static void resetStatics();

    static void LoadConfig();
    // How many levels `exe` points reach.
    static int GetLevel(int exe);
    // Opens the word pass "WordPass" without its opening animation.
    static bool Open();
};
WORDGAME_RESET_STATICS(WordPass);

}  // namespace game::home
