// The letter hint and the frog: their choice tables, and a player meeting them through the game's
// own wiring with the shipped strategy.
#include <gtest/gtest.h>

#include "game/core/dialogs/Dialog.h"
#include "game/core/state/GameData.h"
#include "game/level/Feedback.h"
#include "game/level/Guides.h"
#include "game/level/Hints.h"
#include "game/level/LevelBridge.h"
#include "game/level/ValueParent.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::FrogAndUFO;
using game::Mulhint;
using game::ShareClass;
using game::ValueParent;

// Each row pins one branch of the choice. Letters that occur more than once on the wheel are left
// out; without such letters the second entry of the sorted counts decides, with them the highest.
// No letter comes back when nothing is left to count.
TEST(LetterHintChoice, FollowsTheCountsOfTheWheelsSingleLetters) {
    struct Case {
        const char* what;
        std::u32string letters;
        std::vector<std::u32string> answers;
        std::vector<char32_t> expected;
    };
    // In the last row A and B each occur twice in the answers, C and D once. The sorted counts run
    // 2, 2, 1, 1, so the second is 2 and takes both A and B.
    const std::vector<Case> cases = {
        // A 5, R 4, T 4, S 2: no repeated wheel letter, so the second count (4).
        {"second count", U"ARTS", {U"AAAAA", U"RRRR", U"TTTT", U"SS"}, {U'R', U'T'}},
        // Two letters share the top count: the second count is that count too.
        {"shared top", U"ART", {U"AAAAA", U"RRRRR", U"TTT"}, {U'A', U'R'}},
        {"single second", U"ARTS", {U"AAAAAA", U"RRR", U"TT", U"S"}, {U'R'}},
        // E repeats on the wheel: L and S are single; the highest count wins.
        {"repeated letter", U"EELS", {U"LLL", U"SS", U"EE"}, {U'L'}},
        {"every letter repeated", U"EELL", {U"ELL"}, {}},
        {"no single letter in an answer", U"ABCD", {U"XYZ"}, {}},
        {"8 letters", U"ABCDEFGH", {U"AAB", U"BCD"}, {U'A', U'B'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Vectors are compared, so the order of the candidates counts as well as their choice.
        EXPECT_EQ(Mulhint::letterCandidates(c.letters, c.answers), c.expected);
    }
}

// The results are indexes into the answer list, grouped by word length. Two fours against two
// fives is a tie, so the fives at 2 and 3 win; a third four makes it 3 against 2, giving 0, 1 and
// 2. Once both fives are found only the fours remain, and with every word found there is no
// candidate.
TEST(FrogCandidates, TakeTheLargestGroupOfUnfoundWordsTiesToTheLonger) {
    const std::vector<std::u32string> fourFive = {U"ABCD", U"ABCE", U"ABCDE", U"ABCDF"};
    EXPECT_EQ(FrogAndUFO::candidates(fourFive, {}), (std::vector<int>{2, 3}));
    const std::vector<std::u32string> threeFours = {U"ABCD", U"ABCE", U"ABCF", U"ABCDE", U"ABCDF"};
    EXPECT_EQ(FrogAndUFO::candidates(threeFours, {}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FrogAndUFO::candidates(fourFive, {U"ABCDE", U"ABCDF"}), (std::vector<int>{0, 1}));
    EXPECT_TRUE(FrogAndUFO::candidates(fourFive, fourFive).empty());
}

class AidsFlowTest : public level_testing::FlowTest {
  protected:
    // The language is set before the start because the app picks its word data while starting. The
    // check is an EXPECT since gtest's fatal assertions cannot be used in a constructor.
    AidsFlowTest() {
        device->language = "English";
        EXPECT_EQ(startApp(), "Game2");
    }
    // Counts cells still showing nothing. Pale cells revealed by a hint and filled cells of found
    // words both drop out, so the number falls with either kind of progress.
    int openCells() const {
        int n = 0;
        for (const auto& row : board().valuearr)
            for (const auto& c : row)
                if (c && c->Vtype == ValueParent::kEmpty) ++n;
        return n;
    }
    // One Mulhint holds both buttons: hintTran reveals a single letter, mulhintTran is the letter
    // hint.
    void tapHint() { app.tap(*Mulhint::single->hintTran); }
    // Closes the level-start pop-ups (daily gift and the like) that are not the aids' own.
    void closeDialogs() {
        // Pop-ups can follow one another, so each gets half a second to go and let the next
        // appear. Five rounds are the limit, which keeps a dialog that ignores ESC from hanging
        // the test.
        for (int i = 0; i < 5 && game::Dialog::currentDialog(); ++i) {
            game::Dialog::currentDialog()->OnESCClick();
            app.step(0.5);
        }
    }
};

// Follows the money through a whole level: the guided letter hint costs nothing, then paid
// single-letter hints fill the rest without a swipe.
TEST_F(AidsFlowTest, ALevelIsSolvedWithTheLetterHintAndSingleLetterHintsOnly) {
    prefs().setInt(ShareClass::SPELEVEL(), 1000);  // no star word: its coins would blur the sums
    game::GameScene& board = openLevel(30);
    app.step(0.5);
    Mulhint* letterHint = Mulhint::single.get();
    ASSERT_NE(letterHint, nullptr);
    ASSERT_TRUE(letterHint->mulhintTran->activeInHierarchy()) << "offered from level index 30";
    auto* guide = dynamic_cast<game::hintyd*>(game::Dialog::currentDialog());
    ASSERT_NE(guide, nullptr) << "the first offer opens its guide";
    EXPECT_TRUE(letterHint->Isyd());
    // Coins are added before the balance is read, so the sums below start from a purse that can
    // pay for each tap.
    game::level::addCoins(100000);
    const int coins = game::level::coins();
    const int before = openCells();
    app.tap(*letterHint->mulhintTran);
    EXPECT_EQ(game::Dialog::currentDialog(), nullptr) << "the guide closed";
    EXPECT_EQ(game::level::coins(), coins) << "the guided use is free";
    EXPECT_LT(openCells(), before);
    EXPECT_EQ(prefs().getInt("mulhintLV"), 30);
    app.step(2);
    EXPECT_FALSE(letterHint->mulhintTran->activeSelf()) << "hidden when its pulse ends";
    const int price = game::level::hintPrice();
    // Sixty taps is a ceiling: a hint that stops revealing letters then fails the check after the
    // loop instead of looping for ever.
    for (int i = 0; i < 60 && openCells() > 0; ++i) {
        tapHint();
        app.step(0.7);
    }
    EXPECT_EQ(openCells(), 0);
    app.step(3);
    EXPECT_TRUE(board.sucflag);
    // Runs frame by frame until the level is booked, at most 400 frames. Next is not pressed, so
    // the count must go from 30 to 31 without it.
    for (int i = 0; i < 400 && prefs().getInt(ShareClass::FINISHNUM()) < 31; ++i) app.frame();
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 31) << "the level counted as solved";
    EXPECT_LT(game::level::coins(), coins);
    // Seven hints, for example, cost seven times the price and leave remainder 0. A charge for the
    // letter hint or a coin reward in between would show up here unless it were itself a multiple
    // of the price.
    EXPECT_EQ((coins - game::level::coins()) % price, 0) << "only single-letter hints were paid";
}

// The guide is closed without using the hint, then the chosen letter is revealed by hand, so the
// tap finds no empty cell for it. Neither coins nor the free use may be spent.
TEST_F(AidsFlowTest, AHintWithNothingToRevealTakesNothing) {
    game::GameScene& board = openLevel(30);
    app.step(0.5);
    if (game::Dialog* d = game::Dialog::currentDialog()) d->OnESCClick();
    Mulhint* letterHint = Mulhint::single.get();
    ASSERT_NE(letterHint, nullptr);
    // Every cell of the letter is already shown.
    for (std::size_t i = 0; i < board.vstr.size(); ++i)
        for (std::size_t j = 0; j < board.vstr[i].size(); ++j)
            if (board.vstr[i][j] == letterHint->seletkey)
                board.valuearr[i][j]->setValue(board.vstr[i].substr(j, 1), ValueParent::kPale);
    // With no props and plenty of coins, a wrongly taken payment would have to come out of the
    // coins, where the check after the tap sees it.
    game::GameData::setProp3(0);
    game::level::addCoins(10000);
    const int coins = game::level::coins();
    app.tap(*letterHint->mulhintTran);
    EXPECT_EQ(game::level::coins(), coins);
    EXPECT_TRUE(letterHint->Isyd()) << "the free use stays pending";
    EXPECT_FALSE(letterHint->mulhintTran->activeSelf());
}

// Both means of payment are on hand in the first half, and the prop goes first: 2 becomes 1 and
// the coins stay. The second half repeats the use with no props, so the coins pay.
TEST_F(AidsFlowTest, TheLetterHintPaysByPropThenByCoins) {
    prefs().setInt("mulhintLV", -1);    // its guide was met
    prefs().setInt("buykeyyd4_6", -1);  // and the letter-count guide
    openLevel(31);
    app.step(0.5);
    Mulhint* letterHint = Mulhint::single.get();
    ASSERT_NE(letterHint, nullptr);
    ASSERT_TRUE(letterHint->btncanUse);
    EXPECT_FALSE(letterHint->Isyd()) << "no guide once it was met";
    closeDialogs();
    game::GameData::setProp3(2);
    game::level::addCoins(10000);
    const int coins = game::level::coins();
    app.tap(*letterHint->mulhintTran);
    EXPECT_EQ(game::GameData::Prop3(), 1);
    EXPECT_EQ(game::level::coins(), coins);
    EXPECT_FALSE(letterHint->btncanUse) << "once per level";
    // A second tap on the same level must not take the remaining prop.
    app.tap(*letterHint->mulhintTran);
    EXPECT_EQ(game::GameData::Prop3(), 1);

    // The level afresh, as if the hint had not been used.
    prefs().setInt("mulhintLV", -1);
    // Found words are restored from this key when the board opens, so it is cleared to start with
    // an untouched board.
    prefs().deleteKey(ShareClass::FINISHWORD());
    openLevel(31);
    app.step(0.5);
    closeDialogs();
    // The board was loaded again, so the pointer taken from the earlier one must not be used any
    // more.
    letterHint = Mulhint::single.get();
    ASSERT_NE(letterHint, nullptr);
    game::GameData::setProp3(0);
    ASSERT_TRUE(letterHint->btncanUse);
    const int before = game::level::coins();
    app.tap(*letterHint->mulhintTran);
    EXPECT_EQ(game::level::coins(), before - letterHint->coinnum);
    // Without this, a price of 0 would let the check above pass with nothing paid.
    EXPECT_GT(letterHint->coinnum, 0);
}

// The frog sits on one cell: wordP.x is the answer's index and wordP.y the letter's. Swiping that
// answer catches it, pays once and sends it to a cell of another word.
TEST_F(AidsFlowTest, TheFrogIsCaughtOnceForItsCoinsAndItsGuideShowsOnce) {
    // The shipped strategy plays the frog on level 6.
    openLevel(5);
    app.step(0.5);
    FrogAndUFO* frog = FrogAndUFO::single.get();
    ASSERT_NE(frog, nullptr) << "level 6 has a frog";
    ASSERT_NE(dynamic_cast<game::Frogyd*>(game::Dialog::currentDialog()), nullptr);
    EXPECT_TRUE(prefs().hasKey("4_3frogyd"));
    app.tap(*game::Dialog::currentDialog()->node().find("Ok"));
    app.step(0.3);
    EXPECT_EQ(game::Dialog::currentDialog(), nullptr);
    // Read after the guide has closed, so that the difference below holds just the catch.
    const int coins = game::level::coins();
    const int word = frog->wordP.x;
    ASSERT_TRUE(swipeWord(board().vstr[static_cast<std::size_t>(word)]));
    app.step(2);
    EXPECT_EQ(FrogAndUFO::catchnum, 1);
    EXPECT_EQ(game::level::coins(), coins + game::level::ufoCoin());
    EXPECT_NE(frog->wordP.x, word) << "it hopped to another word";
    const auto* cell =
        board()
            .valuearr[static_cast<std::size_t>(frog->wordP.x)][static_cast<std::size_t>(frog->wordP.y)]
            .get();
    EXPECT_EQ(cell->Vtype, ValueParent::kEmpty) << "it sits on an empty cell";

    // The key written at the first showing is still in the preferences, which is what keeps the
    // guide away this time.
    openLevel(5);
    app.step(0.5);
    EXPECT_EQ(dynamic_cast<game::Frogyd*>(game::Dialog::currentDialog()), nullptr) << "its guide shows once";
}

}  // namespace
