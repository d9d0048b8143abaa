// The language picker: rows by progress, the rows that pop in and the scroll, moving the frame, and
// what confirming, the back key and the close button do.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/language/Changelange.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/media/PlaySound.h"
#include "game/core/startup/PreLoading.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

using game::Changelange;
using game::ShareClass;

// Languages 3 and 7 tie at 50 and must stay in index order, followed by 1 with 10 and 14 with 3.
// The thirteen rows at zero come last, also by index, so the sort has to be stable or break ties
// by index. The second list, all zeros, checks that a player without progress sees the plain index
// order.
TEST(ChangelangeOrder, MostProgressFirstAndEqualCountsKeepIndexOrder) {
    std::vector<Changelange::TransIndex> rows;
    const int counts[] = {0, 10, 0, 50, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 3, 0, 0};
    for (int i = 0; i < game::lang::kCount; ++i) rows.push_back({i, counts[i], {}});
    Changelange::sortByProgress(rows);
    std::vector<int> order;
    for (const auto& r : rows) order.push_back(r.languageIndex);
    EXPECT_EQ(order, (std::vector<int>{3, 7, 1, 14, 0, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 15, 16}));
    std::vector<Changelange::TransIndex> none;
    for (int i = 0; i < game::lang::kCount; ++i) none.push_back({i, 0, {}});
    Changelange::sortByProgress(none);
    for (int i = 0; i < game::lang::kCount; ++i)
        EXPECT_EQ(none[static_cast<std::size_t>(i)].languageIndex, i);
}

// The first row to pop is the position less 2, held to 0..12: position 3 gives 1, 13 gives 11 and
// 16 gives 12. The scroll is 180 units for each position past 2, held to 0..2200: position 10
// gives 8 * 180 = 1440, while 15 would give 2340 and stops at 2200.
TEST(ChangelangeOrder, FourRowsPopAroundTheCurrentOneAndTheListScrollsToIt) {
    const std::pair<int, int> pop[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {13, 11}, {14, 12}, {16, 12}};
    for (const auto& [p, first] : pop) EXPECT_EQ(Changelange::firstPopRow(p), first) << p;
    const std::pair<int, float> scroll[] = {{0, 0},     {2, 0},     {3, 180},  {10, 1440},
                                            {14, 2160}, {15, 2200}, {16, 2200}};
    for (const auto& [p, y] : scroll) EXPECT_FLOAT_EQ(Changelange::scrollFor(p), y) << p;
}

// Opens the picker with known progress, recorded sounds and counters in place of the level timer
// and vocabulary hooks. No language is stored, so the tests start from language 0.
class ChangelangeTest : public game_testing::WidgetTest {
  protected:
    ChangelangeTest() {
        engine::Audio::setCurrent(audio.get());
        prefs().setInt("Sound", 1);
        canvas->addChild("PlaySound").addBehaviour<game::PlaySound>();
        Changelange::registerTemplate(app.engine().templates());
        game::ShareClass::setZhepanl(mask);
        game::CoreLinks::get().resetLevelTimers = [this] { ++timersReset; };
        game::CoreLinks::get().clearVocabulary = [this] { ++vocabularyCleared; };
        // Progress for languages 3, 7 and 1 puts those rows on top and leaves the current language
        // 0 at position 3, which the scroll and pop-in checks rely on.
        prefs().setInt(ShareClass::FinishnumArr[3], 50);
        prefs().setInt(ShareClass::FinishnumArr[7], 50);
        prefs().setInt(ShareClass::FinishnumArr[1], 10);
        // These two records exist only so that a test can tell whether confirming deleted them or
        // left them alone.
        prefs().setInt("NewSkipTimeLevelRecordConnect", 5);
        prefs().setInt("NewSkipTimeLevelRecordCross", 5);
        app.frame();
    }
    // The service goes before the app, whose shutdown still plays through the live one.
    ~ChangelangeTest() override { engine::Audio::setCurrent(nullptr); }
    Changelange& open() {
        // The picker is fetched from the dialog stack, as openbtn hands nothing back here. One
        // frame then passes before a test looks at it.
        Changelange::openbtn();
        auto* picker = game::Dialog::currentDialog();
        EXPECT_NE(picker, nullptr);
        app.frame();
        return static_cast<Changelange&>(*picker);
    }
    std::string spriteOf(Changelange& c, int language) {
        // Rows are looked up by language index because the list is sorted by progress, so a row's
        // position says nothing about its language. An unknown index gives an empty name.
        for (const auto& r : c.order())
            if (r.languageIndex == language) return r.t->component<engine::Image>()->spriteName();
        return {};
    }
    std::size_t clicks() const { return audio->recorder()->played().size(); }

    std::unique_ptr<engine::Audio> audio =
        engine::Audio::create((engine::io::Resources::root() / "Sound").string(), true);
    int timersReset = 0, vocabularyCleared = 0;
};

TEST_F(ChangelangeTest, OpeningSortsTheRowsFramesTheCurrentOneAndScrollsToIt) {
    Changelange& picker = open();
    ASSERT_TRUE(picker.Grid);
    ASSERT_EQ(picker.order().size(), 17u);
    std::vector<int> order;
    for (const auto& r : picker.order()) order.push_back(r.languageIndex);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{3, 7, 1, 0, 2}));
    EXPECT_EQ(picker.Grid->child(0).name(), "row3");                 // the list itself is reordered
    EXPECT_FLOAT_EQ(picker.Grid->rect().anchoredPosition().y, 180);  // current language at position 3
    // The frames in kuang are indexed by language and not by position: language 0 stands at
    // position 3, yet its frame is kuang[0].
    EXPECT_TRUE(picker.kuang[0]->activeSelf());
    EXPECT_FALSE(picker.kuang[3]->activeSelf());
    EXPECT_EQ(spriteOf(picker, 0), "lang/rowOn");
    EXPECT_EQ(spriteOf(picker, 3), "lang/row");
    // Rows at positions 1 to 4 pop in; the others stand.
    EXPECT_FLOAT_EQ(picker.order()[1].t->rect().localScale().x, 0);
    EXPECT_FLOAT_EQ(picker.order()[4].t->rect().localScale().x, 0);
    EXPECT_FLOAT_EQ(picker.order()[0].t->rect().localScale().x, 1);
    EXPECT_FLOAT_EQ(picker.order()[5].t->rect().localScale().x, 1);
    // Scrolling is off while the rows start to pop in, and it is back on by 0.35 seconds, before
    // the last row has to be at full size.
    EXPECT_FALSE(picker.scrRect->enabled());
    app.step(0.35);
    EXPECT_TRUE(picker.scrRect->enabled());
    app.step(0.4);
    for (int pos = 1; pos <= 4; ++pos) EXPECT_FLOAT_EQ(picker.order()[pos].t->rect().localScale().x, 1);
    EXPECT_TRUE(picker.yinying->activeSelf());
    EXPECT_TRUE(picker.yinyingTop->activeSelf());
}

TEST_F(ChangelangeTest, PickingARowMovesTheFrameThereAndFillsTheCheckMark) {
    Changelange& picker = open();
    app.step(0.8);
    const std::size_t before = clicks();
    // The click, the chosen type and the row sprites change within this call. Only the moving
    // frame and the check mark need time.
    picker.slect(5);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(picker.type, 5);
    EXPECT_FALSE(picker.kuang[0]->activeSelf());
    EXPECT_EQ(spriteOf(picker, 5), "lang/rowOn");
    EXPECT_EQ(spriteOf(picker, 0), "lang/row");
    EXPECT_TRUE(picker.MoveKuang->activeSelf());
    EXPECT_FLOAT_EQ(picker.newGou->fillAmount(), 0);
    // The two animations run one after the other: the frame first travels and ends as a child of
    // the new row at offset zero, then the check mark fills from 0 to 1.
    app.step(0.55);
    engine::Node* row5 = picker.Grid->find("row5");
    EXPECT_EQ(picker.MoveKuang->parent(), row5);
    EXPECT_EQ(picker.MoveKuang->rect().anchoredPosition(), (engine::Vec2{0, 0}));
    app.step(0.55);
    EXPECT_FLOAT_EQ(picker.newGou->fillAmount(), 1);

    picker.slect(5);  // already selected: only the click
    EXPECT_EQ(clicks(), before + 2);
    EXPECT_FLOAT_EQ(picker.newGou->fillAmount(), 1);
    EXPECT_EQ(ShareClass::languenow, 0);  // nothing applied yet
}

// The back key acts as a confirmation here: a changed choice is applied before the panel closes.
TEST_F(ChangelangeTest, TheBackKeyAppliesTheChoiceAndClosesWithTheMask) {
    game_testing::Recorder heard;
    game::EventManager::StartListening("LanguageChange", &heard, &game_testing::Recorder::none);
    Changelange& picker = open();
    engine::Ref<Changelange> alive(&picker);
    picker.slect(1);
    EXPECT_TRUE(game::Dialog::HandleBackKey());
    EXPECT_EQ(ShareClass::languenow, 1);
    // One change must raise one event, since every listener would otherwise refresh twice.
    EXPECT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(prefs().getInt("language"), 1);
    EXPECT_EQ(game::LanguageService::Instance().Language().Name, "German");
    // A new language drops both skip records and resets the timers and the vocabulary once each.
    EXPECT_FALSE(prefs().hasKey("NewSkipTimeLevelRecordConnect"));
    EXPECT_FALSE(prefs().hasKey("NewSkipTimeLevelRecordCross"));
    EXPECT_EQ(timersReset, 1);
    EXPECT_EQ(vocabularyCleared, 1);
    EXPECT_EQ(game::Dialog::currentDialog(), nullptr);
    // The language is applied at once, but the mask and the picker go only after the closing
    // animation.
    app.step(0.4);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_FALSE(alive);
}

TEST_F(ChangelangeTest, TheCloseButtonLeavesTheLanguageAndConfirmingTheSameOneChangesNothing) {
    Changelange& picker = open();
    picker.slect(2);
    // This way of closing skips the apply step, so the choice of language 2 is dropped and no
    // language key is written.
    picker.guanDirectly();
    app.step(0.4);
    EXPECT_EQ(ShareClass::languenow, 0);
    EXPECT_FALSE(prefs().hasKey("language"));

    Changelange& again = open();
    // The reopened picker starts from the current language 0 again, not from the dropped 2.
    // Confirming it therefore counts as no change, and the skip records and timers stay as they
    // were.
    again.guan();
    EXPECT_EQ(ShareClass::languenow, 0);
    EXPECT_TRUE(prefs().hasKey("NewSkipTimeLevelRecordConnect"));
    EXPECT_EQ(timersReset, 0);
}

}  // namespace
