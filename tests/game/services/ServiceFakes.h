#pragma once
// For a fixture's lifetime: the analytics and notification fakes as the services of the run, and
// the services' own statics at their program-start values.
#include "game/home/HomePrompts.h"
#include "game/services/FlurryManager.h"
#include "game/services/RatePrompts.h"
#include "game/services/StasticsReporter.h"
#include "game/services/tuisong.h"
#include "platform/FakeAnalytics.h"
#include "platform/FakeNotifications.h"

namespace services_testing {

struct ServiceFakes {
    ServiceFakes() {
        resetServices();
        analytics = platform::FakeAnalytics::install();
        notifications = &platform::FakeNotifications::install();
    }
    ~ServiceFakes() {
        resetServices();
        platform::Analytics::reset();
        platform::LocalNotifications::reset();
    }
    ServiceFakes(const ServiceFakes&) = delete;
    ServiceFakes& operator=(const ServiceFakes&) = delete;

    static void resetServices() {
        game::AD::resetStatics();
        game::FlurryManager::resetForTests();
        game::StasticsReporter::resetForTests();
        game::tuisong::tui_word.reset();
        game::rate::n = 0;
        game::rate::willrate = false;
        game::home::gengxpanl::flag = 0;
        game::home::gengxpanl::num = 0;
    }

    platform::FakeAnalytics analytics;
    platform::FakeNotifications* notifications = nullptr;
};

}  // namespace services_testing
