// The desktop test store behaves as a phone's store: it lists the products in the player's
// currency, asks on its own card while the game waits in the background, answers on a thread of its
// own, fails for a reason, and keeps a paid purchase until the game finishes it, across runs.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/DesktopStore.h"
#include "platform/FakeDevice.h"
#include "platform/LocalPrices.h"
#include "tests/support/TestApp.h"

namespace {

using namespace platform;

// What the store told, with whether it came on the frame (test) thread.
class Heard final : public StoreListener {
  public:
    void onInitialized() override { add("initialized"); }
    void onInitializeFailed(InitializationFailureReason reason, const std::string&) override {
        add("initFailed " + std::string(reasonName(reason)));
    }
    // The purchase is stored before add() takes the lock and wakes the waiter, so a test that has
    // waited for this answer also finds the purchase.
    void onPurchase(const Purchase& p) override {
        purchases.push_back(p);
        add("purchase " + p.productId);
    }
    void onPurchaseFailed(const std::string& id, PurchaseFailureReason reason) override {
        add("failed " + id + " " + std::string(reasonName(reason)));
    }

    // Waits (real time) until `count` answers have come.
    bool waitFor(std::size_t count) {
        // The count is the total since this listener was made, not the number of new answers:
        // "initialized" is the first, so the first purchase is answered by the second. Answers
        // that came before the call count too, and after five seconds without enough of them the
        // result is false.
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(5), [&] { return lines.size() >= count; });
    }
    // Returns a copy made under the lock, since the store's thread may still be adding lines.
    std::vector<std::string> said() {
        std::lock_guard lock(mutex);
        return lines;
    }

    std::vector<Purchase> purchases;
    // Once true it stays true, so a single answer on the test's thread is enough to show.
    bool onFrameThread = false;

  private:
    void add(std::string line) {
        std::lock_guard lock(mutex);
        onFrameThread = onFrameThread || std::this_thread::get_id() == frameThread;
        lines.push_back(std::move(line));
        arrived.notify_all();
    }
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> lines;
    // Taken when the object is built, so a listener has to be created on the test's own thread.
    std::thread::id frameThread = std::this_thread::get_id();
};

class StoreStandinTest : public ::testing::Test {
  protected:
    StoreStandinTest() {
        // The pointer is kept so that a test can change the simulated device, such as its country,
        // before it connects a store.
        device = &FakeDevice::install();
        settings(R"({"answerSeconds": 0})");
        app.scenes().registerScene("Screen", [](engine::Scene& s) {
            s.createNode("EventSystem").addBehaviour<engine::EventSystem>();
        });
        app.loadScene("Screen");
    }
    // The file goes first and the reload follows, so that the test store's values do not stay
    // loaded for the next test.
    ~StoreStandinTest() override {
        engine::io::DataFolder::remove("settings.json");
        engine::io::Settings::reload();
    }

    // Wraps the given object as the "testStore" entry and replaces the whole settings file. Call
    // it before the store is initialized, as the failure tests do. It returns void because
    // ASSERT_TRUE needs that.
    static void settings(const std::string& testStore) {
        ASSERT_TRUE(engine::io::DataFolder::write("settings.json", R"({"testStore": )" + testStore + "}"));
        engine::io::Settings::reload();
    }
    static std::vector<ProductDefinition> products() {
        return {{"glintmoor.tie1", ProductType::Consumable},
                {"glintmoor.tie100", ProductType::Consumable},
                {"glintmoor.n7", ProductType::Subscription}};
    }
    // A store of this run, connected.
    std::unique_ptr<DesktopStore> connected(Heard& heard) {
        auto store = std::make_unique<DesktopStore>();
        // The store gets only a pointer to the listener, so the tests declare the listener before
        // the store and it is destroyed after it.
        store->initialize(products(), &heard);
        EXPECT_TRUE(heard.waitFor(1));
        return store;
    }
    // The card lives in the kept scene and not in the loaded "Screen". The result is null while no
    // card is shown.
    engine::Node* card() { return app.scenes().keptScene().find("TestStoreCard"); }
    // Buys `id` on the card with Confirm and waits for the store's answer, its second.
    void confirmed(Store& store, Heard& heard, const std::string& id) {
        // The order matters: the card appears only with the frame after the request, and only then
        // can its button be tapped. The wait for two answers assumes a new listener that has heard
        // nothing but "initialized".
        store.initiatePurchase(id);
        app.frame();
        press("Confirm");
        ASSERT_TRUE(heard.waitFor(2));
    }
    void press(const std::string& button) {
        // With no card open the control is null as well, so the check below fails with the
        // button's name instead of following a null pointer.
        engine::Node* control = card() ? card()->find("Sheet/" + button) : nullptr;
        ASSERT_NE(control, nullptr) << button;
        app.tap(*control);
    }

    testing_support::TestApp app;
    FakeDevice* device = nullptr;
};

TEST(LocalPrices, AUsPriceFallsOnTheTierOfTheCountrysCurrency) {
    struct Row {
        const char* country;
        double usd;
        const char* shown;
    };
    // The amounts are set price steps, not a plain conversion: 0.99 dollars is 0,99 € but 19.99 is
    // 18,99 €. Symbol position, decimal sign and number of decimals follow the currency, as in
    // "¥150" and "10,99 kr". The unknown country "zz" falls back to dollars.
    const Row rows[] = {{"us", 0.99, "$0.99"},    {"us", 99.99, "$99.99"},  {"de", 0.99, "0,99 €"},
                        {"fr", 19.99, "18,99 €"}, {"gb", 4.99, "£3.99"},    {"jp", 0.99, "¥150"},
                        {"hu", 0.99, "359 Ft"},   {"ru", 1.99, "179 ₽"},  {"th", 0.99, "฿35"},
                        {"se", 0.99, "10,99 kr"}, {"br", 2.99, "R$ 14,99"}, {"zz", 2.99, "$2.99"}};
    for (const Row& row : rows) {
        const Currency& currency = currencyOfCountry(row.country);
        EXPECT_EQ(formatPrice(localAmount(row.usd, currency), currency), row.shown)
            << row.country << " " << row.usd;
    }
    // Looking up by code gives the very same object as looking up by country, and an unknown code
    // gives null where an unknown country gives dollars.
    EXPECT_EQ(currencyOfCode("EUR"), &currencyOfCountry("de"));
    EXPECT_EQ(currencyOfCode("XYZ"), nullptr);
}

TEST_F(StoreStandinTest, ItListsTheRegisteredProductsInTheCurrencyOfTheDevicesCountry) {
    device->country = "de";
    Heard heard;
    auto store = connected(heard);
    EXPECT_EQ(heard.said(), (std::vector<std::string>{"initialized"}));
    EXPECT_FALSE(heard.onFrameThread);
    ASSERT_TRUE(store->isInitialized());
    const auto pack = store->product("glintmoor.tie100");
    ASSERT_TRUE(pack.has_value());
    EXPECT_EQ(pack->localizedPriceString, "91,99 €");
    EXPECT_EQ(pack->isoCurrencyCode, "EUR");
    EXPECT_EQ(store->products().size(), 3u);
    // An id that was not registered gives an empty result, not a product without a price.
    EXPECT_FALSE(store->product("glintmoor.unlisted"));
}

// A failed start is told once with the configured reason, and the store then stays uninitialized
// and lists no products.
TEST_F(StoreStandinTest, TheSettingsMakeItFailWithTheirReason) {
    settings(R"({"answerSeconds": 0, "initFailure": "AppNotKnown"})");
    Heard heard;
    DesktopStore store;
    store.initialize(products(), &heard);
    ASSERT_TRUE(heard.waitFor(1));
    EXPECT_EQ(heard.said(), (std::vector<std::string>{"initFailed AppNotKnown"}));
    EXPECT_FALSE(store.isInitialized());
    EXPECT_TRUE(store.products().empty());
}

TEST_F(StoreStandinTest, ConfirmingOnTheCardPaysAndKeepsThePurchaseUntilItIsFinished) {
    Heard heard;
    auto store = connected(heard);
    store->initiatePurchase("glintmoor.tie1");
    // The request alone shows nothing yet; the card is there after the next frame.
    app.frame();
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->find("Sheet/Question")->component<engine::Text>()->text(), "Buy 250 Coins for $0.99?");
    EXPECT_TRUE(app.engine().applicationPaused()) << "the store's screen takes the game to the background";
    press("Confirm");
    // Closing takes a frame as well: after it the card is gone and the game runs again.
    app.frame();
    EXPECT_FALSE(app.engine().applicationPaused());
    EXPECT_EQ(card(), nullptr);
    ASSERT_TRUE(heard.waitFor(2));
    EXPECT_EQ(heard.said().back(), "purchase glintmoor.tie1");
    EXPECT_FALSE(heard.onFrameThread);
    // A paid purchase is already in the pending list when the game hears of it, and
    // finishTransaction() below is what takes it out.
    EXPECT_EQ(DesktopStore::pendingPurchases(), heard.purchases);

    store->finishTransaction(heard.purchases.front());
    EXPECT_TRUE(DesktopStore::pendingPurchases().empty());
}

TEST_F(StoreStandinTest, CancelAndTheBackKeyEndThePurchaseAsCancelled) {
    Heard heard;
    auto store = connected(heard);
    store->initiatePurchase("glintmoor.tie1");
    app.frame();
    // The store takes one purchase at a time.
    store->initiatePurchase("glintmoor.n7");
    // Answers so far are "initialized" and the refusal of the second product. The refusal leaves
    // the first card open, which is why Cancel can still be pressed on it and brings the third
    // answer.
    ASSERT_TRUE(heard.waitFor(2));
    EXPECT_EQ(heard.said().back(), "failed glintmoor.n7 ExistingPurchasePending");
    press("Cancel");
    ASSERT_TRUE(heard.waitFor(3));
    EXPECT_EQ(heard.said().back(), "failed glintmoor.tie1 UserCancelled");

    // With the first purchase cancelled the store accepts a new one, here for the product it
    // refused a moment ago.
    store->initiatePurchase("glintmoor.n7");
    app.frame();
    ASSERT_NE(card(), nullptr);
    // The back key has the same outcome as the Cancel button: the card closes and the game is told
    // UserCancelled.
    app.back();
    app.frame();
    EXPECT_EQ(card(), nullptr);
    ASSERT_TRUE(heard.waitFor(4));
    EXPECT_EQ(heard.said().back(), "failed glintmoor.n7 UserCancelled");
    EXPECT_TRUE(DesktopStore::pendingPurchases().empty());
}

TEST_F(StoreStandinTest, APurchaseNotFinishedIsDeliveredAgainAtTheNextStart) {
    Purchase paid;
    {
        // The inner block ends the first store without finishTransaction(), which stands for a
        // game that quit after paying. What the next store delivers must come from the pending
        // file.
        Heard heard;
        auto store = connected(heard);
        confirmed(*store, heard, "glintmoor.tie100");
        paid = heard.purchases.front();
    }
    Heard next;
    auto store = connected(next);
    // connected() waits only for "initialized"; the old purchase follows as a separate answer and
    // needs its own wait.
    ASSERT_TRUE(next.waitFor(2));
    EXPECT_EQ(next.said(), (std::vector<std::string>{"initialized", "purchase glintmoor.tie100"}));
    // Compares the whole purchase, so every field that counts for equality has to survive being
    // saved and read.
    EXPECT_EQ(next.purchases.front(), paid);
}

// The player confirms on the card, but the payment itself fails for the configured reason, so no
// purchase is stored for a later start.
TEST_F(StoreStandinTest, ADeclinedPaymentLeavesNothingPending) {
    settings(R"({"answerSeconds": 0, "paymentFailure": "PaymentDeclined"})");
    Heard heard;
    auto store = connected(heard);
    confirmed(*store, heard, "glintmoor.tie1");
    EXPECT_EQ(heard.said().back(), "failed glintmoor.tie1 PaymentDeclined");
    EXPECT_TRUE(DesktopStore::pendingPurchases().empty());
}

TEST_F(StoreStandinTest, PurchasesItCannotSellFailAtOnceWithTheirReason) {
    Heard heard;
    DesktopStore notReady;
    notReady.initialize(products(), &heard);
    notReady.initiatePurchase("glintmoor.tie1");  // still connecting
    ASSERT_TRUE(heard.waitFor(2));
    const auto said = heard.said();
    // Searched for anywhere in the list, because the refusal and the answer to initialize() can
    // arrive in either order.
    EXPECT_NE(std::find(said.begin(), said.end(), "failed glintmoor.tie1 PurchasingUnavailable"), said.end());
    Heard ready;
    auto store = connected(ready);
    store->initiatePurchase("glintmoor.tie3");  // not registered
    ASSERT_TRUE(ready.waitFor(2));
    EXPECT_EQ(ready.said().back(), "failed glintmoor.tie3 ProductUnavailable");
    EXPECT_EQ(card(), nullptr);
}

TEST_F(StoreStandinTest, ADamagedPendingFileIsReportedAndReadAsEmpty) {
    // The text is broken JSON and also has a number where a product id belongs; reading it must
    // give an empty list and a log line that names the file.
    ASSERT_TRUE(engine::io::DataFolder::write(DesktopStore::kPendingFile, "[{\"productId\": 3}, oops"));
    testing_support::LogCapture log;
    EXPECT_TRUE(DesktopStore::pendingPurchases().empty());
    EXPECT_TRUE(log.contains("Pending.json"));
}

}  // namespace
