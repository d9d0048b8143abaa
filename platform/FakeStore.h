#pragma once
// A store for tests: it records what the game asks and answers only when the test says so, on a
// worker thread as a real store does. Paid purchases stay with the fake until the game finishes
// them, and are delivered again at the next initialisation, so a fake that outlives a restart of
// the game plays the store across runs.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/Store.h"

namespace platform {

class FakeStore final : public Store {
  public:
    // Script: the local price of each product id ("$0.99" for any other) and how the next
    // initialisation ends when answered (none: it succeeds).
    std::map<std::string, std::string> prices;
    std::optional<InitializationFailureReason> initFailure;
    // Answer every initialisation at once instead of waiting for `answerInitialization`.
    bool answerAtOnce = false;

    // Records.
    int initializations = 0;
    std::vector<ProductDefinition> registered;
    std::vector<std::string> started;  // purchases the game started, in order
    std::vector<Purchase> finished;
    std::vector<Purchase> unfinished;  // paid and not finished yet

    void initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) override;
    void setListener(StoreListener* l) override { listener_ = l; }
    bool isInitialized() const override { return initialized_; }
    std::vector<Product> products() const override;
    void initiatePurchase(const std::string& productId) override { started.push_back(productId); }
    void finishTransaction(const Purchase& purchase) override;

    // Ends the initialisation the game started: the listing (or `initFailure`), then every
    // unfinished purchase.
    void answerInitialization();
    // The player paid for `productId`: a new purchase, delivered.
    Purchase pay(const std::string& productId);
    // The player paid for every purchase the game started and not yet answered.
    void payStarted();
    // The purchase fails (a cancel, a declined card...).
    void fail(const std::string& productId, PurchaseFailureReason reason);
    // Delivers a purchase again (a store repeating itself).
    void deliver(const Purchase& purchase);

    static FakeStore& install() {
        return static_cast<FakeStore&>(Store::install(std::make_unique<FakeStore>()));
    }

  private:
    // Runs `call` on a worker thread and waits for it.
    void onStoreThread(const std::function<void(StoreListener&)>& call);

    StoreListener* listener_ = nullptr;
    bool initialized_ = false;
    bool pendingInit_ = false;
    std::size_t answeredStarts_ = 0;
    int transactions_ = 0;
};

}  // namespace platform
