/*
 * Checks DesktopDevice against observable results: what a fake opener program receives, which
 * files a composed mail leaves behind, and what the device reports for given settings, variables
 * and locales. The fixture's TestApp supplies the data folder that holds the fake program, its
 * output and the settings file. Tests that change settings or variables call Settings::reload()
 * before they build the device, so it starts from the new values. The opener runs on its own time,
 * so its result is polled for, while mails are read back directly after sendMail().
 */
#include "platform/DesktopDevice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "engine/io/Text.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestApp.h"

namespace {

using platform::DesktopDevice;

class DesktopDeviceTest : public ::testing::Test {
  protected:
    // Tests that never called installOpener() leave savedPath empty, and PATH is then not touched.
    ~DesktopDeviceTest() override {
        if (!savedPath.empty()) setenv("PATH", savedPath.c_str(), 1);
    }

    // A stand-in opener on PATH that writes each argument it gets on a line of `out`.
    std::filesystem::path installOpener(const std::string& name) {
        const auto bin = app.dataFolder() / "bin";
        std::filesystem::create_directories(bin);
        const auto script = bin / name;
        out = app.dataFolder() / "opened.txt";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before it is made executable and run. It appends one line for each argument, so
        // a link split in two would show up as two lines.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out.string()
                              << "'; done\n";
        ::chmod(script.c_str(), 0755);
        // Copied into a string before setenv() below, because the pointer from getenv() may not
        // survive a change to the environment.
        savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The fake program's folder goes first so that its name is found there, and the old
        // entries stay behind it for everything else.
        setenv("PATH", (bin.string() + ":" + savedPath).c_str(), 1);
        return script;
    }
    // Polls up to 200 times at 10 ms, about two seconds, for the opener's output. If nothing
    // arrives the result is an empty string, so the caller's comparison fails instead of hanging.
    // Needs installOpener() first, which sets the path to watch.
    std::string waitForOpened() {
        for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The shell creates the file when it opens it for appending, a moment before the text is
        // in it, so a short pause lets the write finish.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return engine::io::readWholeFile(out).value_or("");
    }

    testing_support::TestApp app;
    std::filesystem::path out;
    // PATH as it was before installOpener(); empty means there is nothing to restore.
    std::string savedPath;
};

// The link carries a space, a semicolon and quotes, which a shell would act on. Passed as one
// argument it comes back as a single unchanged line; run through a shell, the part after the
// semicolon would create the file "pwned".
TEST_F(DesktopDeviceTest, ALinkReachesTheOpenerAsOneArgumentWithoutAShell) {
    installOpener("fake-open");
    DesktopDevice device(DesktopDevice::Options{"fake-open"});
    const std::string link =
        "https://example.invalid/a b?x=1;touch '" + (app.dataFolder() / "pwned").string() + "'";
    device.openUrl(link);
    EXPECT_EQ(waitForOpened(), link + "\n");
    EXPECT_FALSE(std::filesystem::exists(app.dataFolder() / "pwned"));
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{link}));
}

// Three links are refused and not even recorded: an empty one, one that starts with a dash and
// could be read as an option by the opener, and one with a line break. A well-formed link is still
// recorded when the opener cannot be found.
TEST_F(DesktopDeviceTest, UnsafeLinksAreRefusedAndAMissingOpenerOnlyRecords) {
    DesktopDevice device(DesktopDevice::Options{"no-such-opener-here"});
    device.openUrl("");
    device.openUrl("--version");
    device.openUrl("https://example.invalid/\nsecond");
    EXPECT_TRUE(device.openedUrls().empty());
    device.openUrl("market://details?id=glintmoor");
    EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"market://details?id=glintmoor"}));
    EXPECT_FALSE(DesktopDevice::findExecutable("../sh"));
}

// Line breaks are taken out of the subject, so "Bcc:" stays part of the subject text and does not
// become a header of its own. The body keeps its line break.
TEST_F(DesktopDeviceTest, TheSupportMailBecomesAMessageFileWithItsAttachment) {
    DesktopDevice device;
    const auto shot = app.dataFolder() / "ContentImg.png";
    // Writes fixed bytes in place of a picture, so that the attachment's base64 text can be
    // computed and looked for in the message.
    device.setScreenSource(
        [](const std::filesystem::path& f) { return engine::io::writeFileAtomically(f, "PNGDATA"); });
    ASSERT_TRUE(device.captureScreenshot(shot));
    device.sendMail(
        {"support@example.invalid", "Support_Quillon\r\nBcc: x@y", "line one\nline two", "image/png", shot});
    ASSERT_EQ(device.composedMails().size(), 1u);
    const std::string mime = engine::io::DataFolder::read(device.composedMails()[0]).value_or("");
    EXPECT_NE(mime.find("To: support@example.invalid\r\n"), std::string::npos);
    EXPECT_NE(mime.find("Subject: Support_QuillonBcc: x@y\r\n"), std::string::npos);
    EXPECT_NE(mime.find("line one\nline two"), std::string::npos);
    EXPECT_NE(mime.find("filename=\"ContentImg.png\""), std::string::npos);
    EXPECT_NE(mime.find(engine::io::base64Encode("PNGDATA")), std::string::npos);

    // A mail with an empty attachment path is composed too, and gets its own file, so it does not
    // overwrite the first one.
    device.sendMail({"support@example.invalid", "again", "", "image/png", {}});
    ASSERT_EQ(device.composedMails().size(), 2u);
    EXPECT_NE(device.composedMails()[0], device.composedMails()[1]);
}

TEST_F(DesktopDeviceTest, PackagesCountryAndLanguageComeFromTheSimulatedDevice) {
    testing_support::ScopedEnvironment env;
    env.set("WORDGAME_DEVICE_COUNTRY", "br");
    // The space after the comma is deliberate: "fernquay" must be found without it.
    env.set("WORDGAME_DEVICE_PACKAGES", "com.android.vending, fernquay");
    env.set("WORDGAME_DEVICE_LANGUAGE", "Portuguese");
    engine::io::Settings::reload();
    DesktopDevice device;
    EXPECT_EQ(device.networkCountryCode(), "br");
    EXPECT_TRUE(device.isPackageInstalled("fernquay"));
    EXPECT_FALSE(device.isPackageInstalled("tallowmere"));
    EXPECT_EQ(device.systemLanguage(), "Portuguese");
    EXPECT_TRUE(device.isAndroid());
    // No screen source was set on this device, so there is nothing to capture and the call reports
    // failure.
    EXPECT_FALSE(device.captureScreenshot(app.dataFolder() / "x.png"));
}

// The language: WORDGAME_DEVICE_LANGUAGE, else the setting, else the system locale. The country:
// WORDGAME_DEVICE_COUNTRY, else the setting, else the system locale's territory.
TEST_F(DesktopDeviceTest, LanguageAndCountryFollowTheSettingsThenTheSystemLocale) {
    struct Case {
        const char* what;
        const char* settingLanguage;  // nullptr: not in the data folder's settings
        const char* envLanguage;      // nullptr: unset, as the locale variables below
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* settingCountry;
        const char* envCountry;
        const char* language;
        const char* country;
    };
    // Language and country are resolved separately: with the setting "German" and LANG fr_FR.UTF-8
    // the language is "German" but the country is "fr". A variable set to empty differs from an
    // unset one: it skips the setting "German" and takes it_IT from the system. Countries come out
    // in lower case, so the setting "AT" gives "at".
    const Case cases[] = {
        {"LANG", nullptr, nullptr, nullptr, nullptr, "de_DE.UTF-8", nullptr, nullptr, "de_DE.UTF-8", "de"},
        {"LC_MESSAGES over LANG", nullptr, nullptr, nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", nullptr, nullptr,
         "fr_CA.UTF-8", "ca"},
        {"LC_ALL over both", nullptr, nullptr, "pt_BR.UTF-8", "fr_FR", "de_DE", nullptr, nullptr,
         "pt_BR.UTF-8", "br"},
        {"empty LC_ALL counts as unset", nullptr, nullptr, "", nullptr, "sv_SE.UTF-8", nullptr, nullptr,
         "sv_SE.UTF-8", "se"},
        {"LC_ALL=C hides LANG", nullptr, nullptr, "C", nullptr, "de_DE.UTF-8", nullptr, nullptr, "", ""},
        {"C.UTF-8", nullptr, nullptr, nullptr, nullptr, "C.UTF-8", nullptr, nullptr, "", ""},
        {"POSIX", nullptr, nullptr, nullptr, "POSIX", "de_DE", nullptr, nullptr, "", ""},
        {"no locale at all", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "", ""},
        {"a locale without a territory", nullptr, nullptr, nullptr, nullptr, "de", nullptr, nullptr, "de",
         ""},
        {"setting over the system", "German", nullptr, nullptr, nullptr, "fr_FR.UTF-8", nullptr, nullptr,
         "German", "fr"},
        {"variable over the setting", "German", "nb_NO", nullptr, nullptr, "fr_FR", nullptr, nullptr, "nb_NO",
         "fr"},
        {"empty variable asks the system", "German", "", nullptr, nullptr, "it_IT", nullptr, nullptr, "it_IT",
         "it"},
        {"country setting over the territory", nullptr, nullptr, nullptr, nullptr, "de_DE", "AT", nullptr,
         "de_DE", "at"},
        {"country variable over the setting", nullptr, nullptr, nullptr, nullptr, "de_DE", "at", "ch",
         "de_DE", "ch"},
    };
    for (const auto& c : cases) {
        // A fresh object for each case, so one case's variables are not carried into the next.
        testing_support::ScopedEnvironment env;
        env.set("WORDGAME_DEVICE_LANGUAGE", c.envLanguage);
        env.set("WORDGAME_DEVICE_COUNTRY", c.envCountry);
        env.setLocale(c.lcAll, c.lcMessages, c.lang);
        std::string device = "{";
        if (c.settingLanguage) device += "\"language\":\"" + std::string(c.settingLanguage) + "\"";
        if (c.settingLanguage && c.settingCountry) device += ",";
        if (c.settingCountry) device += "\"countryCode\":\"" + std::string(c.settingCountry) + "\"";
        // The two closing braces end the inner and the outer object. With only the language set
        // the file reads {"device":{"language":"German"}}, and with neither value the inner object
        // is empty.
        ASSERT_TRUE(engine::io::DataFolder::write("settings.json", "{\"device\":" + device + "}}"));
        engine::io::Settings::reload();

        DesktopDevice desktop;
        EXPECT_EQ(desktop.systemLanguage(), c.language) << c.what;
        EXPECT_EQ(desktop.networkCountryCode(), c.country) << c.what;
    }
    engine::io::Settings::reload();
}

}  // namespace
