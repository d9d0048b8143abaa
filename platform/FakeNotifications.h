#pragma once
// Local notifications for tests: the pending plan in memory and how often it was cancelled.
#include <vector>

#include "platform/LocalNotifications.h"

namespace platform {

class FakeNotifications final : public LocalNotifications {
  public:
    int cancels = 0;
    std::vector<LocalNotification> pending;

    void cancelAll() override {
        ++cancels;
        pending.clear();
    }
    void schedule(const LocalNotification& notification) override { pending.push_back(notification); }

    static FakeNotifications& install() {
        return static_cast<FakeNotifications&>(
            LocalNotifications::install(std::make_unique<FakeNotifications>()));
    }
};

}  // namespace platform
