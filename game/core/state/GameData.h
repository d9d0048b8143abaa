#pragma once
// The facade over the preferences store: first-run defaults, the language of the first run, the
// three hint counts with their change events, a few counters and the mini games' best-score keys.
#include <string>

#include "engine/core/StaticState.h"

namespace game {

class GameData {
  public:
    // Start-up: first-run defaults, the launch count, the language, the run counters.
    static void Start();
    static void init();
    static void LanguageSetting();
    // Index of the language that a device language selects on a first run: an English name
    // ("Swedish") or a locale code ("sv", "sv_SE.UTF-8"), in any case; English for any other.
    static int languageForDevice(const std::string& deviceLanguage);

    // Hint counts; each setting raises "Prop1CountChange" ... with the new count, changed or not.
    static int Prop1();
    static int Prop2();
    static int Prop3();
    static void setProp1(int count);
    static void setProp2(int count);
    static void setProp3(int count);

    static int CompleteAdDisplayCount();
    static void setCompleteAdDisplayCount(int count);
    static int CompleteLevelCount();
    static void setCompleteLevelCount(int count);
    static int PushCount();
    static void setPushCount(int count);
    static bool HaveShowInterstitial();
    static void setHaveShowInterstitial(bool shown);

    static std::string SwipeBestScore();
    static std::string MoleAttackBestScore();
    static std::string LetterSwapBestScore();
    static std::string GuessBestScore();
    static std::string CellBestScore();
    static std::string TriviaBestScore();
    static std::string SpellBestScore();
    static std::string LigatureBestScore();
    // "MiniGameUnlock_{slot}_{language name}"; language -1 is the current one.
    static std::string MiniGameUnlock(int Index, int language);

    static void resetStatics();

  private:
    static inline int _CompleteAdDisplayCount = -1;
};
WORDGAME_RESET_STATICS(GameData);

}  // namespace game
