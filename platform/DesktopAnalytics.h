#pragma once
// The desktop's stand-ins for the analytics services: each appends what it receives to its own
// file of JSON lines in the data folder ("Analytics/flurry.jsonl", "firebase", "adjust",
// "facebook"). The event agent sends nothing until it was started with a well-formed key; the
// Firebase dependency check answers late, on a thread of its own.
#include <thread>

#include "platform/Analytics.h"
#include "platform/EventLogFile.h"

namespace platform {

class DesktopFlurryAgent final : public FlurryAgent {
  public:
    void start(const std::string& apiKey, const FlurryOptions& options) override;
    void logEvent(const std::string& name, const EventParameters& parameters) override;
    bool started() const { return started_; }

    // The agent's keys are 20 upper-case letters and digits.
    static bool isWellFormedKey(std::string_view key);

  private:
    EventLogFile file_{"flurry"};
    bool started_ = false;
    bool reportedDrop_ = false;
};

class DesktopFirebaseAnalytics final : public FirebaseAnalytics {
  public:
    ~DesktopFirebaseAnalytics() override;
    // Available once the data folder can hold the event file, else UnavailablePermission.
    void checkAndFixDependencies(CheckDone done) override;
    void logEvent(const std::string& name) override;
    void logEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

  private:
    EventLogFile file_{"firebase"};
    std::thread check_;
};

class DesktopAdjustTracker final : public AdjustTracker {
  public:
    void trackEvent(const std::string& token) override;

  private:
    EventLogFile file_{"adjust"};
};

class DesktopFacebookAppEvents final : public FacebookAppEvents {
  public:
    std::optional<std::string> constant(std::string_view name) const override;
    void logEvent(const std::string& name, const EventParameters& parameters) override;

  private:
    EventLogFile file_{"facebook"};
};

// The parameters as one JSON object, in their order.
engine::io::json::OrderedJson parametersObject(const EventParameters& parameters);

}  // namespace platform
