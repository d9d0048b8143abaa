// Ads as a player meets them through the game's own wiring: a level end with an interstitial due
// reaches the level-complete panel however the interstitial ends (a purchase landing during it
// too); the free-coin button and the video offer show the desktop's stand-in video and pay through
// the free-coin panel on its reward; callbacks from the library's threads during scene changes.
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/strategy/chelue.h"
#include "game/services/AD.h"
#include "game/services/VideoWatch.h"
#include "platform/DesktopAdLibrary.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::AD;
using game::ShareClass;
using platform::FakeAdLibrary;

// Drives the game through the fake ad library `ads`: a test sets what is loaded, fires the
// listener's callbacks and then steps the app to see the result. Nothing loads or pays by itself,
// so each test decides when a video is ready and when it is rewarded.
class AdsFlowTest : public level_testing::FlowTest {
  protected:
    // The device language is set before any test calls startApp, so the game already finds it when
    // it starts.
    AdsFlowTest() { device->language = "English"; }

    // A panel that exists but is hidden counts as absent, so a null result covers both a closed
    // dialog and one that was never opened.
    engine::Node* panel(const std::string& name) const {
        engine::Node* layer = ShareClass::zhepanl();
        engine::Node* found = layer ? layer->find("Theme_" + name) : nullptr;
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    // Null also when a parent of the button is inactive, so the result tells whether the player
    // could see it.
    engine::Node* adButton() {
        engine::Node* b = app.scenes().find("Canvas/KeyParent/WheelArea/adbtn/Button");
        return b && b->activeInHierarchy() ? b : nullptr;
    }
    void videoLoads() {
        // The flag is set before the callback, so code that reacts to onSuccess by asking whether
        // a video is loaded gets yes. The frame afterwards lets the game act on it.
        ads->rewardLoaded = true;
        FakeAdLibrary::fromLibraryThread([this] { ads->rewardListener()->onSuccess(); });
        app.frame();
    }
    // Fires only the reward callback, without a dismiss; the short step gives the game time to
    // handle it.
    void earnReward() {
        FakeAdLibrary::fromLibraryThread([this] { ads->rewardListener()->onFinishWithReward(); });
        app.step(0.1);
    }
};

// How the end-of-level interstitial goes, and what the test does meanwhile as the phone would.
struct LevelEndCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    bool leavesTheApp;
    // Is looked at only when leavesTheApp is true, as the purchase is made while the app is
    // paused.
    bool purchaseMeanwhile;
};
inline std::ostream& operator<<(std::ostream& out, const LevelEndCase& c) {
    return out << c.name;
}

class AdsLevelEnd : public AdsFlowTest, public ::testing::WithParamInterface<LevelEndCase> {};

TEST_P(AdsLevelEnd, ReachesTheLevelCompletePanel) {
    const LevelEndCase& c = GetParam();
    ASSERT_EQ(startApp(), "Game2");
    // Levels count from zero, so 10 is the eleventh level.
    openLevel(10);
    ads->interstitialLoaded = true;
    playAnswers();
    // The fake keeps a record of the calls made to it; exactly one matching entry means that the
    // interstitial was shown once and not asked for again.
    ASSERT_TRUE(app.stepUntil([this] { return ads->count("showInterAd:inter:0") == 1; }, 5))
        << "due and shown";
    EXPECT_EQ(AD::ad->pauseType, 2);
    if (c.leavesTheApp) {
        // Focus goes before the pause and comes back after the resume, so the game sees the two
        // pairs of events nested as on a phone.
        app.focus(false);
        app.pause(true);
        if (c.purchaseMeanwhile) prefs().setInt("hsales", 3);  // as the store grants a coin pack
        // Three seconds pass while the app is paused, and they must not bring up the panel behind
        // the ad.
        app.step(3);
        EXPECT_EQ(finishPanel(), nullptr) << "the panel waits for the interstitial";
        app.pause(false);
        app.focus(true);
    }
    // The test sends no callback for the ad's end. When the app was never left, only the game's
    // own limit can bring the panel, so the wait lasts that limit plus 2 seconds.
    ASSERT_TRUE(app.stepUntil([this] { return finishPanel() != nullptr; }, AD::kLevelEndWaitSeconds + 2));
    app.step(0.1);
    EXPECT_EQ(AD::ad->pauseType, 0) << "the panel starts the next trip out of the app afresh";
    // The index is kept before Next is pressed, because ShareClass::level moves on and the check
    // needs the old one to compare with.
    const int level = ShareClass::level;
    ASSERT_TRUE(pressNext());
    EXPECT_TRUE(app.stepUntil([level] { return playingAnotherLevel(level); }, 5));
}

INSTANTIATE_TEST_SUITE_P(Cases, AdsLevelEnd,
                         ::testing::Values(LevelEndCase{"TheAdTakesTheAppAwayAndBack", true, false},
                                           LevelEndCase{"APurchaseLandsDuringTheAd", true, true},
                                           LevelEndCase{"TheAdNeverTakesTheAppAway", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFlowTest, TheFreeCoinButtonShowsTheStandInVideoAndItsRewardPaysThroughTheFreeCoinPanel) {
    // Works on a copy of the current settings with very short load times, so the waits below stay
    // brief. The library is installed before startApp, so the game starts with this one and not
    // with the fixture's fake.
    engine::io::AdSettings quick = engine::io::Settings::current().ads;
    quick.loadSeconds = 0.02;
    quick.configCenter = "current";
    quick.mediationSeconds = 0.01;
    platform::AdLibrary::install(std::make_shared<platform::DesktopAdLibrary>(quick));
    ASSERT_EQ(startApp(), "Game2");
    openLevel(6);  // past the frog's level, whose guide would take the tap
    ASSERT_TRUE(app.waitFor([this] { return adButton() != nullptr; })) << "shown once a video loaded";

    app.tap(*adButton());
    EXPECT_EQ(adButton(), nullptr) << "hidden while its video plays";
    // Filled in by the lambda below, which captures by reference; the tap on Close further down
    // uses it.
    engine::Node* card = nullptr;
    ASSERT_TRUE(app.waitFor([&] {
        engine::Node* host = app.scenes().keptScene().find("DesktopAds");
        card = host ? host->find("AdCard") : nullptr;
        return card != nullptr;
    }));
    // The card takes the focus from the app as a real full-screen ad would, which is what makes
    // the check for the cover below meaningful.
    EXPECT_TRUE(app.waitFor([this] { return !app.engine().applicationFocused(); }));
    // Waits just past the full length, so that Close is pressed on a video whose reward is earned.
    app.step(platform::AdScreen::kRewardSeconds + 0.1);
    app.tap(*card->find("Close"));
    ASSERT_TRUE(app.waitFor([this] { return panel("jianglipanl") != nullptr; }))
        << "the reward opens the free-coin panel";
    // Counts the rewarded videos; once it reaches chelue::freenumb the button and the offer are
    // withheld, as a later test shows.
    EXPECT_EQ(prefs().getInt("jilibofangnum"), 1);
    EXPECT_FALSE(AD::isADcovering) << "back from its own video: no cover";

    app.step(0.5);
    // Read before the tap, so the check measures what the claim adds, whatever the balance was.
    const int coins = prefs().getInt("Totalcoin");
    app.tap(*panel("jianglipanl")->find("btn"));
    app.step(3);
    EXPECT_EQ(prefs().getInt("Totalcoin"), coins + game::chelue::freecoin);
    EXPECT_EQ(panel("jianglipanl"), nullptr) << "it closes after the claim";
    EXPECT_TRUE(app.waitFor([this] { return adButton() != nullptr; })) << "back once the next video loaded";
}

// Uses the fake library, so the moment of each reward is fixed and the state before and after it
// can be checked.
TEST_F(AdsFlowTest, TheVideoOfferPaysThroughTheFreeCoinPanelWhichCanAskForAnotherVideo) {
    ASSERT_EQ(startApp(), "Game2");
    EXPECT_FALSE(game::VideoWatch::Open()) << "no video, no offer";
    videoLoads();
    ASSERT_TRUE(game::VideoWatch::Open());
    app.step(0.5);
    ASSERT_NE(panel("VideoWatch"), nullptr);
    app.tap(*panel("VideoWatch")->find("watch"));
    EXPECT_EQ(ads->count("showReward"), 1);
    earnReward();
    app.step(0.5);
    EXPECT_EQ(panel("VideoWatch"), nullptr);
    ASSERT_NE(panel("jianglipanl"), nullptr);
    EXPECT_EQ(prefs().getInt("jilibofangnum"), 1);

    // Claim and watch: the gift at once, then another video that brings the panel back.
    const int coins = prefs().getInt("Totalcoin");
    // The same button is watched through the load: it must turn usable on the open panel without
    // the panel being opened again.
    auto* watch = panel("jianglipanl")->find("claimAndWatch")->component<engine::Button>();
    EXPECT_FALSE(watch->interactable()) << "no video loaded yet";
    videoLoads();
    EXPECT_TRUE(watch->interactable());
    app.tap(watch->node());
    // The coins are already there before earnReward, so the gift does not depend on the second
    // video being watched to its end.
    EXPECT_EQ(prefs().getInt("Totalcoin"), coins + game::chelue::freecoin);
    EXPECT_EQ(ads->count("showReward"), 2);
    earnReward();
    app.step(0.5);
    ASSERT_NE(panel("jianglipanl"), nullptr) << "a new panel";
    EXPECT_EQ(prefs().getInt("jilibofangnum"), 2);
    app.tap(*panel("jianglipanl")->find("close"));
    app.step(0.6);
    EXPECT_EQ(panel("jianglipanl"), nullptr);
    EXPECT_EQ(game::Dialog::currentDialog(), nullptr);
}

TEST_F(AdsFlowTest, TheFreeCoinButtonHidesOnceTheDaysVideosAreUsedUp) {
    ASSERT_EQ(startApp(), "Game2");
    videoLoads();
    ASSERT_NE(adButton(), nullptr);
    // The count is set straight to the limit. The second load then makes the button look again,
    // and it must hide although a video is ready.
    prefs().setInt("jilibofangnum", game::chelue::freenumb);
    videoLoads();
    EXPECT_EQ(adButton(), nullptr);
    EXPECT_FALSE(game::VideoWatch::Open());
}

TEST_F(AdsFlowTest, CallbacksFromOtherThreadsWhileScenesChangeReachOnlyWhatLives) {
    ASSERT_EQ(startApp(), "Game2");
    openLevel(5);
    videoLoads();
    // A fixed number of callbacks, spread over the scene changes below whatever the frame rate.
    std::thread library([&] {
        for (int i = 0; i < 400; ++i) {
            ads->rewardListener()->onSuccess();
            ads->rewardListener()->onShow("max", "video");
            ads->rewardListener()->onDismiss();
            // The listener is taken once into a local, so the pointer that was tested is the one
            // that is called.
            if (auto inter = ads->interstitialListener()) inter->onClick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // A video asked for on the board that goes: its late reward reaches no dead button.
    AD::RewardType = game::RewardType::Diamond;
    AD::ShowRewardAD();
    game::PreLoading::loadScene("Start2");
    // The reward comes right after the scene change was asked for, with no step in between, which
    // is the tightest moment for the board that wanted it.
    ads->rewardListener()->onFinishWithReward();
    app.step(0.5);
    game::PreLoading::loadScene("Game2");
    app.step(0.5);
    waitForKeys();
    // Whether the late reward still counted depends on timing, so 0 and 1 are both accepted and
    // the value serves as the base for the last check.
    const int paid = prefs().getInt("jilibofangnum");
    EXPECT_LE(paid, 1) << "paid at most once, and only while the board that asked lived";

    // The new board's button, while the callbacks keep coming, pays its own video once.
    ads->rewardLoaded = true;
    ASSERT_TRUE(app.stepUntil([this] { return adButton() != nullptr; }, 1));
    app.tap(*adButton());
    // Two rewards in a row for one video must raise the count by one only, hence paid + 1 at the
    // end.
    ads->rewardListener()->onFinishWithReward();
    ads->rewardListener()->onFinishWithReward();
    app.step(0.5);
    // After the join no more callbacks can arrive, and the step that follows lets the last ones
    // take effect before the counts are read.
    library.join();
    app.step(0.2);
    EXPECT_EQ(prefs().getInt("jilibofangnum"), paid + 1);
    EXPECT_NE(panel("jianglipanl"), nullptr);
}

}  // namespace
