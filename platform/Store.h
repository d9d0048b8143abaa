#pragma once
// The phone's store for in-app purchases: products registered by id, listed with the player's local
// price, bought through the store's own screen, and delivered until the game finishes them. The
// store answers on a thread of its own; its listener hands the answers to the frame thread. A
// purchase the game has not finished is delivered again at the next initialisation, as stores do
// after a crash or a lost connection. The desktop build answers with a test store; tests install a
// fake.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/StaticState.h"

namespace platform {

enum class ProductType { Consumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the store lists it for this player.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string localizedPriceString;  // "0,99 €", as the store shows it
    double localizedPrice = 0;         // in the currency below
    std::string isoCurrencyCode;       // "EUR"
    bool availableToPurchase = true;
};

struct Purchase {
    std::string productId;
    std::string transactionId;  // the store's own, unique per payment
    bool operator==(const Purchase&) const = default;
};

// What the game did with a delivered purchase: granted (the store may consume it) or left with
// the store (it is delivered again).
enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view reasonName(InitializationFailureReason reason);
std::string_view reasonName(PurchaseFailureReason reason);
// The reason of that name ("PaymentDeclined"), none for any other text.
std::optional<InitializationFailureReason> initializationFailureNamed(std::string_view name);
std::optional<PurchaseFailureReason> purchaseFailureNamed(std::string_view name);

// What the store tells the game. Every call comes on a thread of the store, never the frame thread.
class StoreListener {
  public:
    virtual ~StoreListener() = default;
    // The products are listed now (`Store::products`).
    virtual void onInitialized() = 0;
    virtual void onInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A paid purchase, new or left unfinished; it comes again until `finishTransaction`.
    virtual void onPurchase(const Purchase& purchase) = 0;
    virtual void onPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

class Store {
  public:
    virtual ~Store() = default;

    // Registers the products and connects; the outcome reaches `listener`, which also hears every
    // later answer. Purchases left unfinished are delivered right after `onInitialized`.
    virtual void initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) = 0;
    // Another listener (or none: it is going away); once this returns the old one is never called.
    virtual void setListener(StoreListener* listener) = 0;
    virtual bool isInitialized() const = 0;
    // The listing, empty until initialised.
    virtual std::vector<Product> products() const = 0;
    std::optional<Product> product(std::string_view id) const;
    // Shows the store's purchase screen for the product; the answer comes to the listener.
    virtual void initiatePurchase(const std::string& productId) = 0;
    // The game has granted the purchase: the store consumes it and delivers it no more.
    virtual void finishTransaction(const Purchase& purchase) = 0;

    // The store of this run: the installed one, else the desktop test store made on first use.
    static Store& current();
    static Store& install(std::unique_ptr<Store> store);
    static void resetStatics();
};
WORDGAME_RESET_MACHINE_STATICS(Store);

}  // namespace platform
