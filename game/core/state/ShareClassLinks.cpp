// Store, privacy and support links, sibling-app checks and the country code: the phone's services
// reached through the platform device.
#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/PlaySound.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "platform/Device.h"

namespace game {
namespace {

// The package id of the Google Play app; whether it is installed decides which form of link
// storeLink returns.
constexpr std::string_view kStoreApp = "com.android.vending";

// Package ids come from the strategy and the cross-promotion documents: only the id characters
// may reach a link.
bool isPackageId(std::string_view id) {
    // An empty id is refused as well, which rate() relies on. The lambda takes unsigned char
    // because std::isalnum is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_';
    });
}

// The common way out for rate() and JumpToGoolge(). A refused id leaves only a warning in the log;
// the caller is not told.
void openStorePage(const std::string& packageId) {
    if (!isPackageId(packageId)) {
        engine::logWarning("store link refused: \"" + packageId + "\" is not a package id");
        return;
    }
    platform::Device::current().openUrl(ShareClass::storeLink(packageId));
}

// The state key is written only when the package is found. A later check that fails returns false
// but leaves the stored 1, so the key means "was seen installed", not "is installed now".
bool installCheck(std::string_view package, std::string_view stateKey) {
    auto& device = platform::Device::current();
    if (!device.isAndroid() || !device.isPackageInstalled(std::string(package))) return false;
    engine::io::Preferences::shared().setInt(stateKey, 1);
    return true;
}

}  // namespace

// The id is appended as it stands, since openStorePage has already checked it; a direct caller
// must pass a plain package id.
std::string ShareClass::storeLink(const std::string& packageId) {
    if (platform::Device::current().isPackageInstalled(std::string(kStoreApp)))
        return "market://details?id=" + packageId;
    // The id follows directly, so the setting has to end exactly where the id belongs.
    return engine::io::Settings::current().storeWebUrl + packageId;
}

void ShareClass::rate() {
    PlaySound::Play("ButtonClick");
    // Set before the platform check and before the link is opened, so it records the tap, not that
    // a store page was shown.
    engine::io::Preferences::shared().setInt("rted", 1);
    CoreLinks::adPauseType(1);
    if (IfNotAndroid()) return;
    // Without a strategy the id is an empty string, which openStorePage refuses with a warning.
    openStorePage(NewCelue::single ? NewCelue::single->GetAppid() : std::string());
}

void ShareClass::JumpToGoolge(const std::string& packName) {
    if (IfNotAndroid()) return;
    openStorePage(packName);
}

void ShareClass::Policy() {
    PlaySound::Play("ButtonClick");
    CoreLinks::adPauseType(1);
    if (IfNotAndroid()) return;
    const std::string& url = engine::io::Settings::current().privacyUrl;
    if (url.empty()) {
        engine::logWarning("no privacy address in the settings");
        return;
    }
    platform::Device::current().openUrl(url);
}

std::string ShareClass::supportMailBody() {
    auto& prefs = engine::io::Preferences::shared();
    auto& device = platform::Device::current();
    const engine::Vec2 screen =
        engine::Engine::hasCurrent() ? engine::Engine::current().screenSize() : engine::Vec2{};
    // Keeps the index inside the key tables even when languenow is out of range: -1 reads the
    // first entry, 40 the last.
    const std::size_t lang = static_cast<std::size_t>(std::clamp(languenow, 0, kLanguageCount - 1));
    const std::string lines[] = {
        LanguageService::Instance().GetStringByKey("ContactContent"),
        "FBID:" + prefs.getString("facebook_id"),
        "Android Version:" + device.osVersion(),
        "Model:" + device.deviceModel(),
        "Screen:" + std::to_string(static_cast<int>(screen.x)) + "X" +
            std::to_string(static_cast<int>(screen.y)),
        "Level Language:" + std::string(Getlanguage()),
        "Level:" + std::to_string(prefs.getInt(FinishnumArr[lang]) + 1),
        "Cross Level:" + std::to_string(prefs.getInt(Cross_FinishnumArr[lang]) + 1),
        "App Version:" + std::string(kAppVersion),
    };
    // The text starts with ten line breaks, so its first line comes eleventh in the mail.
    std::string body(10, '\n');
    // The break goes before each line but the first, so the body ends without one.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (i > 0) body += '\n';
        body += lines[i];
    }
    return body;
}

// The platform check comes first here, so elsewhere the button has no effect at all, whereas
// rate() and Policy() still play their click.
void ShareClass::Email() {
    if (IfNotAndroid()) return;
    CoreLinks::adPauseType(1);
    PlaySound::Play("ButtonClick");
    auto& device = platform::Device::current();
    platform::MailMessage mail;
    mail.recipient = engine::io::Settings::current().supportAddress;
    mail.subject = kSupportSubject;
    mail.mimeType = "image/png";
    // The screenshot is optional: if the path can't be resolved or the capture fails, the mail
    // goes out without an attachment. It is taken before sendMail hands over to the mail service.
    if (auto file = engine::io::DataFolder::resolve(kScreenshotFile); file && device.captureScreenshot(*file))
        mail.attachment = *file;
    mail.body = supportMailBody();
    device.sendMail(mail);
}

std::string ShareClass::GetISOCountryCode() {
    // An empty string stands for "no country known", so callers must be ready for it.
    if (IfNotAndroid()) return {};
    return platform::Device::current().networkCountryCode();
}

bool ShareClass::InstallCheckFernquay() {
    return installCheck("fernquay", "FernquayInstallState");
}
bool ShareClass::InstallCheckPebbleloft() {
    return installCheck("pebbleloft", "PebbleloftInstallState");
}
bool ShareClass::InstallCheckTallowmere() {
    return installCheck("tallowmere", "TallowmereInstallState");
}
bool ShareClass::InstallCheckBrindlecove() {
    return installCheck("brindlecove", "BrindlecoveInstallState");
}

}  // namespace game
