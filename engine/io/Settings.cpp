#include "engine/io/Settings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace engine::io {

namespace {

std::optional<Settings>& currentSettings() {
    static std::optional<Settings> settings;
    return settings;
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// A number from the environment; what does not read as one keeps `fallback`, logged.
double number(const std::string& text, double fallback) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0') {
        engine::log(engine::LogLevel::Warning, "setting \"" + text + "\" is not a number: ignored");
        return fallback;
    }
    return v;
}

std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

void Settings::apply(std::string_view jsonText, const std::string& source) {
    const auto document = json::parse(jsonText);
    if (!document || !document->is_object()) {
        engine::log(engine::LogLevel::Warning, "settings " + source + " is not a JSON object: ignored");
        return;
    }
    json::RecordReader r(*document);
    r.read("gameServerUrl", gameServerUrl);
    r.read("storeWebUrl", storeWebUrl);
    r.read("privacyUrl", privacyUrl);
    r.read("supportAddress", supportAddress);
    r.read("archivePassword", archivePassword);
    r.readRecord("device", device, [](json::RecordReader& d, DeviceSettings& out) {
        d.read("countryCode", out.countryCode);
        d.readList("installedPackages", out.installedPackages);
        d.read("language", out.language);
        d.read("model", out.model);
    });
    r.readRecord("analytics", analytics, [](json::RecordReader& a, AnalyticsSettings& out) {
        a.read("flurryApiKey", out.flurryApiKey);
    });
    r.readRecord("ads", ads, [](json::RecordReader& a, AdSettings& out) {
        a.read("enabled", out.enabled);
        a.read("fillRate", out.fillRate);
        a.read("loadSeconds", out.loadSeconds);
        a.read("neverLoads", out.neverLoads);
        a.read("configCenter", out.configCenter);
        a.read("configUpdateSeconds", out.configUpdateSeconds);
        a.read("mediationSeconds", out.mediationSeconds);
        a.read("publisherDomain", out.publisherDomain);
        a.readList("testDevices", out.testDevices);
        a.read("mediationBannerUnit", out.mediationBannerUnit);
        a.read("mediationInterstitialUnit", out.mediationInterstitialUnit);
        a.read("mediationRewardedUnit", out.mediationRewardedUnit);
        a.readList("googleBannerUnits", out.googleBannerUnits);
        a.read("googleRewardedUnit", out.googleRewardedUnit);
        a.read("googleRewardedInterstitialUnit", out.googleRewardedInterstitialUnit);
        a.read("googleAppOpenUnit", out.googleAppOpenUnit);
    });
    r.readRecord("testStore", testStore, [](json::RecordReader& t, TestStoreSettings& out) {
        t.read("answerSeconds", out.answerSeconds);
        t.read("initFailure", out.initFailure);
        t.read("paymentFailure", out.paymentFailure);
    });
    // The milestones are the game's to name: every text field of the object is one token.
    if (const auto analyticsField = document->find("analytics");
        analyticsField != document->end() && analyticsField->is_object()) {
        if (const auto tokens = analyticsField->find("milestoneTokens");
            tokens != analyticsField->end() && tokens->is_object()) {
            for (const auto& [milestone, token] : tokens->items())
                if (token.is_string()) analytics.milestoneTokens[milestone] = token.get<std::string>();
        }
    }
    gameServerUrl = withoutTrailingSlash(gameServerUrl);
}

void Settings::applyEnvironment() {
    if (auto v = environment("WORDGAME_GAME_SERVER_URL")) gameServerUrl = withoutTrailingSlash(*v);
    if (auto v = environment("WORDGAME_STORE_WEB_URL")) storeWebUrl = *v;
    if (auto v = environment("WORDGAME_PRIVACY_URL")) privacyUrl = *v;
    if (auto v = environment("WORDGAME_SUPPORT_ADDRESS")) supportAddress = *v;
    if (auto v = environment("WORDGAME_ARCHIVE_PASSWORD")) archivePassword = *v;
    if (auto v = environment("WORDGAME_DEVICE_COUNTRY")) device.countryCode = *v;
    if (auto v = environment("WORDGAME_DEVICE_LANGUAGE")) device.language = *v;
    if (auto v = environment("WORDGAME_DEVICE_MODEL")) device.model = *v;
    if (auto v = environment("WORDGAME_FLURRY_API_KEY")) analytics.flurryApiKey = *v;
    if (auto v = environment("WORDGAME_ADS_ENABLED")) ads.enabled = *v != "0";
    if (auto v = environment("WORDGAME_ADS_NEVER_LOAD")) ads.neverLoads = *v != "0";
    if (auto v = environment("WORDGAME_ADS_FILL_RATE")) ads.fillRate = number(*v, ads.fillRate);
    if (auto v = environment("WORDGAME_ADS_LOAD_SECONDS")) ads.loadSeconds = number(*v, ads.loadSeconds);
    if (auto v = environment("WORDGAME_DEVICE_PACKAGES")) {
        device.installedPackages.clear();
        std::size_t start = 0;
        while (start <= v->size()) {
            std::size_t end = v->find(',', start);
            if (end == std::string::npos) end = v->size();
            if (auto name = trimmed(std::string_view(*v).substr(start, end - start)); !name.empty()) {
                device.installedPackages.push_back(std::move(name));
            }
            start = end + 1;
        }
    }
}

bool Settings::isInstalled(std::string_view package) const {
    return std::find(device.installedPackages.begin(), device.installedPackages.end(), package) !=
           device.installedPackages.end();
}

Settings Settings::load() {
    Settings s;
    if (auto shipped = Resources::read("settings.json")) {
        s.apply(*shipped, "assets/settings.json");
    } else {
        engine::log(engine::LogLevel::Warning, "assets/settings.json not found: settings start empty");
    }
    if (auto local = DataFolder::read("settings.json")) s.apply(*local, "settings.json in the data folder");
    s.applyEnvironment();
    return s;
}

const Settings& Settings::current() {
    auto& settings = currentSettings();
    if (!settings) settings = load();
    return *settings;
}

void Settings::reload() {
    currentSettings() = load();
}

void Settings::resetStatics() {
    currentSettings().reset();
}

}  // namespace engine::io
