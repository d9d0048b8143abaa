#pragma once
// The connect controller placed in the board scene: the level-start order, the timed skip-level
// button, the auto-hint timers, the wrong-length frames and the end-of-level key burst.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/level/gameCtroP.h"

namespace engine {
class Node;
}

namespace game {

class AutoPrompt;
class Kthemes;

class Game2Control final : public gameCtroP {
  public:
    static inline int LevelTime = 0;
    static inline int wrongTime = 0;
    static void resetStatics();

    engine::Ref<engine::Node> SkipLevelBtn;
    std::string frameTemplate;
    engine::Ref<AutoPrompt> autoHint;
    engine::SequenceId routine = 0;
    std::vector<engine::Ref<Kthemes>> KthemesArray;
    engine::SequenceId autoHintRoutine = 0;

    void WrongLength(const std::u32string& word) override;
    void Right() override;
    void Wrong() override;
    void BeforSuccess() override;
    void initGame() override;

    void InitSkipLevel();
    void InitAutoHint();
    // Whether the restored level is already complete (it then ends 1 s later).
    bool NewLevelDispose();
    void ShowSkipLevelBtn();
    engine::Task KthemesScaleToZero(int i);
    void LevelStay();

    // The auto-hint test group: a newest level at index 9 or less for a player of a test group.
    static bool autoHintGroup();

  protected:
    void onDestroy() override;

  private:
    engine::Task skipWait(float seconds);
    engine::Task levelStayWait();
    void burstDone();
    int burstLeft_ = 0;
};
WORDGAME_RESET_STATICS(Game2Control);

}  // namespace game
