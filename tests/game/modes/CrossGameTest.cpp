// The crossword board: the grid built from a level record, its reveal, crossing words, the star
// word, saved progress, the letter-count aid, the end of a level, and its pause, help and guide.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/GameScene.h"
#include "game/level/KeyParent.h"
#include "game/level/ValueParent.h"
#include "game/level/finishparent.h"
#include "game/modes/CrossDialogs.h"
#include "game/modes/CrossGame.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::LevelBean;
using game::PuzzleItemsBean;
using game::ReadPuzzle;
using game::ShareClass;
using game::ValueParent;
using game::modes::CrossGame;
using game::modes::GridIndex;

// AT across on the top row, AB and TO down from its letters, BO across below: swiping AB and TO
// fills every cell, so AT and BO complete through their crossings.
LevelBean square() {
    LevelBean level;
    level.columnLength = 2;
    level.rowLength = 2;
    level.words = U"ABTO";
    // Each item is row, direction (0 across, 1 down), word, column. TO is {0, 1, "TO", 1}: from
    // row 0, column 1 downwards, so its O lands on row 1 as the end of BO.
    level.PuzzleItems = {{0, 0, U"AT", 0}, {0, 1, U"AB", 0}, {0, 1, U"TO", 1}, {1, 0, U"BO", 0}};
    return level;
}

// CAT across, TEA down from its T and ACE across from TEA's A: holes under C and A, right of E.
LevelBean stairs() {
    LevelBean level;
    level.columnLength = 5;
    level.rowLength = 3;
    level.words = U"CATEE";
    // The rows read CAT.., ..E.. and ..ACE: nine letters in three words, less the two shared ones
    // (T and A), make seven cells.
    level.PuzzleItems = {{0, 0, U"CAT", 0}, {0, 1, U"TEA", 2}, {2, 0, U"ACE", 2}};
    return level;
}

class CrossGameTest : public level_testing::LevelTest {
  protected:
    CrossGameTest() { ShareClass::isCrossGame = true; }

    // Crossword levels written by the test, with star words by wheel letters.
    static void useCrossLevels(const std::vector<LevelBean>& levels,
                               const std::vector<std::pair<std::u32string, std::u32string>>& stars = {}) {
        // The board takes its crossword levels from this list both in the default language and in
        // language 1, so one list serves the tests of either.
        ReadPuzzle::germancrosslevel = levels;
        // The dictionary is static, so a star word left by an earlier call would otherwise still
        // match these wheel letters.
        ReadPuzzle::Cross_sDic.clear();
        for (const auto& [letters, star] : stars) ReadPuzzle::Cross_sDic[letters] = star;
    }

    CrossGame& openCross(int level, int finished) {
        // FINISHNUM() and NOWL() name keys of the current mode, so the constructor has to turn
        // crossword mode on before these writes.
        prefs().setInt(ShareClass::FINISHNUM(), finished);
        prefs().setInt(ShareClass::NOWL(), level);
        // With -1 the board takes its level from the stored NOWL(); a level of 0 or more would be
        // opened as it stands.
        ShareClass::level = -1;
        openBoard();
        auto* cross = dynamic_cast<CrossGame*>(game::GameScene::single.get());
        EXPECT_NE(cross, nullptr) << "the crossword controller runs the board";
        return *cross;
    }

    static int starCells(const CrossGame& g) {
        int n = 0;
        for (const auto& c : g.cells) n += c && c->hasStar;
        return n;
    }

    // With no dialog open the name is empty, so a comparison fails with a readable message instead
    // of reading through null.
    std::string front() {
        game::Dialog* d = game::Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
};

TEST_F(CrossGameTest, TheGridSharesCrossingCellsAndIndexesColumnsAndRows) {
    useCrossLevels({stairs()});
    CrossGame& g = openCross(0, 0);
    ASSERT_EQ(g.vstr, (std::vector<std::u32string>{U"CAT", U"TEA", U"ACE"}));
    ASSERT_EQ(g.cells.size(), 7u);
    EXPECT_EQ(g.valuearr[0][2].get(), g.valuearr[1][0].get()) << "T of CAT is T of TEA";
    EXPECT_EQ(g.valuearr[1][2].get(), g.valuearr[2][0].get()) << "A of TEA is A of ACE";
    // Neighbouring letters of one word must be separate cells; a set of their two addresses keeps
    // both only if they differ.
    EXPECT_EQ(std::set<ValueParent*>({g.valuearr[0][0].get(), g.valuearr[0][1].get()}).size(), 2u);
    ASSERT_EQ(g.grid.columns(), 5);
    ASSERT_EQ(g.grid.rows(), 3);
    // Column 0 holds C on top and holes below; row 2 holds A, C, E from column 2.
    EXPECT_EQ(g.grid.tempVp[0][0], 0);
    EXPECT_EQ(g.grid.tempVp[0][1], -1);
    EXPECT_EQ(g.grid.tempVp[0][2], -1);
    EXPECT_EQ(g.grid.tempVp[4][2], 6);
    EXPECT_EQ(g.grid.tempVp[4][0], -1);
    for (const auto& c : g.cells) EXPECT_NEAR(c->node().rect().localScale().x, 1.f, 1e-4) << "revealed";
    // The set holds distinct lengths, so three words of three letters leave a single entry.
    EXPECT_EQ(g.wordLength, (std::set<int>{3}));
}

TEST(CrossRevealTest, DiagonalsRunFromTheTopLeftWithTheirWait) {
    struct Case {
        int n;
        double step;
    };
    // Up to n = 5 the values fit 0.01 + 0.4 / (2n - 1), where 2n - 1 is the number of diagonals: n
    // = 3 gives 0.01 + 0.4 / 5 = 0.09. From 6 on the step is a flat 0.025.
    for (const Case c : {Case{1, 0.41}, Case{2, 0.14333}, Case{3, 0.09}, Case{4, 0.06714}, Case{5, 0.05444},
                         Case{6, 0.025}, Case{12, 0.025}})
        EXPECT_NEAR(game::modes::revealStepSeconds(c.n), c.step, 1e-4) << c.n;
    const auto diagonals = game::modes::revealDiagonals(3);
    ASSERT_EQ(diagonals.size(), 5u);
    // Plain pairs can be compared and printed by gtest without asking pointXY for operators.
    auto coords = [](const std::vector<game::modes::pointXY>& d) {
        std::vector<std::pair<int, int>> out;
        for (const auto& p : d) out.emplace_back(p.x, p.y);
        return out;
    };
    EXPECT_EQ(coords(diagonals[0]), (std::vector<std::pair<int, int>>{{0, 0}}));
    // The coordinates on diagonal d add up to d, and x falls while y rises, so each one runs from
    // its upper right end to its lower left. The order within a diagonal is checked too.
    EXPECT_EQ(coords(diagonals[1]), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}));
    EXPECT_EQ(coords(diagonals[2]), (std::vector<std::pair<int, int>>{{2, 0}, {1, 1}, {0, 2}}));
    EXPECT_EQ(coords(diagonals[4]), (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(game::modes::revealDiagonals(1).size(), 1u);
}

TEST_F(CrossGameTest, TheRevealShowsOneDiagonalAtATimeHolesIncluded) {
    useCrossLevels({stairs()});
    prefs().setInt(ShareClass::FINISHNUM(), 0);
    prefs().setInt(ShareClass::NOWL(), 0);
    ShareClass::level = -1;
    // openCross would return with the reveal already over, so the scene is loaded directly and
    // given one frame, enough for the controller to exist.
    app.loadScene("Game2");
    app.frame();
    auto* g = dynamic_cast<CrossGame*>(game::GameScene::single.get());
    ASSERT_NE(g, nullptr);
    // n = 5: a diagonal every 0.025 s; C (diagonal 0) is up long before E (diagonal 6: 4 + 2).
    auto scaleOf = [&](int column, int row) {
        // tempVp gives an index into cells, or -1 for a hole. The cast would turn -1 into a huge
        // index, so ask only for squares that hold a letter.
        return g->cells[static_cast<std::size_t>(g->grid.tempVp[column][row])]->node().rect().localScale().x;
    };
    // Six steps lie between C and the last E. At the 0.05444 s listed above for n = 5 that is
    // about 0.33 s, so after 0.1 s C is growing and E has not begun.
    app.step(0.1);
    EXPECT_GT(scaleOf(0, 0), 0.3f);
    EXPECT_LT(scaleOf(4, 2), 0.01f);
    app.step(1);
    EXPECT_NEAR(scaleOf(4, 2), 1.f, 1e-3);
}

TEST_F(CrossGameTest, AWordFilledByItsCrossingsCountsWithoutASoundOfItsOwn) {
    // The second copy gives the next button a level to go to, since on the last level it leads
    // home.
    useCrossLevels({square(), square()});
    CrossGame& g = openCross(0, 0);
    // Sounds from opening the board are dropped, so the count below covers the two swipes alone:
    // four words completed, two sounds.
    clearPlayed();
    ASSERT_TRUE(swipeWord(U"AB"));
    app.step(0.1);
    EXPECT_EQ(g.vstrF, (std::vector<std::u32string>{U"AB"}));
    ASSERT_TRUE(swipeWord(U"TO"));
    app.step(0.1);
    // AT and BO came with TO, in file order, and end the level with it.
    EXPECT_EQ(g.vstrF, (std::vector<std::u32string>{U"AB", U"TO", U"AT", U"BO"}));
    EXPECT_EQ(countPlayed("Right"), 2);
    EXPECT_TRUE(g.sucflag);
    ASSERT_TRUE(pressNext());
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 1);
    // Saved progress belongs to an unfinished level, so finishing it removes the record and the
    // next level starts empty.
    EXPECT_FALSE(prefs().hasKey(ShareClass::FINISHWORD()));
}

TEST_F(CrossGameTest, TheStarWordShowsOnlyOnTheNewestLevelAboveLevelZero) {
    // Stars are looked up by the wheel letters of the level, and the star word is stored in lower
    // case although the grid spells it TEA.
    useCrossLevels({stairs(), stairs(), stairs()}, {{U"CATEE", U"tea"}});
    struct Case {
        int level, finished;
        int stars;
    };
    // Level 0 never; the newest level 1 on TEA's three lower-case letters; an old level never.
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 3}, Case{1, 2, 0}}) {
        SCOPED_TRACE(c.level);
        CrossGame& g = openCross(c.level, c.finished);
        EXPECT_EQ(starCells(g), c.stars);
        // spWnum is the star word's index in vstr: TEA is the second word, hence 1, and -1 stands
        // for no star word.
        EXPECT_EQ(g.spWnum, c.stars ? 1 : -1);
    }
}

TEST_F(CrossGameTest, ReplayingAnOldLevelLeavesTheFinishedCount) {
    useCrossLevels({square(), square(), square()});
    // Level 0 with two levels finished is an old one. Playing it again moves the stored level on
    // to 1 but must not raise the count of 2.
    CrossGame& g = openCross(0, 2);
    EXPECT_FALSE(g.SkipLevelBtn->activeSelf());
    playAnswers();
    ASSERT_TRUE(app.stepUntil([this] { return finishPanel() != nullptr; }, 10));
    EXPECT_FALSE(game::finishparent::levelCflag);
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 2);
    EXPECT_EQ(prefs().getInt(ShareClass::NOWL()), 1);
}

TEST_F(CrossGameTest, TheLastLevelOfAPackClosesIt) {
    // Seven levels reach beyond the first pack, so closing it at level 4 is not confused with
    // running out of levels.
    useCrossLevels(std::vector<LevelBean>(7, square()));
    struct Case {
        int level;
        bool closes;
    };
    // The first pack holds levels 0 to 4.
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.level);
        openCross(c.level, c.level);
        // Pack is static and may have moved in the case before, so the expected change is measured
        // from its value after this board opened.
        const int pack = ShareClass::Pack;
        playAnswers();
        ASSERT_TRUE(app.stepUntil([this] { return finishPanel() != nullptr; }, 10));
        EXPECT_EQ(game::finishparent::pageFflag, c.closes);
        EXPECT_EQ(ShareClass::Pack, pack + (c.closes ? 1 : 0));
        EXPECT_TRUE(game::finishparent::levelCflag);
    }
}

TEST_F(CrossGameTest, OutsideEnglishTheCellsAreNoButtons) {
    level_testing::useLanguage(1);
    useCrossLevels({stairs()});
    CrossGame& g = openCross(0, 0);
    app.pointerDown(g.valuearr[0][0]->node());
    app.frame();
    // In English a pressed cell dims its word below 0.9, as the crossing test below relies on;
    // here the press must leave the alpha at 1.
    EXPECT_FLOAT_EQ(g.valuearr[0][0]->cang->alpha(), 1.f);
    app.pointerUp(g.valuearr[0][0]->node());
}

TEST_F(CrossGameTest, SkippingPastTheLastLevelStopsAtIt) {
    useCrossLevels({square(), square(), square()});
    CrossGame& g = openCross(1, 1);
    // Three levels have the indexes 0 to 2, so a skip from level 1 has to be held at 2. The four
    // words checked afterwards show that the board was rebuilt for it.
    g.skip100level();
    app.step(0.5);
    EXPECT_EQ(ShareClass::level, 2);
    EXPECT_EQ(g.vstr.size(), 4u);
    // The next-level control on the last level goes home.
    g.nextbtn();
    app.stepUntil([this] { return app.scenes().activeScene()->name() == "Start2"; }, 3);
    EXPECT_EQ(app.scenes().activeScene()->name(), "Start2");
}

TEST_F(CrossGameTest, ACrossingCellPicksEitherOfItsWordsAtEachPress) {
    useCrossLevels({stairs()});
    CrossGame& g = openCross(0, 0);
    ValueParent& crossing = *g.valuearr[0][2];  // T of CAT and TEA
    std::set<int> picked;
    // The choice varies from press to press, so the loop ends as soon as both words have been
    // seen. If the picks are even, 40 presses that all choose the same word are a chance of about
    // 1 in 5 * 10^11.
    for (int i = 0; i < 40 && picked.size() < 2; ++i) {
        app.pointerDown(crossing.node());
        app.frame();
        // The crossing cell itself lights up for either word, so the probes are cells of one word
        // each: C belongs only to CAT and this E only to TEA.
        const float cat = g.valuearr[0][0]->cang->alpha(), tea = g.valuearr[1][1]->cang->alpha();
        // Unequal booleans mean exactly one word is dimmed; both or neither would fail.
        EXPECT_NE(cat < 0.9f, tea < 0.9f) << "one word lights up";
        picked.insert(cat < 0.9f ? 0 : 1);
        app.pointerUp(crossing.node());
        app.frame();
        EXPECT_FLOAT_EQ(g.valuearr[0][0]->cang->alpha(), 1.f);
        EXPECT_FLOAT_EQ(g.valuearr[1][1]->cang->alpha(), 1.f);
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1}));
}

TEST_F(CrossGameTest, TheProgressRecordRoundTripsFromNoFoundWord) {
    useCrossLevels({stairs(), stairs()});
    // No word found; TEA's E and ACE's E shown by hints.
    prefs().setString(ShareClass::FINISHWORD(), ";000,0E0,00E,");
    CrossGame& g = openCross(1, 1);
    EXPECT_TRUE(g.vstrF.empty());
    EXPECT_EQ(g.valuearr[1][1]->Vtype, ValueParent::kPale);
    EXPECT_EQ(g.valuearr[2][2]->Vtype, ValueParent::kPale);
    EXPECT_EQ(g.progressRecord(), ";000,0E0,00E,");
    ASSERT_TRUE(swipeWord(U"CAT"));
    app.step(0.1);
    // A found word's own field becomes empty. TEA reads TE0 because its T came with CAT and its E
    // from the hint, while its A is still hidden.
    EXPECT_EQ(prefs().getString(ShareClass::FINISHWORD()), "CAT;,TE0,00E,");

    // Level 0 opened from elsewhere (the record is level 1's) starts clean.
    ShareClass::level = 0;
    openBoard();
    EXPECT_EQ(game::GameScene::single->progressRecord(), ";000,000,000,");
}

TEST_F(CrossGameTest, TheLetterCountAidIsRememberedPerCrosswordLevel) {
    useCrossLevels(std::vector<LevelBean>(20, square()));
    prefs().setInt("Totalcoin", 5000);
    prefs().setString("buykeynumdaily4_8", "7");
    // Twenty levels are written so that both 17 and its neighbour 18, opened later, exist.
    CrossGame& g = openCross(17, 17);
    EXPECT_FALSE(game::KeyParent::buykey);
    g.buykeybtn();
    app.step(1);
    EXPECT_TRUE(game::KeyParent::buykey);

    ShareClass::level = -1;
    openBoard();
    EXPECT_TRUE(game::KeyParent::buykey) << "bought on this level";
    EXPECT_TRUE(prefs().hasKey("buykeynumdaily4_8")) << "the daily puzzle's aid stays";
    // Moving the stored level and resetting the current one opens level 18, where the purchase
    // made on 17 must not apply.
    prefs().setInt(ShareClass::NOWL(), 18);
    ShareClass::level = -1;
    openBoard();
    EXPECT_FALSE(game::KeyParent::buykey) << "another level starts without it";
}

TEST_F(CrossGameTest, SecondsOnTheNewestLevelAreKeptForTheSkipWaitInBothModes) {
    useCrossLevels({square(), square()});
    for (const bool cross : {true, false}) {
        SCOPED_TRACE(cross ? "crossword" : "connect");
        // The mode is set before the keys are asked for, because FINISHNUM() and NOWL() follow it;
        // the other way round, the second pass would write the crossword's keys.
        ShareClass::isCrossGame = cross;
        const std::string record = cross ? "NewSkipTimeLevelRecordCross" : "NewSkipTimeLevelRecordConnect";
        prefs().setInt(record, 3);  // seconds of an earlier visit
        prefs().setInt(ShareClass::FINISHNUM(), 1);
        prefs().setInt(ShareClass::NOWL(), 1);
        ShareClass::level = -1;
        openBoard();
        app.step(5);
        app.loadScene("Start2");
        app.frame();
        // 3 earlier, about 5.5 now (the keys' landing included), whole seconds only.
        EXPECT_GE(prefs().getInt(record), 8);
        EXPECT_LE(prefs().getInt(record), 9);
    }
}

TEST_F(CrossGameTest, HelpFromThePauseMenuFollowsItsClose) {
    useCrossLevels({square()});
    openCross(0, 0);
    // One found word gives the level some progress, which is looked for again after going home.
    ASSERT_TRUE(swipeWord(U"AB"));
    app.step(0.5);
    game::GameScene::single->Pausebtn();
    app.step(0.5);
    ASSERT_EQ(front(), "Theme_CrossPause");
    auto* pause = dynamic_cast<game::modes::CrossPause*>(game::Dialog::currentDialog());
    pause->helpbtn();
    app.step(0.1);
    EXPECT_NE(front(), "Theme_CrossHp") << "the menu shrinks first";
    app.step(1);
    EXPECT_EQ(front(), "Theme_CrossHp");
    EXPECT_EQ(prefs().getInt("dailyhelp4_7"), 1);

    // Music off is stored at once; home keeps the level's progress for the next visit.
    game::Dialog::currentDialog()->OnESCClick();
    app.step(1);
    game::GameScene::single->Pausebtn();
    app.step(0.5);
    // The first menu has closed by now, so its pointer must not be used again; the new one is
    // fetched from the front dialog.
    pause = dynamic_cast<game::modes::CrossPause*>(game::Dialog::currentDialog());
    ASSERT_NE(pause, nullptr);
    pause->music();
    EXPECT_EQ(prefs().getInt("Music"), 0);
    pause->quit();
    ASSERT_TRUE(app.stepUntil([this] { return app.scenes().activeScene()->name() == "Start2"; }, 3));
    // Home turned the crossword flag off: the crossword's own keys.
    EXPECT_EQ(prefs().getString("Cross_FinishWord"), "AB;A0,,00,B0,");
    EXPECT_EQ(prefs().getInt("Cross_NowL"), 0);
}

// Unlike the fixture above, this one does not turn crossword mode on, so FINISHNUM() here names
// the connect count, on which the introduction depends.
class CrossGuideTest : public level_testing::LevelTest {
  protected:
    bool guideOnHome() {
        app.loadScene("Start2");
        app.step(1);
        game::Dialog* d = game::Dialog::currentDialog();
        return d && d->node().name() == "Theme_CrossGuide";
    }
};

TEST_F(CrossGuideTest, TheIntroductionIsOfferedOnceFromTheHomeScreen) {
    prefs().setInt("MiniUnlockHomeUser", 1);
    prefs().setInt(ShareClass::FINISHNUM(), 10);
    EXPECT_TRUE(guideOnHome());
    EXPECT_EQ(prefs().getInt("Cross_Guide"), 1);
    // The first showing has already stored the flag, so a second visit to the same home screen
    // finds nothing to offer.
    EXPECT_FALSE(guideOnHome());
}

TEST_F(CrossGuideTest, TheIntroductionWaitsForItsGroupLanguageAndProgress) {
    struct Case {
        int language, group, finished;
    };
    // Each case breaks one condition: one level short of the 10 that suffice above, the wrong
    // group, and two languages without the offer even at 50 levels.
    for (const Case c : {Case{0, 1, 9}, Case{0, 0, 10}, Case{14, 1, 50}, Case{16, 1, 50}}) {
        SCOPED_TRACE(c.language);
        prefs().deleteKey("Cross_Guide");
        // The language comes before the count because FINISHNUM() names a key per language;
        // otherwise the count would be stored for the previous one.
        level_testing::useLanguage(c.language);
        prefs().setInt("MiniUnlockHomeUser", c.group);
        prefs().setInt(ShareClass::FINISHNUM(), c.finished);
        EXPECT_FALSE(guideOnHome());
        EXPECT_FALSE(prefs().hasKey("Cross_Guide"));
    }
}

TEST_F(CrossGuideTest, GoStartsTheCrosswordAtItsStoredLevel) {
    prefs().setInt("MiniUnlockHomeUser", 1);
    prefs().setInt(ShareClass::FINISHNUM(), 12);
    ASSERT_TRUE(guideOnHome());
    // The flag is on just long enough for NOWL() to name the crossword's key, then off again as on
    // the home screen, so the 3 can only come from the crossword's own record.
    ShareClass::isCrossGame = true;
    prefs().setInt(ShareClass::NOWL(), 3);
    ShareClass::isCrossGame = false;
    dynamic_cast<game::modes::CrossGuide*>(game::Dialog::currentDialog())->OnGoBtnClick();
    waitForKeys();
    ASSERT_NE(dynamic_cast<CrossGame*>(game::GameScene::single.get()), nullptr);
    EXPECT_EQ(ShareClass::level, 3);
}

}  // namespace
