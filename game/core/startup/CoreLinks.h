#pragma once
// Calls the core makes into parts of the game above it (ads, the level screens, home, modes, mini
// games); the core's own parts (localisation, sprites, sound, strategy, canvas fitting) call each
// other directly. Each part fills its slots when the game starts; an empty slot does the harmless
// nothing of a run without that part.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/StaticState.h"
#include "game/core/startup/LinkSlots.h"

namespace game {

struct CoreLinks {
    // Ad manager: `AD.ad.pauseType` := n, `AD.RewardType` := Normal, the suggested banner height in
    // canvas units, and whether the return cover is up (`AD.isADcovering`).
    std::function<void(int)> setAdPauseType;
    std::function<void()> resetRewardType;
    std::function<float()> suggestBannerAdHeight;
    std::function<bool()> isAdCovering;

    // Home: rebuild the quest baselines after a login or restore. Modes: load the daily calendar.
    std::function<void()> refreshQuestsAfterLogin;
    std::function<void()> loadDailyCalendar;
    // Mini games: the linking game plays synonyms (true) or antonyms.
    std::function<bool()> ligatureIsSynonyms;

    // Word data: right after start-up's level data, the 7-day box trigger (`Daily.isdadly`) and the
    // definitions (`DictionaryValue.init`).
    std::function<void()> checkDailyBox;
    std::function<void()> loadDefinitions;
    // Language switch: what it resets in the level modes above the core (the level clock and error
    // count, the vocabulary list cache).
    std::function<void()> resetLevelTimers;
    std::function<void()> clearVocabulary;

    static CoreLinks& get();
    // Empties every slot.
    static void resetStatics();
    void visitSlots(const SlotVisitor& visit) const;

    // Slot calls with their defaults.
    static void adPauseType(int type);
    static float bannerHeight();
    static bool adCovering();
    static void call(const std::function<void()>& slot) {
        if (slot) slot();
    }
};
WORDGAME_RESET_STATICS(CoreLinks);

}  // namespace game
