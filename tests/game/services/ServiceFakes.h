#pragma once
// For a fixture's lifetime: the analytics and notification fakes as the services of the run.
#include "game/home/HomePrompts.h"
#include "game/services/FlurryManager.h"
#include "game/services/RatePrompts.h"
#include "game/services/StasticsReporter.h"
#include "game/services/tuisong.h"
#include "platform/Analytics.h"
#include "platform/FakeAnalytics.h"
#include "platform/FakeNotifications.h"

namespace services_testing {

struct ServiceFakes {
    ServiceFakes() {
        analytics = platform::FakeAnalytics::install();
        notifications = &platform::FakeNotifications::install();
    }
    // The fakes die with the fixture: the services of the run go back to the stand-ins first.
    ~ServiceFakes() {
        platform::Analytics::resetStatics();
        platform::LocalNotifications::resetStatics();
    }
    ServiceFakes(const ServiceFakes&) = delete;
    ServiceFakes& operator=(const ServiceFakes&) = delete;

    platform::FakeAnalytics analytics;
    platform::FakeNotifications* notifications = nullptr;
};

}  // namespace services_testing
