#include "platform/FakeAnalytics.h"

#include <thread>

namespace platform {

void FakeFirebaseAnalytics::answer(DependencyStatus status) {
    CheckDone done = std::move(pending_);
    pending_ = nullptr;
    if (!done) return;
    std::thread worker([&done, status] { done(status); });
    worker.join();
}

FakeAnalytics FakeAnalytics::install() {
    Analytics::Services services{
        std::make_unique<FakeFlurryAgent>(), std::make_unique<FakeFirebaseAnalytics>(),
        std::make_unique<FakeAdjustTracker>(), std::make_unique<FakeFacebookAppEvents>()};
    FakeAnalytics fakes{static_cast<FakeFlurryAgent*>(services.flurry.get()),
                        static_cast<FakeFirebaseAnalytics*>(services.firebase.get()),
                        static_cast<FakeAdjustTracker*>(services.adjust.get()),
                        static_cast<FakeFacebookAppEvents*>(services.facebook.get())};
    Analytics::install(std::move(services));
    return fakes;
}

}  // namespace platform
