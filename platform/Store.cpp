#include "platform/Store.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/DesktopStore.h"

namespace platform {
namespace {

std::unique_ptr<Store>& slot() {
    static std::unique_ptr<Store> store;
    return store;
}

constexpr std::array<std::pair<InitializationFailureReason, std::string_view>, 3> kInitReasons{{
    {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
}};

constexpr std::array<std::pair<PurchaseFailureReason, std::string_view>, 8> kPurchaseReasons{{
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};

template <class Reason, std::size_t N>
std::string_view nameIn(const std::array<std::pair<Reason, std::string_view>, N>& table, Reason reason) {
    for (const auto& [r, name] : table)
        if (r == reason) return name;
    return "Unknown";
}

template <class Reason, std::size_t N>
std::optional<Reason> reasonIn(const std::array<std::pair<Reason, std::string_view>, N>& table,
                               std::string_view name) {
    for (const auto& [r, n] : table)
        if (n == name) return r;
    return std::nullopt;
}

}  // namespace

std::string_view reasonName(InitializationFailureReason reason) {
    return nameIn(kInitReasons, reason);
}

std::string_view reasonName(PurchaseFailureReason reason) {
    return nameIn(kPurchaseReasons, reason);
}

std::optional<InitializationFailureReason> initializationFailureNamed(std::string_view name) {
    return reasonIn(kInitReasons, name);
}

std::optional<PurchaseFailureReason> purchaseFailureNamed(std::string_view name) {
    return reasonIn(kPurchaseReasons, name);
}

std::optional<Product> Store::product(std::string_view id) const {
    const auto listed = products();
    const auto it = std::find_if(listed.begin(), listed.end(), [id](const Product& p) { return p.id == id; });
    if (it == listed.end()) return std::nullopt;
    return *it;
}

Store& Store::current() {
    if (!slot()) slot() = std::make_unique<DesktopStore>();
    return *slot();
}

Store& Store::install(std::unique_ptr<Store> store) {
    slot() = std::move(store);
    return current();
}

void Store::resetStatics() {
    slot().reset();
}

}  // namespace platform
