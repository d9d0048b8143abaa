#pragma once
// The store purchase component, kept across scenes: it registers the 19 coin packs and the three
// subscriptions with the phone's store, starts the purchases of the shop, offer and live-feature
// dialogs, and grants what the store delivers: coins and the purchase flag "hsales" for a pack, the
// subscription state for the weekly card, the word pass and the storage tank, then "PurchaseSuccess"
// and the purchase reports. The store answers on its own thread; every answer is handed to the
// frame thread before it touches the game.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include "engine/core/StaticState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/Store.h"

namespace engine {
class MainThreadQueue;
}

namespace game {

class TesselInAppsIntegration final : public engine::Behaviour, public platform::StoreListener {
  public:
    struct CoinPack {
        std::string_view suffix;
        int coins;
        float price;  // US dollars, as recorded with the pack
    };
    static constexpr std::string_view kIdPrefix = "glintmoor.";
    static constexpr int kPackCount = 19;
    // The coin packs by index; a pack's number in "hsales" is its index plus one.
    static constexpr std::array<CoinPack, kPackCount> kCoinPacks{{
        {"tie1", 250, 0.99f},     {"tie3", 750, 2.99f},      {"tie5", 1375, 4.99f},
        {"tie10", 3000, 9.99f},   {"tie20", 6500, 19.99f},   {"tie50", 18750, 49.99f},
        {"tie80", 40000, 79.99f}, {"tie100", 75000, 99.99f}, {"sp2", 500, 0.99f},
        {"sp3", 1000, 1.99f},     {"sp7", 1500, 2.99f},      {"sp8", 2750, 4.99f},
        {"sp9", 5750, 9.99f},     {"sp10", 12500, 19.99f},   {"sp11", 35000, 49.99f},
        {"sp4", 1100, 1.99f},     {"sp5", 1250, 1.99f},      {"sp1", 750, 0.99f},
        {"sp6", 10000, 1.99f},
    }};
    // Subscriptions by type: weekly card, word pass, storage tank.
    static constexpr std::array<std::string_view, 3> kSubscriptionSuffixes{"n7", "n6", "n3"};
    static constexpr int kWeeklyCoins = 1500;
    static constexpr int kWeeklyHints = 10;
    // Transactions already granted, kept so a purchase the store delivers again pays nothing twice.
    static constexpr std::string_view kGrantedKey = "grantedPurchases";
    static constexpr std::size_t kGrantedKept = 20;

    static inline engine::Ref<TesselInAppsIntegration> THIS;
    // The store once it has listed the products; null before.
    static inline platform::Store* m_StoreController = nullptr;
    static inline std::array<std::string, kPackCount> kProductIDConsumableArray;

    std::array<std::string, kPackCount> iapids;
    std::string weekly, wordPass, storageTank;
    std::array<int, kPackCount> Appcoinarr{};
    std::array<float, kPackCount> price{};
    bool firstPurchase = false;
    std::string purchaseId;

    TesselInAppsIntegration();

    static bool IsInitialized() { return m_StoreController != nullptr; }
    // Registers the products and connects to the store (nothing while ready or connecting).
    void InitializePurchasing();
    // Starts the purchase of coin pack n (0 to 18) or of a subscription (0 weekly card, 1 word
    // pass, 2 storage tank); the grant comes later, when the store delivers.
    static void BuyProductID(int n);
    static void BuySubscription(int type);

    // Frame-thread steps of the store's answers.
    void OnInitialized();
    void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message);
    // Grants one delivered purchase; Pending leaves it with the store, to be delivered again.
    platform::PurchaseProcessingResult ProcessPurchase(const platform::Purchase& purchase);
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason);

    // The store id of coin pack n, or of a subscription type; empty when out of range.
    static std::string packId(int n);
    static std::string subscriptionId(int type);
    // The price of coin pack n as the store lists it for the player; empty without a listing.
    static std::string localPrice(int n);
    // `usDollars` written in the currency of pack n's listing, in proportion to the pack's own
    // price (a crossed-out "before" price); empty without a listing.
    static std::string localPriceLike(int n, float usDollars);

    // Back to the program-start state (a fresh run in tests).
    static void resetStatics();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    // platform::StoreListener, on the store's thread: each hands over to the frame thread.
    void onInitialized() override;
    void onInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    void onPurchase(const platform::Purchase& purchase) override;
    void onPurchaseFailed(const std::string& productId, platform::PurchaseFailureReason reason) override;
    void toFrame(std::function<void(TesselInAppsIntegration&)> step);

    static void buy(const std::string& id);
    void grantCoinPack(int index);
    void grantWeeklyCard();
    void reports(const std::string& kind);

    engine::MainThreadQueue* frame_ = nullptr;
    engine::Ref<TesselInAppsIntegration> self_;
    bool initializing_ = false;
};
WORDGAME_RESET_STATICS(TesselInAppsIntegration);

}  // namespace game
