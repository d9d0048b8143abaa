// The board's paid aids: the single-letter hint, the letter-count aid and the paid skip fill.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Selectable.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/level/GameScene.h"
#include "game/level/Guides.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"
#include "game/level/ValueParent.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::GameData;
using game::ShareClass;
using game::ValueParent;

// Each test opens a small board with a chosen balance through open(), taps an aid by its node
// name, and reads the cells, coins and preferences that result.
class AidsTest : public level_testing::LevelTest {
  protected:
    AidsTest() {
        prefs().setInt("huaciyd", 1);
        // Replaces the shop with a recorder, so a test can tell that it was asked for, and with
        // which flag, while no shop appears.
        game::LevelLinks::get().shopOpen = [this](int flag) {
            shopOpened.push_back(flag);
            return false;
        };
    }

    void open(int coins, int level = 0, const std::string& record = "") {
        // Every level has the answers ART and RAT. Eighteen of them make index 16, where the
        // letter-count aid is offered, a valid level with one more after it.
        std::vector<level_testing::TestLevel> levels(18, {U"ART", U"ART;RAT", U"", U""});
        level_testing::useLevels(levels);
        prefs().setInt("Totalcoin", coins);
        // Finished count and current level are both set to `level`, so the board opens as the next
        // unplayed level and not as a replay. All of this is written before openBoard, which
        // builds the board from it.
        prefs().setInt(ShareClass::FINISHNUM(), level);
        prefs().setInt(ShareClass::NOWL(), level);
        if (!record.empty()) prefs().setString(ShareClass::FINISHWORD(), record);
        ShareClass::level = level;
        openBoard();
    }
    void tap(const char* button) {
        engine::Node* n =
            app.scenes().activeScene()->find(std::string("Canvas/KeyParent/WheelArea/") + button);
        ASSERT_NE(n, nullptr);
        app.tap(*n);
    }
    // Both indexes count from zero: cell(1, 0) is the R of RAT.
    const ValueParent& cell(int answer, int letter) const {
        return *board().valuearr[static_cast<std::size_t>(answer)][static_cast<std::size_t>(letter)];
    }

    std::vector<int> shopOpened;
};

TEST_F(AidsTest, AHintPaysAndRevealsTheNextOpenCellLetterByLetter) {
    open(200);  // the price is 100 without a strategy
    tap("Hint");
    EXPECT_EQ(game::level::coins(), 100);
    EXPECT_EQ(cell(0, 0).Vtype, ValueParent::kClaimed) << "the letter is on its way";
    // Each answer is written as its letters followed by a comma, with 0 for a cell still closed:
    // ";A00,000," is ART with its A open and RAT untouched. It is stored at the tap, before the
    // letter has landed.
    EXPECT_EQ(prefs().getString(ShareClass::FINISHWORD()), ";A00,000,");
    EXPECT_TRUE(prefs().hasKey("hintyd"));
    app.step(0.6);
    EXPECT_EQ(cell(0, 0).Vtype, ValueParent::kPale);
    EXPECT_EQ(cell(0, 0).value, U"A");
    // The cursor goes on through the first letters of every answer before the second letters.
    tap("Hint");
    app.step(0.6);
    // Opening (1, 0) and not (0, 1) shows the order: R of RAT comes before the second letter of
    // ART. The second hint takes the balance from 100 to 0.
    EXPECT_EQ(cell(1, 0).Vtype, ValueParent::kPale);
    EXPECT_EQ(cell(0, 1).Vtype, ValueParent::kEmpty);
    EXPECT_EQ(game::level::coins(), 0);
    EXPECT_TRUE(shopOpened.empty());
}

TEST_F(AidsTest, TooFewCoinsOpenTheShopAndSpendNothing) {
    open(50);
    tap("Hint");
    EXPECT_EQ(shopOpened, (std::vector<int>{0}));
    EXPECT_EQ(game::level::coins(), 50);
    EXPECT_EQ(cell(0, 0).Vtype, ValueParent::kEmpty);
}

// With no coins and three owned hints, the first tap uses neither and clears the guide flag. The
// second is an ordinary hint and takes the owned count from 3 to 2.
TEST_F(AidsTest, TheGuidedHintIsFreeEvenWithHintsOwned) {
    open(0);
    GameData::setProp1(3);
    game::hintyd::hintGuide = true;
    tap("Hint");
    EXPECT_EQ(GameData::Prop1(), 3);
    EXPECT_FALSE(game::hintyd::hintGuide);
    EXPECT_EQ(cell(0, 0).Vtype, ValueParent::kClaimed);
    tap("Hint");
    EXPECT_EQ(GameData::Prop1(), 2) << "an owned hint is used before coins";
}

TEST_F(AidsTest, AHintThatLeavesNoOpenCellFillsItsAnswer) {
    // The record leaves only the A of ART closed, so one hint completes the word. ART enters vstrF
    // at the tap, while vfnum and the filled cells are checked after the animation.
    open(100, 0, ";0RT,000,");
    ASSERT_EQ(cell(0, 1).Vtype, ValueParent::kPale);
    tap("Hint");
    EXPECT_EQ(board().vstrF, (std::vector<std::u32string>{U"ART"}));
    app.step(2);
    EXPECT_EQ(board().vfnum, 1);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(cell(0, j).Vtype, ValueParent::kFilled);
}

TEST_F(AidsTest, TheLetterCountAidShowsHowOftenEachLetterIsStillNeeded) {
    prefs().setInt("buykeyyd4_6", -1);  // its guide is done
    open(150, 16);
    engine::Button& aid = *board().buykeyobj;
    ASSERT_TRUE(aid.interactable()) << "offered from level index 16";
    // With RAT found only ART is left, so A, R and T are each needed once; finding ART later
    // brings every count to 0.
    ASSERT_TRUE(swipeWord(U"RAT"));
    app.step(2);
    tap("KeyNum");
    EXPECT_EQ(game::level::coins(), 50);
    EXPECT_FALSE(aid.interactable());
    // The purchase is stored with its level index, while the counts themselves are checked only
    // after a further 0.6 seconds.
    EXPECT_EQ(prefs().getInt("buykeynumlevel4_6"), 16);
    app.step(0.6);
    EXPECT_TRUE(game::KeyParent::buykey);
    for (const auto& key : board().keylist) {
        EXPECT_EQ(key->NuminG(), 1) << "one letter of ART left each";
        EXPECT_GT(key->badge()->rect().localScale().x, 0.5f);
    }
    ASSERT_TRUE(swipeWord(U"ART"));
    app.step(0.5);
    for (const auto& key : board().keylist) EXPECT_EQ(key->NuminG(), 0);
}

TEST_F(AidsTest, TooFewCoinsForTheAidLeaveItsButtonUsable) {
    prefs().setInt("buykeyyd4_6", -1);
    open(20, 16);
    // The price is 100, as the test above shows by going from 150 to 50, so 20 coins must lead to
    // the shop and leave the button ready for another try.
    tap("KeyNum");
    EXPECT_EQ(shopOpened, (std::vector<int>{0}));
    EXPECT_TRUE(board().buykeyobj->interactable());
    EXPECT_EQ(game::level::coins(), 20);
    EXPECT_FALSE(game::KeyParent::buykey);
}

TEST_F(AidsTest, ThePaidSkipFillsTheAnswersOneByOneAndEndsTheLevel) {
    open(0);
    // Forgets the sounds so far, so the two "Right" counted below come from the skip alone, one
    // for each answer.
    clearPlayed();
    // Called directly with no coins: the fill itself asks for no payment. The first answer is
    // filled within the call, the second about half a second later, and that one sets sucflag.
    board().SkipLevel();
    EXPECT_TRUE(board().isSkip);
    EXPECT_EQ(board().vstrF.size(), 1u);
    app.step(0.55);
    EXPECT_EQ(board().vstrF.size(), 2u);
    EXPECT_TRUE(board().sucflag);
    EXPECT_EQ(countPlayed("Right"), 2);
    app.step(0.5);
    EXPECT_FALSE(board().isSkip);
    EXPECT_TRUE(pressNext());
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 1);
}

}  // namespace
