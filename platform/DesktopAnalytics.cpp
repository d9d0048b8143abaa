/*
 * Turns calls to four analytics services into JSON objects and appends each one to the service's
 * own log file on the calling thread. The event agent has to be started before its events count,
 * while the other three log at once. The Firebase class also owns a thread that prepares the data
 * folder and reports the outcome through a callback. Named parameters pass through one shared
 * helper, so they look alike in the files that carry them.
 */
#include "platform/DesktopAnalytics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace platform {

engine::io::json::OrderedJson parametersObject(const EventParameters& parameters) {
    engine::io::json::OrderedJson out = engine::io::json::OrderedJson::object();
    // Assigning by key means a repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : parameters) out[key] = value;
    return out;
}

// The characters are taken as unsigned because std::isdigit is undefined for negative values.
// Lower-case letters fail, as does a key of 19 or 21 characters.
bool DesktopFlurryAgent::isWellFormedKey(std::string_view key) {
    return key.size() == 20 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'A' && c <= 'Z');
           });
}

// A malformed key leaves the agent as it was, so a later call with a good key can still start it.
// The options are just recorded as the entry that marks the start.
void DesktopFlurryAgent::start(const std::string& apiKey, const FlurryOptions& options) {
    if (!isWellFormedKey(apiKey)) {
        engine::logWarning("event agent: the API key of the settings is missing or malformed; not started");
        return;
    }
    started_ = true;
    file_.append({{"started",
                   {{"crashReporting", options.crashReporting},
                    {"logEnabled", options.logEnabled},
                    {"messaging", options.messaging},
                    {"logLevel", options.logLevel}}}});
}

void DesktopFlurryAgent::logEvent(const std::string& name, const EventParameters& parameters) {
    if (!started_) {
        // Warns at the first dropped event and stays silent for later ones, so a run without a key
        // does not flood the log.
        if (!reportedDrop_) engine::logWarning("event agent not started: its events are dropped");
        reportedDrop_ = true;
        return;
    }
    file_.append({{"event", name}, {"parameters", parametersObject(parameters)}});
}

DesktopFirebaseAnalytics::~DesktopFirebaseAnalytics() {
    // Destroying a std::thread that is still joinable ends the program, so this waits for the
    // check and its callback.
    if (check_.joinable()) check_.join();
}

void DesktopFirebaseAnalytics::checkAndFixDependencies(CheckDone done) {
    // Assigning to a joinable std::thread would also end the program; a second check therefore
    // blocks here until the first has finished.
    if (check_.joinable()) check_.join();
    const auto folder = engine::io::DataFolder::resolve("Analytics");
    check_ = std::thread([folder, done = std::move(done)] {
        std::error_code ec;
        // create_directories returns false when the folder already exists, so a clear error code
        // counts as ready too.
        const bool ready = folder && (std::filesystem::create_directories(*folder, ec) || !ec);
        if (done) done(ready ? DependencyStatus::Available : DependencyStatus::UnavailablePermission);
    });
}

void DesktopFirebaseAnalytics::logEvent(const std::string& name) {
    file_.append({{"event", name}});
}

void DesktopFirebaseAnalytics::logEvent(const std::string& name, const std::string& parameter,
                                        const std::string& value) {
    // The doubled braces make the parameters an object with one member, not an array of two
    // strings.
    file_.append({{"event", name}, {"parameters", {{parameter, value}}}});
}

void DesktopAdjustTracker::trackEvent(const std::string& token) {
    file_.append({{"token", token}});
}

// Looks a constant up by its name, so "EVENT_NAME_AD_CLICK" gives "ad_click"; an unknown name
// gives nullopt rather than an empty text.
std::optional<std::string> DesktopFacebookAppEvents::constant(std::string_view name) const {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kConstants = {{
        {"EVENT_NAME_AD_IMPRESSION", "ad_impression"},
        {"EVENT_NAME_AD_CLICK", "ad_click"},
        {"EVENT_PARAM_AD_TYPE", "ad_type"},
    }};
    for (const auto& [key, value] : kConstants)
        if (key == name) return std::string(value);
    return std::nullopt;
}

void DesktopFacebookAppEvents::logEvent(const std::string& name, const EventParameters& parameters) {
    file_.append({{"event", name}, {"parameters", parametersObject(parameters)}});
}

}  // namespace platform
