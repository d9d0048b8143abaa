#pragma once
// The desktop standing in for the phone: links open in the desktop's opener when there is one, the
// support mail becomes a message file in the data folder, and package queries are answered from the
// simulated device of the settings. The language and the country are the system locale's unless the
// settings name them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"

namespace platform {

class DesktopDevice final : public Device {
  public:
    struct Options {
        // Program that opens a link, looked up on PATH and run with the link as its only argument.
        std::string opener = "xdg-open";
    };
    // Draws the current screen into a PNG file (the app sets it to its renderer).
    using ScreenSource = std::function<bool(const std::filesystem::path&)>;

    DesktopDevice() : DesktopDevice(Options{}) {}
    explicit DesktopDevice(Options options) : options_(std::move(options)) {}

    bool isAndroid() const override { return android_; }
    void setAndroid(bool on) { android_ = on; }

    void openUrl(const std::string& url) override;
    const std::vector<std::string>& openedUrls() const { return opened_; }

    bool isPackageInstalled(const std::string& package) const override;
    std::string networkCountryCode() const override;
    // Some interface other than the loopback is up and running with an address.
    bool isNetworkConnected() const override;

    bool captureScreenshot(const std::filesystem::path& file) override;
    void setScreenSource(ScreenSource source) { screenSource_ = std::move(source); }

    // Writes the message with its attachment as a MIME file under "Outbox/" in the data folder.
    void sendMail(const MailMessage& message) override;
    // Data-folder names of the message files written so far.
    const std::vector<std::string>& composedMails() const { return mails_; }

    std::string osVersion() const override;
    std::string deviceModel() const override;
    std::string systemLanguage() const override;

    // A link the opener may be given: not empty, no control characters, and not read as an option.
    static bool isSafeUrl(std::string_view url);
    static std::optional<std::filesystem::path> findExecutable(std::string_view name);
    // The message file's text.
    static std::string composeMime(const MailMessage& message, const std::optional<std::string>& attachment);

  private:
    Options options_;
    bool android_ = true;
    ScreenSource screenSource_;
    std::vector<std::string> opened_;
    std::vector<std::string> mails_;
};

}  // namespace platform
