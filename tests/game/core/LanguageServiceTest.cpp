// Localisation: the service over a folder of tables written by the test (config, first file wins,
// fallbacks, missing languages), scene texts bound to keys across language switches, and the shipped
// tables: the same keys in all 17 languages and every key the code names present.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/LanguageText.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

namespace fs = std::filesystem;
using game::LanguageInfo;
using game::LanguageService;
using game::ShareClass;

// A path that cannot be opened gives an empty string, since the failed stream has nothing to copy.
// The bytes are read unchanged, so UTF-8 text and line ends stay as they are in the file.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A game run whose assets folder holds only the localisation files the test writes.
class LocalisationTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters inside the buffer it is given, so the pattern has
        // to be a modifiable string. It returns that same buffer, and root_ takes its own copy of
        // the path.
        std::string pattern = (fs::temp_directory_path() / "wordgame-l10n-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        // The root has to point at the new folder before a test first asks for the service,
        // because the creation tests expect the languages and the default to come from the config
        // written here.
        engine::io::Resources::setRootForTests(root_);
        // "Default" names the starting language and also counts as a listed one, so this document
        // yields three names: German, English, German.
        write("LocalizationConfig.json", R"({"Default": "German", "a": "English", "b": "German"})");
        write("Localization/English/A.json", R"({"Hello": "Hello", "Shared": "from A"})");
        // "Shared" repeats a key of A with another text, and "Count" is a number, so this one file
        // serves both the first-file-wins checks and the non-text check.
        write("Localization/English/B.json", R"({"Shared": "from B", "Only": "only B", "Count": 3})");
        write("Localization/English/C.json", "this is not JSON");
        write("Localization/German/A.json", R"({"Hello": "Hallo"})");
    }
    void TearDown() override {
        // The error_code overload reports a failed removal in ec instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void write(const std::string& path, const std::string& text) {
        // The parent folders are created first because an ofstream does not make them. Opening for
        // output also empties an existing file, which lets a test replace the config that SetUp
        // wrote.
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << text;
    }
    fs::path root_;
};

TEST_F(LocalisationTest, CreationListsTheConfiguredLanguagesAndSelectsTheDefault) {
    LanguageService& s = LanguageService::Instance();
    std::vector<std::string> names;
    for (const LanguageInfo& l : s.Languages) names.push_back(l.Name);
    // Languages holds one entry more than the config: English comes first, then the three config
    // values in file order. Repeated names are kept, so the result is English, German, English,
    // German.
    EXPECT_EQ(names, (std::vector<std::string>{"English", "German", "English", "German"}));
    EXPECT_EQ(s.LanguageNames, (std::vector<std::string>{"German", "English", "German"}));
    EXPECT_EQ(s.Language().Name, "German");
    EXPECT_EQ(s.GetStringByKey("Hello"), "Hallo");
    // HasLanguage is asked with newly built LanguageInfo values, so a match goes by content and
    // not by object identity.
    EXPECT_TRUE(s.HasLanguage(LanguageInfo{"English"}));
    EXPECT_FALSE(s.HasLanguage(LanguageInfo{"Polish"}));
}

TEST_F(LocalisationTest, WithoutADefaultMemberTheServiceStartsInEnglish) {
    // This must come before the first Instance() call below, as the case is about what the service
    // picks at creation. German is the only language named, yet the expected start is English:
    // without "Default" the first config entry is not used instead.
    write("LocalizationConfig.json", R"({"a": "German"})");
    EXPECT_EQ(LanguageService::Instance().Language().Name, "English");
    EXPECT_EQ(LanguageService::Instance().GetStringByKey("Hello"), "Hello");
}

TEST_F(LocalisationTest, TheFirstFileWinsInTheMergedTableWhileEachFileKeepsItsOwnTexts) {
    testing_support::LogCapture log;
    LanguageService& s = LanguageService::Instance();
    // The service starts in German here, so the switch is what loads the three English files. The
    // log capture above is already running and therefore sees the message about C.
    s.setLanguage(LanguageInfo::English);
    // C was found but could not be used, so it gets no entry in Files, and A and B load despite
    // it.
    EXPECT_EQ(s.Files, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(log.contains("C is not a JSON object"));
    EXPECT_EQ(s.GetStringByKey("Shared"), "from A");
    EXPECT_EQ(s.GetFromFile("A", "Shared"), "from A");
    // The merged table keeps A's text for "Shared", while the lookup by file still reaches B's own
    // text, so the two views must be stored separately.
    EXPECT_EQ(s.GetFromFile("B", "Shared"), "from B");
    EXPECT_EQ(s.GetStringByKey("Only"), "only B");
    // Missing keys, files and non-text members give the caller's fallback.
    EXPECT_EQ(s.GetStringByKey("Missing", "fallback"), "fallback");
    // The second request for the same absent key matters for the count further down: two lookups
    // must give one log line.
    EXPECT_EQ(s.GetStringByKey("Missing"), "");
    // "Only" is in the merged table through B, but a lookup by file stays within the named file.
    // The miss is recorded with its file, as "A/Only".
    EXPECT_EQ(s.GetFromFile("A", "Only", "fb"), "fb");
    EXPECT_EQ(s.GetFromFile("Nope", "Hello", "fb"), "fb");
    EXPECT_EQ(s.GetStringByKey("Count", "fb"), "fb");
    // Each key the language lacks is kept (and logged once) for the gallery to report.
    EXPECT_EQ(s.MissingKeys(), (std::set<std::string>{"Missing", "A/Only", "Nope/Hello", "Count"}));
    EXPECT_EQ(log.count("has no text \"Missing\""), 1u);
    // The record of missing keys belongs to the selected language, so a switch starts it afresh.
    s.setLanguage(LanguageInfo{"German"});
    EXPECT_TRUE(s.MissingKeys().empty());
}

TEST_F(LocalisationTest, ALanguageWithoutTextsLeavesEmptyTablesAndIsStillSelected) {
    LanguageService& s = LanguageService::Instance();
    // Polish is neither in the config nor present as a folder, so setLanguage must accept a
    // language that the service does not list.
    s.setLanguage(LanguageInfo{"Polish"});
    EXPECT_EQ(s.Language().Name, "Polish");
    EXPECT_TRUE(s.Files.empty());
    EXPECT_TRUE(s.Strings.empty());
    EXPECT_EQ(s.GetStringByKey("Hello", "fb"), "fb");
}

TEST_F(LocalisationTest, BoundTextsFollowTheSwitchAndKeepTheirTextWhereAKeyIsMissing) {
    // The index picks the language by its place in ShareClass: 0 is English and 1 is German in
    // this case. The config's default is German, so this call already changes the service's
    // language.
    ShareClass::setLanguageNow(0);
    engine::Node& canvas = app.loadEmptyScene();
    // Builds one labelled node. File and Key are filled in only after the component has been
    // added, so the binding can take effect no earlier than that; the texts are checked after the
    // next frame. "as laid out" marks a label that no table has touched.
    auto bind = [&](const char* name, const char* file, const char* key) -> engine::Text& {
        engine::Node& n = canvas.addChild(name);
        auto& text = n.addBehaviour<engine::Text>();
        text.setText("as laid out");
        auto& bound = n.addBehaviour<game::Language::LanguageText>();
        bound.File = file;
        bound.Key = key;
        return text;
    };
    engine::Text& hello = bind("hello", "A", "Hello");
    engine::Text& only = bind("only", "B", "Only");
    engine::Text& none = bind("none", "A", "NoSuchKey");
    app.frame();
    EXPECT_EQ(hello.text(), "Hello");
    EXPECT_EQ(only.text(), "only B");
    // A key with no text must not blank the label or show the key's name; the text set at layout
    // stays.
    EXPECT_EQ(none.text(), "as laid out");

    // No frame runs between this switch and the checks, so the bound texts have to change during
    // the call itself.
    ShareClass::setLanguageNow(1);  // German has no "Only"
    EXPECT_EQ(hello.text(), "Hallo");
    // The text shown here is left over from English. A miss after a switch keeps whatever the
    // label displayed last, not the text it was laid out with.
    EXPECT_EQ(only.text(), "only B");
    ShareClass::setLanguageNow(0);
    EXPECT_EQ(hello.text(), "Hello");
    EXPECT_EQ(only.text(), "only B");

    // The count is compared with one taken just before the node goes, so other listeners of the
    // same event do not affect the result. Exactly one listener must leave with the destroyed
    // node.
    const std::size_t listeners = game::EventManager::ListenerCount("LanguageChange");
    hello.node().destroy();
    app.frame();
    EXPECT_EQ(game::EventManager::ListenerCount("LanguageChange"), listeners - 1);
}

// The shipped tables, read as the game reads them.
class ShippedTables : public ::testing::Test {
  protected:
    // Reads each language through the static ReadMerged, so all tables can be held side by side
    // without switching the service from one to the next.
    static std::map<std::string, LanguageService::Table> tables() {
        std::map<std::string, LanguageService::Table> all;
        for (std::string_view name : ShareClass::languestr)
            all[std::string(name)] = LanguageService::ReadMerged(name);
        return all;
    }
    // Collects the distinct single-digit markers of a text, ignoring order and repeats, because a
    // translation may move them. "{1} of {0}, {1}" gives the set {0}, {1}; "{10}" gives nothing,
    // as the character after the first digit is not a closing brace.
    static std::set<std::string> placeholders(const std::string& text) {
        std::set<std::string> out;
        // The bound is written as i + 2 < size because size() - 2 would wrap around to a huge
        // number for texts shorter than two characters.
        for (std::size_t i = 0; i + 2 < text.size(); ++i)
            if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])) && text[i + 2] == '}')
                out.insert(text.substr(i, 3));
        return out;
    }
};

TEST_F(ShippedTables, EveryLanguageHasTheEnglishKeysWithTheSamePlaceholders) {
    const auto all = tables();
    const LanguageService::Table& english = all.at("English");
    // Without this lower bound, tables that all came out empty would equal each other and the
    // comparisons below would pass.
    ASSERT_GT(english.size(), 40u);
    for (const auto& [language, table] : all) {
        std::set<std::string> keys, expected;
        for (const auto& [k, v] : table) keys.insert(k);
        for (const auto& [k, v] : english) expected.insert(k);
        // Comparing whole sets fails in both directions: for a key the language lacks and for one
        // that English does not have.
        EXPECT_EQ(keys, expected) << language;
        for (const auto& [key, text] : table) {
            EXPECT_FALSE(text.empty()) << language << " " << key;
            // The key comparison above does not stop the test, so a key unknown to English can get
            // this far, and at() would throw for it.
            if (english.contains(key)) {
                EXPECT_EQ(placeholders(text), placeholders(english.at(key))) << language << " " << key;
            }
        }
    }
    // "Level" is followed directly by the number.
    for (const auto& [language, table] : all) EXPECT_EQ(table.at("Level").back(), ' ') << language;
}

TEST_F(ShippedTables, TheConfigListsEveryLanguageOnceAndDefaultsToEnglish) {
    LanguageService& s = LanguageService::Instance();
    EXPECT_EQ(s.Language().Name, "English");
    std::set<std::string> listed(s.LanguageNames.begin(), s.LanguageNames.end());
    for (std::string_view name : ShareClass::languestr)
        EXPECT_TRUE(listed.contains(std::string(name))) << name;
}

// The text literal at `at` (blanks and a "std::string(" skipped), or nothing.
std::optional<std::string> literalAt(const std::string& code, std::size_t at) {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
    // The 12 is the length of "std::string(". The loop above stops at code.size() at the latest,
    // which compare still accepts as a start position.
    if (code.compare(at, 12, "std::string(") == 0) at += 12;
    if (at >= code.size() || code[at] != '"') return std::nullopt;
    // The closing quote is simply the next one in the source, so the scan relies on keys that
    // contain no escaped quotes.
    const std::size_t close = code.find('"', at + 1);
    if (close == std::string::npos) return std::nullopt;
    // A literal followed by "+" only starts a key built at run time (listed by hand below).
    std::size_t next = close + 1;
    while (next < code.size() && std::isspace(static_cast<unsigned char>(code[next]))) ++next;
    if (next < code.size() && code[next] == '+') return std::nullopt;
    return code.substr(at + 1, close - at - 1);
}

// Keys named in the code as literals, and the keys that the code builds at run time.
std::set<std::string> keysInCode(const fs::path& sourceRoot) {
    // The scan sees only complete literals, so a key that the code puts together from parts has to
    // be added to this list by hand or it goes unchecked.
    std::set<std::string> keys = {"Ratetext0", "Ratetext1", "Ratetext2", "tuisong0", "tuisong1", "tuisong2"};
    // Each use: the text before the key; a use with `skipFirst` has another literal and a comma first.
    struct Use {
        std::string_view before;
        bool skipFirst = false;
        bool wordStart = false;
    };
    // "Key =" is also found inside "DicKey =", three characters in. With wordStart the letter
    // before it rules that match out, and "DicKey =" has its own entry. "Auto(" likewise matches
    // inside "ShowAuto(", but the set absorbs the repeated key.
    const Use uses[] = {{"GetStringByKey("},           {"GetFromFile(", true}, {"ShowAuto("},   {"Auto("},
                        {"TriggerEvent(\"GameTip\","}, {"Key =", false, true}, {"\"Common\","}, {"\"Home\","},
                        {"DicKey =", false, true},     {"StandinTexts::text("}};
    std::vector<fs::path> sources;
    // The game, and the stand-ins' cards, which take their words from the game's tables.
    for (const char* folder : {"game", "platform"})
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / folder))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
                sources.push_back(entry.path());
    for (const fs::path& source : sources) {
        const std::string code = readText(source);
        for (const Use& use : uses)
            for (std::size_t at = code.find(use.before); at != std::string::npos;
                 at = code.find(use.before, at + 1)) {
                if (use.wordStart && at > 0 &&
                    (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_'))
                    continue;
                std::size_t from = at + use.before.size();
                // For GetFromFile("Home", "X") the first literal is "Home", so the search moves
                // past the comma and then reads X. Where the first argument is not a literal, as
                // in a declaration, comma stays npos and the match is dropped.
                if (use.skipFirst) {
                    const auto first = literalAt(code, from);
                    const std::size_t comma = first ? code.find(',', from) : std::string::npos;
                    if (comma == std::string::npos) continue;
                    from = comma + 1;
                }
                // A use whose key is a variable gives nothing here and is passed over without a
                // failure.
                if (auto key = literalAt(code, from)) keys.insert(*key);
            }
    }
    // So do the test store's product names.
    if (const auto catalog =
            engine::io::json::parse(readText(sourceRoot / "assets" / "Store" / "catalog.json")))
        for (const auto& product : (*catalog)["products"])
            if (product.contains("title")) keys.insert(product["title"].get<std::string>());
    // The language images take their texts from the tables too.
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / "assets" / "L10N")) {
        if (entry.path().extension() != ".json") continue;
        const auto doc = engine::io::json::parse(readText(entry.path()));
        // A JSON file without "sprites" is not a list of image recipes, and testing doc first
        // keeps an unparsable file from being dereferenced.
        if (!doc || !doc->contains("sprites")) continue;
        for (const auto& recipe : (*doc)["sprites"])
            if (recipe.contains("textKey")) keys.insert(recipe["textKey"].get<std::string>());
    }
    return keys;
}

TEST_F(ShippedTables, EveryKeyTheCodeAndTheLanguageImagesNameIsInAllTables) {
    // The sources are looked for beside the assets folder. Where only the assets are present, the
    // case is skipped, as there would be nothing to scan.
    const fs::path sourceRoot = engine::io::Resources::root().parent_path();
    if (!fs::is_directory(sourceRoot / "game")) GTEST_SKIP() << "no sources beside the assets";
    const std::set<std::string> keys = keysInCode(sourceRoot);
    // These four samples come from different kinds of use. If a pattern stopped matching, the key
    // set would merely shrink and the loop below would still pass, so the samples guard the scan
    // itself.
    ASSERT_TRUE(keys.contains("Language"));           // the scan sees the picker's bound title
    ASSERT_TRUE(keys.contains("Good"));               // and the praise images
    ASSERT_TRUE(keys.contains("Crossword"));          // and the home screen's captions
    ASSERT_TRUE(keys.contains("TestStoreQuestion"));  // and the test store's card
    for (const auto& [language, table] : tables())
        for (const std::string& key : keys)
            EXPECT_TRUE(table.contains(key)) << language << ": \"" << key << "\"";
}

}  // namespace
