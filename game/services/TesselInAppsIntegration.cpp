/*
 * Sells coin packs and subscriptions through the platform's store and grants what the store
 * delivers. `start` connects to the store or, if a connection already exists, takes over as its
 * listener; a buy call merely starts a purchase. The store's answers are moved to the main thread
 * by `toFrame`, where `ProcessPurchase` records the transaction, grants the goods, saves and
 * reports. A transaction is finished with the store after that save. The store pointer and `THIS`
 * are static and outlive one component, while the initializing flag belongs to the instance.
 */
#include "game/services/TesselInAppsIntegration.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "game/core/debug/testEvent.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/GameData.h"
#include "game/core/state/scjinbi.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/Strategy.h"
#include "game/services/AD.h"
#include "game/services/FlurryManager.h"
#include "game/services/PurchaseDialogs.h"
#include "game/services/ServicesLinks.h"
#include "platform/LocalPrices.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Splits the stored list at its commas and skips empty pieces, so "a,,b" gives a and b. When no
// comma is left, `min` turns the failed search into the end of the text, which yields the last id
// and ends the loop.
std::vector<std::string> grantedTransactions() {
    std::vector<std::string> ids;
    const std::string text = prefs().getString(std::string(TesselInAppsIntegration::kGrantedKey));
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        if (comma > from) ids.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return ids;
}

bool wasGranted(const std::string& transactionId) {
    const auto ids = grantedTransactions();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

// Kept in memory first: the grant's own save then commits the coins and this record together.
void recordGranted(const std::string& transactionId) {
    // New ids go to the end and the oldest leave from the front once there are more than
    // `kGrantedKept`. Duplicates are not looked for here; `ProcessPurchase` asks `wasGranted`
    // first.
    auto ids = grantedTransactions();
    ids.push_back(transactionId);
    if (ids.size() > TesselInAppsIntegration::kGrantedKept)
        ids.erase(ids.begin(), ids.end() - TesselInAppsIntegration::kGrantedKept);
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    prefs().setString(std::string(TesselInAppsIntegration::kGrantedKey), text);
}

void setAdPauseType(int type) {
    if (AD* ad = AD::ad.get()) ad->pauseType = type;
}

// The banner goes and every screen hears of it; a failure of a listener does not stop the grant.
void announce(bool adsRemoved) {
    // The steps share one try block: a listener that throws at "RemoveAD" skips the banner and
    // "PurchaseSuccess", but the caller goes on to save the grant.
    try {
        if (adsRemoved) EventManager::TriggerEvent("RemoveAD");
        AD::SetBannerViewState(false);
        EventManager::TriggerEvent("PurchaseSuccess");
    } catch (const std::exception& e) {
        testEvent::Gaevent(std::string("PurchaseSuccess: ") + e.what());
    }
}

}  // namespace

// The three arrays share the pack number as index. `ProcessPurchase` depends on this when it turns
// the position of an id in `iapids` into the pack to grant.
TesselInAppsIntegration::TesselInAppsIntegration() {
    for (int i = 0; i < kPackCount; ++i) {
        iapids[static_cast<std::size_t>(i)] = packId(i);
        Appcoinarr[static_cast<std::size_t>(i)] = kCoinPacks[static_cast<std::size_t>(i)].coins;
        price[static_cast<std::size_t>(i)] = kCoinPacks[static_cast<std::size_t>(i)].price;
    }
    weekly = subscriptionId(0);
    wordPass = subscriptionId(1);
    storageTank = subscriptionId(2);
}

// A number outside the packs gives an empty id instead of reading past the table; `localPrice`
// relies on this, as it does not test its argument.
std::string TesselInAppsIntegration::packId(int n) {
    if (n < 0 || n >= kPackCount) return {};
    return std::string(kIdPrefix) + std::string(kCoinPacks[static_cast<std::size_t>(n)].suffix);
}

// Types follow the order of `kSubscriptionSuffixes`: 0 is the weekly card, 1 the word pass, 2 the
// storage tank, as the constructor reads them.
std::string TesselInAppsIntegration::subscriptionId(int type) {
    if (type < 0 || type >= static_cast<int>(kSubscriptionSuffixes.size())) return {};
    return std::string(kIdPrefix) + std::string(kSubscriptionSuffixes[static_cast<std::size_t>(type)]);
}

void TesselInAppsIntegration::awake() {
    // Both are needed by `toFrame`, so they have to be set before `start` can bring in the first
    // answer from the store.
    frame_ = &engine::Engine::current().mainThread();
    self_ = engine::Ref<TesselInAppsIntegration>(this);
}

void TesselInAppsIntegration::start() {
    THIS = self_;
    // The pointer is static, so a component created later finds the store already running and only
    // registers itself for the answers.
    if (m_StoreController == nullptr)
        InitializePurchasing();
    else
        m_StoreController->setListener(this);
}

void TesselInAppsIntegration::onDestroy() {
    // Once this returns the store calls this component no more.
    platform::Store::current().setListener(nullptr);
}

void TesselInAppsIntegration::InitializePurchasing() {
    // The flag is set before the store is asked and cleared by `OnInitialized` or
    // `OnInitializeFailed`. Repeated taps on a buy button therefore do not start a second
    // initialization, while a failed one can be tried again.
    if (IsInitialized() || initializing_) return;
    initializing_ = true;
    testEvent::Gaevent("InitializePurchasing");
    std::vector<platform::ProductDefinition> products;
    for (int i = 0; i < kPackCount; ++i) {
        kProductIDConsumableArray[static_cast<std::size_t>(i)] = iapids[static_cast<std::size_t>(i)];
        products.push_back({iapids[static_cast<std::size_t>(i)], platform::ProductType::Consumable});
    }
    for (const std::string* id : {&weekly, &wordPass, &storageTank})
        products.push_back({*id, platform::ProductType::Subscription});
    platform::Store::current().initialize(products, this);
}

void TesselInAppsIntegration::BuyProductID(int n) {
    setAdPauseType(1);
    if (n < 0 || n >= kPackCount) {
        engine::logWarning("no coin pack " + std::to_string(n) + " to buy");
        return;
    }
    buy(packId(n));
}

void TesselInAppsIntegration::BuySubscription(int type) {
    setAdPauseType(1);
    buy(subscriptionId(type));
}

// Starts a purchase and grants nothing; the goods come later through `onPurchase`. If the store is
// not ready, the failure dialog opens and initialization is tried again, but the wish to buy is
// not remembered, so the player has to tap again. A product the store does not offer is only
// logged.
void TesselInAppsIntegration::buy(const std::string& id) {
    try {
        if (IsInitialized()) {
            const auto product = m_StoreController->product(id);
            if (product && product->availableToPurchase) {
                testEvent::Gaevent("Purchasing product asychronously: '" + id + "'");
                m_StoreController->initiatePurchase(id);
            } else {
                testEvent::Gaevent(
                    "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                    "purchase");
                engine::logInfo("the store does not sell \"" + id + "\"");
            }
            return;
        }
        PurchaseFailedTanChuang::Open();
        if (TesselInAppsIntegration* handler = THIS.get()) {
            handler->InitializePurchasing();
            testEvent::Gaevent("Initialize Purchasing again");
        }
        testEvent::Gaevent("BuyProductID FAIL. Not initialized.");
        engine::logInfo("the store is not ready; \"" + id + "\" is not bought");
    } catch (const std::exception& e) {
        PurchaseFailedTanChuang::Open();
        testEvent::Gaevent(std::string("BuyProductID: FAIL. Exception during purchase. ") + e.what());
    }
}

// ---- the store's answers ----

void TesselInAppsIntegration::toFrame(std::function<void(TesselInAppsIntegration&)> step) {
    frame_->post([self = self_, step = std::move(step)] {
        if (TesselInAppsIntegration* handler = self.get()) step(*handler);
    });
}

void TesselInAppsIntegration::onInitialized() {
    toFrame([](TesselInAppsIntegration& t) { t.OnInitialized(); });
}

void TesselInAppsIntegration::onInitializeFailed(platform::InitializationFailureReason reason,
                                                 const std::string& message) {
    toFrame([reason, message](TesselInAppsIntegration& t) { t.OnInitializeFailed(reason, message); });
}

void TesselInAppsIntegration::onPurchase(const platform::Purchase& purchase) {
    // The purchase is captured by value because the step runs after this call has returned.
    toFrame([purchase](TesselInAppsIntegration& t) {
        // The transaction is finished only after `ProcessPurchase` has saved the grant. Finishing
        // first could lose a paid purchase if the game stopped in between.
        if (t.ProcessPurchase(purchase) == platform::PurchaseProcessingResult::Complete)
            platform::Store::current().finishTransaction(purchase);
    });
}

void TesselInAppsIntegration::onPurchaseFailed(const std::string& productId,
                                               platform::PurchaseFailureReason reason) {
    toFrame([productId, reason](TesselInAppsIntegration& t) { t.OnPurchaseFailed(productId, reason); });
}

void TesselInAppsIntegration::OnInitialized() {
    initializing_ = false;
    // Set here and not when the store is asked, so a null pointer means that no initialization has
    // succeeded yet.
    m_StoreController = &platform::Store::current();
    testEvent::Gaevent("OnInitialized");
    testEvent::Gaevent("Initialized Finished");
}

void TesselInAppsIntegration::OnInitializeFailed(platform::InitializationFailureReason reason,
                                                 const std::string& message) {
    // `m_StoreController` keeps its value, so after a first failure the next buy call finds the
    // store not ready and tries again.
    initializing_ = false;
    const std::string name(platform::reasonName(reason));
    testEvent::Gaevent("InitializeFailed InitializationFailureReason: " + name);
    engine::logWarning("the store did not start: " + name + (message.empty() ? "" : " (" + message + ")"));
}

void TesselInAppsIntegration::OnPurchaseFailed(const std::string& productId,
                                               platform::PurchaseFailureReason reason) {
    const std::string line = "OnPurchaseFailed: FAIL. Product: '" + productId +
                             "', PurchaseFailureReason: " + std::string(platform::reasonName(reason));
    testEvent::Gaevent(line);
    engine::logInfo(line);
}

platform::PurchaseProcessingResult TesselInAppsIntegration::ProcessPurchase(
    const platform::Purchase& purchase) {
    purchaseId = purchase.productId;
    // Has to be read before the grant, because a coin pack or the weekly card writes "hsales".
    // `reports` uses the result at the end.
    firstPurchase = prefs().getInt("hsales") == 0;
    // A transaction delivered again, for example after the game stopped between saving and
    // finishing, adds no coins and is only finished.
    if (wasGranted(purchase.transactionId)) {
        engine::logInfo("purchase " + purchase.transactionId + " was granted already; finished again");
        return platform::PurchaseProcessingResult::Complete;
    }
    std::string kind;
    if (purchaseId == weekly) {
        // Recorded before the goods are granted in each branch, so a save made during the grant
        // already holds the id.
        recordGranted(purchase.transactionId);
        grantWeeklyCard();
        kind = "weekly";
    } else if (purchaseId == wordPass || purchaseId == storageTank) {
        recordGranted(purchase.transactionId);
        const bool pass = purchaseId == wordPass;
        prefs().setInt(pass ? "WordPass" : "StorageTank", 1);
        announce(false);
        kind = pass ? "wordPass" : "storageTank";
    } else {
        const auto it = std::find(iapids.begin(), iapids.end(), purchaseId);
        if (it == iapids.end()) {
            // Nothing to grant for it here; the store keeps it, so a build that knows it pays it.
            engine::logWarning("the store delivered \"" + purchaseId +
                               "\", which the game does not sell; left unfinished");
            return platform::PurchaseProcessingResult::Pending;
        }
        recordGranted(purchase.transactionId);
        // The position in `iapids` is the pack number; it chooses the coins and also becomes the
        // `kind` of the reports.
        const int index = static_cast<int>(it - iapids.begin());
        grantCoinPack(index);
        kind = std::to_string(index);
    }
    // Coins, flags and the transaction's id are written out before the reports run and before the
    // caller finishes the transaction.
    prefs().save();
    reports(kind);
    return platform::PurchaseProcessingResult::Complete;
}

void TesselInAppsIntegration::grantCoinPack(int index) {
    scjinbi::bucAddcoin(Appcoinarr[static_cast<std::size_t>(index)]);
    // Stored plus 1 so that pack 0 also reads as ads removed: pack 0 stores 1, pack 18 stores 19.
    prefs().setInt("hsales", index + 1);
    // "RemoveAD" first, so the screens have moved their buttons before any success step runs.
    EventManager::TriggerEvent("RemoveAD");
    if (const auto& complete = ServicesLinks::get().completeDefinitionPurchase) complete();
    // Passes false because "RemoveAD" was already triggered above; true would send it twice.
    announce(false);
}

void TesselInAppsIntegration::grantWeeklyCard() {
    if (const auto& membership = ServicesLinks::get().startWeeklyCard) membership();
    prefs().deleteKey("WeeklyLastdayTip");
    // Read before "hsales" is written below, as it decides both the extra gift and the
    // announcement. The coins come in either case; a player whose ads are already gone gets hints
    // on top, another has the ads removed.
    const bool adsRemovedBefore = prefs().getInt("hsales") > 0;
    scjinbi::bucAddcoin(kWeeklyCoins);
    if (adsRemovedBefore) {
        GameData::setProp1(GameData::Prop1() + kWeeklyHints);
    } else {
        prefs().setInt("hsales", 3);
    }
    // A card that removes the ads tells the screens, as a coin pack does.
    announce(!adsRemovedBefore);
}

// `kind` is "weekly", "wordPass", "storageTank" or the pack number as text. The first group of
// reports goes out only if "hsales" was 0 before this purchase.
void TesselInAppsIntegration::reports(const std::string& kind) {
    NewCelue::IsbigR();
    if (firstPurchase) {
        FlurryManager::FirstPurchaseVideoTimes();
        FlurryManager::FirstPurchasePassiveStore();
        FlurryManager::FirstPurchaseTotalStore();
        FlurryManager::FirstPurchaseInstallDays();
        FlurryManager::FirstPurchaseSessionTimes();
        FlurryManager::TestPaidForecastError();
        FlurryManager::TestPaidForecastErrorParameter();
    }
    FlurryManager::TestPaidForecastPurchase(kind);
    FlurryManager::TestPaidForecastErrorPaidCategory(kind);
    FlurryManager::TestWordPassPurchase(kind);
    FlurryManager::TestStorageTankPurchase(kind);
    // A missing type or type 1 becomes 2 after a purchase; any other stored type is kept.
    if (Strategy::PaidForecast13() &&
        (!prefs().hasKey("PaidForecastType") || prefs().getInt("PaidForecastType") == 1))
        prefs().setInt("PaidForecastType", 2);
}

// ---- prices from the store's listing ----

std::string TesselInAppsIntegration::localPrice(int n) {
    // Empty while the store is not ready or does not know the pack, so callers show a blank
    // instead of a wrong price.
    if (!IsInitialized()) return {};
    const auto product = m_StoreController->product(packId(n));
    return product ? product->localizedPriceString : std::string();
}

// Converts a dollar amount by the ratio between the store's price of pack `n` and its price in
// `kCoinPacks`. If the pack is 5 in the table and 20 in the store's currency, 10 dollars become 20
// * 10 / 5 = 40. A listing without a positive price gives no ratio and returns empty.
std::string TesselInAppsIntegration::localPriceLike(int n, float usDollars) {
    if (!IsInitialized() || n < 0 || n >= kPackCount) return {};
    const auto product = m_StoreController->product(packId(n));
    if (!product || product->localizedPrice <= 0) return {};
    const double amount = product->localizedPrice * usDollars / kCoinPacks[static_cast<std::size_t>(n)].price;
    if (const platform::Currency* currency = platform::currencyOfCode(product->isoCurrencyCode)) {
        // Rounds to the decimals of the currency: with 2 the unit is 100 and 12.346 becomes 12.35;
        // with 0 the unit is 1 and the amount becomes whole.
        const double unit = std::pow(10.0, currency->decimals);
        return platform::formatPrice(std::round(amount * unit) / unit, *currency);
    }
    // A currency code that is not in the table still gets a price: the code itself, a blank and
    // the amount with a point.
    const platform::Currency plain{product->isoCurrencyCode, 1, 1, 0, 2, "", "", '.'};
    return product->isoCurrencyCode + " " + platform::formatPrice(amount, plain);
}

// Forgets the connection without stopping the store; the next `start` then initializes again
// instead of only registering as listener.
void TesselInAppsIntegration::resetStatics() {
    THIS.reset();
    m_StoreController = nullptr;
    kProductIDConsumableArray = {};
}

}  // namespace game
