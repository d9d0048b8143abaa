// The level readers on archives written by the tests: line rules, first-value-wins, missing bonus
// lines, level lists and lookups past the end of the data.
#include <gtest/gtest.h>

#include "game/core/widgets/Generalfunction.h"
#include "game/core/words/ReadPuzzle.h"
#include "tests/game/core/WordDataFixture.h"

namespace {

using game::ReadPuzzle;
using game::ShareClass;
using wordtest::WordDataTest;

using Words = std::vector<std::u32string>;

// Tests write small archives, load them through `ReadPuzzle` and look at its static data. In the
// list below, `words` holds a level's letters, which are also the key for its star and daily bonus
// words. Direction 0 runs across and 1 runs down, so "CAT" and "COW" share the C at row 0, column
// 0.
class ReadPuzzleTest : public WordDataTest {
  protected:
    // A small crossword list: level 0 "CAT"/"COW", level 1 "DOG".
    static constexpr std::string_view kLevels = R"({"LevelItems": [
        {"columnLength": 3, "rowLength": 3, "words": "CATOW", "PuzzleItems": [
            {"row": 0, "column": 0, "direction": 0, "puzzle": "CAT"},
            {"row": 0, "column": 0, "direction": 1, "puzzle": "COW"}]},
        {"columnLength": 3, "rowLength": 1, "words": "DOG", "PuzzleItems": [
            {"row": 0, "column": 0, "direction": 0, "puzzle": "DOG"}]}]})";
};

TEST_F(ReadPuzzleTest, LineEndsAndBlankLinesDoNotChangeTheLevels) {
    const std::string plain = "ABC-CAB;BAC\nDEF-FED\nGHI-HIG;GIH\n";
    // The variants cover CRLF, blank lines with mixed endings including LF followed by CR, and
    // bare CR with no line end after the last level.
    const std::vector<std::string> variants = {
        "ABC-CAB;BAC\r\nDEF-FED\r\nGHI-HIG;GIH\r\n",
        "\r\n\nABC-CAB;BAC\r\n\r\n\nDEF-FED\n\rGHI-HIG;GIH\r\n\r\n",
        "ABC-CAB;BAC\rDEF-FED\rGHI-HIG;GIH",
    };
    writeArchive("English/en_levelword", plain);
    ReadPuzzle::initLanguage(0);
    // These have to be copies: the next `initLanguage` replaces the static lists they are compared
    // with.
    const Words letters = ReadPuzzle::levelletter;
    const Words words = ReadPuzzle::levelword;
    ASSERT_EQ(letters, (Words{U"ABC", U"DEF", U"GHI"}));
    ASSERT_EQ(words, (Words{U"CAB;BAC", U"FED", U"HIG;GIH"}));
    for (const std::string& text : variants) {
        writeArchive("English/en_levelword", text);
        ReadPuzzle::initLanguage(0);
        EXPECT_EQ(ReadPuzzle::levelletter, letters) << text;
        EXPECT_EQ(ReadPuzzle::levelword, words) << text;
    }
}

// The number of parts is the number of separators plus one, so three dashes give four parts and
// empty text gives one empty part. The line readers depend on this, since a field is known by its
// position: in "DEF-FED--DE" the bonus stays in fourth place although the star is empty.
TEST_F(ReadPuzzleTest, SplitKeepsEmptyParts) {
    EXPECT_EQ(ReadPuzzle::split(U"AB--C-", U'-'), (Words{U"AB", U"", U"C", U""}));
    EXPECT_EQ(ReadPuzzle::split(U"", U'-'), (Words{U""}));
}

// Here the bonus and star words come from files of their own and are found by the level's letters,
// not by line number. `readGuan` puts the result in `moreW` and `sW`.
TEST_F(ReadPuzzleTest, EnglishBonusAndStarWordsByLettersKeepTheirCase) {
    writeArchive("English/en_levelword", "ABC-CAB;BAC\nXYZ-ZYX\n");
    writeArchive("English/en_eword", "ABC-AB;CA\n");
    writeArchive("English/en_sword", "ABC-Cab\nXYZ-\n");
    ReadPuzzle::initLanguage(0);

    ReadPuzzle::readGuan(0);
    EXPECT_EQ(ReadPuzzle::moreW, U"AB;CA");
    EXPECT_EQ(ReadPuzzle::sW, U"Cab");  // as written: the board matches it ignoring case
    // Level 1 has no bonus words and an empty star word; level 0's values must not stay.
    ReadPuzzle::readGuan(1);
    EXPECT_EQ(ReadPuzzle::moreW, std::nullopt);
    EXPECT_EQ(ReadPuzzle::sW, U"");
    // Keys are the letters exactly as the level file writes them.
    EXPECT_FALSE(ReadPuzzle::sDic.contains(U"abc"));
}

// A line is letters, words, star and bonus. Letters may repeat, and each line is still a level of
// its own, but the maps keep one star and one bonus for each letter set. A line whose star is
// already known is skipped whole, so its bonus is not considered either.
TEST_F(ReadPuzzleTest, WordlevelsFirstValueWins) {
    ShareClass::languenow = 3;
    writeArchive("Level/it_wordlevels",
                 "ABC-CAB;BAC-CAB-AB;BA\n"
                 "ABC-CAB;BAC-BAC-XY\n"  // star already given: star and bonus both ignored
                 "DEF-FED--DE\n"         // no star: bonus taken
                 "DEF-FED-FED-EF\n"      // star taken, bonus already given
                 "GHI-HIG-HIG-\n"
                 "GHI-HIG--GH\n"       // empty star part: bonus still taken
                 "GHI-HIG-IGH-HI\n");  // star already given: skipped
    ReadPuzzle::initLanguage(3);

    EXPECT_EQ(ReadPuzzle::levelletter.size(), 7u);
    EXPECT_EQ(ReadPuzzle::levelword[3], U"FED");
    // "GHI" shows the rules together: its first line gives the star HIG with an empty bonus that
    // is not stored, the next has no star and supplies GH, and the last repeats the star and is
    // skipped.
    const ReadPuzzle::WordMap stars{{U"ABC", U"CAB"}, {U"DEF", U"FED"}, {U"GHI", U"HIG"}};
    const ReadPuzzle::WordMap bonus{{U"ABC", U"AB;BA"}, {U"DEF", U"DE"}, {U"GHI", U"GH"}};
    EXPECT_EQ(ReadPuzzle::sDic, stars);
    EXPECT_EQ(ReadPuzzle::Dic, bonus);
}

// "DEF" and "GHI-HIG" have fewer than four fields, yet both keep their place, so "JKL" stays level
// 3. Dropping them would shift each later level and the player's stored progress with it. Fields
// that are present are still used: HIG is kept, and "DEF" gets empty words.
TEST_F(ReadPuzzleTest, ShortLinesKeepTheLevelNumbering) {
    ShareClass::languenow = 1;
    writeArchive("Level/de_wordlevels", "ABC-CAB-CAB-AB\nDEF\nGHI-HIG\nJKL-KLJ-KLJ-JK\n");
    testing_support::LogCapture log;
    ReadPuzzle::initLanguage(1);
    EXPECT_EQ(ReadPuzzle::levelletter, (Words{U"ABC", U"DEF", U"GHI", U"JKL"}));
    EXPECT_EQ(ReadPuzzle::levelword, (Words{U"CAB", U"", U"HIG", U"KLJ"}));
    EXPECT_EQ(ReadPuzzle::Dic.at(U"JKL"), U"JK");
    EXPECT_TRUE(log.contains("2 line(s) with fewer than 4"));
}

// The crossword mode finds its two kinds of extra words in different ways: bonus words by line
// number and star words by the level's letters.
TEST_F(ReadPuzzleTest, CrosswordLevelsBonusAndStarWords) {
    writeArchive("Cross/en_levels", kLevels);
    // The "x" matches no level's letters, so finding TA;AT for level 0 shows that only the
    // position of the line counts.
    writeArchive("Cross/en_bonus_word", "x-TA;AT\n");  // only level 0 has a line
    writeArchive("Cross/en_special_word", "CATOW-COW\nCATOW-CAT\n");
    ReadPuzzle::initLanguage(0);

    ASSERT_EQ(ReadPuzzle::germancrosslevel.size(), 2u);
    const auto level = ReadPuzzle::GetGermanCrossLevel(0);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->PuzzleItems[1].puzzle, U"COW");
    EXPECT_TRUE(level->PuzzleItems[1].down());

    ReadPuzzle::readCrossbonus(0);
    EXPECT_EQ(ReadPuzzle::moreW, U"TA;AT");
    ReadPuzzle::readCrossbonus(1);
    EXPECT_EQ(ReadPuzzle::moreW, std::nullopt);

    ReadPuzzle::readCrossGuan(0);
    EXPECT_EQ(ReadPuzzle::sW, U"COW");  // first value wins
    // Level 1 has the letters "DOG", which have no star line, so the COW of level 0 has to be
    // cleared.
    ReadPuzzle::readCrossGuan(1);
    EXPECT_EQ(ReadPuzzle::sW, std::nullopt);
}

// Daily bonus words are looked up by the level's letters, which is why the test passes `words` and
// not a level number.
TEST_F(ReadPuzzleTest, DailyBonusByLettersAndThePoolReadOncePerRun) {
    writeArchive("test_levels", kLevels);
    writeArchive("dailybonus", "CATOW-TA;TOW\n");
    ReadPuzzle::initLanguage(0);
    ASSERT_EQ(ReadPuzzle::dailyleve.size(), 2u);

    ReadPuzzle::readDailybonus(ReadPuzzle::GetdailyLevel(0)->words);
    EXPECT_EQ(ReadPuzzle::moreW, U"TA;TOW");
    ReadPuzzle::readDailybonus(ReadPuzzle::GetdailyLevel(1)->words);
    EXPECT_EQ(ReadPuzzle::moreW, std::nullopt);

    // Rewrites the file and switches language before loading again. `dailyDic` must still hold
    // "CATOW" and nothing from the new text, because the daily data does not depend on the
    // language and is not read twice.
    writeArchive("dailybonus", "DOG-GO\n");
    ShareClass::languenow = 2;
    ReadPuzzle::initLanguage(2);
    EXPECT_EQ(ReadPuzzle::dailyDic.size(), 1u);
    EXPECT_TRUE(ReadPuzzle::dailyDic.contains(U"CATOW"));
}

TEST_F(ReadPuzzleTest, LevelListsThatDoNotParseAreEmpty) {
    // In turn: empty text, a cut-off object, a root that is not an object, a missing `LevelItems`,
    // and `LevelItems` that is not a list. Each has to give an empty list without stopping the
    // load.
    const std::vector<std::string> broken = {"", "{", "[1, 2]", R"({"Levels": []})", R"({"LevelItems": 3})"};
    for (const std::string& text : broken) {
        writeArchive("Cross/en_levels", text);
        ReadPuzzle::CrossInit();
        EXPECT_TRUE(ReadPuzzle::germancrosslevel.empty()) << text;
    }
}

// One bad field costs only that field, and one bad entry costs only its own content. Entries that
// are not objects stay in the lists as empty records, so the levels and words after them keep
// their index.
TEST_F(ReadPuzzleTest, LevelListSkipsUnknownFieldsAndKeepsDefaultsForMistypedOnes) {
    writeArchive("Cross/en_levels", R"({"version": {"a": [1, {"b": 2}]}, "LevelItems": [
        {"columnLength": 4.0, "rowLength": "2", "words": "AB", "extra": [[1], {"x": null}],
         "PuzzleItems": [{"row": 1, "column": 2.5, "direction": 1, "puzzle": "AB", "hint": {"k": 1}},
                         7, null, {"puzzle": "A", "puzzle": "BA", "row": 3000000000}]},
        "not a level",
        {"words": "CD", "PuzzleItems": {"row": 1}}]})");
    ReadPuzzle::CrossInit();
    const auto& levels = ReadPuzzle::germancrosslevel;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].columnLength, 4);  // a whole number written as 4.0
    EXPECT_EQ(levels[0].rowLength, 0);     // a string where a number belongs
    EXPECT_EQ(levels[0].words, U"AB");
    ASSERT_EQ(levels[0].PuzzleItems.size(), 4u);
    EXPECT_EQ(levels[0].PuzzleItems[0].row, 1);
    // 2.5 is not a whole number, so the field keeps its default of 0, unlike the 4.0 above.
    EXPECT_EQ(levels[0].PuzzleItems[0].column, 0);
    EXPECT_TRUE(levels[0].PuzzleItems[0].down());
    EXPECT_EQ(levels[0].PuzzleItems[1].puzzle, U"");    // non-objects in the list read as empty records
    EXPECT_EQ(levels[0].PuzzleItems[3].puzzle, U"BA");  // the last of a repeated key
    // 3000000000 is above 2147483647, the largest 32-bit int, so the default stays.
    EXPECT_EQ(levels[0].PuzzleItems[3].row, 0);         // out of range for an int
    EXPECT_EQ(levels[1].words, U"");
    EXPECT_EQ(levels[2].words, U"CD");
    // An object where the list belongs gives no items, but the level and its letters remain.
    EXPECT_TRUE(levels[2].PuzzleItems.empty());
}

TEST_F(ReadPuzzleTest, LookupsPastTheDataGiveNoLevel) {
    writeArchive("English/en_levelword", "ABC-CAB\n");
    writeArchive("English/en_eword", "ABC-AB\n");
    writeArchive("Cross/en_levels", kLevels);
    ReadPuzzle::initLanguage(0);

    // The only normal level is 0, so these are one below, one above and far above the range. The
    // crossword lookup gets 0, 2 and 5001: level 0 exists but has no star word, and the other two
    // lie past the list of two.
    for (const int level : {-1, 1, 5000}) {
        // Filled with a marker first, so the checks fail if a lookup returns early without
        // clearing the old values.
        ReadPuzzle::moreW = U"stale";
        ReadPuzzle::sW = U"stale";
        ReadPuzzle::readGuan(level);
        EXPECT_EQ(ReadPuzzle::moreW, std::nullopt);
        EXPECT_EQ(ReadPuzzle::sW, std::nullopt);
        EXPECT_EQ(ReadPuzzle::connectLevel(level), std::nullopt);
        ReadPuzzle::readCrossGuan(level + 1);
        EXPECT_EQ(ReadPuzzle::sW, std::nullopt);
    }
    EXPECT_EQ(ReadPuzzle::GetGermanCrossLevel(2), std::nullopt);
    EXPECT_EQ(ReadPuzzle::GetdailyLevel(299), std::nullopt);  // no daily archive at all

    ShareClass::isCrossGame = true;
    game::Generalfunction::setPanV(900, 700);
    // Index 2 is one past the two crossword levels and gives an empty result with size 0; index 1
    // is the last valid one and still returns its word.
    EXPECT_EQ(game::Generalfunction::instance().CrossValue(2).size, 0);
    EXPECT_EQ(game::Generalfunction::instance().CrossValue(1).words, (Words{U"DOG"}));
}

// The first load puts data in place, so the second, with the directory gone, proves that old lists
// and maps are cleared and not left over from the earlier load.
TEST_F(ReadPuzzleTest, MissingArchivesGiveEmptyData) {
    writeArchive("English/en_levelword", "ABC-CAB\n");
    writeArchive("English/en_eword", "ABC-AB\n");
    ReadPuzzle::initLanguage(0);
    ASSERT_EQ(ReadPuzzle::levelletter.size(), 1u);

    std::filesystem::remove_all(root_ / "assets" / "English");
    ReadPuzzle::initLanguage(0);
    EXPECT_TRUE(ReadPuzzle::levelletter.empty());
    EXPECT_TRUE(ReadPuzzle::levelword.empty());
    EXPECT_TRUE(ReadPuzzle::Dic.empty());
    EXPECT_TRUE(ReadPuzzle::sDic.empty());
}

// Language 14 has no crossword data, so loading it replaces the normal levels and leaves
// `germancrosslevel` with the two English ones. Code that reads the crossword list therefore
// cannot take its content as a sign of the current language.
TEST_F(ReadPuzzleTest, LanguageWithoutCrosswordKeepsThePreviousCrosswordData) {
    writeArchive("Cross/en_levels", kLevels);
    ReadPuzzle::initLanguage(0);
    ShareClass::languenow = 14;
    writeArchive("Level/jp_wordlevels", "あいう-いう--\n");
    ReadPuzzle::initLanguage(14);
    EXPECT_EQ(ReadPuzzle::germancrosslevel.size(), 2u);
    EXPECT_EQ(ReadPuzzle::levelletter, (Words{U"あいう"}));
}

// The codes are the ones used in archive names, so they have to match the files: 9 gives "se" and
// 14 gives "jp". Numbers outside the table, here 17 and -1, fall back to "en".
TEST_F(ReadPuzzleTest, FileCodes) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "en"},  {1, "de"},  {6, "da"},  {9, "se"},
                                                            {14, "jp"}, {16, "th"}, {17, "en"}, {-1, "en"}};
    for (const auto& [language, code] : cases) {
        ShareClass::languenow = language;
        EXPECT_EQ(ReadPuzzle::GetCountryFilePath(), code) << language;
    }
}

TEST_F(ReadPuzzleTest, StartupSyncsTheCurrentLevelWithTheFinishedCount) {
    // No current level yet: it starts at the finished count.
    prefs().setInt("finishnum", 12);
    ReadPuzzle::init();
    EXPECT_EQ(prefs().getInt("nowL"), 12);
    // A current level ahead of the finished count raises the count.
    prefs().setInt("nowL", 20);
    ReadPuzzle::init();
    EXPECT_EQ(prefs().getInt("finishnum"), 20);
    EXPECT_EQ(prefs().getInt("nowL"), 20);

    // Language 10 keeps its progress under its own key, spelled as shown, and starts at 0 whatever
    // the English count is. `hasKey` is checked as well, because a value of 0 alone would not show
    // that the key was written.
    ShareClass::languenow = 10;
    ReadPuzzle::init();
    EXPECT_TRUE(prefs().hasKey("HungrayNowL"));
    EXPECT_EQ(prefs().getInt("HungrayNowL"), 0);
}

// Both hooks write to one list, so the comparison checks their order and also that each runs
// exactly once.
TEST_F(ReadPuzzleTest, InitRunsTheLaterStartupStepsInOrder) {
    std::vector<std::string> calls;
    game::CoreLinks::get().checkDailyBox = [&] { calls.push_back("isdadly"); };
    game::CoreLinks::get().loadDefinitions = [&] { calls.push_back("dictionary"); };
    ReadPuzzle::init();
    EXPECT_EQ(calls, (std::vector<std::string>{"isdadly", "dictionary"}));
}

}  // namespace
