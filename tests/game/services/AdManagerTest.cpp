// The ad manager's rewarded videos (availability, one grant per earned reward, for the screen that
// asked), its Google fallbacks (the rewarded interstitial and the app-open ad) and its banner
// under the ad policy.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/strategy/Strategy.h"
#include "game/core/strategy/chelue.h"
#include "tests/game/services/AdFixture.h"

namespace {

using game::AD;
using game::RewardType;
using platform::FakeAdLibrary;

// Base for tests that need running ads from the start; cases that must prepare the state before
// the start derive from AdTest instead.
class AdManagerTest : public services_testing::AdTest {
  protected:
    AdManagerTest() { startAds(); }
    // The canvas size is static and the banner height test changes it, so it is put back here and
    // cannot leak into the next test.
    ~AdManagerTest() override { game::GameMatch::canvasSize = {}; }

    // The callback arrives on the library's thread, as a real one would, and pays nothing by
    // itself. The caller has to run frames afterwards: one to hand it over and one for the poll.
    void earnReward() {
        FakeAdLibrary::fromLibraryThread([this] { ads->rewardListener()->onFinishWithReward(); });
    }
    // Asks for a video for `screen`, as the offering screens do.
    void askForVideo(RewardType screen) {
        // The type is set before the show because the show is what remembers who asked; a change
        // after it does not redirect the reward.
        AD::RewardType = screen;
        AD::ShowRewardAD();
        app.frame();
    }
    int finishes() const { return raised["RewardVideoFinish"]; }
};

struct HascashCase {
    bool loaded;
    int watchedToday;
    // True lifts the daily allowance but not the need for a loaded video.
    bool span;
    bool offered;
};

class AdHascash : public AdManagerTest, public ::testing::WithParamInterface<HascashCase> {};

TEST_P(AdHascash, OffersAVideoWhenOneIsLoadedAndTheDaysAllowanceIsNotUsedUp) {
    const HascashCase& c = GetParam();
    // With an allowance of 12, a player who has watched 11 is still offered one and a player who
    // has watched 12 is not, unless span is true.
    game::chelue::freenumb = 12;
    prefs().setInt("jilibofangnum", c.watchedToday);
    if (c.loaded) videoLoads();
    EXPECT_EQ(AD::Hascash(c.span), c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdHascash,
    ::testing::Values(HascashCase{false, 0, false, false}, HascashCase{true, 0, false, true},
                      HascashCase{true, 11, false, true}, HascashCase{true, 12, false, false},
                      HascashCase{true, 12, true, true}, HascashCase{false, 0, true, false}));

TEST_F(AdManagerTest, ALoadedVideoIsAnnouncedAndShownAsAnOwnAppSwitch) {
    videoLoads();
    EXPECT_EQ(raised["RewardVideoSuccess"], 1);
    askForVideo(RewardType::Hint);
    EXPECT_EQ(raised["AdBtnClick"], 1);
    EXPECT_EQ(manager->pauseType, 1) << "the video's trip out of the app shows no cover";
    EXPECT_EQ(ads->count("showReward"), 1);
    // Asked with true so that the daily allowance cannot be the reason for the refusal; what is
    // missing is the video.
    EXPECT_FALSE(AD::Hascash(true)) << "used up until the next one loads";
    platform::FakeAdLibrary::fromLibraryThread([this] { ads->rewardListener()->onShow("max", "video-1"); });
    app.frame();
    const auto names = agentEventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "VideoAdsShow"), names.end());
}

TEST_F(AdManagerTest, OneEarnedRewardPaysOnceOnTheFrameThreadTheFrameAfterItCame) {
    videoLoads();
    askForVideo(RewardType::Hint);
    std::thread::id paidOn;
    // The listener is a plain function pointer, made by the unary plus, so it cannot capture
    // anything. A static pointer gives it the way to this test's local variable.
    static std::thread::id* where = nullptr;
    where = &paidOn;
    game::EventManager::StartListening(
        "RewardVideoFinish", +[] { *where = std::this_thread::get_id(); });
    earnReward();
    // Checked before any frame runs: paying inside the callback would already show here.
    EXPECT_EQ(finishes(), 0) << "nothing is granted on the library's thread";
    app.frame();  // the hand-over
    app.frame();  // the reward poll
    EXPECT_EQ(finishes(), 1);
    // The library called from its own thread, so equal ids prove that the payout moved over to the
    // thread that runs the frames.
    EXPECT_EQ(paidOn, std::this_thread::get_id());
    // A second callback for the same video, or a late one, pays nothing more.
    earnReward();
    app.step(1);
    EXPECT_EQ(finishes(), 1);
    EXPECT_EQ(paidFor, (std::vector<RewardType>{RewardType::Hint}));
}

TEST_F(AdManagerTest, TwoRewardsBeforeThePollPayOnce) {
    videoLoads();
    askForVideo(RewardType::Level);
    // Both callbacks come in before a frame has run, so the poll finds them together. Payment goes
    // by the video asked for, not by the number of callbacks.
    earnReward();
    earnReward();
    app.step(0.5);
    EXPECT_EQ(finishes(), 1);
}

// Each screen's video pays that screen, even when another screen set its own type meanwhile.
class AdRewardDispatch : public AdManagerTest, public ::testing::WithParamInterface<RewardType> {};

TEST_P(AdRewardDispatch, ReachesTheScreenThatAsked) {
    const RewardType asked = GetParam();
    videoLoads();
    askForVideo(asked);
    // Picks a type that is sure to differ from the one that asked: Diamond when FreeCoin asked,
    // FreeCoin for the others.
    AD::RewardType = asked == RewardType::FreeCoin ? RewardType::Diamond : RewardType::FreeCoin;
    earnReward();
    app.step(0.2);
    EXPECT_EQ(paidFor, (std::vector<RewardType>{asked}));
    // The payout also puts the asking type back, so a listener that reads AD::RewardType sees its
    // own screen.
    EXPECT_EQ(AD::RewardType, asked);
}

// The types are listed by hand, so a new one gets this check only when it is added here. Its name
// becomes part of the test name and must therefore be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllTypes, AdRewardDispatch,
                         ::testing::Values(RewardType::Normal, RewardType::Explain, RewardType::Level,
                                           RewardType::Bonus, RewardType::Hint, RewardType::DailyLevel,
                                           RewardType::DailySignIn, RewardType::MiniGame,
                                           RewardType::FreeCoin, RewardType::Diamond,
                                           RewardType::RecordAward),
                         [](const auto& info) { return std::string(game::rewardTypeName(info.param)); });

TEST_F(AdManagerTest, ARewardNoVideoWasAskedForPaysNothing) {
    videoLoads();
    // A loaded video is not enough: without a request there is no screen to pay, and the reward
    // must not be kept for a later one.
    earnReward();
    app.step(0.5);
    EXPECT_EQ(finishes(), 0);
}

TEST_F(AdManagerTest, AVideoThatDoesNotShowPaysNothingLater) {
    videoLoads();
    // The video was announced but is gone when the screen asks, and no rewarded interstitial has
    // been answered to stand in. The failed request must not stay open, or the late callback would
    // pay for it.
    ads->rewardLoaded = false;  // gone by the time it is asked for
    askForVideo(RewardType::Hint);
    earnReward();
    app.step(0.5);
    EXPECT_EQ(finishes(), 0);
}

TEST_F(AdManagerTest, ADismissedVideoIsAnnounced) {
    videoLoads();
    askForVideo(RewardType::Hint);
    // Closing the video without the reward callback raises the dismissal alone; a screen must not
    // take it for a payment.
    FakeAdLibrary::fromLibraryThread([this] { ads->rewardListener()->onDismiss(); });
    app.frame();
    EXPECT_EQ(raised["RewardVideoDismiss"], 1);
    EXPECT_EQ(finishes(), 0);
}

TEST_F(AdManagerTest, WithNoVideoTheRewardedInterstitialStandsIn) {
    ASSERT_EQ(googleAds->waitingRewardedInterstitial(), 1u) << "asked for when the client was ready";
    EXPECT_EQ(googleAds->rewardedInterstitialLoads.front(),
              game::ConfigUtility::ConfigUtilityClient::admobrewardinter());
    // The answer hands back the fake ad so the test can play its later callbacks; the frame brings
    // the loaded ad over to the manager.
    auto held = googleAds->answerRewardedInterstitial(true);
    app.frame();
    EXPECT_EQ(raised["RewardVideoSuccess"], 1);
    EXPECT_TRUE(AD::isRewardLoaded());
    // True lifts the allowance, so the refusal shows that Hascash does not count the rewarded
    // interstitial, although isRewardLoaded does.
    EXPECT_FALSE(AD::Hascash(true)) << "the plug-in video alone counts there";

    askForVideo(RewardType::FreeCoin);
    EXPECT_EQ(held->shows, 1);
    EXPECT_EQ(manager->pauseType, 1);
    EXPECT_FALSE(AD::isRewardLoaded()) << "the reference is dropped once shown";
    held->earn();
    app.step(0.2);
    EXPECT_EQ(paidFor, (std::vector<RewardType>{RewardType::FreeCoin}));
    // Only the close triggers the next request: the list of loads grows from 1 to 2 after it.
    held->close();
    app.frame();
    EXPECT_EQ(googleAds->rewardedInterstitialLoads.size(), 2u) << "the next one is asked for after the close";
}

TEST_F(AdManagerTest, ARewardedInterstitialThatFailsToShowLeavesNoOwnSwitchBehind) {
    auto held = googleAds->answerRewardedInterstitial(true);
    app.frame();
    askForVideo(RewardType::FreeCoin);
    // Showing had marked an own switch with 1. If the failure did not take that back, the player's
    // next real trip out would be mistaken for it and get no cover.
    held->failToShow("The ad has already been shown.");
    app.frame();
    EXPECT_EQ(manager->pauseType, 0);
    held->earn();
    app.step(0.2);
    EXPECT_EQ(finishes(), 0);
}

TEST_F(AdManagerTest, WithNeitherVideoNothingShowsAndNothingIsPaid) {
    // The load fails, so neither kind of video is there when the screen asks.
    googleAds->answerRewardedInterstitial(false);
    app.frame();
    testing_support::LogCapture log;
    askForVideo(RewardType::FreeCoin);
    EXPECT_TRUE(log.contains("No reward interstitial ad cached"));
    EXPECT_EQ(ads->count("showReward"), 0);
    EXPECT_EQ(finishes(), 0);
}

TEST_F(AdManagerTest, TheAppOpenAdShowsOnceItLoadedAndGoesWhenClosed) {
    // Asking to show before anything is loaded, followed by the load, must leave one request
    // waiting and not two.
    manager->ShowOpenAd();
    manager->LoadOpenAd();
    ASSERT_EQ(googleAds->waitingAppOpen(), 1u);
    EXPECT_EQ(googleAds->appOpenLoads.front(), game::ConfigUtility::ConfigUtilityClient::admobopenad());
    auto ad = googleAds->answerAppOpen(true);
    app.frame();
    EXPECT_EQ(raised["OpenAdLoaded"], 1);
    manager->ShowOpenAd();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(manager->pauseType, 1);
    ad->displayed();
    // The displayed callback is handed over on a frame too, so isShowingAd is read after it.
    app.frame();
    EXPECT_TRUE(manager->isShowingAd);
    ad->close();
    app.frame();
    EXPECT_FALSE(manager->isShowingAd);
    testing_support::LogCapture log;
    // A closed ad is dropped and not shown twice, so its show count stays at 1.
    manager->ShowOpenAd();
    EXPECT_TRUE(log.contains("No splash ad cached"));
    EXPECT_EQ(ad->shows, 1);
}

TEST_F(AdManagerTest, PaidForecastGroupsOneAndThreeAreMarkedByHowTheyWatch) {
    game::Strategy::PaidForecast = 1;
    // Starts two short of the mark: the first watch makes 79 and marks nothing, the second makes
    // 80 and does.
    prefs().setInt("RewardAdTotal", 78);
    // Goes through the whole cycle each time, because a video is used up once shown and each
    // reward needs a request of its own.
    auto watch = [this] {
        videoLoads();
        askForVideo(RewardType::Hint);
        earnReward();
        app.step(0.1);
        engine::Clock::advance(std::chrono::seconds(30));
    };
    watch();
    EXPECT_FALSE(prefs().hasKey("PaidForecastType"));
    watch();
    EXPECT_EQ(prefs().getInt("PaidForecastType"), 1);
    EXPECT_EQ(prefs().getString("PaidForecast1Res"), "TotalVideo");
    // With 30 s after each watch, the tenth comes about 9 × 30 = 270 s after the first, inside the
    // five minutes. The newer reason replaces TotalVideo, and the total ends at 78 + 10 = 88.
    for (int i = 0; i < 8; ++i) watch();  // ten within five minutes
    EXPECT_EQ(prefs().getString("PaidForecast1Res"), "10minVideo");
    EXPECT_EQ(prefs().getInt("RewardAdTotal"), 88);
}

// The banner: shown when the client is ready unless ads are removed, hidden at first for paid-forecast
// groups 2 and 3 up to level index 8.
struct BannerCase {
    int hsales;
    int paidForecast;
    int level;
    const char* visibility;  // the first visibility call, or none
};

// Derives from AdTest directly: AdManagerTest starts the ads in its constructor, before a case
// could set its purchases, group and level.
class AdBannerStart : public services_testing::AdTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(AdBannerStart, FollowsTheTestGroupsAndThePurchases) {
    const BannerCase& c = GetParam();
    prefs().setInt("hsales", c.hsales);
    game::Strategy::PaidForecast = c.paidForecast;
    game::ShareClass::level = c.level;
    // Has to come last, since the first visibility is decided from the values above while the ads
    // start.
    startAds();
    const bool banner = c.visibility[0] != '\0';
    EXPECT_EQ(ads->count("banner.load"), banner ? 1 : 0);
    EXPECT_EQ(ads->count("InterstitialAd.load"), banner ? 1 : 0) << "interstitials go with the banner";
    if (banner) {
        EXPECT_EQ(ads->count(c.visibility), 1);
    }
    EXPECT_EQ(ads->count("loadRewardAd"), 1) << "videos are offered whatever was bought";
}

// For groups 2 and 3 the limit lies between 8 and 9. They still load their banner below it and
// merely start hidden, whereas a purchase means that none is loaded.
INSTANTIATE_TEST_SUITE_P(Cases, AdBannerStart,
                         ::testing::Values(BannerCase{0, 0, 3, "banner.setVisibility:1"},
                                           BannerCase{0, 2, 8, "banner.setVisibility:0"},
                                           BannerCase{0, 3, 9, "banner.setVisibility:1"},
                                           BannerCase{0, 1, 2, "banner.setVisibility:1"},
                                           BannerCase{7, 0, 3, ""}));

struct BannerPolicyCase {
    int hsales;
    int paidForecast;
    // This gate goes by the highest finished level kept in the preferences, while the start of the
    // banner goes by the current level.
    int maxLevelFinish;
    bool reaches;
};

class AdBannerPolicy : public AdManagerTest, public ::testing::WithParamInterface<BannerPolicyCase> {};

TEST_P(AdBannerPolicy, GatesTheBannerButTheUnconditionalCallPassesAlways) {
    const BannerPolicyCase& c = GetParam();
    prefs().setInt("hsales", c.hsales);
    prefs().setInt("MaxLevelFinish", c.maxLevelFinish);
    game::Strategy::PaidForecast = c.paidForecast;
    // Starting the ads has already made a visibility call, so the checks count from here.
    const int before = ads->count("banner.setVisibility:1");
    AD::SetBannerPM(true);
    EXPECT_EQ(ads->count("banner.setVisibility:1") - before, c.reaches ? 1 : 0);
    AD::SetBannerViewState(true);
    // The unconditional call adds one in each case: 1 + 1 = 2 where the policy let the first
    // through, 0 + 1 = 1 where it did not.
    EXPECT_EQ(ads->count("banner.setVisibility:1") - before, c.reaches ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdBannerPolicy,
                         ::testing::Values(BannerPolicyCase{0, 0, 0, true}, BannerPolicyCase{2, 0, 50, false},
                                           BannerPolicyCase{0, 2, 8, false}, BannerPolicyCase{0, 3, 9, true},
                                           BannerPolicyCase{0, 1, 0, true}));

TEST_F(AdManagerTest, TheBannerHeightIsInCanvasUnitsAndKeptAtTheBottom) {
    ads->bannerHeight = 150;
    EXPECT_FLOAT_EQ(AD::GetSuggestBannerAdHeight(), 150.f) << "a 1920-unit canvas on a 1920-pixel screen";
    game::GameMatch::canvasSize = {1080, 2400};
    // The pixel height is scaled by canvas height over screen height: 150 × 2400 / 1920 = 187.5.
    EXPECT_FLOAT_EQ(AD::GetSuggestBannerAdHeight(), 187.5f);
    const int placed = ads->count("banner.setPosition:2");
    // Covers the rounds at 10 s and 20 s; the extra 0.1 s keeps the second from falling just
    // outside the step.
    app.step(20.1);
    EXPECT_EQ(ads->count("banner.setPosition:2") - placed, 2) << "every ten seconds";
}

}  // namespace
