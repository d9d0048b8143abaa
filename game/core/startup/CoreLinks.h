#pragma once
// Calls the core state makes into parts of the game above it (ads, home, modes, mini games) or built
// beside it (localisation, sprites, sound, strategy, canvas fitting). Each part fills its slots when
// the game starts; an empty slot does the harmless nothing of a run without that part.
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

    // Localisation: switch to the language record of that name; the text of a key.
    std::function<void(const std::string&)> setLocalisationLanguage;
    std::function<std::string(std::string_view)> localisedText;
    // Sprites and sound: reload the per-language key sprites; play a clip once.
    std::function<void()> reloadLanguageSprites;
    std::function<void(std::string_view)> playSound;

    // Strategy: the app's own store id; mark that the social login happened.
    std::function<std::string()> appId;
    std::function<void()> markSocialLogin;
    // The start-up canvas size in canvas units (0 x 0 until start-up measured it).
    std::function<engine::Vec2()> canvasSize;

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
    static std::string text(std::string_view key);
    static void sound(std::string_view clip);
    static void call(const std::function<void()>& slot) {
        if (slot) slot();
    }
    static engine::Vec2 startCanvasSize();
};
WORDGAME_RESET_STATICS(CoreLinks);

}  // namespace game
