#pragma once
// A device for tests: answers what the test sets and records every link, mail and screenshot.
#include <set>
#include <vector>

#include "platform/Device.h"

namespace platform {

class FakeDevice final : public Device {
  public:
    bool android = true;
    std::string country = "us";
    std::set<std::string> installed;
    bool networkConnected = true;
    bool screenshotWorks = true;
    std::string os = "Fake OS 1";
    std::string model = "Fake Phone";
    std::string language = "English";

    std::vector<std::string> openedUrls;
    std::vector<MailMessage> mails;
    std::vector<std::filesystem::path> screenshots;

    bool isAndroid() const override { return android; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    bool isPackageInstalled(const std::string& package) const override { return installed.contains(package); }
    std::string networkCountryCode() const override { return country; }
    // Writes a small stand-in file, so the attachment exists.
    bool isNetworkConnected() const override { return networkConnected; }
    bool captureScreenshot(const std::filesystem::path& file) override;
    void sendMail(const MailMessage& message) override { mails.push_back(message); }
    std::string osVersion() const override { return os; }
    std::string deviceModel() const override { return model; }
    std::string systemLanguage() const override { return language; }

    // Installs a new fake as the current device and returns it.
    static FakeDevice& install();
};

}  // namespace platform
