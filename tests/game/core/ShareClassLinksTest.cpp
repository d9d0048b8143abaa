// Store, privacy and support links and the sibling-app checks, against the fake phone.
#include <gtest/gtest.h>

#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "game/core/language/LanguageService.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/ConfigClass.h"
#include "game/core/strategy/NewCelue.h"
#include "tests/game/core/GameTestFixture.h"
#include "tests/game/core/SoundRecorder.h"

namespace {

using game::ShareClass;

// Replaces the ad-pause hook with a recorder and supplies the store id and mail text that the
// links read. The hook captures this fixture, so it is usable only while the fixture lives.
class ShareClassLinksTest : public game_testing::GameTest {
  protected:
    game_testing::SoundRecorder sounds{app};
    std::vector<int> pauseTypes;
    game::NewCelue strategy;
    ShareClassLinksTest() {
        auto& links = game::CoreLinks::get();
        links.setAdPauseType = [this](int t) { pauseTypes.push_back(t); };
        // The strategy names the app's store id; the texts give the mail its opening line.
        strategy.config = game::Server::Data::ConfigClass::parse(
            R"({"Update": {"NewAppID": "glintmoor"}, "Strategies": {}})");
        // The static points at a member of this fixture and does not own it.
        game::NewCelue::single = &strategy;
        game::LanguageService::Instance().Strings["ContactContent"] = "text of ContactContent";
    }
    // The destructor body runs before the members are destroyed, so the static is cleared while
    // strategy still exists.
    ~ShareClassLinksTest() override { game::NewCelue::single = nullptr; }
    const engine::io::Settings& settings() { return engine::io::Settings::current(); }
};

TEST_F(ShareClassLinksTest, RateOpensTheStoreAppWhenItIsInstalledElseTheWebPage) {
    ShareClass::rate();
    // Only the presence of the store package changes between the two calls: the first takes the
    // web address, the second the market scheme, both with the id from the strategy.
    device->installed.insert("com.android.vending");
    ShareClass::rate();
    ASSERT_EQ(device->openedUrls.size(), 2u);
    EXPECT_EQ(device->openedUrls[0], settings().storeWebUrl + "glintmoor");
    EXPECT_EQ(device->openedUrls[1], "market://details?id=glintmoor");
    EXPECT_EQ(prefs().getInt("rted"), 1);
    EXPECT_EQ(sounds.clips(), (std::vector<std::string>{"ButtonClick", "ButtonClick"}));
    // Each opened page reports pause type 1, so two ratings leave two entries.
    EXPECT_EQ(pauseTypes, (std::vector<int>{1, 1}));
}

TEST_F(ShareClassLinksTest, LinksOpenNothingOffAndroidAndRefuseWhatIsNotAPackageId) {
    device->android = false;
    EXPECT_TRUE(ShareClass::IfNotAndroid());
    ShareClass::rate();
    ShareClass::Policy();
    ShareClass::JumpToGoolge("pebbleloft");
    ShareClass::Email();
    EXPECT_TRUE(device->openedUrls.empty());
    EXPECT_TRUE(device->mails.empty());
    // The rating mark is stored even though no page could open.
    EXPECT_EQ(prefs().getInt("rted"), 1);

    device->android = true;
    // Spaces, "&" and "=" are refused, as is a name starting with dashes; letters, digits, dots
    // and underscores pass. Only the third call therefore opens a page, and on the web because the
    // store package is not installed.
    ShareClass::JumpToGoolge("a b&c=d");
    ShareClass::JumpToGoolge("--help");
    ShareClass::JumpToGoolge("com.maker.pebble_loft2");
    EXPECT_EQ(device->openedUrls,
              (std::vector<std::string>{settings().storeWebUrl + "com.maker.pebble_loft2"}));
}

TEST_F(ShareClassLinksTest, PolicyOpensThePrivacyPage) {
    ShareClass::Policy();
    EXPECT_EQ(device->openedUrls, (std::vector<std::string>{settings().privacyUrl}));
    EXPECT_EQ(pauseTypes, (std::vector<int>{1}));
}

TEST_F(ShareClassLinksTest, TheSupportMailCarriesTheScreenshotAndTheDeviceLines) {
    ShareClass::languenow = 1;
    // The mail shows the level being played, one above the finished count: 41 becomes 42, and 6 in
    // the cross mode becomes 7.
    prefs().setInt("Germanfinishnum", 41);
    prefs().setInt("Cross_GermanFinishnum", 6);
    prefs().setString("facebook_id", "fb-77");
    ShareClass::Email();
    ASSERT_EQ(device->mails.size(), 1u);
    const platform::MailMessage& mail = device->mails[0];
    EXPECT_EQ(mail.recipient, settings().supportAddress);
    EXPECT_EQ(mail.subject, "Support_Quillon");
    EXPECT_EQ(mail.attachment, *engine::io::DataFolder::resolve("ContentImg.png"));
    // Checks that the picture was written to disk, not merely named in the mail.
    EXPECT_TRUE(std::filesystem::exists(mail.attachment));
    // Ten line breaks come before the contact text, and the level language is derived from
    // languenow 1.
    EXPECT_EQ(mail.body,
              std::string(10, '\n') +
                  "text of ContactContent\nFBID:fb-77\nAndroid Version:Fake OS 1\nModel:Fake Phone\n"
                  "Screen:1080X1920\nLevel Language:German\nLevel:42\nCross Level:7\nApp Version:4.1");
    EXPECT_EQ(pauseTypes, (std::vector<int>{1}));

    // A failed screenshot must not stop the mail; it goes out with an empty attachment path.
    device->screenshotWorks = false;
    ShareClass::Email();
    ASSERT_EQ(device->mails.size(), 2u);
    EXPECT_TRUE(device->mails[1].attachment.empty());
}

TEST_F(ShareClassLinksTest, SiblingChecksMarkOnlyInstalledApps) {
    device->installed = {"pebbleloft", "brindlecove"};
    EXPECT_FALSE(ShareClass::InstallCheckFernquay());
    EXPECT_TRUE(ShareClass::InstallCheckPebbleloft());
    EXPECT_FALSE(ShareClass::InstallCheckTallowmere());
    EXPECT_TRUE(ShareClass::InstallCheckBrindlecove());
    // An absent app leaves no key at all, rather than a stored 0.
    EXPECT_FALSE(prefs().hasKey("FernquayInstallState"));
    EXPECT_EQ(prefs().getInt("PebbleloftInstallState"), 1);
    EXPECT_EQ(prefs().getInt("BrindlecoveInstallState"), 1);

    device->android = false;
    // The key from the earlier check is deleted so the last line can prove that nothing is written
    // off Android, although the app is still in the installed set.
    prefs().deleteKey("PebbleloftInstallState");
    EXPECT_FALSE(ShareClass::InstallCheckPebbleloft());
    EXPECT_FALSE(prefs().hasKey("PebbleloftInstallState"));
}

TEST_F(ShareClassLinksTest, CountryCodeComesFromTheTelephonyService) {
    device->country = "se";
    EXPECT_EQ(ShareClass::GetISOCountryCode(), "se");
    // The fake still holds "se", so the empty result comes from the platform check alone.
    device->android = false;
    EXPECT_EQ(ShareClass::GetISOCountryCode(), "");
}

}  // namespace
