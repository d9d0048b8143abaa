#pragma once
// Calls start-up makes into parts of the game above the core (the ad manager, analytics, the weekly
// card, the mini games, the home screen's animations). The game fills the slots before the first
// scene; an empty slot does what a run without that part would: no ad, no report, nothing loaded.
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/StaticState.h"
#include "game/core/startup/LinkSlots.h"

namespace game {

struct SplashLinks {
    // The kept objects above the core (the ad manager with `AD.ad`), made by the start-up scene
    // before its screen starts.
    std::function<void()> makeKeptObjects;
    // The Firebase dependency check; it ends on a worker thread and only sets a flag.
    std::function<void()> startFirebaseCheck;
    // `WeeklyManager.Init`.
    std::function<void()> weeklyInit;
    // Subscribes `DataManager.Clear` to "LanguageChange" for the rest of the run.
    std::function<void()> subscribeWordCacheReset;
    // The frames of sprite set `set` for the animation that plays them ("Sprite/AnimationSprites"
    // the gift box, "Sprite/KeyLeaf" the leaf, "Sprite/Coin" the coin).
    std::function<void(std::string_view set, const std::vector<std::string>& sprites)> setAnimationFrames;
    // `FlurryManager.NetworkConnect`, then `AD.ad.PingGoogle`.
    std::function<void()> networkConnect;
    std::function<void()> pingGoogle;
    // The app-open ad: `AD.LoadOpenAd`, `AD.ShowOpenAd`, `AD.ad.isShowingAd`.
    std::function<void()> loadOpenAd;
    std::function<void()> showOpenAd;
    std::function<bool()> isShowingAd;
    // `FlurryManager.log` := value.
    std::function<void(bool)> setFlurryLog;

    static SplashLinks& get();
    // Empties every slot.
    static void resetStatics();
    void visitSlots(const SlotVisitor& visit) const;
};
WORDGAME_RESET_STATICS(SplashLinks);

}  // namespace game
