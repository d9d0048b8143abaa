/*
 * Checks how the strategy document, a JSON text, becomes a ConfigClass, from the raw text down to
 * single values. Parsing works in layers: a text that is no JSON object gives no config at all, a
 * missing or wrongly typed main part gives an incomplete one, and a bad field inside a part costs
 * only that field. Numbers of the right type are then held to their ranges. Bad fields and
 * out-of-range values are logged, so most tests open a LogCapture before they parse. The last
 * tests cover the texts by language and the default document that ships with the game.
 */
#include "game/core/language/Languages.h"
#include "game/core/strategy/ConfigClass.h"

#include <gtest/gtest.h>

#include "game/core/startup/CoreLinks.h"
#include "tests/game/core/StrategyFixture.h"

namespace {

using namespace game;

using game::Server::Data::ConfigClass;

// One row of the table. readable means that parse returns a config, complete that both Update and
// Strategies were read as objects; an unreadable row has complete set to false, which is then not
// checked.
struct DocumentCase {
    const char* name;
    const char* text;
    bool readable;
    bool complete;
};

class ConfigClassDocuments : public ::testing::TestWithParam<DocumentCase> {};

TEST_P(ConfigClassDocuments, ReadsOnlyWhatCanBeTrusted) {
    const auto& c = GetParam();
    // The capture has to exist before parse runs, or the message about an unreadable document
    // would be missed.
    testing_support::LogCapture log;
    const auto config = ConfigClass::parse(c.text);
    EXPECT_EQ(config.has_value(), c.readable);
    if (config) {
        EXPECT_EQ(config->isComplete(), c.complete);
    }
    if (!c.readable) {
        EXPECT_TRUE(log.contains("strategy document"));
    }
}

// The rows fall into three groups. HTML, an empty text and a JSON array give no config. A main
// part that is missing, null, a text or a list gives a config that is not complete. Unknown
// fields, wrong types deeper inside, a byte order mark and whole numbers written as floats leave
// it complete. In the byte order mark row the last hex escape ends at the brace; a hex digit right
// behind it would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigClassDocuments,
    ::testing::Values(
        DocumentCase{"Html", "<html><body>502</body></html>", false, false},
        DocumentCase{"Empty", "", false, false}, DocumentCase{"Array", "[1,2]", false, false},
        DocumentCase{"BothParts", R"({"Update":{},"Strategies":{}})", true, true},
        DocumentCase{"ByteOrderMark", "\xEF\xBB\xBF{\"Update\":{},\"Strategies\":{}}", true, true},
        DocumentCase{"NoUpdate", R"({"Strategies":{"Quest_enable":3}})", true, false},
        DocumentCase{"NullStrategies", R"({"Update":{},"Strategies":null})", true, false},
        DocumentCase{"UnknownFieldsIgnored", R"({"Update":{"Extra":[1]},"Strategies":{},"More":true})", true,
                     true},
        DocumentCase{"PriceAsText",
                     R"({"Update":{},"Strategies":{"User_type":{"Pay_User":{"Hint_Price":"25"}}}})", true,
                     true},
        DocumentCase{"ListOfWrongItems",
                     R"({"Update":{},"Strategies":{"Test_MiniGames":{"Unlock_Levels":["a"]}}})", true, true},
        DocumentCase{"UpdateAsText", R"({"Update":"4.1","Strategies":{}})", true, false},
        DocumentCase{"StrategiesAsList", R"({"Update":{},"Strategies":[{}]})", true, false},
        DocumentCase{"WholeFloatsAsInts", R"({"Update":{"Current_Version":41.0},"Strategies":{}})", true,
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// A sparse document is still complete: only the two main parts must be present. Numbers left out
// read as 0, lists as empty, and nested objects such as User_type exist even when the document
// does not mention them.
TEST(ConfigClass, MissingFieldsKeepZeroValues) {
    const auto config =
        ConfigClass::parse(R"({"Update":{"NewAppID":"a.b"},"Strategies":{"Video":{"Paycoin":30}}})");
    ASSERT_TRUE(config && config->isComplete());
    EXPECT_EQ(config->Update->NewAppID, "a.b");
    EXPECT_EQ(config->Update->Current_Version, 0);
    EXPECT_EQ(config->Strategies->Video.Paycoin, 30);
    EXPECT_EQ(config->Strategies->Video.NoPaycoin, 0);
    EXPECT_TRUE(config->Strategies->Video.Pay.empty());
    EXPECT_TRUE(config->Strategies->User_type.Pay_User.Definition0_7.empty());
}

// Each mistake is paired with a good neighbour, so that a reader which gives up on the whole
// object after one bad field would fail here.
TEST(ConfigClass, AWronglyTypedFieldKeepsItsDefaultAndTheRestIsRead) {
    testing_support::LogCapture log;
    const auto config = ConfigClass::parse(R"({
        "Update": {"Current_Version": 41, "Type": [{"RemindTimes": "two", "RemindVersion": "40"}]},
        "Strategies": {
            "Quest_enable": 3,
            "User_type": {"Pay_User": {"Init_Coins": 200, "Hint_Price": "25", "Number_Price": 40,
                                       "Definition0_7": [10, "20"], "LetterHints_Coins4_7": [200, 250]},
                          "NoPay_User": {"Hint_Price": 30}},
            "Video": {"Pay": [{"Times": 5}, 7, {"Times": 9}]},
            "Level_English_enable_NEW": 2000}})");
    ASSERT_TRUE(config && config->isComplete());
    const auto& s = *config->Strategies;
    const auto& pay = s.User_type.Pay_User;
    EXPECT_EQ(pay.Hint_Price, 0);
    EXPECT_EQ(pay.Init_Coins, 200);
    EXPECT_EQ(pay.Number_Price, 40);
    // A list of numbers is all or nothing: [10, "20"] does not become [10]. Keeping the 10 would
    // give a shorter list whose positions no longer match what the document meant.
    EXPECT_TRUE(pay.Definition0_7.empty()) << "a list with a wrong element keeps its default";
    EXPECT_EQ(pay.LetterHints_Coins4_7, (std::vector<int>{200, 250}));
    EXPECT_EQ(s.User_type.NoPay_User.Hint_Price, 30);
    EXPECT_EQ(s.Quest_enable, 3);
    EXPECT_EQ(s.Level_English_enable_NEW, 2000);
    // A list of objects behaves differently from a list of numbers: the 7 between the two objects
    // becomes an entry with Times 0, so the 9 stays at index 2.
    ASSERT_EQ(s.Video.Pay.size(), 3u) << "an element of the wrong type keeps its place as a default entry";
    EXPECT_EQ(s.Video.Pay[0].Times, 5);
    EXPECT_EQ(s.Video.Pay[1].Times, 0);
    EXPECT_EQ(s.Video.Pay[2].Times, 9);
    EXPECT_EQ(config->Update->Current_Version, 41);
    ASSERT_EQ(config->Update->Type.size(), 1u);
    EXPECT_EQ(config->Update->Type[0].RemindTimes, 0);
    EXPECT_EQ(config->Update->Type[0].RemindVersion, "40");

    // The log names the full path, with list positions in brackets, so a bad field can be found in
    // a large document.
    for (const char* path :
         {"Strategies.User_type.Pay_User.Hint_Price: expected int",
          "Strategies.User_type.Pay_User.Definition0_7", "Strategies.Video.Pay[1]: expected object",
          "Update.Type[0].RemindTimes: expected int"}) {
        EXPECT_EQ(log.count(path), 1u) << path;
    }
    EXPECT_EQ(log.count("strategy document field"), 4u) << "one line per bad field, none for good ones";
}

// Values the game multiplies, subtracts or adds up are held to their ranges as they are read, each
// out-of-range value logged; the range's ends themselves pass unchanged.
TEST(ConfigClass, ValuesTheGameComputesWithAreHeldToTheirRanges) {
    using namespace game::Server::Data;
    testing_support::LogCapture log;
    const auto config = ConfigClass::parse(R"({"Update": {}, "Strategies": {
        "Test_SkipLevel": {"AfterTime": [2147483647, -3, 5, 10080],
                           "NeedCoinsByMultiplyHintPrice": [2147483647, -2147483648, 4]},
        "UFO_Levels": {"EN": {"Regular_StartLevel": -2147483648, "Regular_LevelIntervel": -1},
                       "Other": {"Regular_StartLevel": 2147483647}},
        "SpecialOffer": {"price0_99": [{"Prob": -2147483648}, {"Prob": 11}, {"Prob": 4}]},
        "Special_Offer_LargePayUser": {"price49_99": [{"Prob": -1}]},
        "User_type": {"Pay_User": {"Hint_Price": 2147483647, "Number_Price": -5, "UFO_Coins": 15,
                                   "LetterHints_Coins4_7": [-1, 200], "Definition0_7": [2147483647]}},
        "Video": {"Paycoin": 2147483647, "NoPaycoin": -20},
        "SpecialWord": {"Set": [{"Level": 50, "Coins": -7}]},
        "Level_English_enable_NEW": -2147483648}})");
    ASSERT_TRUE(config && config->isComplete());
    const auto& s = *config->Strategies;
    // Lists are clamped element by element and keep their length: the largest int falls to the
    // upper limit, -3 rises to 0, and 5 and the limit 10080 itself pass.
    EXPECT_EQ(s.Test_SkipLevel.AfterTime, (std::vector<int>{kMaxSkipWaitMinutes, 0, 5, 10080}));
    EXPECT_EQ(s.Test_SkipLevel.NeedCoinsByMultiplyHintPrice, (std::vector<int>{kMaxSkipPriceFactor, 0, 4}));
    EXPECT_EQ(s.UFO_Levels.EN.Regular_StartLevel, 0);
    EXPECT_EQ(s.UFO_Levels.EN.Regular_LevelIntervel, -1) << "-1 means every level: it is not clamped";
    EXPECT_EQ(s.UFO_Levels.Other.Regular_StartLevel, kMaxLevel);
    ASSERT_EQ(s.SpecialOffer.price0_99.size(), 3u);
    EXPECT_EQ(s.SpecialOffer.price0_99[0].Prob, 0);
    // The 11 lies above the limit and is lowered to it, while the 4 beside it is kept.
    EXPECT_EQ(s.SpecialOffer.price0_99[1].Prob, kMaxOfferWeight);
    EXPECT_EQ(s.SpecialOffer.price0_99[2].Prob, 4);
    EXPECT_EQ(s.Special_Offer_LargePayUser.price49_99.at(0).Prob, 0);
    const auto& pay = s.User_type.Pay_User;
    EXPECT_EQ(pay.Hint_Price, kMaxCoins);
    EXPECT_EQ(pay.Number_Price, 0);
    EXPECT_EQ(pay.UFO_Coins, 15);
    EXPECT_EQ(pay.LetterHints_Coins4_7, (std::vector<int>{0, 200}));
    EXPECT_EQ(pay.Definition0_7, (std::vector<int>{kMaxCoins}));
    EXPECT_EQ(s.Video.Paycoin, kMaxCoins);
    EXPECT_EQ(s.Video.NoPaycoin, 0);
    EXPECT_EQ(s.SpecialWord.Set.at(0).Coins, 0);
    EXPECT_EQ(s.Level_English_enable_NEW, 0);
    EXPECT_TRUE(
        log.contains("strategy document field AfterTime = 2147483647 is outside 0..10080; 10080 is used"));
    // The 17 is made up of 4 values under Test_SkipLevel, 2 under UFO_Levels, 3 offer weights, 4
    // under Pay_User, 2 under Video, 1 under SpecialWord and the English level. Adding an
    // out-of-range value to the document changes this count.
    EXPECT_EQ(log.count("strategy document field"), 17u);
}

TEST(ConfigClass, PopupTextsFollowTheLanguageIndex) {
    const auto config = ConfigClass::parse(R"({"Update":{"Popup":{"Title":
        {"US":"en","DE":"de","DK":"dk","NL":"nl","PT":"pt","TH":"th"}}},"Strategies":{}})");
    ASSERT_TRUE(config);
    const auto& title = config->Update->Popup.Title;
    using namespace game::lang;
    EXPECT_EQ(title.getValue(English), "en");
    EXPECT_EQ(title.getValue(German), "de");
    EXPECT_EQ(title.getValue(Dutch), "nl");
    // The document lists DK before NL, so this pair shows that each text is found by its key and
    // not by its place.
    EXPECT_EQ(title.getValue(Danish), "dk");
    EXPECT_EQ(title.getValue(Portuguese), "pt");
    EXPECT_EQ(title.getValue(Thai), "th");
    // An index outside the languages, one past the end or negative, falls back to the US text. A
    // valid language without a text does not: it gives an empty string, as Italian shows below.
    EXPECT_EQ(title.getValue(kCount), "en");
    EXPECT_EQ(title.getValue(-1), "en");
    EXPECT_EQ(title.getValue(Italian), "");  // a language the document leaves out has no text
}

// The shipped default must carry a text in every language wherever the player reads one.
TEST(ConfigClass, ShippedDefaultHasEveryLanguage) {
    const auto text = engine::io::Resources::read("Config/BeanConfig");
    ASSERT_TRUE(text);
    const auto config = ConfigClass::parse(*text);
    ASSERT_TRUE(config && config->isComplete());
    std::vector<const game::Server::Data::PopupitemBean*> texts{
        &config->Update->Popup.Title, &config->Update->Popup.Content, &config->Update->Popup.Button};
    for (const auto& item : config->Strategies->Notification.Content) texts.push_back(&item.Sentence);
    // Three popup texts and three notification sentences. This also guarantees that Content[1]
    // exists for the check at the end.
    ASSERT_EQ(texts.size(), 6u);
    for (const auto* t : texts) {
        for (int language = 0; language < game::lang::kCount; ++language) {
            EXPECT_FALSE(t->getValue(language).empty()) << "language " << language;
        }
    }
    // The word reminder has a place for the word in every language.
    for (int language = 0; language < game::lang::kCount; ++language) {
        EXPECT_NE(config->Strategies->Notification.Content[1].Sentence.getValue(language).find("{0}"),
                  std::string::npos);
    }
}

}  // namespace
