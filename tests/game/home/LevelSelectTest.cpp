// The chapter list and the level list: their layout for every pack size, the state of each tile and
// row by the finished count, and the ways in and out: a tile opens its pack, a passed or the newest
// row plays its level, a locked one plays nothing, and the back key.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/home/HomePrompts.h"
#include "tests/game/home/HomeScreenFixture.h"

namespace {

using game::ReadChapter;
using game::ShareClass;
using game::home::theme_gL;
using game::home::theme_gPage;
using game::home::theme_Guan;
using game::home::theme_pageControl;
using game::home::theme_pL;

// The first page holds two packs and each later one four, so 36 packs give 1 + 34 / 4 rounded up =
// 10 pages. A full later page adds 1010 to the height. The list ends with 870 when no packs are
// left over, or with 180 for each pack left over plus 1160: 34 packs leave none, 36 leave two, 3
// leave one.
TEST(ChapterLayout, PagesHoldTwoPacksThenFourAndTheListScrollsToThePageOfAPack) {
    struct Row {
        int packs, pages;
        float height;
    };
    for (const Row& row : {Row{36, 10, 1010 * 8 + 180 * 2 + 1160}, Row{34, 9, 1010 * 8 + 870},
                           Row{3, 2, 180 + 1160}, Row{2, 1, 870}, Row{74, 19, 1010 * 18 + 870}}) {
        SCOPED_TRACE(row.packs);
        EXPECT_EQ(theme_pageControl::pageCount(row.packs), row.pages);
        EXPECT_FLOAT_EQ(theme_pageControl::contentHeight(row.packs), row.height);
    }
    EXPECT_FLOAT_EQ(theme_pageControl::scrollFor(1, 9000, 1700), 0) << "the first page needs no scroll";
    // Packs count from 0, so pack 2 is the first on the second page. Pack 13 lies (13 - 2) / 4 = 2
    // whole pages further down.
    EXPECT_FLOAT_EQ(theme_pageControl::scrollFor(2, 9000, 1700), 650);
    EXPECT_FLOAT_EQ(theme_pageControl::scrollFor(13, 9000, 1700), 1010 * 2 + 650);
    // Unclamped, pack 73 would give 1010 * 17 + 650 = 17820.
    EXPECT_FLOAT_EQ(theme_pageControl::scrollFor(73, 9000, 1700), 9000 - 1700) << "never past the end";
}

// The heights fit 150 a row plus 300 a part, less 30: 15 levels in two parts give 2250 + 600 - 30
// = 2820, and 40 levels in four parts give 6000 + 1200 - 30 = 7170.
TEST(LevelLayout, PartsAndHeightsFollowThePackSize) {
    const std::map<int, float> heights = {{5, 1020},  {10, 2070}, {15, 2820},
                                          {20, 3570}, {30, 5370}, {40, 7170}};
    for (const auto& [count, height] : heights)
        EXPECT_FLOAT_EQ(theme_Guan::contentHeight(count), height) << count;
    EXPECT_FLOAT_EQ(theme_gPage::partY(7, 0), 0);
    // A 15-level pack splits into 7 and 8 rows, so its second part starts below seven of them: 7 *
    // 150 + 300 = 1350.
    EXPECT_FLOAT_EQ(theme_gPage::partY(8, 1), -1350) << "the second half of a 15-level pack";
    EXPECT_FLOAT_EQ(theme_gPage::partY(10, 1), -1800);
    EXPECT_FLOAT_EQ(theme_gPage::partY(10, 3), -5400);
    // The newest level of English pack 3 (levels 20 to 34) is level 27: near the end of the list.
    EXPECT_FLOAT_EQ(theme_Guan::scrollFor(27, 20, 15, 1700), 2820 - 1700);
    // The arguments are the level, the pack's first level, the pack size and the view height.
    // Level 22 has row index 2, and a view of only 600 leaves the limit at 2820 - 600, so the
    // target is not clamped.
    EXPECT_FLOAT_EQ(theme_Guan::scrollFor(22, 20, 15, 600), 150 * 2 + 210);
    EXPECT_FLOAT_EQ(theme_Guan::scrollFor(28, 20, 15, 600), 150 * 8 + 210 + 300) << "row 9 is in part B";
    EXPECT_FLOAT_EQ(theme_Guan::scrollFor(120, 20, 15, 600), 0) << "a finished pack is not scrolled";
    EXPECT_FLOAT_EQ(theme_Guan::scrollFor(1900, 1875, 40, 600), 150 * 25 + 210 + 600);
}

// The packs are read for English before a test opens a scene; the level and pack numbers used
// below rest on that table.
class LevelSelectTest : public home_testing::HomeScreenTest {
  protected:
    LevelSelectTest() {
        level_testing::useLanguage(game::lang::English);
        ReadChapter::read();
    }
    // Maps pack index to tile. Switched-off tiles are left out so that they cannot take the entry
    // of a shown one.
    std::map<int, theme_pL*> tiles() {
        std::vector<theme_pL*> all;
        node("Canvas").componentsInChildren(all, true);
        std::map<int, theme_pL*> byPack;
        for (theme_pL* t : all)
            if (t->node().activeSelf()) byPack[t->_page] = t;
        return byPack;
    }
    std::vector<theme_gL*> rows() {
        std::vector<theme_gL*> all;
        node("Canvas").componentsInChildren(all, true);
        return all;
    }
    // Gives null when the open pack has no row for the level. The tests dereference the result
    // directly, so they must ask for a level of the pack they opened.
    theme_gL* row(int level) {
        for (theme_gL* r : rows())
            if (r->guannum == level) return r;
        return nullptr;
    }
    static bool interactable(engine::Node& n) { return n.component<engine::Button>()->interactable(); }
    float scrolled() { return node("Canvas/Viewport/Content").rect().anchoredPosition().y; }
};

// Levels count from 0, so a finished count of 27 means that levels 0 to 26 are done and 27 is the
// newest. Pack 3 starts at level 20, which makes 27 - 20 = 7 finished out of 15.
TEST_F(LevelSelectTest, TilesShowFinishedCurrentAndLockedPacksByTheFinishedCount) {
    progress(27);
    open("Page2");
    auto byPack = tiles();
    // Stops the test on a wrong count, because indexing the map with an absent pack would insert a
    // null pointer that the lines below dereference.
    ASSERT_EQ(static_cast<int>(byPack.size()), ShareClass::Packnum());
    for (int pack : {0, 1, 2}) {
        SCOPED_TRACE(pack);
        EXPECT_TRUE(byPack[pack]->finish->node().activeSelf()) << "stamped finished";
        EXPECT_FALSE(byPack[pack]->ztai->node().activeSelf());
        EXPECT_TRUE(interactable(byPack[pack]->node()));
    }
    theme_pL& current = *byPack[3];
    EXPECT_EQ(current.guanka->text(), "7 / 15");
    EXPECT_TRUE(current.ztai->node().activeSelf());
    EXPECT_EQ(current.finishdi->rect().sizeDelta(), (engine::Vec2{120, 120}));
    EXPECT_NE(current.node().find("saoguang"), nullptr) << "the shine sweeps the current pack";
    EXPECT_EQ(current.title->text(), ReadChapter::packname[3]);
    EXPECT_EQ(current.guige->text(), std::to_string(ShareClass::Maxletter[3]) + " letters max");
    theme_pL& locked = *byPack[4];
    EXPECT_FALSE(interactable(locked.node()));
    EXPECT_FALSE(locked.node().find("ying")->activeSelf());
    EXPECT_EQ(locked.title->color(), (engine::Color{166 / 255.f, 122 / 255.f, 57 / 255.f, 1}));
    EXPECT_EQ(locked.sheng->spriteName(), locked.shengspr);
    EXPECT_FALSE(interactable(byPack[ShareClass::Packnum() - 1]->node())) << "the last pack is locked too";
}

// Sets the two stored numbers apart: the tile states must come from the finished count of 200, the
// pack and the scroll from level 12. That level is in pack 2, the first on the second page, hence
// 650.
TEST_F(LevelSelectTest, AReplayedLevelScrollsToItsPackWhileTheTilesFollowTheFinishedCount) {
    prefs().setInt(ShareClass::FINISHNUM(), 200);
    prefs().setInt(ShareClass::NOWL(), 12);
    open("Page2");
    const int newest = ReadChapter::packOf(200);
    EXPECT_TRUE(tiles()[newest]->ztai->node().activeSelf()) << "the pack of level 201 is the current one";
    EXPECT_EQ(ShareClass::Pack, ReadChapter::packOf(12)) << "left at the pack being replayed";
    EXPECT_FLOAT_EQ(scrolled(), 650);
}

TEST_F(LevelSelectTest, TheFirstPackIsOnePartAndItsTileOpensItAtOnce) {
    progress(7);
    open("Page2");
    app.tap(tiles()[0]->node());
    app.frame();
    EXPECT_EQ(active(), "Guan2") << "no curtain on the way into a pack";
    EXPECT_EQ(ShareClass::Pack, 0);
    app.step(0.3);
    std::vector<theme_gPage*> parts;
    node("Canvas").componentsInChildren(parts);
    EXPECT_EQ(parts.size(), 1u);
    ASSERT_EQ(rows().size(), 5u);
    for (theme_gL* r : rows()) {
        EXPECT_TRUE(r->PassedIm->node().activeSelf()) << "every level of a finished pack is passed";
        EXPECT_EQ(r->fzhuangtai->spriteName(), r->fsprite[1]);
    }
    EXPECT_EQ(rows()[4]->levelT->text(), "LEVEL 5");
    EXPECT_FALSE(rows()[4]->xian->activeSelf()) << "no line under the last row";
    EXPECT_FLOAT_EQ(scrolled(), 0);
    EXPECT_FALSE(node("Canvas/Viewport/Content").find("saoguang")->activeSelf())
        << "no newest row in a finished pack";
}

TEST_F(LevelSelectTest, ThePacksNewestRowIsPlayableAndTheRowsAfterItAreNot) {
    progress(27);
    ShareClass::Pack = 3;
    open("Guan2");
    EXPECT_EQ(ShareClass::level, 27);
    EXPECT_EQ(rows().size(), 15u);
    theme_gL& newest = *row(27);
    EXPECT_EQ(newest.fzhuangtai->spriteName(), newest.fsprite[0]);
    EXPECT_NE(newest.node().find("saoguang"), nullptr);
    EXPECT_TRUE(interactable(newest.node()));
    theme_gL& later = *row(28);
    EXPECT_FALSE(interactable(later.node()));
    EXPECT_EQ(later.levelT->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_GT(scrolled(), 0) << "the newest row is brought into view";

    app.tap(later.node());
    // Longer than the 1.5 s a chosen row takes to reach the board, so an accepted tap would have
    // changed the scene by now.
    app.step(1.7);
    EXPECT_EQ(active(), "Guan2") << "a locked row plays nothing";
    EXPECT_EQ(ShareClass::level, 27);
}

// The last pack has 40 levels. The newest level, 27, lies outside it, so there is no row to scroll
// to and the list stays at the top.
TEST_F(LevelSelectTest, ThePacksOfTheLastPageListFourPartsAllLocked) {
    progress(27);
    ShareClass::Pack = ShareClass::Packnum() - 1;
    open("Guan2");
    std::vector<theme_gPage*> parts;
    node("Canvas").componentsInChildren(parts);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[3]->title->text(), "Part D");
    EXPECT_FLOAT_EQ(node("Canvas/Viewport/Content").rect().sizeDelta().y, 7170);
    for (theme_gL* r : rows()) EXPECT_FALSE(interactable(r->node()));
    EXPECT_FLOAT_EQ(scrolled(), 0);
}

TEST_F(LevelSelectTest, AnOlderRowReplaysItsLevelBehindTheCurtain) {
    progress(27);
    ShareClass::Pack = 2;
    open("Guan2");
    app.tap(row(12)->node());
    EXPECT_EQ(ShareClass::level, 12);
    EXPECT_TRUE(curtainClosed());
    const double seconds = secondsUntil("Game2");
    EXPECT_NEAR(seconds, 1.5, 0.05);
    // The level is checked again once the board takes input, so a board that fell back to the
    // newest level while setting itself up would be noticed.
    level_testing::BoardPlayer(app).waitForKeys();
    EXPECT_EQ(ShareClass::level, 12) << "the board plays the chosen level";
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 27);
}

// An open panel gets the back key first; the scene sees it only when none is open. The level list
// then leads to the chapter list without a curtain, and the chapter list to the board through one.
TEST_F(LevelSelectTest, TheBackKeyGoesToTheFrontPanelThenBackAlongTheLists) {
    progress(27);
    ShareClass::Pack = 3;
    open("Guan2");
    ASSERT_TRUE(game::home::quitPanl::open());
    app.step(0.6);
    app.back();
    app.step(0.6);
    EXPECT_EQ(front(), "") << "the panel took the key";
    EXPECT_EQ(active(), "Guan2");
    app.back();
    app.frame();
    EXPECT_EQ(active(), "Page2") << "at once, without the curtain";
    app.step(0.6);
    app.back();
    EXPECT_TRUE(curtainClosed());
    EXPECT_NEAR(secondsUntil("Game2"), 1.5, 0.05);
    EXPECT_EQ(ShareClass::level, 27) << "the level list left the newest level chosen";
}

}  // namespace
