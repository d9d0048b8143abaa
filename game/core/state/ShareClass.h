#pragma once
// The game state of one run shared by every screen: current language, level and pack, mode flags,
// input locks and counters; the 17-entry tables of per-language preference keys and the getters that
// pick the key of the current language and mode; and a few global services (the dialog mask, store,
// privacy and support links, sibling-app checks, the network country code).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/language/Languages.h"

namespace engine {
class Node;
}

namespace game {

using KeyTable = std::array<std::string, lang::kCount>;

class ShareClass {
  public:
    static constexpr int kLanguageCount = lang::kCount;
    static constexpr int MaxEnglishLevel = 3395;

    // Language names by index; also the prefix of the key names (where spelled alike).
    static const std::array<std::string_view, lang::kCount> languestr;
    static const std::array<int, 15> allowCross;
    static const std::array<int, 8> allowMiniGame;
    // Scene and report names of the nine mini-game slots (slots 3 and 4 share a scene).
    static const std::array<std::string_view, 9> Scenes;
    static const std::array<std::string_view, 9> ModeNames;

    // Per-language key families.
    static const KeyTable FinishnumArr, NowlArr, RateLArr, FinishWarr, EwkeyArr, EwkeyArrCross, SpeLevelArr,
        AdsLArr, BonusCollectedArr, BonusRewardStage, Cross_FinishnumArr, Cross_NowlArr, Cross_SpeLevelArr,
        Cross_FinishWarr, HasOpenCrossMode;

    // Fixed keys of the daily challenge and of three counters.
    static constexpr std::string_view DAILYLEVEL = "Englishdailylevel";
    static constexpr std::string_view DAILYFINISHW = "EnglishDailyFinishw";
    static constexpr std::string_view DAILYBONUSW = "EnglishBonusW";
    static constexpr std::string_view DAILYDATELEVEL = "dailydatelevel";
    static constexpr std::string_view DAILYDATE = "dailydate";
    static constexpr std::string_view DAILYBTNCLICK = "dailybtnclick";
    static constexpr std::string_view DAILYHELP = "dailyhelp4_7";
    static constexpr std::string_view JumpOneLevelGreater3 = "JumpOneGameGreater3";
    static constexpr std::string_view JumpTotal = "JumpTotal";
    static constexpr std::string_view RewardAdTotal = "RewardAdTotal";

    // State of the run.
#ifdef WORDGAME_TEST_BUILD
    static constexpr bool kTestBuild = true;
#else
    static constexpr bool kTestBuild = false;
#endif
    static inline bool TestMode = kTestBuild;  // the build's test mode; off in release
    static inline bool closeInput = false;
    static inline bool FirstGame = false;
    static inline int level = -1;
    static inline int Pack = 0;
    static inline bool Epanlf = false;
    static inline int languenow = 0;
    static inline std::vector<int> Maxletter;
    static inline bool isDayGame = false;
    static inline bool isCrossGame = false;
    static inline bool usefadeShowInStartSecne = false;
    static inline int PlayCombo = 0;
    static inline bool isComboing = false;
    static inline int wordsWhenNoCombo = 0;
    static inline bool isQuest = true;
    static inline bool isDailyGame52Vs43 = true;
    static inline bool isUseLfAndLH52Vs43 = true;
    static inline int LevelVedioTypejishu = 0;
    static inline int jumpOneLevel = 0;
    static inline int jumpOneGame = 0;
    static inline int rewardAdOneGame = 0;
    static inline std::vector<engine::Clock::TimePoint> rewardRecord;
    static inline int jiliADStartType = 0;

    // Keys of the current language and mode.
    static const std::string& FINISHNUM();
    static const std::string& NOWL();
    static const std::string& SPELEVEL();
    static const std::string& FINISHWORD();
    static const std::string& EWKEY();
    static const std::string& COLLECTEDBONUS();
    static const std::string& BONUSREWARDSTAGE();
    static const std::string& HASOPENCROSS();
    static const std::string& CROSSFINISHW();

    // The language: setting it switches texts and key sprites and raises "LanguageChange".
    static int languageNow() {
        return languenow;
    }
    static void setLanguageNow(int index);
    static std::string_view Getlanguage();

    static int Guannum();
    static int Packnum();
    static bool isAllowCross();
    static bool isAllowMiniGame();
    static bool DFEP();
    static int NewOrderMap(int index);

    // Whether the daily challenge is offered; a new value raises "DailyState".
    static bool DailyGame() {
        return _dailyGame;
    }
    static void setDailyGame(bool value);

    // The shared dialog mask layer of the current scene, found again after a scene change.
    static engine::Node* zhepanl();
    static void setZhepanl(engine::Node* mask);
    static void zhepanlset(bool flag);

    static void loginGx();
    static bool IsRemoveAD();
    static void resetRewardVideoType();
    static bool IfNotAndroid();

    // Links and mail (ShareClassLinks.cpp).
    static void rate();
    static void JumpToGoolge(const std::string& packName);
    static void Policy();
    static void Email();
    static std::string GetISOCountryCode();
    static bool InstallCheckFernquay();
    static bool InstallCheckPebbleloft();
    static bool InstallCheckTallowmere();
    static bool InstallCheckBrindlecove();

    // The store address of a package: the store app's link when it is installed, else its web page.
    static std::string storeLink(const std::string& packageId);
    // The support mail's text (without the leading blank lines' recipient and subject).
    static std::string supportMailBody();
    static constexpr std::string_view kAppVersion = "4.1";
    static constexpr std::string_view kSupportSubject = "Support_Quillon";
    static constexpr std::string_view kScreenshotFile = "ContentImg.png";

    static void resetStatics();

  private:
    static inline bool _dailyGame = false;
    static inline engine::Ref<engine::Node> _zhepanl;
};
WORDGAME_RESET_STATICS(ShareClass);

}  // namespace game
