// The start of a connect level: which level opens, the one-shot pop-up chain, replayed older
// levels, and the spelling and star-count helpers of the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/runtime/ApplicationManager.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/state/GameData.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/ShareClass.h"
#include "game/level/Bonus.h"
#include "game/level/Game2Control.h"
#include "game/level/GameScene.h"
#include "game/level/Guides.h"
#include "game/level/LevelLinks.h"
#include "game/level/finishparent.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::GameScene;
using game::LevelLinks;
using game::ShareClass;

TEST(BoardHelpersTest, StarCellsCountTheLowerCaseLetters) {
    struct Case {
        std::u32string word;
        int stars;
    };
    // Lower-case letters mark stars: raT gives 2, and ß counts as one, so Straße gives 5. A word
    // without a single lower-case letter counts whole, which is why RAT gives 3 and the caseless
    // kana give 2.
    const Case cases[] = {{U"raT", 2}, {U"RAT", 3}, {U"rat", 3}, {U"Straße", 5}, {U"ねこ", 2}, {U"", 0}};
    for (const auto& c : cases) EXPECT_EQ(GameScene::speNum(c.word), c.stars);
}

class LevelStartTest : public level_testing::LevelTest {
  protected:
    LevelStartTest() { prefs().setInt("huaciyd", 1); }

    // Every level made here is the same, so tests tell them apart by index alone. The first string
    // holds the wheel's letters, the second the answers split by semicolons, and the last the star
    // word, whose lower-case letters mark the star cells.
    void levels(int count) {
        std::vector<level_testing::TestLevel> l(static_cast<std::size_t>(count),
                                                {U"EELS", U"EEL;SEE;EELS", U"ELS", U"eeL"});
        level_testing::useLevels(l);
    }
};

TEST_F(LevelStartTest, AWordIsSpelledWhenTheWheelHoldsEachOfItsLetters) {
    levels(1);
    ShareClass::level = 0;
    openBoard();
    ASSERT_EQ(board().testkey, U"EELS");
    // A word may spend each wheel letter once, in whatever order, and need not be an answer: LESE
    // uses E, E, L and S. The empty word asks for nothing and passes.
    for (const char32_t* yes : {U"EEL", U"SEE", U"LESE", U""}) EXPECT_TRUE(board().testcanf(yes));
    // EELE needs a third E and LESS a second S, while EAST has letters the wheel lacks altogether.
    for (const char32_t* no : {U"EELE", U"LESS", U"EAST"}) EXPECT_FALSE(board().testcanf(no));
}

TEST_F(LevelStartTest, TheStoredCurrentLevelOpensClampedToTheLastLevel) {
    levels(3);
    prefs().setInt("MaxEnglishLevels_5_3", 3);
    prefs().setInt(ShareClass::FINISHNUM(), 3);
    prefs().setInt(ShareClass::NOWL(), 3);
    // With -1 the start takes the stored level instead. Three levels have the indexes 0 to 2, so
    // the stored 3 is cut to 2, and the title counts from one and reads Level 3.
    ShareClass::level = -1;
    openBoard();
    EXPECT_EQ(ShareClass::level, 2);
    EXPECT_EQ(board().title->text(), "Level 3");
}

TEST_F(LevelStartTest, TheLevelStartChainOpensAtMostOnePopUp) {
    struct Case {
        const char* name;
        int finished;
        const char* opens;  // the opener that answers true, "" for none
        int miniUnlock;     // "MiniUnlockHomeUser"
        // The openers expected to be asked, in order. The chain stops at the first that answers
        // true, so a list ends with the one that opened, if one did.
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"gift after four levels", 4, "gift", 0, {"gift"}},
        {"no gift before four levels", 3, "gift", 0, {"benefit", "double", "wordpass", "record", "minigame"}},
        {"a later opener", 5, "double", 0, {"gift", "benefit", "double"}},
        {"nothing opens: the mini-game tip",
         5,
         "",
         0,
         {"gift", "benefit", "double", "wordpass", "record", "minigame"}},
        {"nothing opens, mini-game group 2", 5, "", 2, {"gift", "benefit", "double", "wordpass", "record"}},
    };
    levels(8);
    // The openers hold references to this pass's list and case, so all six are installed anew
    // before each board opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> asked;
        LevelLinks& links = LevelLinks::get();
        auto opener = [&asked, &c](const char* name) {
            return [&asked, &c, name] {
                asked.push_back(name);
                // Comparing as std::string compares the text and not the pointers; an empty
                // c.opens matches no opener, so the chain runs to its end.
                return std::string(c.opens) == name;
            };
        };
        links.giftday = opener("gift");
        links.benefitEndOpen = opener("benefit");
        links.doubleRewardOpen = opener("double");
        links.wordPassIntroduceOpen = opener("wordpass");
        links.recordAwardOpen = opener("record");
        links.miniGameUnlockTipOpen = opener("minigame");
        prefs().setInt("MiniUnlockHomeUser", c.miniUnlock);
        prefs().setInt(ShareClass::FINISHNUM(), c.finished);
        // The level opened equals the finished count, so it is the newest level and not a replay.
        ShareClass::level = c.finished;
        openBoard();
        EXPECT_EQ(asked, c.asked);
    }
}

TEST_F(LevelStartTest, TheLetterCountGuideTakesTheLevelStartsTurn) {
    levels(20);
    std::vector<std::string> asked;
    // Both openers here would open if asked. With three levels finished the gift is not yet asked,
    // so the first board asks the mini-game tip alone.
    LevelLinks::get().giftday = [&asked] {
        asked.push_back("gift");
        return true;
    };
    LevelLinks::get().miniGameUnlockTipOpen = [&asked] {
        asked.push_back("minigame");
        return true;
    };
    // The first check stores the trigger level and opens nothing.
    prefs().setInt(ShareClass::FINISHNUM(), 3);
    ShareClass::level = 3;
    openBoard();
    EXPECT_EQ(prefs().getInt("buykeyyd4_6"), 16);
    EXPECT_FALSE(game::buyKeyYd::flag);
    EXPECT_EQ(asked, (std::vector<std::string>{"minigame"}));
    asked.clear();
    // Leaving the scene makes the next openBoard a fresh level start, while the stored trigger
    // level 16 stays in the preferences.
    app.loadEmptyScene();
    prefs().setInt(ShareClass::FINISHNUM(), 16);
    ShareClass::level = 16;
    openBoard();
    // The guide opens at level 16, marks itself done with -1 and uses up the start's one pop-up,
    // so neither opener is asked.
    EXPECT_TRUE(game::buyKeyYd::flag);
    EXPECT_EQ(prefs().getInt("buykeyyd4_6"), -1);
    EXPECT_TRUE(asked.empty());
}

TEST_F(LevelStartTest, AReplayedOlderLevelChangesNoFinishedCount) {
    level_testing::useLanguage(0);
    prefs().setInt(ShareClass::FINISHNUM(), 5);
    prefs().setInt(ShareClass::NOWL(), 5);
    prefs().setInt("MaxLevelFinish", 5);
    // The same setting gives the newest level its idle timer at the end of this test, so the
    // missing timer below comes from the replay.
    prefs().setInt("AutoGuideUser", 1);
    const int completed = game::GameData::CompleteLevelCount();
    // Index 2 lies below the finished count of 5, which makes this a replay.
    ShareClass::level = 2;
    GameScene& game = openBoard();
    EXPECT_EQ(game.spWnum, -1) << "no star word";
    EXPECT_FALSE(static_cast<game::Game2Control&>(game).SkipLevelBtn->activeSelf());
    EXPECT_EQ(game::ApplicationManager::find("NoOperation"), nullptr) << "no auto-hint timers";
    EXPECT_TRUE(game.ep->Ew.empty()) << "no bonus words";
    EXPECT_FALSE(game.ep->ebtn->activeSelf());
    playAnswers();
    ASSERT_TRUE(app.stepUntil([this] { return finishPanel() != nullptr; }, 10));
    EXPECT_FALSE(game::finishparent::levelCflag);
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 5);
    EXPECT_EQ(prefs().getInt("MaxLevelFinish"), 5);
    EXPECT_EQ(game::GameData::CompleteLevelCount(), completed);
    EXPECT_TRUE(pressNext());
    app.step(1);
    EXPECT_EQ(ShareClass::level, 3);
    // The stored current level does follow the replay, from 5 back to 3, while the finished count
    // stays at 5.
    EXPECT_EQ(prefs().getInt(ShareClass::NOWL()), 3);

    // The newest level of an auto-hint player at index 9 or less has the idle timer.
    app.loadEmptyScene();
    ShareClass::level = 5;
    openBoard();
    EXPECT_NE(game::ApplicationManager::find("NoOperation"), nullptr);
}

}  // namespace
