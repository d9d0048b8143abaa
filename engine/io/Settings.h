#pragma once
// Values the build does not carry in code: addresses, the archive password, the simulated device.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"

namespace engine::io {

// The phone the desktop build pretends to be. An empty language or country leaves it to the system
// locale.
struct DeviceSettings {
    std::string countryCode;  // e.g. "de"
    std::vector<std::string> installedPackages;
    std::string language;  // a name ("Swedish") or a locale code ("sv", "sv_SE.UTF-8")
    std::string model;
};

// The client keys of the analytics services: issued per app by each service, so never in code.
struct AnalyticsSettings {
    std::string flurryApiKey;
    // The attribution service's event token of each level milestone, by milestone ("15": "abc123").
    std::map<std::string, std::string> milestoneTokens;
};

// The ad services: how the desktop's stand-ins behave, so a player or a tester can switch ads off
// or make them fail, and the ids the app's ad accounts issue (never in code).
struct AdSettings {
    bool enabled = true;      // false: no ad ever fills
    double fillRate = 1;      // share of loads that fill, 0 to 1
    double loadSeconds = 2;   // from a load to its answer
    bool neverLoads = false;  // loads never answer at all
    // The configuration centre at start: "delayed" (an update is under way and arrives after
    // configUpdateSeconds), "never" (one is under way and never arrives) or "current" (none).
    std::string configCenter = "delayed";
    double configUpdateSeconds = 1.5;
    double mediationSeconds = 0.5;  // from the library's start to its mediation being ready

    std::string publisherDomain;
    std::vector<std::string> testDevices;
    std::string mediationBannerUnit, mediationInterstitialUnit, mediationRewardedUnit;
    std::vector<std::string> googleBannerUnits;  // by bid, highest first
    std::string googleRewardedUnit, googleRewardedInterstitialUnit, googleAppOpenUnit;
};

// The desktop's test store: how long it takes to answer, in seconds, and the failure it plays by
// reason name ("PurchasingUnavailable", "PaymentDeclined", ...; empty: none).
struct TestStoreSettings {
    double answerSeconds = 0.5;
    std::string initFailure;
    std::string paymentFailure;
};

struct Settings {
    std::string gameServerUrl;  // base address without a trailing "/"; empty: play offline
    std::string storeWebUrl;    // the store's web page for a package: this followed by the package id
    std::string privacyUrl;
    std::string supportAddress;
    std::string archivePassword;
    DeviceSettings device;
    AnalyticsSettings analytics;
    AdSettings ads;
    TestStoreSettings testStore;

    // Built in layers: empty values, then assets/settings.json, then settings.json in the data
    // folder, then the environment (WORDGAME_GAME_SERVER_URL, WORDGAME_STORE_WEB_URL,
    // WORDGAME_PRIVACY_URL, WORDGAME_SUPPORT_ADDRESS, WORDGAME_ARCHIVE_PASSWORD,
    // WORDGAME_DEVICE_COUNTRY, WORDGAME_DEVICE_PACKAGES (comma-separated), WORDGAME_DEVICE_LANGUAGE,
    // WORDGAME_DEVICE_MODEL, WORDGAME_FLURRY_API_KEY, WORDGAME_ADS_ENABLED (0 or 1),
    // WORDGAME_ADS_FILL_RATE, WORDGAME_ADS_LOAD_SECONDS, WORDGAME_ADS_NEVER_LOAD (0 or 1)). A layer that
    // cannot be read is logged and skipped; unknown or mistyped fields in it are ignored.
    static Settings load();
    // The settings of this run, loaded on first use.
    static const Settings& current();
    // Tests change files or the environment and load again.
    static void reload();
    // Forgets the loaded settings; the next use loads them again.
    static void resetStatics();

    // Overlays one settings document on these values.
    void apply(std::string_view jsonText, const std::string& source);
    void applyEnvironment();
    bool isInstalled(std::string_view package) const;
};
WORDGAME_RESET_STATICS(Settings);

}  // namespace engine::io
