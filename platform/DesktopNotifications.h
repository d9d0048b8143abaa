#pragma once
// The desktop's stand-in for local notifications: the pending plan is the file "Notifications.json"
// in the data folder, a list of objects with the due local time ("yyyy-MM-dd HH:mm:ss"), title,
// text, icons and icon colour. A notification whose time has come by the next change counts as
// shown and leaves the list.
#include <vector>

#include "engine/io/Dates.h"
#include "platform/LocalNotifications.h"

namespace platform {

class DesktopNotifications final : public LocalNotifications {
  public:
    static constexpr std::string_view kFile = "Notifications.json";

    struct Pending {
        engine::io::DateTime due;
        LocalNotification notification;
    };

    void cancelAll() override;
    // A due time already past is dropped with a log line, as nothing could show it.
    void schedule(const LocalNotification& notification) override;

    // The plan as the file holds it now (an unreadable file reads as empty, logged).
    static std::vector<Pending> plan();

  private:
    static void write(const std::vector<Pending>& pending);
};

}  // namespace platform
