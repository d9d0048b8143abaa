#pragma once
// The four analytics services the game reports to, one small interface each: the event agent
// (Flurry), Firebase Analytics, the attribution service (Adjust) and the Facebook app events. The
// desktop build answers them with stand-ins that append what they receive to files in the data
// folder; tests install fakes that keep it in memory.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "engine/core/StaticState.h"

namespace platform {

// An event's parameters in the order the caller gave them.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

// How the event agent is built before it starts.
struct FlurryOptions {
    bool crashReporting = true;
    bool logEnabled = true;
    bool messaging = true;
    int logLevel = 2;  // verbose
};

class FlurryAgent {
  public:
    virtual ~FlurryAgent() = default;
    // Starts the agent with the app's API key; what becomes of events sent before is the agent's.
    virtual void start(const std::string& apiKey, const FlurryOptions& options) = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
};

// The answers of Firebase's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view dependencyStatusName(DependencyStatus status);

class FirebaseAnalytics {
  public:
    using CheckDone = std::function<void(DependencyStatus)>;
    virtual ~FirebaseAnalytics() = default;
    // Checks and fixes what the service needs; `done` runs once, on a worker thread, with the answer.
    virtual void checkAndFixDependencies(CheckDone done) = 0;
    virtual void logEvent(const std::string& name) = 0;
    virtual void logEvent(const std::string& name, const std::string& parameter,
                          const std::string& value) = 0;
};

class AdjustTracker {
  public:
    virtual ~AdjustTracker() = default;
    // One attribution event by the token the service issued for it.
    virtual void trackEvent(const std::string& token) = 0;
};

class FacebookAppEvents {
  public:
    virtual ~FacebookAppEvents() = default;
    // The SDK's own text for one of its named constants ("EVENT_NAME_AD_IMPRESSION",
    // "EVENT_NAME_AD_CLICK", "EVENT_PARAM_AD_TYPE"); none when it has no such constant.
    virtual std::optional<std::string> constant(std::string_view name) const = 0;
    virtual void logEvent(const std::string& name, const EventParameters& parameters) = 0;
};

// The services of this run: the installed ones, else the desktop stand-ins made on first use.
class Analytics {
  public:
    struct Services {
        std::unique_ptr<FlurryAgent> flurry;
        std::unique_ptr<FirebaseAnalytics> firebase;
        std::unique_ptr<AdjustTracker> adjust;
        std::unique_ptr<FacebookAppEvents> facebook;
    };

    static FlurryAgent& flurry();
    static FirebaseAnalytics& firebase();
    static AdjustTracker& adjust();
    static FacebookAppEvents& facebook();

    // Replaces the services (tests, or the app at start-up); an empty one becomes the stand-in again.
    static void install(Services services);
    // Back to the desktop stand-ins made on next use.
    static void resetStatics();
};
WORDGAME_RESET_MACHINE_STATICS(Analytics);

}  // namespace platform
