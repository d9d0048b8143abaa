/*
 * Pins down the static state that ShareClass keeps per language: the preference keys, the level
 * and pack counts, the language groups and the events raised on changes. Most tests set languenow
 * and the mode flags directly, then call getters that choose their answer from them, so the order
 * of assignments within a test matters. The setters are checked through the event manager and
 * replaceable hooks, which record what was raised and what was already updated at that moment.
 * Expected keys are spelled out as literals, because progress is stored under exactly those names.
 */
#include "game/core/state/ShareClass.h"

#include <gtest/gtest.h>

#include "game/core/language/LanguageService.h"
#include "game/core/strategy/NewCelue.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::ShareClass;

// Adds nothing to the base fixture; it gives the suite its name.
class ShareClassTest : public game_testing::GameTest {};

// Every key family by language, with the stored spellings ("Hungray", "FrenchnowL", "Hollan",
// "Janpanese", "Bouns").
struct KeyRow {
    // The value languenow takes for this row, also used as the index into each key table.
    int language;
    // The position in this array picks the key family, in the same order as the families list in
    // the table test.
    std::array<const char*, 15> keys;
};
// The names cannot be generated from one prefix per language. Language 0 has none, except in
// "EnglishEwkeyCross"; language 5 uses "Holland" for most keys but "Hollan" for the two bonus
// keys; language 2 writes "nowL" where others write "NowL". A respelled key would no longer find
// the value saved under the old one.
const KeyRow kGolden[] = {
    {0,
     {"finishnum", "nowL", "RateL", "FinishWord", "Ewkey", "EnglishEwkeyCross", "spelevel", "adsL",
      "BounsCollectedNum", "BounsRewardStage", "Cross_Finishnum", "Cross_NowL", "Cross_Spelevel",
      "Cross_FinishWord", "Cross_HasOpen"}},
    {1,
     {"Germanfinishnum", "GermanNowL", "GermanRateL", "GermanFinishWord", "GermanEwkey", "GermanEwkeyCross",
      "Germanspelevel", "GermanadsL", "GermanBounsCollectedNum", "GermanBounsRewardStage",
      "Cross_GermanFinishnum", "Cross_GermanNowL", "Cross_GermanSpelevel", "Cross_GermanFinishWord",
      "Cross_GermanHasOpen"}},
    {2,
     {"Frenchfinishnum", "FrenchnowL", "FrenchRateL", "FrenchFinishWord", "FrenchEwkey", "FrenchEwkeyCross",
      "Frenchspelevel", "FrenchadsL", "FrenchBounsCollectedNum", "FrenchBounsRewardStage",
      "Cross_FrenchFinishnum", "Cross_FrenchNowL", "Cross_FrenchSpelevel", "Cross_FrenchFinishWord",
      "Cross_FrenchHasOpen"}},
    {3,
     {"Italyfinishnum", "ItalyNowL", "ItalyRateL", "ItalyFinishWord", "ItalyEwkey", "ItalyEwkeyCross",
      "Italyspelevel", "ItalyadsL", "ItalyBounsCollectedNum", "ItalyBounsRewardStage", "Cross_ItalyFinishnum",
      "Cross_ItalyNowL", "Cross_ItalySpelevel", "Cross_ItalyFinishWord", "Cross_ItalyHasOpen"}},
    {4,
     {"Spainfinishnum", "SpainNowL", "SpainRateL", "SpainFinishWord", "SpainEwkey", "SpainEwkeyCross",
      "Spainspelevel", "SpainadsL", "SpainBounsCollectedNum", "SpainBounsRewardStage", "Cross_SpainFinishnum",
      "Cross_SpainNowL", "Cross_SpainSpelevel", "Cross_SpainFinishWord", "Cross_SpainHasOpen"}},
    {5,
     {"Hollandfinishnum", "HollandNowL", "HollandRateL", "HollandFinishWord", "HollandEwkey",
      "HollandEwkeyCross", "Hollandspelevel", "HollandadsL", "HollanBounsCollectedNum",
      "HollanBounsRewardStage", "Cross_HollandFinishnum", "Cross_HollandNowL", "Cross_HollandSpelevel",
      "Cross_HollandFinishWord", "Cross_HollandHasOpen"}},
    {6,
     {"Denmarkfinishnum", "DenmarkNowL", "DenmarkRateL", "DenmarkFinishWord", "DenmarkEwkey",
      "DenmarkEwkeyCross", "Denmarkspelevel", "DenmarkadsL", "DenmarkBounsCollectedNum",
      "DenmarkBounsRewardStage", "Cross_DenmarkFinishnum", "Cross_DenmarkNowL", "Cross_DenmarkSpelevel",
      "Cross_DenmarkFinishWord", "Cross_DenmarkHasOpen"}},
    {7,
     {"Portuguesafinishnum", "PortuguesaNowL", "PortuguesaRateL", "PortuguesaFinishWord", "PortuguesaEwkey",
      "PortuguesaEwkeyCross", "Portuguesaspelevel", "PortuguesaadsL", "PortuguesaBounsCollectedNum",
      "PortuguesaBounsRewardStage", "Cross_PortuguesaFinishnum", "Cross_PortuguesaNowL",
      "Cross_PortuguesaSpelevel", "Cross_PortuguesaFinishWord", "Cross_PortuguesaHasOpen"}},
    {8,
     {"Polishfinishnum", "PolishNowL", "PolishRateL", "PolishFinishWord", "PolishEwkey", "PolishEwkeyCross",
      "Polishspelevel", "PolishadsL", "PolishBounsCollectedNum", "PolishBounsRewardStage",
      "Cross_PolishFinishnum", "Cross_PolishNowL", "Cross_PolishSpelevel", "Cross_PolishFinishWord",
      "Cross_PolishHasOpen"}},
    {9,
     {"Svenskafinishnum", "SvenskaNowL", "SvenskaRateL", "SvenskaFinishWord", "SvenskaEwkey",
      "SvenskaEwkeyCross", "Svenskaspelevel", "SvenskaadsL", "SvenskaBounsCollectedNum",
      "SvenskaBounsRewardStage", "Cross_SvenskaFinishnum", "Cross_SvenskaNowL", "Cross_SvenskaSpelevel",
      "Cross_SvenskaFinishWord", "Cross_SvenskaHasOpen"}},
    {10,
     {"Hungrayfinishnum", "HungrayNowL", "HungrayRateL", "HungrayFinishWord", "HungrayEwkey",
      "HungrayEwkeyCross", "Hungrayspelevel", "HungrayadsL", "HungrayBounsCollectedNum",
      "HungrayBounsRewardStage", "Cross_HungrayFinishnum", "Cross_HungrayNowL", "Cross_HungraySpelevel",
      "Cross_HungrayFinishWord", "Cross_HungrayHasOpen"}},
    {11,
     {"Czechfinishnum", "CzechNowL", "CzechRateL", "CzechFinishWord", "CzechEwkey", "CzechEwkeyCross",
      "Czechspelevel", "CzechadsL", "CzechBounsCollectedNum", "CzechBounsRewardStage", "Cross_CzechFinishnum",
      "Cross_CzechNowL", "Cross_CzechSpelevel", "Cross_CzechFinishWord", "Cross_CzechHasOpen"}},
    {12,
     {"Norgefinishnum", "NorgeNowL", "NorgeRateL", "NorgeFinishWord", "NorgeEwkey", "NorgeEwkeyCross",
      "Norgespelevel", "NorgeadsL", "NorgeBounsCollectedNum", "NorgeBounsRewardStage", "Cross_NorgeFinishnum",
      "Cross_NorgeNowL", "Cross_NorgeSpelevel", "Cross_NorgeFinishWord", "Cross_NorgeHasOpen"}},
    {13,
     {"Finlandfinishnum", "FinlandNowL", "FinlandRateL", "FinlandFinishWord", "FinlandEwkey",
      "FinlandEwkeyCross", "Finlandspelevel", "FinlandadsL", "FinlandBounsCollectedNum",
      "FinlandBounsRewardStage", "Cross_FinlandFinishnum", "Cross_FinlandNowL", "Cross_FinlandSpelevel",
      "Cross_FinlandFinishWord", "Cross_FinlandHasOpen"}},
    {14,
     {"Japanesefinishnum", "JapaneseNowL", "JapaneseRateL", "JapaneseFinishWord", "JapaneseEwkey",
      "JapaneseEwkeyCross", "Japanesespelevel", "JapaneseadsL", "JanpaneseBounsCollectedNum",
      "JanpaneseBounsRewardStage", "Cross_JapaneseFinishnum", "Cross_JapaneseNowL", "Cross_JapaneseSpelevel",
      "Cross_JapaneseFinishWord", "Cross_JapaneseHasOpen"}},
    {15,
     {"Russianfinishnum", "RussianNowL", "RussianRateL", "RussianFinishWord", "RussianEwkey",
      "RussianEwkeyCross", "Russianspelevel", "RussianadsL", "RussianBounsCollectedNum",
      "RussianBounsRewardStage", "Cross_RussianFinishnum", "Cross_RussianNowL", "Cross_RussianSpelevel",
      "Cross_RussianFinishWord", "Cross_RussianHasOpen"}},
    {16,
     {"Thailandfinishnum", "ThailandNowL", "ThailandRateL", "ThailandFinishWord", "ThailandEwkey",
      "ThailandEwkeyCross", "Thailandspelevel", "ThailandadsL", "ThailandBounsCollectedNum",
      "ThailandBounsRewardStage", "Cross_ThailandFinishnum", "Cross_ThailandNowL", "Cross_ThailandSpelevel",
      "Cross_ThailandFinishWord", "Cross_ThailandHasOpen"}},
};

TEST_F(ShareClassTest, KeyTablesMatchTheStoredNamesOfEveryFamilyAndLanguage) {
    // The order must match the columns of kGolden. Note that the cross tables put the special
    // level before the finished words, while the plain ones have them the other way round.
    const game::KeyTable* families[] = {&ShareClass::FinishnumArr,       &ShareClass::NowlArr,
                                        &ShareClass::RateLArr,           &ShareClass::FinishWarr,
                                        &ShareClass::EwkeyArr,           &ShareClass::EwkeyArrCross,
                                        &ShareClass::SpeLevelArr,        &ShareClass::AdsLArr,
                                        &ShareClass::BonusCollectedArr,  &ShareClass::BonusRewardStage,
                                        &ShareClass::Cross_FinishnumArr, &ShareClass::Cross_NowlArr,
                                        &ShareClass::Cross_SpeLevelArr,  &ShareClass::Cross_FinishWarr,
                                        &ShareClass::HasOpenCrossMode};
    // Seventeen languages by fifteen families. For example, family 8 of language 5 must read
    // "HollanBounsCollectedNum". The message names both indexes, since the key alone may not show
    // which table is wrong.
    for (const KeyRow& row : kGolden)
        for (std::size_t f = 0; f < std::size(families); ++f)
            EXPECT_EQ((*families[f])[static_cast<std::size_t>(row.language)], row.keys[f])
                << "family " << f << ", language " << row.language;
}

TEST_F(ShareClassTest, GettersFollowTheLanguageAndTheModeFlags) {
    ShareClass::languenow = 10;
    EXPECT_EQ(ShareClass::FINISHNUM(), "Hungrayfinishnum");
    // One flag moves the same getters to the cross-mode keys, without touching languenow.
    ShareClass::isCrossGame = true;
    EXPECT_EQ(ShareClass::FINISHNUM(), "Cross_HungrayFinishnum");
    EXPECT_EQ(ShareClass::EWKEY(), "HungrayEwkeyCross");
    EXPECT_EQ(ShareClass::FINISHWORD(), "Cross_HungrayFinishWord");
    // The daily flag wins over the cross flag, which is still set, and its key ignores the
    // language: 10 gives an English name.
    ShareClass::isDayGame = true;
    EXPECT_EQ(ShareClass::EWKEY(), "EnglishBonusW");
    // The flags are static, so they would redirect the getters below if left on.
    ShareClass::isCrossGame = ShareClass::isDayGame = false;

    ShareClass::languenow = 2;
    EXPECT_EQ(ShareClass::NOWL(), "FrenchnowL");
    // This getter returns the cross key although isCrossGame is now false.
    EXPECT_EQ(ShareClass::CROSSFINISHW(), "Cross_FrenchFinishWord");
    ShareClass::languenow = 14;
    EXPECT_EQ(ShareClass::COLLECTEDBONUS(), "JanpaneseBounsCollectedNum");
    EXPECT_EQ(ShareClass::HASOPENCROSS(), "Cross_JapaneseHasOpen");
    ShareClass::languenow = 5;
    EXPECT_EQ(ShareClass::COLLECTEDBONUS(), "HollanBounsCollectedNum");
    EXPECT_EQ(ShareClass::BONUSREWARDSTAGE(), "HollanBounsRewardStage");
    ShareClass::languenow = 0;
    EXPECT_EQ(ShareClass::EWKEY(), "Ewkey");
    EXPECT_EQ(ShareClass::SPELEVEL(), "spelevel");
}

TEST_F(ShareClassTest, LevelAndPackCounts) {
    struct Case {
        int language;
        bool cross;
        int englishEnabled;  // "MaxEnglishLevels_5_3"; -1 unset
        int levels, packs;
    };
    // For language 0 the count comes from the preference, capped at 3395: 5000 gives 3395, and
    // unset gives 0 levels but still 27 packs. Cross mode ignores the preference. In these rows 40
    // more levels add a pack for language 0 (1915 gives 74, 1955 gives 75), and 30 do for the
    // others (485 gives 31, 635 gives 36). Language 17 lies past the last key row and gets 485 and
    // 31.
    const Case cases[] = {
        {0, false, 2395, 2395, 86}, {0, false, 5000, 3395, 111}, {0, false, 1955, 1955, 75},
        {0, false, 1915, 1915, 74}, {0, false, -1, 0, 27},       {0, true, 2395, 3395, 111},
        {1, false, -1, 1985, 81},   {16, false, -1, 635, 36},    {16, true, -1, 485, 31},
        {14, true, -1, 485, 31},    {8, true, -1, 875, 44},      {17, false, -1, 485, 31},
    };
    for (const Case& c : cases) {
        // Clears the previous row's value, so that a row with -1 really runs with the preference
        // unset.
        prefs().deleteKey("MaxEnglishLevels_5_3");
        if (c.englishEnabled >= 0) prefs().setInt("MaxEnglishLevels_5_3", c.englishEnabled);
        ShareClass::languenow = c.language;
        ShareClass::isCrossGame = c.cross;
        EXPECT_EQ(ShareClass::Guannum(), c.levels) << c.language << " " << c.englishEnabled;
        EXPECT_EQ(ShareClass::Packnum(), c.packs) << c.language << " " << c.englishEnabled;
    }
}

TEST_F(ShareClassTest, LanguageGroupsAndTheMiniGameOrder) {
    struct Case {
        int language;
        bool cross, mini, dfep;
    };
    // The groups nest in these rows: each language with dfep also allows the mini game, and each
    // with the mini game also allows cross mode. Languages 14 and 16 allow none of them.
    for (const Case c : {Case{0, true, true, false}, Case{2, true, true, true}, Case{6, true, false, false},
                         Case{7, true, true, true}, Case{14, false, false, false},
                         Case{15, true, false, false}, Case{16, false, false, false}}) {
        ShareClass::languenow = c.language;
        EXPECT_EQ(ShareClass::isAllowCross(), c.cross) << c.language;
        EXPECT_EQ(ShareClass::isAllowMiniGame(), c.mini) << c.language;
        EXPECT_EQ(ShareClass::DFEP(), c.dfep) << c.language;
    }
    ShareClass::languenow = 2;
    // Language 2 uses the changed order without any preference: 3 becomes 8, while 7 keeps its
    // place.
    EXPECT_EQ(ShareClass::NewOrderMap(3), 8);
    EXPECT_EQ(ShareClass::NewOrderMap(7), 7);
    ShareClass::languenow = 0;
    EXPECT_EQ(ShareClass::NewOrderMap(3), 3);
    // Language 0 needs this preference for the changed order. Before it is set 3 stays 3;
    // afterwards 3 becomes 8 and 5 becomes 1, while 9 is unaffected.
    prefs().setInt("NewMiniGamesUser3_6", 2);
    EXPECT_EQ(ShareClass::NewOrderMap(3), 8);
    EXPECT_EQ(ShareClass::NewOrderMap(5), 1);
    EXPECT_EQ(ShareClass::NewOrderMap(9), 9);
    // The preference is still 2 here, yet language 3 keeps the plain order.
    ShareClass::languenow = 3;
    EXPECT_EQ(ShareClass::NewOrderMap(3), 3);
}

TEST_F(ShareClassTest, DailyGameLoadsTheCalendarAndRaisesOnlyOnAChange) {
    int loads = 0;
    game::CoreLinks::get().loadDailyCalendar = [&] { ++loads; };
    game_testing::Recorder r;
    game::EventManager::StartListening("DailyState", &r, &game_testing::Recorder::none);
    ShareClass::setDailyGame(true);
    // Setting the same value again must neither load the calendar nor raise the event.
    ShareClass::setDailyGame(true);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(r.heard.size(), 1u);
    // Switching off is a change, so the event is raised a second time, but the calendar is loaded
    // only when switching on.
    ShareClass::setDailyGame(false);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(r.heard.size(), 2u);
}

TEST_F(ShareClassTest, SettingTheLanguageSwitchesTextsAndSpritesAndRaisesTheChange) {
    // Listeners of the change already read the new language's texts.
    struct TextsAtTheChange {
        std::vector<std::string> heard;
        // Reads the service inside the handler, so an event raised before the texts were switched
        // would record the old language's name.
        void changed() { heard.push_back(game::LanguageService::Instance().Language().Name); }
    } listener;
    game::EventManager::StartListening("LanguageChange", &listener, &TextsAtTheChange::changed);
    ShareClass::setLanguageNow(game::lang::Swedish);
    EXPECT_EQ(ShareClass::languageNow(), game::lang::Swedish);
    EXPECT_EQ(ShareClass::Getlanguage(), "Svenska");
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Svenska"}));
    // The listener is a local object, so it is removed before the next language change would call
    // it again.
    game::EventManager::StopListening("LanguageChange", &listener, &TextsAtTheChange::changed);
    game::LanguageService::resetStatics();

    testing_support::LogCapture log;
    // The value has no language, so it falls back to 0 and leaves exactly one line in the log.
    ShareClass::setLanguageNow(42);  // a damaged "language" value
    EXPECT_EQ(ShareClass::languenow, 0);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(ShareClassTest, TheMaskIsFoundAgainAfterASceneChange) {
    auto build = [](engine::Scene& s) {
        engine::Node& canvas = s.createNode("Canvas");
        // The mask starts inactive, so the lookup has to find hidden nodes too.
        canvas.addChild("zhepanl").setActive(false);
    };
    // Both scenes use one builder, so the masks share a name and only their addresses tell them
    // apart.
    app.scenes().registerScene("A", build);
    app.scenes().registerScene("B", build);
    app.loadScene("A");
    game_testing::Recorder r;
    game::EventManager::StartListening("BlackMask", &r, &game_testing::Recorder::flag);
    ShareClass::zhepanlset(true);
    engine::Node* first = ShareClass::zhepanl();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());

    app.loadScene("B");
    engine::Node* second = ShareClass::zhepanl();
    ASSERT_NE(second, nullptr);
    // Only the address of the first mask is compared; it belongs to the scene that was left and
    // must not be dereferenced here.
    EXPECT_NE(second, first);
    // The shown state is not carried over: the new mask stays as its scene built it.
    EXPECT_FALSE(second->activeSelf());
    ShareClass::zhepanlset(false);
    // Only the two calls to zhepanlset raise the event; the scene change in between adds nothing.
    EXPECT_EQ(r.heard, (std::vector<std::string>{"true", "false"}));
}

TEST_F(ShareClassTest, LoginRefreshesStrategyQuestsAndTexts) {
    // Starts from a cleared mark, so the hook can tell whether loginGx has set it by the time the
    // quests are refreshed.
    game::NewCelue::fbFlag = false;
    std::vector<std::string> calls;
    game::CoreLinks::get().refreshQuestsAfterLogin = [&] {
        // The text records the order of the steps: the mark must come first, or the plain "quests"
        // would be stored.
        calls.push_back(game::NewCelue::fbFlag ? "quests after the login mark" : "quests");
    };
    game_testing::Recorder r;
    game::EventManager::StartListening("LanguageChange", &r, &game_testing::Recorder::none);
    ShareClass::loginGx();
    EXPECT_EQ(calls, (std::vector<std::string>{"quests after the login mark"}));
    // The change is announced once although languenow was not assigned, so listeners refresh their
    // texts after a login as well.
    EXPECT_EQ(r.heard.size(), 1u);
    // The mark is static and would otherwise carry over into later tests.
    game::NewCelue::fbFlag = false;
}

}  // namespace
