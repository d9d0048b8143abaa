#pragma once
// The crossword mode's level controller on the board base: which crossword level to play, building
// it from the level data (grid, wheel, star word, restore of saved progress), the skip-level button,
// the letter-count aid, and the level's bookkeeping at its end. It runs only while the crossword
// flag is set; the scene's other controllers then stand aside.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/modes/GridGame.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game::modes {

class CrossGame final : public GridGame {
  public:
    // Seconds spent on the newest crossword level, carried across visits through
    // "NewSkipTimeLevelRecordCross"; they shorten the skip button's wait.
    static inline int LevelTime = 0;
    static void resetStatics();
    // The key remembering the crossword level whose letter-count aid was bought.
    static constexpr const char* kBoughtKey = "buykeynumcross4_6";

    engine::Ref<engine::Node> corssTitleObj;

    // Starts the crossword from another screen: the board scene opens at the stored crossword level.
    static void enter();
    // Adds the controller to the board scene beside the connect controller, sharing its parts.
    static void addToBoard(engine::Scene& scene);
    // Crossword levels of the current language the data holds.
    static int levelCount();

    void wakeinit() override;
    void initGame() override;
    void success(bool skip) override;
    void skiplevel() override;
    void ADfinish() override;
    void nextbtn() override;
    void initkeySyNum() override;
    void buykeybtn() override;
    void buykeySuccess() override;
    void afterbuyKey() override;
    int* levelClock() override { return &LevelTime; }

    void initguanword();
    void keyReady(float R);
    void GameReay();
    void initSpecal();
    void initGtj();
    void initvf();
    void skip100level();

  protected:
    void start() override;
    void onDestroy() override;
};
WORDGAME_RESET_STATICS(CrossGame);

}  // namespace game::modes
