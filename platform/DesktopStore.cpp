/*
 * Plays a phone store on the desktop: it prices the catalogue, asks the player through a card and
 * answers the listener from worker threads. The game's calls and the card's answer take Core's
 * mutex, change the shared state and queue the reply with Core::later, whose work runs under that
 * same mutex. initialize() must have succeeded before initiatePurchase() gets as far as a card. A
 * payment that goes through is saved in the pending file before the listener hears of it, and
 * finishTransaction() takes it out again.
 */
#include "platform/DesktopStore.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "platform/DesktopStoreCard.h"
#include "platform/Device.h"
#include "platform/LocalPrices.h"
#include "platform/StandinTexts.h"

namespace platform {
namespace {

using engine::io::json::Json;

std::optional<Json> catalogEntry(const Json& catalog, std::string_view id) {
    const auto list = catalog.find("products");
    if (list == catalog.end() || !list->is_array()) return std::nullopt;
    for (const Json& entry : *list)
        if (entry.is_object() && entry.value("id", std::string()) == id) return entry;
    return std::nullopt;
}

std::vector<Purchase> readPending(const std::string& text) {
    const auto document = engine::io::json::parse(text);
    if (!document || !document->is_array()) {
        engine::logWarning(std::string(DesktopStore::kPendingFile) +
                           " is not a list of purchases; no purchase is pending");
        return {};
    }
    std::vector<Purchase> out;
    for (const Json& item : *document) {
        Purchase p;
        if (item.is_object()) {
            engine::io::json::RecordReader r(item);
            r.read("productId", p.productId);
            r.read("transactionId", p.transactionId);
        }
        // An item that is not an object leaves both ids empty and is dropped here too. Since
        // writePending() rewrites the whole file from this list, a dropped entry is gone from the
        // file after the next change.
        if (p.productId.empty() || p.transactionId.empty()) {
            engine::logWarning(std::string(DesktopStore::kPendingFile) +
                               ": an entry without ids is left out");
            continue;
        }
        out.push_back(std::move(p));
    }
    return out;
}

bool writePending(const std::vector<Purchase>& pending) {
    // Starting from an explicit array makes an empty list come out as [], which readPending()
    // accepts without a warning.
    engine::io::json::OrderedJson list = engine::io::json::OrderedJson::array();
    for (const Purchase& p : pending)
        list.push_back({{"productId", p.productId}, {"transactionId", p.transactionId}});
    if (engine::io::DataFolder::write(DesktopStore::kPendingFile, list.dump(1) + "\n")) return true;
    engine::logWarning("the test store could not write " + std::string(DesktopStore::kPendingFile));
    return false;
}

// The counter tells apart ids made in the same millisecond (TEST.5000.1 and TEST.5000.2), and the
// time tells apart runs, as the counter starts again with each. The counter has no lock of its
// own; the caller holds Core's mutex.
std::string newTransactionId() {
    static int counter = 0;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return "TEST." + std::to_string(ms) + "." + std::to_string(++counter);
}

}  // namespace

// What the store's threads share with the frame thread and the card.
struct DesktopStore::Core {
    // Guards the fields below and is held while a listener is called. It is not recursive, so a
    // listener must not call the store's locking methods from inside its callback.
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    StoreListener* listener = nullptr;
    std::vector<Product> products;
    std::string catalog;
    bool initialized = false;
    bool initializing = false;
    // The product whose card or payment is under way.
    std::optional<std::string> paying;
    std::vector<std::thread> threads;

    // Runs `work` on a thread of the store once the answer delay has passed, unless the store closes
    // first. `work` runs under the lock.
    void later(double seconds, std::function<void(Core&)> work) {
        // The caller must hold the mutex, as the thread list changes here. The new thread needs
        // the same mutex, so its delay counts from when the caller lets go. The plain this stays
        // valid because the destructor joins these threads before it gives up the Core.
        threads.emplace_back([this, seconds, work = std::move(work)] {
            std::unique_lock lock(mutex);
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
            // With the predicate a spurious wake goes back to waiting: true means the store is
            // closing and the work is dropped, false means the time is up.
            if (wake.wait_until(lock, until, [this] { return stopping; })) return;
            work(*this);
        });
    }
    void failPurchase(const std::string& id, PurchaseFailureReason reason) {
        later(answerSeconds(), [id, reason](Core& c) {
            if (c.listener) c.listener->onPurchaseFailed(id, reason);
        });
    }
    static double answerSeconds() {
        return std::max(0.0, engine::io::Settings::current().testStore.answerSeconds);
    }
};

DesktopStore::DesktopStore() : core_(std::make_shared<Core>()) {}

// The order matters: stopping is set and the thread list taken under the lock, the waiters are
// woken, and the joins come with the lock released. A waiter needs the mutex to leave its wait, so
// joining while holding it would deadlock.
DesktopStore::~DesktopStore() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(core_->mutex);
        core_->stopping = true;
        core_->listener = nullptr;
        threads.swap(core_->threads);
    }
    core_->wake.notify_all();
    for (std::thread& t : threads)
        if (t.joinable()) t.join();
}

std::vector<Purchase> DesktopStore::pendingPurchases() {
    const auto text = engine::io::DataFolder::read(kPendingFile);
    return text ? readPending(*text) : std::vector<Purchase>{};
}

std::vector<Product> DesktopStore::listing(std::string_view catalogText,
                                           const std::vector<ProductDefinition>& products,
                                           std::string_view countryCode) {
    const auto catalog = engine::io::json::parse(catalogText);
    if (!catalog || !catalog->is_object()) return {};
    const Currency& currency = currencyOfCountry(countryCode);
    std::vector<Product> out;
    // Goes by the registered products, so the listing keeps their order and unregistered catalogue
    // entries stay out.
    for (const ProductDefinition& d : products) {
        const auto entry = catalogEntry(*catalog, d.id);
        double usd = 0;
        if (!entry || !engine::io::json::RecordReader::convert(entry->value("usd", Json()), usd) ||
            usd <= 0) {
            engine::logWarning("the test store's catalogue has no price for " + d.id + "; it is not sold");
            continue;
        }
        const double amount = localAmount(usd, currency);
        out.push_back(
            {d.id, d.type, formatPrice(amount, currency), amount, std::string(currency.code), true});
    }
    return out;
}

std::string DesktopStore::cardName(std::string_view catalogText, std::string_view productId) {
    const auto catalog = engine::io::json::parse(catalogText);
    const auto entry = catalog && catalog->is_object() ? catalogEntry(*catalog, productId) : std::nullopt;
    if (!entry) return std::string(productId);
    // The name's text key in the game's tables, with the catalogue's English name to fall back on.
    const std::string key = entry->value("title", std::string());
    std::string name = StandinTexts::text(key, entry->value("name", std::string(productId)));
    // Only a whole-number amount fills the slot: "{0} Coins" with amount 250 becomes "250 Coins".
    // The 3 is the length of "{0}", and just the first occurrence is replaced.
    if (const auto amount = entry->find("amount"); amount != entry->end() && amount->is_number_integer())
        if (const auto at = name.find("{0}"); at != std::string::npos)
            name.replace(at, 3, std::to_string(amount->get<long long>()));
    return name;
}

void DesktopStore::initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) {
    const auto& settings = engine::io::Settings::current().testStore;
    std::lock_guard lock(core_->mutex);
    // Replaced even when a connection is already under way, so the coming answer goes to the
    // newest listener; the products of that second call are ignored.
    core_->listener = listener;
    if (core_->initializing) {
        engine::logInfo("test store: already connecting");
        return;
    }
    core_->initializing = true;
    std::optional<InitializationFailureReason> failure;
    std::string message;
    if (!settings.initFailure.empty()) {
        failure = initializationFailureNamed(settings.initFailure)
                      .value_or(InitializationFailureReason::PurchasingUnavailable);
        message = "the settings make the test store fail";
    }
    const auto catalog = engine::io::Resources::read(kCatalog);
    std::vector<Product> listed;
    if (!failure) {
        listed = catalog ? listing(*catalog, products, Device::current().networkCountryCode())
                         : std::vector<Product>{};
        if (listed.empty()) {
            failure = InitializationFailureReason::NoProductsAvailable;
            message = catalog ? "no registered product is in the catalogue" : "the catalogue is missing";
        }
    }
    std::vector<Purchase> pending = failure ? std::vector<Purchase>{} : pendingPurchases();
    core_->later(Core::answerSeconds(),
                 [failure, message, listed = std::move(listed), pending = std::move(pending),
                  catalogText = catalog.value_or(std::string())](Core& c) mutable {
                     c.initializing = false;
                     if (failure) {
                         if (c.listener) c.listener->onInitializeFailed(*failure, message);
                         return;
                     }
                     c.products = std::move(listed);
                     c.catalog = std::move(catalogText);
                     c.initialized = true;
                     if (!c.listener) return;
                     c.listener->onInitialized();
                     // Left-over purchases follow onInitialized() in file order. Without a
                     // listener none is delivered, and they stay in the file for the next
                     // initialize().
                     for (const Purchase& p : pending) c.listener->onPurchase(p);
                 });
}

void DesktopStore::setListener(StoreListener* listener) {
    std::lock_guard lock(core_->mutex);
    core_->listener = listener;
}

bool DesktopStore::isInitialized() const {
    std::lock_guard lock(core_->mutex);
    return core_->initialized;
}

std::vector<Product> DesktopStore::products() const {
    std::lock_guard lock(core_->mutex);
    return core_->products;
}

void DesktopStore::initiatePurchase(const std::string& productId) {
    std::string name, price;
    {
        std::lock_guard lock(core_->mutex);
        const auto listed = std::find_if(core_->products.begin(), core_->products.end(),
                                         [&productId](const Product& p) { return p.id == productId; });
        // Tested before the listing, because until the store has connected the product list is
        // empty and any id would be reported as an unavailable product.
        if (!core_->initialized)
            return core_->failPurchase(productId, PurchaseFailureReason::PurchasingUnavailable);
        if (listed == core_->products.end())
            return core_->failPurchase(productId, PurchaseFailureReason::ProductUnavailable);
        if (core_->paying)
            return core_->failPurchase(productId, PurchaseFailureReason::ExistingPurchasePending);
        // Set under the same lock as the test above, so two calls cannot both open a card. It
        // stays set through the payment delay and is cleared on cancel or when the payment is
        // answered.
        core_->paying = productId;
        price = listed->localizedPriceString;
        name = core_->catalog;
    }
    name = cardName(name, productId);
    std::weak_ptr<Core> weak = core_;
    // Opened without the lock, as the answer callback takes it. The weak pointer lets the card
    // outlive the store; its answer then does nothing.
    DesktopStoreCard::open(name, price, [weak, productId](bool confirmed) {
        const auto core = weak.lock();
        if (!core) return;
        std::lock_guard lock(core->mutex);
        if (!confirmed) {
            core->paying.reset();
            return core->failPurchase(productId, PurchaseFailureReason::UserCancelled);
        }
        const std::string declined = engine::io::Settings::current().testStore.paymentFailure;
        const Purchase purchase{productId, newTransactionId()};
        core->later(Core::answerSeconds(), [purchase, declined](Core& c) {
            c.paying.reset();
            if (!declined.empty()) {
                const auto reason =
                    purchaseFailureNamed(declined).value_or(PurchaseFailureReason::PaymentDeclined);
                if (c.listener) c.listener->onPurchaseFailed(purchase.productId, reason);
                return;
            }
            // Paid: the store keeps it until the game has granted it.
            auto pending = pendingPurchases();
            pending.push_back(purchase);
            // Saved before the listener is told, so a purchase cut off during delivery is still in
            // the file and finishTransaction() has an entry to remove.
            writePending(pending);
            if (c.listener) c.listener->onPurchase(purchase);
        });
    });
}

void DesktopStore::finishTransaction(const Purchase& purchase) {
    // Reading, erasing and writing form one step under the lock; otherwise a payment saved in
    // between could be overwritten. An unknown or already finished purchase leaves the file
    // untouched.
    std::lock_guard lock(core_->mutex);
    auto pending = pendingPurchases();
    const auto before = pending.size();
    std::erase(pending, purchase);
    if (pending.size() != before) writePending(pending);
}

}  // namespace platform
