/*
 * Starts Flurry once the object wakes, with the API key its constructor read from the settings and
 * four public option fields as they stand at that moment.
 */
#include "game/services/FlurryHelper.h"

#include "engine/io/Settings.h"
#include "platform/Analytics.h"

namespace game {

FlurryHelper::FlurryHelper() : _androidApiKey(engine::io::Settings::current().analytics.flurryApiKey) {}

// Changes to the option fields count only if made before this runs; later ones do not reach the
// options built here.
void FlurryHelper::awake() {
    platform::FlurryOptions options;
    options.crashReporting = CrashReporting;
    options.logEnabled = LogEnabled;
    options.messaging = Messaging;
    options.logLevel = LogLevel;
    platform::Analytics::flurry().start(_androidApiKey, options);
}

}  // namespace game
