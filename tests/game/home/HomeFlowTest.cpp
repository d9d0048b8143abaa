// The whole program from its start-up scene: a later run opens on the home screen, goes through the
// board's pause into the level list and up to the chapter list, replays an older level of the
// first pack and comes home again with its progress as it was.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/state/ShareClass.h"
#include "game/home/ChapterList.h"
#include "game/home/LevelList.h"
#include "game/home/Theme_start.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::ShareClass;

class HomeFlowTest : public level_testing::FlowTest {
  protected:
    // Searches only the scene active at the time of the call, so a node has to be looked up again
    // after each scene change. The lookup throws after the EXPECT because a gtest ASSERT cannot be
    // used in a function that returns a value.
    engine::Node& find(std::string_view path) {
        engine::Node* n = app.scenes().activeScene()->find(path);
        EXPECT_NE(n, nullptr) << path;
        if (n == nullptr) throw std::runtime_error(std::string(path));
        return *n;
    }
    std::string front() {
        game::Dialog* d = game::Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
    // Taps a control of the front panel.
    void press(const char* name) {
        // The ASSERT leaves only this helper when no panel is open; the test body goes on after
        // the call.
        game::Dialog* d = game::Dialog::currentDialog();
        ASSERT_NE(d, nullptr) << name;
        app.tap(*d->node().find(name));
    }
    bool reach(const char* scene) {
        return app.stepUntil([this, scene] { return activeScene() == scene; }, 3);
    }
    // Works for a row type with a `guannum` field, the number compared with `level`. It throws
    // when no row matches, as there is nothing a reference could be bound to.
    template <class Row>
    Row& rowOf(int level) {
        std::vector<Row*> rows;
        find("Canvas").componentsInChildren(rows);
        for (Row* r : rows)
            if (r->guannum == level) return *r;
        throw std::runtime_error("no row " + std::to_string(level));
    }
};

TEST_F(HomeFlowTest, ALaterRunReplaysAnOlderLevelFromTheChapterListAndComesHomeWithItsProgress) {
    device->language = "English";
    laterRun();
    // All three counters start at 7, so the replay of level 2 can show which of them move: only
    // the current level may change, to 3.
    for (const std::string& key :
         {ShareClass::FINISHNUM(), ShareClass::NOWL(), std::string("MaxLevelFinish")})
        prefs().setInt(key, 7);
    prefs().setInt("huaciyd", 1);
    ASSERT_EQ(startApp(), "Start2");
    app.step(1.5);  // the first entry's buttons grow in

    app.tap(find("Canvas/panel/playbtn"));
    ASSERT_TRUE(reach("Game2"));
    waitForKeys();
    EXPECT_EQ(ShareClass::level, 7);

    app.back();
    app.step(0.8);
    ASSERT_EQ(front(), "Theme_Pause");
    press("quit");
    ASSERT_TRUE(reach("Guan2"));
    app.step(0.6);
    EXPECT_EQ(ShareClass::Pack, 1) << "the list of the pack being played";
    app.tap(find("Canvas/TopBar/back"));
    ASSERT_TRUE(reach("Page2"));
    app.step(0.6);

    std::vector<game::home::theme_pL*> tiles;
    find("Canvas").componentsInChildren(tiles);
    // Pages count from 0, so this tile is the first chapter whatever order the components were
    // gathered in.
    auto first = std::find_if(tiles.begin(), tiles.end(), [](auto* t) { return t->_page == 0; });
    ASSERT_NE(first, tiles.end());
    app.tap((*first)->node());
    ASSERT_TRUE(reach("Guan2"));
    app.step(0.6);
    // The row's number is the level number itself: row 2 must put 2 into ShareClass::level.
    app.tap(rowOf<game::home::theme_gL>(2).node());
    ASSERT_TRUE(reach("Game2"));
    waitForKeys();
    ASSERT_EQ(ShareClass::level, 2) << "the older level is on the board";
    EXPECT_EQ(playLevel(), 2);
    EXPECT_EQ(ShareClass::level, 3) << "Next goes on to the level after the replayed one";

    app.back();
    app.step(0.8);
    ASSERT_EQ(front(), "Theme_Pause");
    press("Home");
    ASSERT_TRUE(reach("Start2"));
    app.step(0.6);
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 7) << "a replay finishes nothing new";
    EXPECT_EQ(prefs().getInt("MaxLevelFinish"), 7);
    EXPECT_EQ(prefs().getInt(ShareClass::NOWL()), 3) << "the player goes on from where the replay stopped";
    auto* home = find("Canvas").component<game::home::Theme_start>();
    ASSERT_NE(home, nullptr);
    // Stored levels count from 0 and the label from 1, so a current level of 3 reads "Level 4".
    EXPECT_EQ(home->levelText->text(), "Level 4");
    // The home screen leaves no level chosen, although the board had just set one.
    EXPECT_EQ(ShareClass::level, -1);
}

}  // namespace
