// Judging a finished swipe on the board: each kind of word, its sound, counters and what the
// preview does afterwards.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/io/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/Frame.h"
#include "game/level/Game2Control.h"
#include "game/level/GameScene.h"
#include "game/level/Hints.h"
#include "game/level/KeyParent.h"
#include "game/level/ValueParent.h"
#include "game/level/tishi.h"
#include "game/level/valueKeyarry.h"
#include "game/level/xsTextP.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::GameScene;
using game::ShareClass;

// Three copies of one level, so that the newest level can be 0 or 2.
const level_testing::TestLevel kStar{U"STAR", U"ART;RAT;STAR", U"TAR;ARTS", U""};

class JudgingTest : public level_testing::LevelTest {
  protected:
    JudgingTest() {
        level_testing::useLevels({kStar, kStar, kStar});
        prefs().setInt("huaciyd", 1);  // no swipe guide
    }

    void open(int finished) {
        prefs().setInt(ShareClass::FINISHNUM(), finished);
        prefs().setInt(ShareClass::NOWL(), finished);
        openBoard();
        clearPlayed();
    }

    int misses() const { return game::HintBtn::cuowunum; }
    bool shaking() const {
        const auto& rect = board().xText->rect;
        return rect && rect->activeSelf();
    }
    int frames() const {
        int n = 0;
        engine::Node* panel = board().vkarry->valuePanl.get();
        for (const auto& child : panel->children())
            if (child->component<game::Frame>() && !child->destroyPending()) ++n;
        return n;
    }
    std::string toast() const {
        game::tishi* t = game::tishi::single.get();
        return t && t->node().activeSelf() && t->tex ? t->tex->text() : "";
    }
};

struct Case {
    const char* name;
    std::vector<std::u32string> before;  // swiped first
    std::u32string word;
    int finished;       // the newest level, played here
    const char* sound;  // the one clip of the judging, "" for none
    int missesAfter;    // from 2 misses in a row: 0 after a hit, 3 after a miss
    bool shakes;        // the preview plays its wrong animation
    const char* toast;
    bool hintGuide;
    int frames;  // wrong-length highlights
    int foundAfter;
};

TEST_F(JudgingTest, EveryKindOfSwipe) {
    const Case cases[] = {
        {"one letter", {}, U"A", 0, "", 2, false, "", false, 0, 0},
        {"wrong length", {}, U"AT", 0, "WrongWord", 3, true, "Wrong Word Length!", false, 3, 0},
        {"repeat", {U"ART"}, U"ART", 0, "Duplicate", 3, false, "", false, 0, 1},
        {"answer", {}, U"RAT", 0, "Right", 0, false, "", false, 0, 1},
        {"new bonus", {}, U"TAR", 0, "Bonus", 0, false, "", false, 0, 0},
        {"duplicate bonus", {U"TAR"}, U"TAR", 0, "Duplicate", 3, false, "Duplicate Bonus Word!", false, 0, 0},
        {"wrong word", {}, U"TSA", 0, "WrongWord", 3, true, "", false, 0, 0},
        {"wrong word, hint guide due", {}, U"TSA", 2, "", 3, false, "", true, 0, 0},
        {"wrong length, hint guide due", {}, U"AT", 2, "", 3, false, "", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& key : {std::string("hintyd"), ShareClass::FINISHWORD(), ShareClass::EWKEY()})
            prefs().deleteKey(key);
        ShareClass::level = c.finished;
        open(c.finished);
        for (const auto& w : c.before) ASSERT_TRUE(swipeWord(w));
        app.step(0.05);
        clearPlayed();
        game::HintBtn::cuowunum = 2;
        game::Game2Control::wrongTime = 2;
        ASSERT_TRUE(swipeWord(c.word));
        for (const char* clip : {"WrongWord", "Duplicate", "Right", "Bonus"})
            EXPECT_EQ(countPlayed(clip), std::string(c.sound) == clip ? 1 : 0) << clip;
        EXPECT_EQ(game::HintBtn::cuowunum, c.missesAfter);
        EXPECT_EQ(game::Game2Control::wrongTime, c.missesAfter);
        EXPECT_EQ(shaking(), c.shakes);
        EXPECT_EQ(toast(), c.toast);
        EXPECT_EQ(game::Dialog::currentDialog() != nullptr, c.hintGuide);
        EXPECT_EQ(frames(), c.frames);
        EXPECT_EQ(static_cast<int>(board().vstrF.size()), c.foundAfter);
        EXPECT_TRUE(game::KeyParent::keys.empty());
        app.step(0.5);
        EXPECT_FALSE(shaking()) << "the preview is hidden after its wrong animation";
        EXPECT_FALSE(board().xText->str.has_value());
        if (game::Dialog* d = game::Dialog::currentDialog()) d->OnESCClick();
        app.step(0.1);
    }
}

// The looks of a miss: the preview's row turns red while it shakes and is itself again at the next
// swipe; a wrong length lights a halo past every unfound row, which fades in from nothing.
TEST_F(JudgingTest, AMissIsShownInRedAndAWrongLengthInAHaloPastTheRows) {
    open(0);
    game::xsTextP& preview = *board().xText;
    const engine::Image& box = *preview.rect->component<engine::Image>();
    const engine::Color calm = box.color();
    ASSERT_TRUE(swipeWord(U"TSA"));
    EXPECT_GT(box.color().r, 0.8f);
    EXPECT_LT(box.color().b, 0.5f);
    ASSERT_EQ(preview.now.size(), 3u);
    for (const auto& tile : preview.now) EXPECT_LT(tile->component<engine::Image>()->color().b, 0.8f);
    app.step(0.5);
    const std::optional<std::vector<engine::Vec2>> path = keyPath(U"RA");
    ASSERT_TRUE(path);
    app.pointerDown((*path)[0]);
    app.pointerMove((*path)[1]);
    EXPECT_EQ(box.color(), calm);
    for (const auto& tile : preview.now)
        EXPECT_EQ(tile->component<engine::Image>()->color(), (engine::Color{1, 1, 1, 1}));
    app.pointerUp((*path)[1]);
    app.step(2);  // "RA" is of no answer's length: its own halos come and go

    ASSERT_TRUE(swipeWord(U"AT"));
    engine::Node* panel = board().vkarry->valuePanl.get();
    std::vector<game::Frame*> halos;
    for (const auto& child : panel->children())
        if (auto* f = child->component<game::Frame>(); f && !child->destroyPending()) halos.push_back(f);
    ASSERT_EQ(halos.size(), 3u);
    for (game::Frame* f : halos) {
        ASSERT_TRUE(f->img);
        EXPECT_EQ(f->img->spriteName(), "ui/halo");
        EXPECT_LT(f->img->color().a, 0.5f);  // fading in
        const engine::Rect row = f->node().rect().worldRect(), glow = f->img->node().rect().worldRect();
        EXPECT_LT(glow.x, row.x);
        EXPECT_GT(glow.max().x, row.max().x);
    }
    app.step(0.35);
    for (game::Frame* f : halos) EXPECT_FLOAT_EQ(f->img->color().a, 1);
}

}  // namespace
