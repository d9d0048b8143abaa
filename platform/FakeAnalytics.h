#pragma once
// Analytics services for tests: each records what it receives, in order. The Firebase fake holds
// its dependency check until the test answers it, on a worker thread as the real one does.
#include <map>
#include <vector>

#include "platform/Analytics.h"

namespace platform {

struct RecordedEvent {
    std::string name;
    EventParameters parameters;
    bool operator==(const RecordedEvent&) const = default;
};

class FakeFlurryAgent final : public FlurryAgent {
  public:
    std::optional<std::string> startedWith;  // the API key of the start, none before it
    FlurryOptions options;
    std::vector<RecordedEvent> events;

    void start(const std::string& apiKey, const FlurryOptions& o) override {
        startedWith = apiKey;
        options = o;
    }
    void logEvent(const std::string& name, const EventParameters& parameters) override {
        events.push_back({name, parameters});
    }
};

class FakeFirebaseAnalytics final : public FirebaseAnalytics {
  public:
    int checks = 0;
    std::vector<RecordedEvent> events;

    void checkAndFixDependencies(CheckDone done) override {
        ++checks;
        pending_ = std::move(done);
    }
    // Runs the held check's continuation with `status` on a worker thread and waits for it.
    void answer(DependencyStatus status);

    void logEvent(const std::string& name) override { events.push_back({name, {}}); }
    void logEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        events.push_back({name, {{parameter, value}}});
    }

  private:
    CheckDone pending_;
};

class FakeAdjustTracker final : public AdjustTracker {
  public:
    std::vector<std::string> tokens;
    void trackEvent(const std::string& token) override { tokens.push_back(token); }
};

class FakeFacebookAppEvents final : public FacebookAppEvents {
  public:
    std::map<std::string, std::string, std::less<>> constants = {
        {"EVENT_NAME_AD_IMPRESSION", "fb_ad_impression"},
        {"EVENT_NAME_AD_CLICK", "fb_ad_click"},
        {"EVENT_PARAM_AD_TYPE", "fb_ad_type"},
    };
    std::vector<RecordedEvent> events;

    std::optional<std::string> constant(std::string_view name) const override {
        const auto it = constants.find(name);
        return it == constants.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void logEvent(const std::string& name, const EventParameters& parameters) override {
        events.push_back({name, parameters});
    }
};

// The four fakes, installed as the services of the run.
struct FakeAnalytics {
    FakeFlurryAgent* flurry = nullptr;
    FakeFirebaseAnalytics* firebase = nullptr;
    FakeAdjustTracker* adjust = nullptr;
    FakeFacebookAppEvents* facebook = nullptr;

    static FakeAnalytics install();
};

}  // namespace platform
