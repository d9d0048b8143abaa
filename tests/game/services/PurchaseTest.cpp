// Store purchases as the player meets them: each product and what it grants, the weekly card, the
// level-complete panel's interrupted definition purchase, the first-purchase reports, a store that
// is not ready, purchases the store delivers again, and the purchase-failed notice.
#include <gtest/gtest.h>

#include "game/core/state/GameData.h"
#include "game/core/strategy/Strategy.h"
#include "game/services/FlurryManager.h"
#include "game/services/PurchaseDialogs.h"
#include "tests/game/services/StoreFixture.h"

namespace {

using game::TesselInAppsIntegration;
using platform::Purchase;

// A buy goes from TesselInAppsIntegration to the fake store, which records it as started; paying
// hands the purchase back, and the next frame grants it and finishes it with the store. The tests
// check both ends: coins, flags and screen events in the game, started, finished and unfinished
// purchases in the store.
class PurchaseTest : public services_testing::StoreTest {
  protected:
    // Buys through the handler and pays at once.
    void buyPack(int n) {
        // The argument is an index into kCoinPacks, counted from 0.
        TesselInAppsIntegration::BuyProductID(n);
        payStarted();
    }
    void buySubscription(int type) {
        // Type 0 is the weekly card, 1 the word pass and 2 the storage tank.
        TesselInAppsIntegration::BuySubscription(type);
        payStarted();
    }
    int agentCount(const std::string& name) const {
        // The names are held in a local so that both iterators come from the same vector.
        const auto names = agentEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(PurchaseTest, EveryCoinPackPaysItsCoinsAndSetsItsNumberThenTellsTheScreens) {
    for (int n = 0; n < TesselInAppsIntegration::kPackCount; ++n) {
        SCOPED_TRACE("pack " + std::to_string(n));
        // The balance carries over from pack to pack, so each grant is measured against the one
        // before it.
        const int before = coins();
        events.heard.clear();
        buyPack(n);
        ASSERT_EQ(store->started.back(),
                  "glintmoor." + std::string(TesselInAppsIntegration::kCoinPacks[n].suffix));
        EXPECT_EQ(coins(), before + TesselInAppsIntegration::kCoinPacks[n].coins);
        // The number stored is the index plus one, which keeps 0 free to mean that no pack was
        // bought.
        EXPECT_EQ(prefs().getInt("hsales"), n + 1);
        // Order matters: the screens hear that the ads are gone before they hear of the purchase.
        EXPECT_EQ(events.heard, (std::vector<std::string>{"RemoveAD", "PurchaseSuccess"}));
        EXPECT_FLOAT_EQ(bottomButtonY(), 50) << "the bottom button keeps the banner's room";
        EXPECT_EQ(store->finished.size(), static_cast<std::size_t>(n + 1));
    }
    EXPECT_TRUE(store->unfinished.empty());
    // The table's own sums: pack 5 is "tie50" with 18750 coins.
    EXPECT_EQ(TesselInAppsIntegration::packId(5), "glintmoor.tie50");
    EXPECT_EQ(TesselInAppsIntegration::kCoinPacks[5].coins, 18750);
}

TEST_F(PurchaseTest, WordPassAndStorageTankSetTheirFlagsAndRemoveNoAds) {
    buySubscription(1);
    EXPECT_EQ(store->started.back(), "glintmoor.n6");
    EXPECT_EQ(prefs().getInt("WordPass"), 1);
    buySubscription(2);
    EXPECT_EQ(store->started.back(), "glintmoor.n3");
    EXPECT_EQ(prefs().getInt("StorageTank"), 1);
    // Neither product touches the ads: no "RemoveAD" is sent, "hsales" stays 0 and the starting
    // 100 coins are unchanged.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"PurchaseSuccess", "PurchaseSuccess"}));
    EXPECT_EQ(prefs().getInt("hsales"), 0);
    EXPECT_EQ(coins(), 100);
}

TEST_F(PurchaseTest, WeeklyCardWithoutAdsRemovedRemovesThemWithItsCoins) {
    // A leftover last-day reminder mark, set so that the last check can show the new card clears
    // it.
    prefs().setInt("WeeklyLastdayTip", 1);
    buySubscription(0);
    EXPECT_EQ(store->started.back(), "glintmoor.n7");
    EXPECT_EQ(coins(), 100 + TesselInAppsIntegration::kWeeklyCoins);
    // With no pack bought before, the card itself sets the purchase number, to 3. It gives no
    // hints in this case; those are for players whose ads were already removed.
    EXPECT_EQ(prefs().getInt("hsales"), 3);
    EXPECT_EQ(game::GameData::Prop1(), 0);
    // The card removes the ads, so the screens hear of it as after a coin pack.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"RemoveAD", "PurchaseSuccess"}));
    EXPECT_FLOAT_EQ(bottomButtonY(), 50);
    EXPECT_TRUE(game::home::WeeklyManager::subscribed);
    EXPECT_EQ(game::home::WeeklyManager::day, 0);
    const auto& record = game::home::WeeklyManager::config();
    EXPECT_TRUE(record.hasRecord);
    // The card runs for exactly 7 days of 86400 seconds from the purchase time.
    EXPECT_EQ(engine::io::secondsBetween(record.userPurchaseTime, record.membershipExpireDate), 7 * 86400.0);
    EXPECT_TRUE(prefs().hasKey("WeeklyData"));
    EXPECT_FALSE(prefs().hasKey("WeeklyLastdayTip"));
}

TEST_F(PurchaseTest, WeeklyCardAfterAPackAddsHintsAndKeepsThePacksNumber) {
    // 6 is the number left by the pack at index 5. The card must not overwrite it with its own 3,
    // and as the ads are already gone it gives hints instead and sends no "RemoveAD".
    prefs().setInt("hsales", 6);
    buySubscription(0);
    EXPECT_EQ(coins(), 100 + TesselInAppsIntegration::kWeeklyCoins);
    EXPECT_EQ(prefs().getInt("hsales"), 6);
    EXPECT_EQ(game::GameData::Prop1(), TesselInAppsIntegration::kWeeklyHints);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"PurchaseSuccess"}));
}

// Puts the level-complete panel up before each purchase, since the handler completes a definition
// purchase only over that panel.
class DefinitionPurchaseTest : public PurchaseTest {
  protected:
    // The setup is here and not in a constructor because a fatal ASSERT returns from its function,
    // which a constructor does not allow. A failure here also keeps the test body from running.
    void SetUp() override {
        ASSERT_NE(game::Dialog::Creat("finishpanl", 0, false), nullptr);
        app.frame();
        ASSERT_TRUE(game::finishparent::Instance);
    }
};

TEST_F(DefinitionPurchaseTest, APackBoughtForAChosenWordPaysThePageOnce) {
    // The chosen word is what turns the next pack into a definition purchase: the pack pays its
    // 250 coins, then the page's cost is taken from the new balance.
    game::modes::LevelDictionaryPanel::currentBuyword = "OCEAN";
    buyPack(0);
    const int page = game::modes::DictionaryItem::cost;
    EXPECT_EQ(coins(), 100 + 250 - page);
    // Bought words are appended with a comma in front, so a list of one starts with the comma.
    EXPECT_EQ(prefs().getString("en_wordbuy"), ",OCEAN");
    EXPECT_TRUE(game::home::shangcParent::successBuyLevelDic);
    // Clearing the word is what stops a second charge; the next pack finds none and leaves the
    // list as it is.
    EXPECT_TRUE(game::modes::LevelDictionaryPanel::currentBuyword.empty());
    // A second pack over the same panel buys coins only.
    buyPack(0);
    EXPECT_EQ(coins(), 100 + 500 - page);
    EXPECT_EQ(prefs().getString("en_wordbuy"), ",OCEAN");
}

TEST_F(DefinitionPurchaseTest, APackWithoutAChosenWordBuysCoinsOnly) {
    buyPack(1);
    EXPECT_EQ(coins(), 100 + 750);
    EXPECT_FALSE(prefs().hasKey("en_wordbuy"));
    EXPECT_FALSE(game::home::shangcParent::successBuyLevelDic);
}

TEST_F(PurchaseTest, TheFirstPurchaseIsReportedOnce) {
    // Both statics are set before the first purchase, as the reports and the payer mark depend on
    // them at that moment.
    game::FlurryManager::log = true;
    game::Strategy::PaidForecast = 1;
    buySubscription(1);  // the word pass leaves the purchase flag at 0: still the first
    buyPack(2);
    // The flag is set by now, so this pack adds no report. The count of 2 comes from the word pass
    // and pack 2, which both found it at 0.
    buyPack(3);
    for (const char* report :
         {"FirstPurchaseVideoTimes", "FirstPurchasePassiveStore", "FirstPurchaseTotalStore",
          "FirstPurchaseInstallDays", "FirstPurchaseSessionTimes"})
        EXPECT_EQ(agentCount(report), 2) << report;
    // The second pack finds the flag set: no first-purchase report for it.
    buyPack(4);
    EXPECT_EQ(agentCount("FirstPurchaseVideoTimes"), 2);
    // Paid-forecast group 1 marks a payer.
    EXPECT_EQ(prefs().getInt("PaidForecastType"), 2);
    // Every purchase made with the flag set counts towards the big-payer mark.
    EXPECT_EQ(prefs().getInt("buynums4_4"), 3);
}

TEST_F(PurchaseTest, AProductTheGameDoesNotSellIsLeftWithTheStore) {
    testing_support::LogCapture log;
    store->deliver({"glintmoor.unknown", "FAKE.99"});
    app.frame();
    EXPECT_TRUE(log.contains("glintmoor.unknown"));
    // Leaving it unfinished means the store keeps the purchase and can deliver it again; finishing
    // it would take the payment with nothing granted.
    EXPECT_TRUE(store->finished.empty());
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(events.heard.empty());
}

TEST_F(PurchaseTest, APurchaseDeliveredTwiceIsGrantedOnce) {
    buyPack(0);
    // A copy, not a reference: the second delivery adds to the same list and could move its
    // elements.
    const Purchase paid = store->finished.back();
    store->deliver(paid);
    app.frame();
    // 100 + 250 once. A second grant would give 600.
    EXPECT_EQ(coins(), 350);
    EXPECT_EQ(store->finished.size(), 2u) << "finished again, so the store stops";
}

TEST_F(PurchaseTest, APurchaseCutShortByTheEndOfTheRunIsGrantedOnceInTheNext) {
    TesselInAppsIntegration::BuyProductID(3);
    // The store's own payStarted() is called, not the fixture's, because the fixture's version
    // also lets the grant happen.
    store->payStarted();  // paid, but the run ends before its frame
    restartRun();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(store->unfinished.size(), 1u);
    // A store that answers its connection delivers whatever is unfinished, and the frame after it
    // makes the grant: 3000 coins and number 4 for index 3.
    store->answerInitialization();
    app.frame();
    EXPECT_EQ(coins(), 100 + 3000);
    EXPECT_EQ(prefs().getInt("hsales"), 4);
    EXPECT_TRUE(store->unfinished.empty());
    // And never again.
    restartRun();
    store->answerInitialization();
    app.frame();
    EXPECT_EQ(coins(), 100 + 3000);
}

TEST_F(PurchaseTest, AGrantSavedBeforeTheStoreHeardOfItIsNotPaidAgain) {
    // The store keeps a purchase it was not told was finished; the game has the grant on record.
    TesselInAppsIntegration::BuyProductID(0);
    const Purchase paid = store->pay(store->started.back());
    app.frame();
    // The frame above granted and finished the purchase. Putting it back imitates a store that
    // missed the finish, while the game has its record.
    store->unfinished.push_back(paid);
    restartRun();
    store->answerInitialization();
    app.frame();
    // Still 100 + 250: the record stops a second grant, but the purchase is finished again all the
    // same, or it would come back on every start.
    EXPECT_EQ(coins(), 350);
    EXPECT_TRUE(store->unfinished.empty());
}

class StoreNotReadyTest : public PurchaseTest {
  protected:
    // The failure has to be set before the restart, because the new run connects at once and the
    // answer then carries the failure.
    void SetUp() override {
        // A run whose store connection failed.
        store->initFailure = platform::InitializationFailureReason::PurchasingUnavailable;
        restartRun();
        store->answerInitialization();
        app.frame();
        ASSERT_FALSE(TesselInAppsIntegration::IsInitialized());
    }
};

TEST_F(StoreNotReadyTest, ABuyShowsThePurchaseFailedNoticeHalfASecondLaterAndConnectsAgain) {
    const int before = store->initializations;
    TesselInAppsIntegration::BuyProductID(0);
    EXPECT_TRUE(store->started.empty());
    // The buy itself is dropped, not queued, but it starts a new connection so that a later one
    // can succeed.
    EXPECT_EQ(store->initializations, before + 1);
    // 0.4 seconds is short of the half-second delay and 0.6 is past it. The longer step after that
    // lets the opening animation end before the texts are read.
    app.step(0.4);
    EXPECT_EQ(front(), "");
    app.step(0.2);
    EXPECT_EQ(front(), "Theme_PurchaseFailTanChuang");
    app.step(0.7);
    EXPECT_EQ(textOf("title"), "Purchase Failed");
    EXPECT_EQ(textOf("content"), "Store is Unavailable. Please Try Again!");
    press("continuePurchase");
    app.step(0.5);
    EXPECT_EQ(front(), "");
    EXPECT_FALSE(maskUp());

    // The second connection works: the next buy reaches the store.
    store->initFailure.reset();
    store->answerInitialization();
    app.frame();
    TesselInAppsIntegration::BuyProductID(0);
    // Just one entry, so the buy refused earlier was not held back and sent along with this one.
    EXPECT_EQ(store->started, (std::vector<std::string>{"glintmoor.tie1"}));
}

TEST_F(StoreNotReadyTest, BuysWhileConnectingStartNoSecondConnection) {
    TesselInAppsIntegration::BuyProductID(0);
    // The connection started by the first buy has not been answered yet, so the second buy must
    // find it pending and leave the count alone.
    const int connecting = store->initializations;
    TesselInAppsIntegration::BuyProductID(1);
    EXPECT_EQ(store->initializations, connecting);
}

TEST_F(PurchaseTest, AFailedOrCancelledPaymentShowsNothingAndGrantsNothing) {
    testing_support::LogCapture log;
    TesselInAppsIntegration::BuyProductID(0);
    store->fail("glintmoor.tie1", platform::PurchaseFailureReason::UserCancelled);
    // A full second, twice the delay of the purchase-failed notice, so a notice that was on its
    // way would be up by now.
    app.step(1);
    EXPECT_TRUE(log.contains(
        "OnPurchaseFailed: FAIL. Product: 'glintmoor.tie1', PurchaseFailureReason: UserCancelled"));
    EXPECT_EQ(front(), "");
    EXPECT_EQ(coins(), 100);
}

}  // namespace
