#pragma once
// The phone's local notifications: reminders the system shows at a time while the game is closed.
// The desktop build keeps the plan in a file; tests install a fake.
#include <memory>
#include <string>
#include "engine/core/StaticState.h"

#include "engine/core/Math.h"

namespace platform {

struct LocalNotification {
    std::string title;
    std::string text;
    std::string largeIcon;  // names of the app's drawables
    std::string smallIcon;
    engine::Color smallIconColor;
    long long delaySeconds = 0;  // from now; a negative delay is a time already past
};

class LocalNotifications {
  public:
    virtual ~LocalNotifications() = default;
    // Cancels every notification the app scheduled.
    virtual void cancelAll() = 0;
    virtual void schedule(const LocalNotification& notification) = 0;

    // The service of this run: the installed one, else the desktop stand-in made on first use.
    static LocalNotifications& current();
    static LocalNotifications& install(std::unique_ptr<LocalNotifications> service);
    static void resetStatics();
};
WORDGAME_RESET_MACHINE_STATICS(LocalNotifications);

}  // namespace platform
