#include "platform/FakeStore.h"

#include <algorithm>
#include <functional>
#include <thread>

namespace platform {

void FakeStore::initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) {
    ++initializations;
    registered = products;
    listener_ = listener;
    pendingInit_ = true;
    if (answerAtOnce) answerInitialization();
}

std::vector<Product> FakeStore::products() const {
    std::vector<Product> out;
    if (!initialized_) return out;
    for (const ProductDefinition& d : registered) {
        const auto price = prices.find(d.id);
        out.push_back({d.id, d.type, price == prices.end() ? "$0.99" : price->second, 0.99, "USD", true});
    }
    return out;
}

void FakeStore::onStoreThread(const std::function<void(StoreListener&)>& call) {
    if (!listener_) return;
    StoreListener& l = *listener_;
    std::thread worker([&call, &l] { call(l); });
    worker.join();
}

void FakeStore::answerInitialization() {
    if (!pendingInit_) return;
    pendingInit_ = false;
    if (initFailure) {
        const InitializationFailureReason reason = *initFailure;
        onStoreThread([reason](StoreListener& l) { l.onInitializeFailed(reason, "the fake store fails"); });
        return;
    }
    initialized_ = true;
    onStoreThread([](StoreListener& l) { l.onInitialized(); });
    for (const Purchase& p : std::vector<Purchase>(unfinished)) deliver(p);
}

Purchase FakeStore::pay(const std::string& productId) {
    const Purchase purchase{productId, "FAKE." + std::to_string(++transactions_)};
    unfinished.push_back(purchase);
    deliver(purchase);
    return purchase;
}

void FakeStore::payStarted() {
    while (answeredStarts_ < started.size()) pay(started[answeredStarts_++]);
}

void FakeStore::fail(const std::string& productId, PurchaseFailureReason reason) {
    onStoreThread([&productId, reason](StoreListener& l) { l.onPurchaseFailed(productId, reason); });
}

void FakeStore::deliver(const Purchase& purchase) {
    onStoreThread([&purchase](StoreListener& l) { l.onPurchase(purchase); });
}

void FakeStore::finishTransaction(const Purchase& purchase) {
    finished.push_back(purchase);
    std::erase(unfinished, purchase);
}

}  // namespace platform
