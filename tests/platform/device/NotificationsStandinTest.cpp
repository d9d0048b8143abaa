// The desktop's local notifications: the plan in "Notifications.json", a due time in the past
// dropped with a log line, cancel-all emptying it, and a damaged file read as an empty plan.
#include <gtest/gtest.h>

#include "engine/io/DataFolder.h"
#include "engine/io/Dates.h"
#include "platform/DesktopNotifications.h"
#include "tests/support/TestApp.h"

namespace {

using engine::io::DataFolder;
using platform::DesktopNotifications;
using platform::LocalNotification;

// The tests look at the plan through the static plan(), which reads the stored file, so they see
// what was saved and not what the service object remembers.
class NotificationsStandinTest : public ::testing::Test {
  protected:
    // All due times below count from this fixed moment, 18:30 on 10 March 2024.
    NotificationsStandinTest() { testing_support::TestApp::setLocalTime(2024, 3, 10, 18, 30); }

    static LocalNotification reminder(std::string text, long long delay) {
        LocalNotification n;
        n.title = "Word Wheel";
        n.text = std::move(text);
        n.smallIcon = "bell";
        n.smallIconColor = {0, 0.6f, 1, 1};
        n.delaySeconds = delay;
        return n;
    }
    static std::vector<std::string> dueTimes() {
        std::vector<std::string> out;
        for (const auto& p : DesktopNotifications::plan()) out.push_back(engine::io::formatDateTime(p.due));
        return out;
    }

    testing_support::TestApp app;
    // Declared after the app, so it is built once the test's data folder is there and destroyed
    // before it.
    DesktopNotifications service;
};

TEST_F(NotificationsStandinTest, ThePlanKeepsEachReminderWithItsDueTime) {
    // 25.5 hours after 18:30 is 20:00 the next day; the 73.5 hours below end at 20:00 three days
    // on.
    service.schedule(reminder("tomorrow", 25 * 3600 + 1800));
    service.schedule(reminder("in three days", 73 * 3600 + 1800));
    EXPECT_EQ(dueTimes(), (std::vector<std::string>{"2024-03-11 20:00:00", "2024-03-13 20:00:00"}));
    const auto plan = DesktopNotifications::plan();
    EXPECT_EQ(plan[0].notification.text, "tomorrow");
    EXPECT_EQ(plan[0].notification.smallIconColor, (engine::Color{0, 0.6f, 1, 1}));
    service.cancelAll();
    EXPECT_TRUE(DesktopNotifications::plan().empty());
    // Cancelling leaves the file in place with an empty plan; it does not delete it.
    EXPECT_TRUE(DataFolder::exists(DesktopNotifications::kFile));
}

TEST_F(NotificationsStandinTest, ADueTimeInThePastIsDroppedWithALogLine) {
    testing_support::LogCapture log;
    // 5400 seconds back from 18:30 is 17:00, already past when it is scheduled.
    service.schedule(reminder("too late", -5400));
    EXPECT_TRUE(log.contains("dropped"));
    EXPECT_TRUE(DesktopNotifications::plan().empty());
}

// The first reminder is due at 18:40. With the clock moved to 19:00, scheduling the next one drops
// it, and only the one for 20:00 remains.
TEST_F(NotificationsStandinTest, WhatCameDueMeanwhileLeavesThePlan) {
    service.schedule(reminder("soon", 600));
    testing_support::TestApp::setLocalTime(2024, 3, 10, 19, 0);
    service.schedule(reminder("later", 3600));
    EXPECT_EQ(dueTimes(), (std::vector<std::string>{"2024-03-10 20:00:00"}));
}

TEST_F(NotificationsStandinTest, ADamagedPlanReadsAsEmptyAndIsReplaced) {
    DataFolder::write(DesktopNotifications::kFile, "{broken");
    testing_support::LogCapture log;
    EXPECT_TRUE(DesktopNotifications::plan().empty());
    EXPECT_TRUE(log.contains("not a list"));
    // Scheduling over the damaged file must work: the new plan holds just this reminder, one
    // minute after 18:30.
    service.schedule(reminder("fresh", 60));
    EXPECT_EQ(dueTimes(), (std::vector<std::string>{"2024-03-10 18:31:00"}));
}

}  // namespace
