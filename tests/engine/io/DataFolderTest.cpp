#include "engine/io/DataFolder.h"

#include <stdlib.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TestApp.h"

namespace engine::io {
namespace {

class DataFolderFiles : public DataFolderTest {};

TEST_F(DataFolderFiles, WriteReadListAndRemove) {
    EXPECT_FALSE(DataFolder::read("CalendarJson").has_value());
    EXPECT_TRUE(DataFolder::write("CalendarJson", "{\"Years\":[]}"));
    EXPECT_TRUE(DataFolder::write("/PushAsset/fernquay", std::string("\0\1\2", 3)));
    EXPECT_TRUE(DataFolder::write("PushAsset\\pebbleloft", "x"));
    EXPECT_EQ(DataFolder::read("CalendarJson"), "{\"Years\":[]}");
    EXPECT_EQ(DataFolder::read("PushAsset/fernquay"), std::string("\0\1\2", 3));
    EXPECT_TRUE(DataFolder::exists("/CalendarJson"));
    EXPECT_EQ(DataFolder::list("PushAsset"), (std::vector<std::string>{"fernquay", "pebbleloft"}));
    EXPECT_EQ(DataFolder::list("", true),
              (std::vector<std::string>{"CalendarJson", "PushAsset/fernquay", "PushAsset/pebbleloft"}));
    EXPECT_TRUE(DataFolder::write("CalendarJson", "replaced"));
    EXPECT_EQ(DataFolder::read("CalendarJson"), "replaced");
    EXPECT_TRUE(DataFolder::remove("CalendarJson"));
    EXPECT_FALSE(DataFolder::exists("CalendarJson"));
}

TEST_F(DataFolderFiles, NamesCannotLeaveTheFolder) {
    testing_support::LogCapture log;
    EXPECT_FALSE(DataFolder::write("../escape", "x"));
    EXPECT_FALSE(DataFolder::write("a/../../escape", "x"));
    EXPECT_FALSE(DataFolder::write("", "x"));
    EXPECT_EQ(log.count("outside the data folder"), 3u);
    EXPECT_FALSE(std::filesystem::exists(folder_.path().parent_path() / "escape"));
    EXPECT_FALSE(DataFolder::read("../escape").has_value());
}

TEST_F(DataFolderFiles, UnreadableFileIsLoggedAndTreatedAsMissing) {
    // A folder stands where the file should be.
    std::filesystem::create_directories(folder_.path() / "quillon_config");
    testing_support::LogCapture log;
    EXPECT_FALSE(DataFolder::read("quillon_config").has_value());
    EXPECT_EQ(log.count("cannot read"), 1u);
}

TEST(DataFolderChoice, EnvironmentDecidesTheFolder) {
    TempFolder temp;
    const char* oldData = std::getenv("WORDGAME_DATA");
    const std::string saved = oldData != nullptr ? oldData : "";
    ::setenv("WORDGAME_DATA", (temp.path() / "custom").c_str(), 1);
    EXPECT_EQ(DataFolder::path(), temp.path() / "custom");
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "custom"));
    ::unsetenv("WORDGAME_DATA");
    ::setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
    EXPECT_EQ(DataFolder::path(), temp.path() / "wordgame");
    ::unsetenv("XDG_DATA_HOME");
    if (oldData != nullptr) ::setenv("WORDGAME_DATA", saved.c_str(), 1);
}

class ResourceFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        Resources::setRootForTests(root_.path());
        put("Config/BeanConfig.txt", "bean");
        put("Sprite/Coin.json", "coin");
        put("English/en_levelword.bytes", "levels");
        put("Cross/en_levels.zip", "cross");
        put("Cross/en_levels.txt", "text wins");
        put("plain", "no extension");
        put("Localization/English/Main.json", "{}");
        put("Localization/English/Dialogs.json", "{}");
    }
    void put(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root_.path() / name).parent_path());
        std::ofstream(root_.path() / name, std::ios::binary) << text;
    }
    TempFolder root_;
};

TEST_F(ResourceFiles, PathsAreNormalisedAndExtensionsTried) {
    EXPECT_EQ(Resources::read("Config/BeanConfig"), "bean");
    EXPECT_EQ(Resources::read("Sprite\\Coin"), "coin");
    EXPECT_EQ(Resources::read("/English/./en_levelword"), "levels");
    EXPECT_EQ(Resources::read("Cross/en_levels"), "text wins");  // ".txt" comes before ".zip"
    EXPECT_EQ(Resources::read("Cross/en_levels.zip"), "cross");
    EXPECT_EQ(Resources::read("plain"), "no extension");
    EXPECT_FALSE(Resources::read("Config/Missing").has_value());
    EXPECT_FALSE(Resources::read("../outside").has_value());
    EXPECT_EQ(Resources::normalise("German\\de_chapters"), "German/de_chapters");
    EXPECT_EQ(Resources::list("Localization/English"),
              (std::vector<std::string>{"Localization/English/Dialogs", "Localization/English/Main"}));
}

TEST(ResourceRoot, ShippedAssetsAreFound) {
    // Tests run with WORDGAME_ASSETS pointing at the repository's assets folder.
    EXPECT_TRUE(Resources::find("settings").has_value());
}

class SettingsLayers : public DataFolderTest {
  protected:
    testing_support::ScopedEnvironment env{"WORDGAME_GAME_SERVER_URL", "WORDGAME_DEVICE_PACKAGES",
                                           "WORDGAME_DEVICE_LANGUAGE", "WORDGAME_DEVICE_COUNTRY",
                                           "WORDGAME_FLURRY_API_KEY"};
};

TEST_F(SettingsLayers, DataFolderAndEnvironmentOverrideTheShippedFile) {
    const Settings shipped = Settings::load();
    EXPECT_EQ(shipped.archivePassword, "kelvo3816");
    EXPECT_EQ(shipped.gameServerUrl, "");
    // The shipped file leaves the device's language and country to the system.
    EXPECT_EQ(shipped.device.language, "");
    EXPECT_EQ(shipped.device.countryCode, "");

    DataFolder::write(
        "settings.json",
        R"({"gameServerUrl":"http://127.0.0.1:9/","device":{"language":"Swedish","model":7},"x":1})");
    Settings local = Settings::load();
    EXPECT_EQ(local.gameServerUrl, "http://127.0.0.1:9");
    EXPECT_EQ(local.device.language, "Swedish");
    EXPECT_EQ(local.device.model, shipped.device.model);  // wrong type: kept
    EXPECT_EQ(local.archivePassword, "kelvo3816");        // not in the local file: kept

    env.set("WORDGAME_GAME_SERVER_URL", "https://example.invalid");
    env.set("WORDGAME_DEVICE_PACKAGES", "fernquay, pebbleloft,,");
    env.set("WORDGAME_DEVICE_LANGUAGE", "Korean");
    const Settings env = Settings::load();
    EXPECT_EQ(env.gameServerUrl, "https://example.invalid");
    EXPECT_EQ(env.device.language, "Korean");
    EXPECT_EQ(env.device.installedPackages, (std::vector<std::string>{"fernquay", "pebbleloft"}));
    EXPECT_TRUE(env.isInstalled("pebbleloft"));
    EXPECT_FALSE(env.isInstalled("tallowmere"));
}

TEST_F(SettingsLayers, AnalyticsKeysAndMilestoneTokensAreLayeredToo) {
    const Settings shipped = Settings::load();
    EXPECT_EQ(shipped.analytics.flurryApiKey.size(), 20u);
    EXPECT_EQ(shipped.analytics.milestoneTokens.size(), 7u);

    DataFolder::write(
        "settings.json",
        R"({"analytics":{"flurryApiKey":"LOCAL0KEY0000000000X","milestoneTokens":{"15":"abc123","30":4}}})");
    env.set("WORDGAME_FLURRY_API_KEY", "ENVIRONMENT000000KEY");
    const Settings local = Settings::load();
    EXPECT_EQ(local.analytics.flurryApiKey, "ENVIRONMENT000000KEY");
    EXPECT_EQ(local.analytics.milestoneTokens.at("15"), "abc123");
    EXPECT_EQ(local.analytics.milestoneTokens.at("30"), shipped.analytics.milestoneTokens.at("30"))
        << "a token that is not text is skipped";
}

TEST_F(SettingsLayers, UnreadableLocalFileIsSkipped) {
    DataFolder::write("settings.json", "{not json");
    testing_support::LogCapture log;
    const Settings s = Settings::load();
    EXPECT_EQ(log.count("not a JSON object"), 1u);
    EXPECT_EQ(s.archivePassword, "kelvo3816");
}

}  // namespace
}  // namespace engine::io
