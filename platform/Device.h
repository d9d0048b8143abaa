#pragma once
// The phone facilities the game reaches outside itself: links to the store and the web, the mail
// composer with an attachment, installed-package, network-country and connectivity queries, and a
// screenshot.
// The desktop build answers them with a stand-in; tests install a fake.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/StaticState.h"

namespace platform {

struct MailMessage {
    std::string recipient;
    std::string subject;
    std::string body;
    std::string mimeType;              // of the message as a whole, e.g. "image/*"
    std::filesystem::path attachment;  // empty: nothing attached
};

class Device {
  public:
    virtual ~Device() = default;

    // Whether the game runs as the phone build; the desktop stands in for the phone.
    virtual bool isAndroid() const = 0;
    // Opens a store ("market://...") or web address in whatever the system uses for it.
    virtual void openUrl(const std::string& url) = 0;
    virtual bool isPackageInstalled(const std::string& package) const = 0;
    // The mobile network's country code as the telephony service gives it: lower case ("de"), or
    // empty when there is none.
    virtual std::string networkCountryCode() const = 0;
    // Whether the connectivity service reports an active network that is connected.
    virtual bool isNetworkConnected() const = 0;
    // Writes a picture of the current screen to `file`; false when none could be taken.
    virtual bool captureScreenshot(const std::filesystem::path& file) = 0;
    // Hands a message to the system's composer.
    virtual void sendMail(const MailMessage& message) = 0;
    virtual std::string osVersion() const = 0;
    virtual std::string deviceModel() const = 0;
    // The system language as the device reports it: an English name ("Swedish") or a locale code
    // ("sv", "sv_SE.UTF-8", "pt-BR"); empty when it is not known.
    virtual std::string systemLanguage() const = 0;

    // The device of this run: the installed one, else a desktop stand-in made on first use.
    static Device& current();
    // Replaces the device (tests, or the app at start-up); returns the new one.
    static Device& install(std::unique_ptr<Device> device);
    // Back to the desktop stand-in made on next use.
    static void resetStatics();
};
WORDGAME_RESET_MACHINE_STATICS(Device);

}  // namespace platform
