// The validator must catch each kind of broken word data; a small sound data set passes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/wordgen/Grid.h"
#include "tools/wordgen/Rules.h"
#include "tools/wordgen/Validator.h"

namespace wordgen {
namespace {

const Language& german() {
    return languageByCode("de");
}

// Two connect levels and two crosswords of German in the shipped formats.
std::map<std::string, std::string> soundFiles() {
    return {
        // Wheels and answer counts that never fall, each wheel filled by an answer, on letter sets the
        // crosswords do not use.
        {"Level/de_wordlevels", "TSARE-RASTE;RAST;ART-raST-TAR;RAT\nREISE-REISE;REIS;SIE--\n"},
        {"Cross/de_levels",
         "{\"LevelItems\":[\n"
         "{\"columnLength\":4,\"PuzzleItems\":[{\"row\":1,\"direction\":0,\"puzzle\":\"RAST\",\"column\":0},"
         "{\"row\":0,\"direction\":1,\"puzzle\":\"RAT\",\"column\":1}],\"words\":\"TSAR\",\"rowLength\":3},\n"
         "{\"columnLength\":3,\"PuzzleItems\":[{\"row\":0,\"direction\":0,\"puzzle\":\"EIN\",\"column\":0},"
         "{\"row\":0,\"direction\":1,\"puzzle\":\"EIS\",\"column\":0}],\"words\":\"SEIN\",\"rowLength\":3}\n]"
         "}\n"},
        {"Cross/de_bonus_word", "TSAR-ART;TAR\nSEIN-NIE\n"},
        {"Cross/de_special_word", "SEIN-eIS\n"},
    };
}

ResourceReader mapReader(const std::map<std::string, std::string>& files) {
    return [files](const std::string& path, bool) -> std::optional<std::string> {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

Report check(const std::map<std::string, std::string>& files) {
    static const WordRules rules(german(), "fick*\n", "de: usw\n");
    Expectation expect{2, 2, false};
    expect.rules = &rules;
    return validateLanguage(german(), expect, mapReader(files));
}

TEST(Validator, SoundDataPasses) {
    const Report r = check(soundFiles());
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    EXPECT_EQ(r.levels, 4);
}

struct BrokenCase {
    const char* name;
    const char* file;
    const char* text;
};

class ValidatorCatches : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ValidatorCatches, TheFault) {
    auto files = soundFiles();
    files[GetParam().file] = GetParam().text;
    EXPECT_FALSE(check(files).ok()) << GetParam().name;
}

const char* const kTouchingGrid =  // EIN across on row 0 and EIS across right below it: runs "EE", "II", "NS"
    "{\"LevelItems\":[\n"
    "{\"columnLength\":4,\"PuzzleItems\":[{\"row\":1,\"direction\":0,\"puzzle\":\"RAST\",\"column\":0},"
    "{\"row\":0,\"direction\":1,\"puzzle\":\"RAT\",\"column\":1}],\"words\":\"TSAR\",\"rowLength\":3},\n"
    "{\"columnLength\":3,\"PuzzleItems\":[{\"row\":0,\"direction\":0,\"puzzle\":\"EIN\",\"column\":0},"
    "{\"row\":1,\"direction\":0,\"puzzle\":\"EIS\",\"column\":0}],\"words\":\"SEIN\",\"rowLength\":2}\n]}\n";

const char* const kBadCrossing =  // RAT down crosses RAST on its "S"
    "{\"LevelItems\":[\n"
    "{\"columnLength\":4,\"PuzzleItems\":[{\"row\":1,\"direction\":0,\"puzzle\":\"RAST\",\"column\":0},"
    "{\"row\":0,\"direction\":1,\"puzzle\":\"RAT\",\"column\":2}],\"words\":\"TSAR\",\"rowLength\":3},\n"
    "{\"columnLength\":3,\"PuzzleItems\":[{\"row\":0,\"direction\":0,\"puzzle\":\"EIN\",\"column\":0},"
    "{\"row\":0,\"direction\":1,\"puzzle\":\"EIS\",\"column\":0}],\"words\":\"SEIN\",\"rowLength\":3}\n]}\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, ValidatorCatches,
    ::testing::Values(
        BrokenCase{"answer not spellable", "Level/de_wordlevels", "TSAR-RAST;RATTE-raST-\nEIN-EIN;NIE--\n"},
        BrokenCase{"letter used twice", "Level/de_wordlevels", "TSAR-RAST;TAT--\nEIN-EIN;NIE--\n"},
        BrokenCase{"star word no answer", "Level/de_wordlevels", "TSAR-RAST;RAT-tAR-\nEIN-EIN;NIE--\n"},
        BrokenCase{"bonus word is an answer", "Level/de_wordlevels", "TSAR-RAST;RAT--RAT\nEIN-EIN;NIE--\n"},
        BrokenCase{"bonus word not spellable", "Level/de_wordlevels",
                   "TSAR-RAST;RAT--STARR\nEIN-EIN;NIE--\n"},
        BrokenCase{"blank line", "Level/de_wordlevels", "TSAR-RAST;RAT--\n\nEIN-EIN;NIE--\n"},
        BrokenCase{"too few parts", "Level/de_wordlevels", "TSAR-RAST;RAT\nEIN-EIN;NIE--\n"},
        BrokenCase{"same letter set twice", "Level/de_wordlevels", "TSAR-RAST;RAT--\nRATS-RAST--\n"},
        BrokenCase{"level missing", "Level/de_wordlevels", "TSAR-RAST;RAT--\n"},
        BrokenCase{"foreign letter", "Level/de_wordlevels", "TSAR-RAST;RAT--\nEIß-EIß--\n"},
        BrokenCase{"words touch side by side", "Cross/de_levels", kTouchingGrid},
        BrokenCase{"crossing on different letters", "Cross/de_levels", kBadCrossing},
        BrokenCase{"level list damaged", "Cross/de_levels", "{\"LevelItems\":[{\"columnLength\":"},
        BrokenCase{"crossword bonus line missing", "Cross/de_bonus_word", "TSAR-ART\n"},
        BrokenCase{"crossword star no answer", "Cross/de_special_word", "SEIN-nIE\n"},
        BrokenCase{"wheel shrinks", "Level/de_wordlevels", "TSAR-RAST;RAT--\nEIN-EIN;NIE--\n"},
        BrokenCase{"fewer answers than the level before", "Level/de_wordlevels",
                   "TSARE-RASTE;RAST;ART--\nREISE-REISE;REIS--\n"},
        BrokenCase{"a wheel letter no answer uses", "Level/de_wordlevels",
                   "TSARE-RASTE;RAST;ART--\nREISEN-REISE;REIS;SIE--\n"},
        BrokenCase{"crosswords on the connect letter sets", "Level/de_wordlevels",
                   "TSAR-RAST;RAT--\nSEIN-EIN;NIE--\n"},
        BrokenCase{"blocked word", "Level/de_wordlevels", "TSARE-RASTE;RAST--\nFICKEN-FICKEN--\n"}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST(WordChecks, ExamplesMustShowTheWordOrAnInflection) {
    struct Case {
        const char* example;
        const char* word;
        bool shows;
    } const cases[] = {
        {"in the right order", "ORDERS", true},          {"he carried the bag", "CARRY", true},
        {"they are running late", "RUN", true},          {"she makes bread", "MAKING", true},
        {"the wildness of his anger", "ABANDON", false}, {"lasted approximately an hour", "ABOUT", false},
    };
    for (const auto& c : cases) EXPECT_EQ(exampleShowsWord(c.example, c.word), c.shows) << c.example;
}

TEST(WordChecks, RomanNumeralsAndBareSyllables) {
    for (const Word w : {U"XIV", U"MCM", U"III", U"XL"}) EXPECT_TRUE(isRomanNumeral(w));
    for (const Word w : {U"IIII", U"VX", U"CIVIL", U"MILL"}) EXPECT_FALSE(isRomanNumeral(w));
    for (const Word w : {U"きゃ", U"しょ", U"かー", U"んち"}) EXPECT_TRUE(isBareSyllable(w));
    for (const Word w : {U"きょう", U"かい", U"しょうか"}) EXPECT_FALSE(isBareSyllable(w));
}

TEST(WordChecks, BlocklistFamiliesAndLanguageOnlyAbbreviations) {
    const WordRules de(german(), "fick*\n*arsch*\nmord\n", "usa\nde: usw\nfr: sept\n");
    EXPECT_EQ(de.reason(U"FICKEN"), "blocked");    // inflections of a stem
    EXPECT_EQ(de.reason(U"KLOARSCH"), "blocked");  // compounds
    EXPECT_EQ(de.reason(U"MORD"), "blocked");
    EXPECT_TRUE(de.reason(U"MORDE").empty());  // an exact entry blocks that word only
    EXPECT_EQ(de.reason(U"USW"), "abbreviation");
    EXPECT_EQ(de.reason(U"USA"), "abbreviation");
    EXPECT_TRUE(de.reason(U"SEPT").empty());  // another language's abbreviation
    EXPECT_EQ(de.bonusReason(U"XIV"), "Roman numeral");
    EXPECT_TRUE(de.reason(U"XIV").empty());
}

TEST(Grid, WordRunningIntoAnotherIsCaught) {
    CrossLevel l;
    l.rows = 1;
    l.columns = 6;
    l.words = {{U"EIN", 0, 0, false}, {U"EIS", 0, 3, false}};  // one run "EINEIS"
    EXPECT_FALSE(gridProblems(l).empty());
}

TEST(Grid, DisconnectedWordsAreCaught) {
    CrossLevel l;
    l.rows = 3;
    l.columns = 3;
    l.words = {{U"EIN", 0, 0, false}, {U"EIS", 2, 0, false}};
    EXPECT_FALSE(gridProblems(l).empty());
}

}  // namespace
}  // namespace wordgen
