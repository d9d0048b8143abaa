// The coin wallet: immediate changes and their side effects, the burst and arc gains with the values
// their coins show, the refresh, AddFast, the "+" button and the store-only path.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/state/scjinbi.h"
#include "game/core/state/scjinbiLinks.h"
#include "game/core/widgets/ArcMove.h"
#include "tests/game/core/SoundRecorder.h"
#include "tests/game/core/StrategyFixture.h"

namespace {

using namespace game;
using testing_support::TestApp;

class WalletTest : public game_testing::StrategyFixture {
  protected:
    // The wallet reaches the cloud, the offer, the quest and the shop through these links.
    // Replacing them with counters lets a test see how often each side effect ran, and `swiping`
    // lets it pretend that a swipe is held.
    WalletTest() {
        auto& links = scjinbiLinks::get();
        links.syncCloud = [this] { ++uploads; };
        links.refreshSpecialOffer = [this] { ++offerRefreshes; };
        links.addCoinsSpent = [this](int n) { spent += n; };
        links.openShop = [this] {
            ++shopOpenings;
            return false;
        };
        links.swipeInProgress = [this] { return swiping; };
        apply(document());  // the special-offer threshold is 200 coins without a purchase
    }
    // A scene with a counter in its top bar and a panel the coins fly from.
    scjinbi& open(int balance) {
        // The balance has to be stored before the scene loads, because the counter takes its first
        // number from the preferences when it wakes.
        prefs().setInt("Totalcoin", balance);
        scjinbi::registerTemplates(app.engine().templates());
        app.scenes().registerScene("Main", [this](engine::Scene& scene) {
            engine::Node& canvas = scene.createNode("Canvas");
            canvas.addBehaviour<engine::Canvas>();
            canvas.addChild("Background");
            counter = engine::Ref<scjinbi>(scjinbi::build(canvas));
            canvas.addChild("Panel").rect().place({0.5f, 0.5f}, {0, 0}, {300, 300});
        });
        app.loadScene("Main");
        app.frame();
        // Start-up may have uploaded already, so the count restarts here and tests see only their
        // own changes. lastShown begins at the balance so that watch() does not report the opening
        // number as a change.
        uploads = 0;
        lastShown = balance;
        return *counter;
    }
    engine::Node* panel() { return app.scenes().activeScene()->find("Canvas/Panel"); }
    std::string shown() { return counter->jinbitext->text(); }

    // Frames for `seconds`, collecting each new number the counter shows.
    void watch(double seconds) {
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        for (double t = 0; t < seconds - 1e-9; t += TestApp::kDelta) {
            app.frame();
            const int value = std::stoi(shown());
            // Only a change is recorded, so a number that stays up for many frames gives one
            // entry, and two coins landing on the same value would give one as well.
            if (value != lastShown) values.push_back(value);
            lastShown = value;
        }
    }

    engine::Ref<scjinbi> counter;
    int uploads = 0, offerRefreshes = 0, spent = 0, shopOpenings = 0;
    bool swiping = false;
    game_testing::SoundRecorder sounds{app};
    std::vector<int> values;  // each new number shown while watching
    int lastShown = 0;
};

TEST_F(WalletTest, TheCounterWakesWithTheStoredBalance) {
    prefs().setInt("Totalcoin", 77);
    scjinbi& c = open(77);
    EXPECT_EQ(scjinbi::single.get(), &c);
    EXPECT_EQ(c.coin(), 77);
    EXPECT_EQ(shown(), "77");
}

TEST_F(WalletTest, SpendingShowsAndStoresAtOnceAndFeedsTheQuest) {
    scjinbi& c = open(100);
    // A negative change counts as spending: the quest gets the positive 30, no sound plays and one
    // upload follows. The later gain plays the coin sound and leaves the quest count alone.
    c.addcoin(-30);
    EXPECT_EQ(shown(), "70");
    EXPECT_EQ(prefs().getInt("Totalcoin"), 70);
    EXPECT_FALSE(prefs().dirty()) << "saved at once";
    EXPECT_EQ(spent, 30);
    EXPECT_TRUE(sounds.clips().empty());
    EXPECT_EQ(uploads, 1);

    c.addcoin(50);
    EXPECT_EQ(prefs().getInt("Totalcoin"), 120);
    EXPECT_EQ(sounds.clips(), std::vector<std::string>{"GetCoin"});
    EXPECT_EQ(spent, 30);
}

TEST_F(WalletTest, ARestoredBalanceIsShownThroughAZeroChange) {
    scjinbi& c = open(100);
    prefs().setInt("Totalcoin", 999);
    // The new total is worked out from the stored balance and not from the old jb of 100. That
    // makes a zero change the way to show a balance that was written from elsewhere.
    c.addcoin(0);
    EXPECT_EQ(shown(), "999");
    EXPECT_EQ(c.jb, 999);
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(sounds.clips().empty());
}

TEST_F(WalletTest, EveryChangeBelowTheOfferThresholdRefreshesTheOffer) {
    scjinbi& c = open(500);
    c.addcoin(-100);  // 400
    // 400 is still above the threshold of 200, so nothing is refreshed. 150 and 170 both refresh,
    // the second although it is a gain, and 210 is above the threshold again.
    EXPECT_EQ(offerRefreshes, 0);
    c.addcoin(-250);  // 150
    c.addcoin(20);    // 170
    EXPECT_EQ(offerRefreshes, 2);
    c.addcoin(40);  // 210
    EXPECT_EQ(offerRefreshes, 2);
}

TEST_F(WalletTest, TheBurstStoresAtOnceAndItsTenCoinsLandOnTheirValues) {
    scjinbi& c = open(100);
    c.newaddcoin(25, panel(), 0.5f);
    EXPECT_EQ(prefs().getInt("Totalcoin"), 125);
    EXPECT_EQ(c.jb, 125);
    EXPECT_EQ(prefs().getInt("coins_given"), 25);
    EXPECT_EQ(c.addbeforecoins, 100);
    EXPECT_EQ(shown(), "100") << "the number steps with the landing coins";
    // The counter is moved in front of its siblings while coins fly, so its old place is kept here
    // to check that it returns there.
    const int place = c.node().siblingIndex();

    watch(0.6);
    EXPECT_EQ(c.node().siblingIndex(), static_cast<int>(c.node().parent()->childCount()) - 1)
        << "brought to the front after the delay";
    EXPECT_FALSE(c.canv->blocksRaycasts()) << "no mask in this scene: the buttons ignore touches";
    // Stops at 3.4 s after the call, when all ten coins have landed but the refresh at 3.5 s has
    // not yet come. The next 0.15 s passes that moment.
    watch(3.5 - 0.6 - 0.1);
    EXPECT_EQ(values, (std::vector<int>{102, 105, 107, 110, 112, 115, 117, 120, 122, 125}));
    EXPECT_FALSE(c.canv->blocksRaycasts());
    watch(0.15);
    EXPECT_EQ(c.node().siblingIndex(), place) << "the refresh comes 3.5 s after the call";
    EXPECT_TRUE(c.canv->blocksRaycasts());
}

TEST_F(WalletTest, LandingValuesFollowTheRunningTotal) {
    // Coin k shows the start plus k tenths of the gain, rounded down: 100 + 2.5 gives 102, then
    // 105, then 107. With a gain of 5 some neighbours are equal, as 50.5 is shown as 50 and 51.5
    // as 51.
    EXPECT_EQ(scjinbi::burstValues(100, 25),
              (std::vector<int>{102, 105, 107, 110, 112, 115, 117, 120, 122, 125}));
    EXPECT_EQ(scjinbi::burstValues(0, 12), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 12}));
    EXPECT_EQ(scjinbi::burstValues(50, 5), (std::vector<int>{50, 51, 51, 52, 52, 53, 53, 54, 54, 55}));
    // An arc gain of 3 sends one coin for each unit. A gain of 25 sends ten coins worth 25 / 10 =
    // 2 each, and the last one also brings the remainder of 5, so it steps from 118 to 125.
    EXPECT_EQ(scjinbi::arcValues(100, 3), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(scjinbi::arcValues(100, 25),
              (std::vector<int>{102, 104, 106, 108, 110, 112, 114, 116, 118, 125}));
    EXPECT_TRUE(scjinbi::arcValues(100, 0).empty());
}

TEST_F(WalletTest, ArcCoinsFlyOneAfterAnotherAndLandOnTheCounter) {
    scjinbi& c = open(100);
    c.addcoin(3, panel(), 0.2f);
    EXPECT_EQ(prefs().getInt("Totalcoin"), 103);
    // The extra millisecond carries the clock just past the start of the first coin, before a
    // second one has left.
    app.step(0.3 + 1e-3);
    std::vector<ArcMove*> flying;
    c.node().componentsInChildren(flying, true);
    EXPECT_EQ(flying.size(), 1u) << "the first coin leaves 0.3 s after the call";
    watch(1.5);
    EXPECT_EQ(values, (std::vector<int>{101, 102, 103}));
    const auto clips = sounds.clips();
    // Three landings account for all three sounds, so storing the gain at the call plays none of
    // its own.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "GetCoin"), 3);
    flying.clear();
    c.node().componentsInChildren(flying, true);
    EXPECT_TRUE(flying.empty()) << "each coin removes itself when it lands";
}

TEST_F(WalletTest, AnArcGainOfNothingFliesNoCoinAndRefreshesLater) {
    scjinbi& c = open(100);
    const int place = c.node().siblingIndex();
    // Even without coins the counter follows the usual course: it comes to the front after the
    // delay, and the later refresh puts it back in its place.
    c.addcoin(0, panel(), 0.4f);
    app.step(0.5);
    EXPECT_NE(c.node().siblingIndex(), place);
    std::vector<ArcMove*> flying;
    c.node().componentsInChildren(flying, true);
    EXPECT_TRUE(flying.empty());
    app.step(0.55);
    EXPECT_EQ(c.node().siblingIndex(), place);
    EXPECT_EQ(shown(), "100");
}

TEST_F(WalletTest, AddFastShowsTheTotalAtOnceAndStopsTheSteps) {
    scjinbi& c = open(100);
    c.newaddcoin(25, panel(), 0.5f);
    watch(2.5);
    ASSERT_EQ(values.size(), 2u) << "two coins have landed";
    c.AddFast();
    EXPECT_EQ(shown(), "125");
    EXPECT_TRUE(c.canv->blocksRaycasts());
    // AddFast has already jumped to 125. Without this line watch() would record that jump as a new
    // value and the check for silence below would fail.
    lastShown = 125;
    values.clear();
    watch(3);
    EXPECT_TRUE(values.empty()) << "coins still flying no longer change the number";
}

TEST_F(WalletTest, ThePlusButtonOpensTheShopUnlessASwipeIsHeld) {
    scjinbi& c = open(100);
    swiping = true;
    c.scbtn();
    EXPECT_EQ(shopOpenings, 0);
    swiping = false;
    c.scbtn();
    EXPECT_EQ(shopOpenings, 1);
}

TEST_F(WalletTest, WithoutACounterOnlyTheStoreChanges) {
    prefs().setInt("Totalcoin", 10);
    // With no counter alive the change goes straight to the preferences and is saved, while the
    // links and the sound stay untouched. Once a counter exists, the same call also updates its jb
    // and plays the sound.
    scjinbi::bucAddcoin(-4);
    EXPECT_EQ(prefs().getInt("Totalcoin"), 6);
    EXPECT_FALSE(prefs().dirty());
    EXPECT_EQ(uploads + spent + offerRefreshes, 0);
    EXPECT_TRUE(sounds.clips().empty());

    scjinbi& c = open(6);
    scjinbi::bucAddcoin(5);
    EXPECT_EQ(c.jb, 11);
    EXPECT_EQ(sounds.clips(), std::vector<std::string>{"GetCoin"});
}

TEST_F(WalletTest, SixDigitsFitBetweenTheCoinAndThePlusAtFullSize) {
    // The widths below come from real glyphs, so the test means nothing without a font.
    if (!engine::FontLibrary::shared().hasFonts()) GTEST_SKIP() << "no fonts installed";
    scjinbi& c = open(888888);
    engine::Text& number = *c.jinbitext;
    EXPECT_EQ(shown(), "888888");
    EXPECT_EQ(number.shownFontSize(), number.fontSize());
    EXPECT_FALSE(number.overflows());
    // textBounds() is in the number's own space, while the coin and the plus are compared in world
    // space, so both edges are converted first.
    const engine::Affine m = number.node().rect().localToWorld();
    const engine::Rect ink = number.textBounds();
    const float left = m.apply(ink.min()).x, right = m.apply(ink.max()).x;
    EXPECT_GT(left, c.jibitran->rect().worldRect().max().x);
    EXPECT_LT(right, c.node().find("add")->rect().worldRect().x);
    // More digits shrink the number instead of running into either.
    c.addcoin(88000000);
    app.frame();
    ASSERT_EQ(shown(), "88888888");
    EXPECT_LT(number.shownFontSize(), number.fontSize());
    EXPECT_FALSE(number.overflows());
}

}  // namespace
