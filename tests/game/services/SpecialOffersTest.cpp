// The special offers as the player meets them: the offer button's countdown through the day's
// window, trips to the background and restarts; the day's offer dialogs and their clock; the
// openers of the entry chains; and every offer's buy button, which starts one purchase whose coins
// come once, from the store.
#include <gtest/gtest.h>

#include "engine/io/Dates.h"
#include "game/core/language/LanguageService.h"
#include "game/core/strategy/Strategy.h"
#include "game/core/strategy/chelue.h"
#include "game/level/KeyParent.h"
#include "game/services/PurchaseDialogs.h"
#include "tests/game/services/StoreFixture.h"

namespace {

using game::Dialog;
using game::LevelSpecial;
using game::NormalTwenty;
using game::ShareClass;
using game::Special;
using game::Spesale;

// The StoreTest base has already built the screen and run the store's start-up when this
// constructor body runs, so the offer button exists before the day's offer is set. That is why the
// tests call isSpecial() first: it makes the button look again at the install date, the stored
// window and the clock.
class SpecialOfferTest : public services_testing::StoreTest {
  protected:
    SpecialOfferTest() {
        // Past the install day, so the day's window opens at the first refresh.
        installedOn("03/01/2024");
        dayOffer(9);
    }
    // The list of held keys is static and holds pointers to behaviours of this run's scene. It is
    // emptied here, before the base classes take the app down, so a test that stops half-way
    // leaves no dangling entry to the next one.
    ~SpecialOfferTest() override { game::KeyParent::keys.clear(); }

    // Today's offer as the day's tuning sets it.
    static void dayOffer(int buyid) {
        // The tuning tables are parallel and start at offer kFirstOffer, so one row number serves
        // all three. A buyid below kFirstOffer would wrap to a huge index, because the difference
        // is cast to an unsigned type.
        const auto row = static_cast<std::size_t>(buyid - game::chelue::kFirstOffer);
        game::chelue::buyid = buyid;
        game::chelue::nowM = game::chelue::nowMarr[row];
        game::chelue::oldM = game::chelue::oldMarr[row];
        game::chelue::Extr = game::chelue::Extrarr[row];
        game::chelue::speCoinNum = 3000;
    }
    Special& button() { return *Special::single; }
    std::string clock() { return button().timeText->text(); }
    bool shown() { return button().btnobj->activeSelf(); }
    // The window started `seconds` ago.
    void windowStarted(int seconds) {
        // Stores a window the way the game reads it back: the start in "sctime" and the day after
        // the start in "speDate", the day from which a new window may open. A window lasts 3600
        // seconds, so 100 leaves 3500 on the clock and 3700 means it is already over.
        const auto start = engine::io::addSeconds(engine::io::localNow(), -seconds);
        prefs().setString("sctime", engine::io::formatDateTime(start));
        prefs().setString("speDate", engine::io::formatShortDate(engine::io::addDays(start.date, 1)));
    }
    void pressButton() {
        // The 0.7 seconds let the panel finish opening, so front() can be read right after the
        // press.
        app.tap(*button().btnobj);
        app.step(0.7);
    }
};

TEST_F(SpecialOfferTest, TheCountdownShowsHoursFromAnHourUpAndHidesTheButtonAtTheEnd) {
    button().isSpecial();
    ASSERT_TRUE(shown());
    EXPECT_EQ(clock(), "01:00:00");
    // 3725 seconds are 1 h, 2 min and 5 s; one second below the hour the hours part is dropped.
    // The row with 1 has to stay last, since the checks after the loop use the tick that follows
    // it.
    const std::pair<int, const char*> rows[] = {
        {3725, "01:02:05"}, {3600, "01:00:00"}, {3599, "59:59"}, {61, "01:01"}, {1, "00:01"}};
    for (const auto& [seconds, text] : rows) {
        // The remaining seconds are written straight into the button, and the wait of 1.1 seconds
        // leaves room for the next tick to redraw the text.
        button().time = seconds;
        EXPECT_TRUE(app.stepUntil([&] { return clock() == text; }, 1.1)) << seconds << " shows " << clock();
    }
    EXPECT_TRUE(app.stepUntil([&] { return !shown(); }, 1.1));
    EXPECT_EQ(clock(), "");
    EXPECT_FALSE(button().timerunflag);
}

TEST_F(SpecialOfferTest, AWindowThatIsOverHidesTheButtonUntilTheNextDay) {
    // 3700 seconds are 100 more than the window's hour, so there is nothing left to count down.
    windowStarted(3700);
    button().isSpecial();
    EXPECT_FALSE(shown());
    // 11 March is the day windowStarted() put in "speDate", so the refresh opens a new window with
    // the full hour.
    testing_support::TestApp::setLocalTime(2024, 3, 11, 9);
    button().isSpecial();
    EXPECT_TRUE(shown());
    EXPECT_EQ(clock(), "01:00:00");
}

TEST_F(SpecialOfferTest, TheCountdownGoesOnFromTheStoredWindowAfterTheBackgroundAndARestart) {
    button().isSpecial();
    EXPECT_EQ(clock(), "01:00:00");
    app.pause(true);
    // The window opened at 12:00. Ten minutes pass while the app is paused and no frame counts
    // them, so the 50:00 has to come from the stored start and the wall clock.
    testing_support::TestApp::setLocalTime(2024, 3, 10, 12, 10);
    app.pause(false);
    app.frame();
    EXPECT_EQ(clock(), "50:00");

    // The clock is moved before the restart because restartRun() carries the current wall-clock
    // time over into the new run. Twenty minutes after the start, 40:00 are left.
    testing_support::TestApp::setLocalTime(2024, 3, 10, 12, 20);
    restartRun();
    EXPECT_TRUE(shown());
    EXPECT_EQ(clock(), "40:00");
}

TEST_F(SpecialOfferTest, ThePressOpensTheDaysOfferUnlessALetterIsHeld) {
    button().isSpecial();
    engine::Node& key = app.scenes().activeScene()->createNode("Key");
    auto& letter = key.addBehaviour<game::KeyParent>();
    app.frame();  // a key's start ends any swipe before it
    // One entry in the list stands for a letter under the finger, and it is enough to make the
    // button ignore the press. The same press works once the list is empty.
    game::KeyParent::keys.emplace_back(&letter);
    pressButton();
    EXPECT_EQ(front(), "");
    game::KeyParent::keys.clear();
    pressButton();
    EXPECT_EQ(front(), "Theme_Spesale");
}

// The day's buyid decides which of the two panels opens. Neither purchase is paid for here: the
// checks compare the pack ids the game asked the store to start.
TEST_F(SpecialOfferTest, TheTwoSaleDialogsBuyTheirOwnPacks) {
    button().isSpecial();
    pressButton();
    ASSERT_EQ(front(), "Theme_Spesale");
    press("buy");
    EXPECT_EQ(store->started, (std::vector<std::string>{"glintmoor.sp2"}));  // offer 9 is pack 8
    app.step(0.5);

    dayOffer(19);
    pressButton();
    ASSERT_EQ(front(), "Theme_SpesaleTwenty");
    press("buy");
    EXPECT_EQ(store->started.back(), "glintmoor.sp6");  // offer 19 is pack 18
    EXPECT_EQ(prefs().getInt("wtobuy"), 1);
}

TEST_F(SpecialOfferTest, TheDaysOfferFollowsTheButtonsClockAndClosesWhenItEnds) {
    button().isSpecial();
    pressButton();
    ASSERT_EQ(front(), "Theme_Spesale");
    EXPECT_EQ(textOf("clock/timeText"), clock());
    // The time is changed on the button alone, so the panel can close only by following the
    // button's countdown.
    button().time = 1;
    EXPECT_TRUE(app.stepUntil([&] { return front().empty(); }, 2.5));
    app.step(0.4);
    EXPECT_FALSE(maskUp());
}

TEST_F(SpecialOfferTest, TheSevenDayBoxOpensTheOfferOnlyWhileItCountsDown) {
    windowStarted(3700);
    // isSpecial() has not been called in this test, so open(false) has to judge by the stored
    // window. A refusal must leave neither a panel nor the mask behind.
    EXPECT_FALSE(Spesale::open(false));
    EXPECT_EQ(front(), "");
    EXPECT_FALSE(maskUp());
    windowStarted(100);
    EXPECT_TRUE(Spesale::open(false));
    app.step(0.7);
    EXPECT_EQ(front(), "Theme_Spesale");
    // 3600 - 100 = 3500 seconds, which is 58 minutes and 20 seconds.
    EXPECT_EQ(textOf("clock/timeText"), "58:20");
}

TEST_F(SpecialOfferTest, TheDaysOfferSpeaksToBuyersAndNewPlayersApart) {
    struct Row {
        int hsales;
        int todayOffer;
        const char* key;
        bool badge;
    };
    button().isSpecial();
    // With no sale so far, the text depends on the day's offer id: 10 gives special0, 18 gives
    // special2. With "hsales" at 3 the same id 18 gives special1 and the badge goes. The prices
    // stay equal over the rows because buyid remains the 9 set by the fixture.
    for (const Row& row :
         {Row{0, 10, "special0", true}, Row{0, 18, "special2", true}, Row{3, 18, "special1", false}}) {
        SCOPED_TRACE(row.key);
        prefs().setInt("hsales", row.hsales);
        prefs().setInt("TodayspecialId", row.todayOffer);
        ASSERT_TRUE(Spesale::open(true));
        app.step(0.7);
        EXPECT_EQ(textOf("content"), game::LanguageService::Instance().GetStringByKey(row.key));
        EXPECT_EQ(Dialog::currentDialog()->node().find("adobj")->activeSelf(), row.badge);
        // The prices come from the store's listing: now, and before in the same currency.
        EXPECT_EQ(textOf("buy/label"), "$0.99");
        EXPECT_EQ(textOf("oldM"), "$1.99");
        EXPECT_EQ(textOf("youhui/text"), "+ 100%");
        press("close");
        app.step(0.5);
    }
}

TEST_F(SpecialOfferTest, TheLevelOfferOpensOnItsCountedRunsAndOnceOnTheDaysSecondTuning) {
    ShareClass::level = 3;
    EXPECT_FALSE(LevelSpecial::Open());
    EXPECT_FALSE(prefs().hasKey("specoallevel5_1")) << "a run before level 4 is not counted";

    ShareClass::level = 4;
    prefs().setInt("appOpen5_1", 1);
    EXPECT_TRUE(LevelSpecial::Open());
    EXPECT_FALSE(prefs().hasKey("specoallevel5_1")) << "the tuning's opening is not counted";
    Dialog::currentDialog()->Hide(0);
    app.step(0.5);

    // The counter is raised before it is judged, so 9, 24 and 49 open the offer as the 10th, 25th
    // and 50th counted runs. The row with 0 also shows that the tuning's opening just above does
    // not repeat.
    const std::pair<int, bool> counted[] = {{0, false}, {8, false}, {9, true},
                                            {24, true}, {49, true}, {50, false}};
    for (const auto& [before, opens] : counted) {
        SCOPED_TRACE(before);
        prefs().setInt("specoallevel5_1", before);
        EXPECT_EQ(LevelSpecial::Open(), opens);
        EXPECT_EQ(prefs().getInt("specoallevel5_1"), before + 1);
        // An open panel would stay the current dialog and blur the next row, so it is closed
        // before going on.
        if (Dialog* open = Dialog::currentDialog()) open->Hide(0);
        app.step(0.5);
    }
    prefs().setInt("hsales", 1);
    // A stored 9 opened the offer in the table above, so the refusal here comes from the sale in
    // "hsales".
    prefs().setInt("specoallevel5_1", 9);
    EXPECT_FALSE(LevelSpecial::Open());
}

TEST_F(SpecialOfferTest, TheTwentyOfferWaitsForTheEleventhDay) {
    struct Row {
        const char* installed;
        int count;
        int hsales;
        bool opens;
    };
    // The run's date is 10 March 2024, a leap year: 29 February is 10 days back and too early, 28
    // February is 11 days back. From then on the count decides, with 3 and 20 opening and 4 not,
    // and a sale blocks the offer even at a good count.
    const Row rows[] = {{"02/29/2024", 3, 0, false},
                        {"02/28/2024", 3, 0, true},
                        {"02/28/2024", 20, 0, true},
                        {"02/28/2024", 4, 0, false},
                        {"02/28/2024", 3, 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.installed) + " count " + std::to_string(row.count));
        installedOn(row.installed);
        // This is the same counter that LevelSpecial::Open() raises, so changing how one offer
        // counts also moves the other.
        prefs().setInt("specoallevel5_1", row.count);
        prefs().setInt("hsales", row.hsales);
        EXPECT_EQ(NormalTwenty::Open(), row.opens);
        if (Dialog* open = Dialog::currentDialog()) open->Hide(0);
        app.step(0.5);
    }
}

TEST_F(SpecialOfferTest, TheRemoveAdsOfferComesOnceAtItsLevelsForPaidForecastGroups) {
    game::Strategy::PaidForecast = 2;
    ShareClass::level = 17;
    EXPECT_FALSE(game::RemoveAds::isAds());
    ShareClass::level = 18;
    EXPECT_TRUE(game::RemoveAds::isAds());
    EXPECT_EQ(prefs().getInt("RemoveAdsTip_18"), 1);
    Dialog::currentDialog()->Hide(0);
    app.step(0.5);
    // The tip stored for level 18 stops a second opening at the same level.
    EXPECT_FALSE(game::RemoveAds::isAds());
    prefs().setInt("hsales", 1);
    // No tip has been stored for level 27, so the refusal cannot come from the mark left at level
    // 18.
    ShareClass::level = 27;
    EXPECT_FALSE(game::RemoveAds::isAds());
}

// Every buy button of the offers: one purchase however often it is pressed, its pack's coins once.
TEST_F(SpecialOfferTest, EveryOffersBuyButtonPaysItsPackExactlyOnce) {
    struct Row {
        const char* panel;
        int pack;
    };
    const Row rows[] = {
        {"RemoveAds", 0}, {"LevelSpecial", 9}, {"NormalTwenty", 18}, {"Spesale", 8}, {"SpesaleTwenty", 18}};
    store->prices["glintmoor.sp3"] = "1,99 €";
    button().isSpecial();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.panel);
        // Creat() brings the panel up directly, past the openers' conditions on level, count and
        // date, so all five can be bought from in one run.
        ASSERT_NE(Dialog::Creat(row.panel, 0, true), nullptr);
        app.step(0.7);
        if (row.pack == 9) {
            EXPECT_EQ(textOf("buy/label"), "NOW 1,99 €");
        }
        // Read afresh for each row, because the packs of the earlier rows have already been paid
        // into the same balance.
        const int before = coins();
        const std::size_t started = store->started.size();
        engine::Node* buy = Dialog::currentDialog()->node().find("buy");
        app.tap(*buy);
        app.tap(*buy);
        ASSERT_EQ(store->started.size(), started + 1);
        EXPECT_EQ(store->started.back(), game::TesselInAppsIntegration::packId(row.pack));
        payStarted();
        EXPECT_EQ(coins(), before + game::TesselInAppsIntegration::kCoinPacks[row.pack].coins);
        app.step(0.5);
        // The paid panel closes by itself and takes the mask with it, which leaves the screen
        // clear for the next row.
        EXPECT_EQ(front(), "");
        EXPECT_FALSE(maskUp());
    }
}

}  // namespace
