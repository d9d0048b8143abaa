/*
 * Checks how GameData fills and reads the saved state, mostly by looking at the keys it leaves in
 * the preferences store. A test sets the fake device's language or some keys, calls Start() or a
 * setter, and then compares the store, the ShareClass statics and the events heard on the bus. The
 * order matters: the language has to be set before Start() reads it, and recorders have to listen
 * before the call that raises their event. One test swaps the fake device for the desktop one, to
 * follow the language from the environment to the store.
 */
#include "game/core/state/GameData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/io/Settings.h"
#include "platform/DesktopDevice.h"
#include "tests/game/core/GameTestFixture.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using game::GameData;
using game::ShareClass;
using game_testing::Recorder;

class GameDataTest : public game_testing::GameTest {
  protected:
    Recorder languageChanges;
    GameDataTest() {
        // Subscribed in the constructor, so it also hears the raise made by a test's first
        // Start().
        game::EventManager::StartListening("LanguageChange", &languageChanges, &Recorder::none);
        // A fixed 7 March 2024, which the first run must store month first, as "03/07/2024".
        testing_support::TestApp::setLocalTime(2024, 3, 7);
    }
};

TEST_F(GameDataTest, FirstRunOnASwedishDevice) {
    ShareClass::TestMode = true;
    device->language = "Swedish";
    GameData::Start();
    EXPECT_EQ(prefs().getInt("language"), 9);
    // On a first run both keys get the device's index. They part later: "language" follows the
    // player's choice, while "InstallLanguage" keeps the value of this start.
    EXPECT_EQ(prefs().getInt("InstallLanguage"), 9);
    EXPECT_EQ(prefs().getInt("launch"), 1);
    EXPECT_TRUE(prefs().hasKey("Totalcoin"));
    EXPECT_EQ(prefs().getInt("Totalcoin"), 0);
    EXPECT_EQ(languageChanges.heard.size(), 1u);
    EXPECT_EQ(ShareClass::languenow, 9);
    // The device's own name for the language is expected here, not the index 9.
    EXPECT_EQ(game::testEvent::strlist, (std::vector<std::string>{"Swedish"}));

    EXPECT_EQ(prefs().getInt("Sound"), 1);
    EXPECT_EQ(prefs().getInt("Music"), 1);
    EXPECT_EQ(prefs().getInt("hsales"), 0);
    EXPECT_EQ(prefs().getString("anzhuandate"), "03/07/2024");
    EXPECT_FLOAT_EQ(prefs().getFloat("InstallVersion"), 4.1f);
    for (const char* zero : {"Nohints", "Tosc", "RateL"}) {
        EXPECT_TRUE(prefs().hasKey(zero)) << zero;
        // With -1 as the fallback, a key that was not written cannot pass for a stored 0.
        EXPECT_EQ(prefs().getInt(zero, -1), 0) << zero;
    }
    // Only the range is checked, as the test does not fix which of the ten values is picked. A
    // missing key reads -1 and fails the lower bound.
    const int bucket = prefs().getInt("usertype4_0", -1);
    EXPECT_GE(bucket, 0);
    EXPECT_LE(bucket, 9);
}

// Korean has no index of its own, so it must be stored as 0. The fallback of -1 tells that 0 from
// a key nobody wrote.
TEST_F(GameDataTest, FirstRunOnAKoreanDeviceIsEnglish) {
    device->language = "Korean";
    GameData::Start();
    EXPECT_EQ(prefs().getInt("language", -1), 0);
    EXPECT_EQ(prefs().getInt("InstallLanguage", -1), 0);
    EXPECT_EQ(ShareClass::languenow, 0);
}

// The first start stores German, 1. The player then picks 3 and the device turns to Finnish, 13.
// The second start must keep 3 as the language in use and 1 as the install language, so the new
// device language has no effect at all.
TEST_F(GameDataTest, LaterStartsKeepTheStateAndTheChosenLanguage) {
    device->language = "German";
    GameData::Start();
    prefs().setInt("Totalcoin", 250);
    prefs().setInt("language", 3);  // picked in the settings later
    // Both counters get a value other than 0 so that the reset made by the next start can be seen.
    // The coins set above must survive that same start.
    ShareClass::jumpOneGame = 4;
    ShareClass::rewardAdOneGame = 2;
    device->language = "Finnish";
    GameData::Start();
    EXPECT_EQ(prefs().getInt("Totalcoin"), 250);
    EXPECT_EQ(prefs().getInt("launch"), 2);
    EXPECT_EQ(prefs().getInt("InstallLanguage"), 1);
    EXPECT_EQ(ShareClass::languenow, 3);
    EXPECT_EQ(ShareClass::jumpOneGame, 0);
    EXPECT_EQ(ShareClass::rewardAdOneGame, 0);
    // Each start raises the event once, even when the language was already stored.
    EXPECT_EQ(languageChanges.heard.size(), 2u);
}

// Every language is looked up by its English name and by its codes, and both must give the same
// index. Norwegian has three codes, and "nb", "nn" and "no" all lead to 12.
TEST_F(GameDataTest, DeviceLanguagesMapToTheirIndexByNameOrCode) {
    struct Language {
        const char* name;
        std::vector<const char*> codes;
        int index;
    };
    const Language languages[] = {
        {"English", {"en"}, 0},
        {"German", {"de"}, 1},
        {"French", {"fr"}, 2},
        {"Italian", {"it"}, 3},
        {"Spanish", {"es"}, 4},
        {"Dutch", {"nl"}, 5},
        {"Danish", {"da"}, 6},
        {"Portuguese", {"pt"}, 7},
        {"Polish", {"pl"}, 8},
        {"Swedish", {"sv"}, 9},
        {"Hungarian", {"hu"}, 10},
        {"Czech", {"cs"}, 11},
        {"Norwegian", {"nb", "nn", "no"}, 12},
        {"Finnish", {"fi"}, 13},
        {"Japanese", {"ja"}, 14},
        {"Russian", {"ru"}, 15},
        {"Thai", {"th"}, 16},
    };
    for (const auto& l : languages) {
        EXPECT_EQ(GameData::languageForDevice(l.name), l.index) << l.name;
        for (const char* code : l.codes) EXPECT_EQ(GameData::languageForDevice(code), l.index) << code;
    }

    // Whatever the case, the country, the codeset or the spelling of the locale; the word data's
    // file codes are no language codes ("se" is Sami, "jp" nothing).
    const std::pair<const char*, int> forms[] = {
        {"swedish", 9}, {"GERMAN", 1}, {"DE", 1},           {"de_DE.UTF-8", 1}, {"de_AT", 1}, {"pt_BR", 7},
        {"pt-BR", 7},   {"nl_BE", 5},  {"nb_NO.UTF-8", 12}, {" fr_FR ", 2},     {"se", 0},    {"jp", 0},
        {"zh-Hant", 0}, {"Korean", 0}, {"ko_KR.UTF-8", 0},  {"sr_RS@latin", 0}, {"C", 0},     {"", 0},
    };
    // Only the language part of a form counts: "pt_BR" and "pt-BR" both give 7, and " fr_FR "
    // gives 2 in spite of the blanks. A form that names no listed language gives 0, the empty
    // string included.
    for (const auto& [form, index] : forms) EXPECT_EQ(GameData::languageForDevice(form), index) << form;
}

TEST_F(GameDataTest, AnUnknownDeviceLanguageIsLoggedOnceAndGivesEnglish) {
    testing_support::LogCapture log;
    device->language = "ko_KR.UTF-8";
    GameData::Start();
    EXPECT_EQ(prefs().getInt("language", -1), 0);
    // The log must carry the string just as the device gave it, and one start must not report it
    // twice.
    EXPECT_EQ(log.count("ko_KR.UTF-8"), 1u);
}

// The whole way from the desktop's locale and settings to the language of a first run.
TEST_F(GameDataTest, FirstRunOnTheDesktopTakesTheLanguageOfItsSettingsOrLocale) {
    struct Case {
        const char* envLanguage;  // WORDGAME_DEVICE_LANGUAGE; nullptr: unset, as the locale variables
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        int index;
    };
    // The order of precedence is the device variable, then LC_ALL, LC_MESSAGES and LANG. An empty
    // value counts as unset, so "", "" and "sv_SE.UTF-8" give 9. A value that is set but unknown
    // still decides: "C" in LC_ALL, or "Klingon" in the device variable, gives 0 and does not fall
    // through to the German LANG.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", 1},
        {nullptr, nullptr, "pt_BR.UTF-8", "de_DE.UTF-8", 7},
        {nullptr, "fi_FI.UTF-8", "pt_BR.UTF-8", "de_DE.UTF-8", 13},
        {nullptr, "", "", "sv_SE.UTF-8", 9},
        {nullptr, "C", nullptr, "de_DE.UTF-8", 0},
        {nullptr, nullptr, nullptr, "C.UTF-8", 0},
        {nullptr, nullptr, nullptr, nullptr, 0},
        {"Norwegian", nullptr, nullptr, "de_DE.UTF-8", 12},
        {"ja", "fr_FR.UTF-8", nullptr, nullptr, 14},
        {"", nullptr, nullptr, "ru_RU.UTF-8", 15},
        {"Klingon", nullptr, nullptr, "de_DE.UTF-8", 0},
    };
    for (const auto& c : cases) {
        testing_support::ScopedEnvironment env;
        env.set("WORDGAME_DEVICE_LANGUAGE", c.envLanguage);
        env.setLocale(c.lcAll, c.lcMessages, c.lang);
        // Comes after the variables are set and before the device is installed, so that the device
        // works with the settings of this case.
        engine::io::Settings::reload();
        // Takes the place of the fixture's fake device, so this test does not touch `device`.
        platform::Device::install(std::make_unique<platform::DesktopDevice>());
        // Makes each case a first run. With the key left from the case before, the stored language
        // would stand and the device would not decide.
        prefs().deleteKey("language");
        GameData::LanguageSetting();
        EXPECT_EQ(prefs().getInt("InstallLanguage", -1), c.index)
            << (c.envLanguage ? c.envLanguage : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
    // The last case's variables are out of scope by now, so this clears what the settings had read
    // from them.
    engine::io::Settings::reload();
}

// The setters do not compare with the old value: setting 3 twice is heard twice, and setting 0 is
// heard as well. A listener may therefore be called with a count it already shows.
TEST_F(GameDataTest, HintCountsRaiseTheirEventOnEverySetting) {
    Recorder r2;
    game::EventManager::StartListening("Prop2CountChange", &r2, &Recorder::count);
    GameData::setProp2(3);
    GameData::setProp2(3);
    EXPECT_EQ(GameData::Prop2(), 3);
    EXPECT_EQ(r2.heard, (std::vector<std::string>{"3", "3"}));

    Recorder r1, r3;
    game::EventManager::StartListening("Prop1CountChange", &r1, &Recorder::count);
    game::EventManager::StartListening("Prop3CountChange", &r3, &Recorder::count);
    GameData::setProp1(0);
    GameData::setProp3(7);
    EXPECT_EQ(r1.heard, (std::vector<std::string>{"0"}));
    EXPECT_EQ(r3.heard, (std::vector<std::string>{"7"}));
    EXPECT_EQ(prefs().getInt("Prop3"), 7);
}

// The first read takes 4 from the store and caches it, so the 9 written behind its back goes
// unseen. Setting 4 equals the cache and writes nothing, which leaves the 9 in the store; setting
// 5 differs and is written.
TEST_F(GameDataTest, AdDisplayCountIsReadOnceAndWrittenOnlyWhenItChanges) {
    prefs().setInt("Complete_AdDisplay_Count", 4);
    EXPECT_EQ(GameData::CompleteAdDisplayCount(), 4);
    prefs().setInt("Complete_AdDisplay_Count", 9);  // the cache wins
    EXPECT_EQ(GameData::CompleteAdDisplayCount(), 4);
    GameData::setCompleteAdDisplayCount(4);
    EXPECT_EQ(prefs().getInt("Complete_AdDisplay_Count"), 9);
    GameData::setCompleteAdDisplayCount(5);
    EXPECT_EQ(prefs().getInt("Complete_AdDisplay_Count"), 5);

    GameData::setHaveShowInterstitial(true);
    EXPECT_TRUE(GameData::HaveShowInterstitial());
    GameData::setHaveShowInterstitial(false);
    // After the flag has been set and cleared, no key of that name may be in the store.
    EXPECT_FALSE(prefs().hasKey("HaveShowInterstitial"));
}

TEST_F(GameDataTest, BestScoreAndUnlockKeys) {
    EXPECT_EQ(GameData::SwipeBestScore(), "SwipeBestScore");
    EXPECT_EQ(GameData::GuessBestScore(), "GuessBestScore_English");
    EXPECT_EQ(GameData::LigatureBestScore(), "SynonymsBestScore_English");
    // From here on the current language is German, and keys that end in a language must follow it.
    ShareClass::languenow = 1;
    EXPECT_EQ(GameData::MoleAttackBestScore(), "MoleAttackBestScore_German");
    EXPECT_EQ(GameData::LetterSwapBestScore(), "LetterSwapBestScore_German");
    EXPECT_EQ(GameData::SpellBestScore(), "SpellBestScore_German");
    // This link decides between the two names of the same game, so its best scores are kept under
    // separate keys.
    game::CoreLinks::get().ligatureIsSynonyms = [] { return false; };
    EXPECT_EQ(GameData::LigatureBestScore(), "AntonymBestScore_German");
    // A language of -1 means the current one, here German. An explicit 0 gives English even though
    // German is current.
    EXPECT_EQ(GameData::MiniGameUnlock(2, -1), "MiniGameUnlock_2_German");
    EXPECT_EQ(GameData::MiniGameUnlock(0, 0), "MiniGameUnlock_0_English");
}

}  // namespace
