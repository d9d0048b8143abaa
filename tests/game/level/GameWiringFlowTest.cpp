// What a player meets through the game's own wiring: the end of level 10 in every paid-forecast
// group, the skip offer without enough coins, the music, and the language picker from the home
// screen's settings.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/language/Changelange.h"
#include "game/core/language/LanguageService.h"
#include "game/core/words/ReadChapter.h"
#include "game/level/Game2Control.h"
#include "game/modes/VocabularyCtrl.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::ShareClass;

// Starts the whole app in the constructor, so each test begins on the board scene with the game's
// own links between its parts in place.
class GameWiringFlowTest : public level_testing::FlowTest {
  protected:
    GameWiringFlowTest() {
        device->language = "English";
        // EXPECT is used because GoogleTest's ASSERT macros return from the function and cannot
        // stand in a constructor.
        EXPECT_EQ(startApp(), "Game2");
    }
    // A layer that does not exist counts as no mask, so the check also works in scenes without
    // one.
    bool maskUp() const { return ShareClass::zhepanl() && ShareClass::zhepanl()->activeSelf(); }
};

TEST_F(GameWiringFlowTest, TheTenthLevelEndsWithItsPanelInEveryPaidForecastGroup) {
    for (int group = 0; group <= 3; ++group) {
        SCOPED_TRACE("paid-forecast group " + std::to_string(group));
        // The group is written before the level opens, so the board and its ending both run under
        // it.
        prefs().setInt("PaidForecastUser", group);
        openLevel(9);
        ASSERT_EQ(ShareClass::level, 9);
        // playLevel gives back the index it played. Next then moves ShareClass::level from 9 to
        // 10, and the finished count becomes 10.
        EXPECT_EQ(playLevel(), 9);
        EXPECT_EQ(ShareClass::level, 10) << "Next started level 11";
        EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 10);
        EXPECT_FALSE(maskUp());
        // Goes back to the home scene, so the next group opens its board afresh and not on top of
        // this one.
        app.loadScene("Start2");
        app.frame();
    }
}

TEST_F(GameWiringFlowTest, SkippingWithTooFewCoinsLeavesTheBoardPlayable) {
    prefs().setInt("Totalcoin", 0);
    game::GameScene& board = openLevel(3);
    // openLevel returns the base type, while the skip button belongs to Game2Control; the cast
    // also proves that the scene built the right class.
    auto* control = dynamic_cast<game::Game2Control*>(&board);
    ASSERT_NE(control, nullptr);
    control->ShowSkipLevelBtn();  // as its wait ends
    app.step(0.4);
    engine::Node* skip = control->SkipLevelBtn.get();
    ASSERT_NE(skip, nullptr);
    app.tap(*skip);
    app.step(0.6);
    game::Dialog* offer = game::Dialog::currentDialog();
    ASSERT_NE(offer, nullptr) << "the skip offer opened";
    // Accepting the offer with no coins leads to the shop, which does not open; the dialog must
    // still close and take its mask with it, or the board could not be touched.
    app.tap(*offer->node().find("Skip"));
    app.step(0.6);
    EXPECT_EQ(game::Dialog::currentDialog(), nullptr) << "no shop in this build";
    EXPECT_FALSE(maskUp()) << "no mask left up for a shop that did not open";
    EXPECT_EQ(prefs().getInt("Totalcoin"), 0);
    // Copied, because the same word is needed for the swipe and again for the check after it.
    const std::u32string answer = board.vstr.front();
    ASSERT_TRUE(swipeWord(answer));
    app.step(0.1);
    EXPECT_TRUE(board.isFound(answer)) << "the board still plays";
}

TEST_F(GameWiringFlowTest, MusicPlaysOnTheBoardAndAtHomeWhileItIsOn) {
    engine::Audio& audio = engine::Audio::current();
    openLevel(0);
    app.frame();
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.music(), "Bgm");
    // Only the stored setting changes and nothing tells the audio, so the game has to read it
    // while it runs.
    prefs().setInt("Music", 0);
    app.frame();
    EXPECT_FALSE(audio.musicPlaying()) << "the setting takes effect on the next frame";

    app.loadScene("Start2");
    app.step(0.1);
    // Switching the music off must outlast the scene change; the home scene may not start it again
    // by itself.
    EXPECT_FALSE(audio.musicPlaying());
    prefs().setInt("Music", 1);
    app.frame();
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.music(), "Bgm");
}

TEST_F(GameWiringFlowTest, TheLanguagePickerFromHomeSwitchesWhatTheLanguageOwns) {
    app.loadScene("Start2");
    app.step(0.2);
    game::ReadChapter::read();
    // A copy, since packname is static and is filled anew for the next language.
    const std::vector<std::string> englishPacks = game::ReadChapter::packname;
    // These values are planted so that a reset can be seen: if they were already zero or empty,
    // the checks below would pass even when the switch cleared nothing.
    game::Game2Control::LevelTime = 40;
    game::Game2Control::wrongTime = 3;
    game::modes::VocabularyCtrl::wordList = {"CAT"};

    app.tap(*app.scenes().activeScene()->find("Canvas/panel/TopBar/setbtn"));
    app.step(0.6);
    ASSERT_NE(game::Dialog::currentDialog(), nullptr) << "the settings opened";
    app.tap(*game::Dialog::currentDialog()->node().find("Language"));
    app.step(0.6);
    auto* picker = dynamic_cast<game::Changelange*>(game::Dialog::currentDialog());
    ASSERT_NE(picker, nullptr) << "the picker opened from the game";
    // Picks entry 1, which is German; the checks come after the dialog's "guan" button has been
    // tapped and given time to close.
    picker->slect(1);
    app.tap(*picker->node().find("guan"));
    app.step(0.6);

    EXPECT_EQ(ShareClass::languenow, 1);
    EXPECT_EQ(game::LanguageService::Instance().Language().Name, "German");
    EXPECT_EQ(game::Game2Control::LevelTime, 0);
    EXPECT_EQ(game::Game2Control::wrongTime, 0);
    EXPECT_TRUE(game::modes::VocabularyCtrl::wordList.empty());
    // An empty list would also differ from the English one, so it is ruled out before the
    // comparison.
    ASSERT_FALSE(game::ReadChapter::packname.empty());
    EXPECT_NE(game::ReadChapter::packname, englishPacks) << "the chapter names are the new language's";
    EXPECT_FALSE(maskUp());
}

}  // namespace
