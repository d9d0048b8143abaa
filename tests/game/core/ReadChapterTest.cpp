// Pack arithmetic at its boundaries, the pack tables it must agree with, and the chapter names.
#include <gtest/gtest.h>

#include <array>

#include "game/core/language/Languages.h"
#include "game/core/words/ReadChapter.h"
#include "tests/game/core/WordDataFixture.h"

namespace {

using game::ReadChapter;
using game::ShareClass;
using wordtest::WordDataTest;

using Pair = std::array<int, 2>;

using ReadChapterTest = WordDataTest;

// `packValue` returns the first level and the size of a pack, with levels and packs counted from
// 0. English sizes are 5, 5, 10 and 15, then 20 for packs 4 to 49 and 40 from pack 50 on. Pack 50
// therefore starts at 35 + 46 * 20 = 955, and pack 110 at 955 + 60 * 40 = 3355.
TEST_F(ReadChapterTest, EnglishPacksAtTheirBoundaries) {
    ShareClass::languenow = 0;
    const std::vector<std::pair<int, Pair>> values = {{0, {0, 5}},     {1, {5, 5}},     {2, {10, 10}},
                                                      {3, {20, 15}},   {4, {35, 20}},   {49, {935, 20}},
                                                      {50, {955, 40}}, {51, {995, 40}}, {110, {3355, 40}}};
    for (const auto& [pack, value] : values) EXPECT_EQ(ReadChapter::packValue(pack), value) << pack;

    // The pairs sit on both sides of each change of size: 954 is the last level of pack 49 and 955
    // the first of pack 50.
    const std::vector<std::pair<int, int>> packs = {{0, 0},  {4, 0},    {5, 1},    {9, 1},    {10, 2},
                                                    {19, 2}, {20, 3},   {34, 3},   {35, 4},   {54, 4},
                                                    {55, 5}, {954, 49}, {955, 50}, {994, 50}, {995, 51}};
    for (const auto& [level, pack] : packs) EXPECT_EQ(ReadChapter::packOf(level), pack) << level;

    // A finishing level is first + size - 1, for example 935 + 20 - 1 = 954.
    for (const int last : {4, 9, 19, 34, 54, 934, 954, 994, 1034, 3394})
        EXPECT_TRUE(ReadChapter::packFinish(last));
    // Several of these would end a pack if the wrong size were used: 974 is 955 + 19, the end of
    // pack 50 if it still held 20 levels.
    for (const int other : {0, 14, 18, 33, 35, 944, 955, 974, 1014})
        EXPECT_FALSE(ReadChapter::packFinish(other));
}

// The other table: 5 levels in pack 0, 10 in packs 1 to 16, 20 in packs 17 to 26 and 30 from pack
// 27 on. Pack 17 starts at 5 + 16 * 10 = 165 and pack 27 at 165 + 10 * 20 = 365.
TEST_F(ReadChapterTest, OtherLanguagesPacksAtTheirBoundaries) {
    ShareClass::languenow = 5;
    const std::vector<std::pair<int, Pair>> values = {{0, {0, 5}},     {1, {5, 10}},    {16, {155, 10}},
                                                      {17, {165, 20}}, {26, {345, 20}}, {27, {365, 30}},
                                                      {28, {395, 30}}};
    for (const auto& [pack, value] : values) EXPECT_EQ(ReadChapter::packValue(pack), value) << pack;

    const std::vector<std::pair<int, int>> packs = {{4, 0},    {5, 1},    {14, 1},   {15, 2},
                                                    {164, 16}, {165, 17}, {184, 17}, {364, 26},
                                                    {365, 27}, {394, 27}, {395, 28}};
    for (const auto& [level, pack] : packs) EXPECT_EQ(ReadChapter::packOf(level), pack) << level;

    for (const int last : {4, 14, 164, 184, 204, 364, 394, 424}) EXPECT_TRUE(ReadChapter::packFinish(last));
    // 174 and 194 would be pack ends if packs of 10 went on past level 164, and 384 if packs of 20
    // went on past 364.
    for (const int other : {5, 13, 165, 174, 194, 365, 384}) EXPECT_FALSE(ReadChapter::packFinish(other));
}

// Every level lies in the pack packOf names, and the pack tables end on a full last pack.
TEST_F(ReadChapterTest, PackSizesAgreeWithTheLevelAndPackCounts) {
    for (int language = 0; language < game::lang::kCount; ++language) {
        ShareClass::languenow = language;
        // The English level count depends on this setting, so it has to be stored before `Guannum`
        // and `Packnum` are asked. 1955 levels make 75 packs: pack 74 starts at 955 + 24 * 40 =
        // 1915 and holds 40.
        if (language == game::lang::English) prefs().setInt("MaxEnglishLevels_5_3", 1955);
        for (const bool cross : {false, true}) {
            ShareClass::isCrossGame = cross;
            const int levels = ShareClass::Guannum();
            const int packs = ShareClass::Packnum();
            const auto [first, count] = ReadChapter::packValue(packs - 1);
            EXPECT_EQ(first + count, levels) << "language " << language << " cross " << cross;
            // Walks through all levels, so `packOf`, `packValue` and `packFinish` are checked
            // against each other and not just at the boundaries. The assertions stop at the first
            // mismatch instead of reporting thousands.
            for (int level = 0; level < levels; ++level) {
                const auto [start, size] = ReadChapter::packValue(ReadChapter::packOf(level));
                ASSERT_TRUE(level >= start && level < start + size) << language << " level " << level;
                ASSERT_EQ(ReadChapter::packFinish(level), level == start + size - 1)
                    << language << " " << level;
            }
        }
    }
    // The loop ends on the last language with crossword mode on, so both are put back before the
    // English counts are read.
    ShareClass::languenow = 0;
    ShareClass::isCrossGame = false;
    // Each row is the setting, then the expected levels and packs. A setting of 5000 is cut to
    // 3395 levels, which is exactly the end of pack 110.
    const std::vector<std::pair<int, std::pair<int, int>>> english = {
        {1955, {1955, 75}}, {2395, {2395, 86}}, {5000, {3395, 111}}};
    for (const auto& [setting, counts] : english) {
        prefs().setInt("MaxEnglishLevels_5_3", setting);
        EXPECT_EQ(ShareClass::Guannum(), counts.first);
        EXPECT_EQ(ShareClass::Packnum(), counts.second);
    }
}

TEST_F(ReadChapterTest, ProgressAndCurrentPackFollowTheFinishedCount) {
    ShareClass::languenow = 0;
    prefs().setInt("finishnum", 20);  // exactly the first level of pack 3
    EXPECT_EQ(ReadChapter::packProgress(3), (Pair{15, 15}));
    // Pack 3 covers levels 20 to 34, so 23 finished levels leave 23 - 20 = 3 done out of 15.
    prefs().setInt("finishnum", 23);
    EXPECT_EQ(ReadChapter::packProgress(3), (Pair{3, 15}));
    // -1 means "use the finished count": 23 lies in pack 3. Any other argument here is taken as
    // the level itself, so 35 gives pack 4.
    ReadChapter::packNow(-1);
    EXPECT_EQ(ShareClass::Pack, 3);
    ReadChapter::packNow(35);
    EXPECT_EQ(ShareClass::Pack, 4);

    // The crossword mode counts its own finished levels.
    ShareClass::isCrossGame = true;
    // 960 lies in pack 50, levels 955 to 994. `finishnum` still holds 23, so reading the wrong
    // counter would give pack 3.
    prefs().setInt("Cross_Finishnum", 960);
    ReadChapter::packNow(-1);
    EXPECT_EQ(ShareClass::Pack, 50);
}

TEST_F(ReadChapterTest, ReadTakesPagesFromTheFirstLineAndPacksFromTheRest) {
    ShareClass::languenow = 1;
    prefs().setInt("GermanNowL", 0);
    // The text starts with a UTF-8 byte order mark, which must not end up in the first page name.
    // The hex escape ends only because "S" is not a hex digit; a word starting with A to F would
    // be swallowed by it. Blank lines are skipped, and pack names run on across lines.
    writeFile("German/de_chapters.txt", "\xEF\xBB\xBFSeite 1,Seite 2\r\n\r\nAnfang,Garten\r\nWald\r\n");
    writeArchive("Level/de_wordlevels",
                 "ABCD-CAB--\nAB-BA--\nABCDEFG-BAD--\nABC-CAB--\nXYZ-ZY--\nLONGER-X--\n");
    // The levels have to be loaded before `read`, which works out `Maxletter` from them: the
    // longest letter set in each pack. Pack 0 gets 7 from "ABCDEFG" and pack 1 gets 6 from
    // "LONGER".
    game::ReadPuzzle::initLanguage(1);
    ReadChapter::read();
    EXPECT_EQ(ReadChapter::pagename, (std::vector<std::string>{"Seite 1", "Seite 2"}));
    EXPECT_EQ(ReadChapter::packname, (std::vector<std::string>{"Anfang", "Garten", "Wald"}));
    // Pack 0 is levels 0-4, pack 1 levels 5-14 (only level 5 is loaded), the rest have none.
    ASSERT_EQ(ShareClass::Maxletter.size(), 81u);
    EXPECT_EQ(ShareClass::Maxletter[0], 7);
    EXPECT_EQ(ShareClass::Maxletter[1], 6);
    EXPECT_EQ(ShareClass::Maxletter[2], 0);

    // The resource is kept: the file changing does not matter until the home screen replaces `sr`.
    writeFile("German/de_chapters.txt", "Neu\nNeu\n");
    // Reading again must also replace the lists, not append to them: two page names stay two.
    ReadChapter::read();
    EXPECT_EQ(ReadChapter::pagename.size(), 2u);
}

// A missing resource is reported in the log by its path, written with a backslash, and the read
// carries on with empty lists.
TEST_F(ReadChapterTest, MissingChapterResourceLeavesTheNamesEmpty) {
    ShareClass::languenow = game::lang::Thai;
    testing_support::LogCapture log;
    ReadChapter::read();
    EXPECT_TRUE(ReadChapter::pagename.empty());
    EXPECT_TRUE(ReadChapter::packname.empty());
    EXPECT_TRUE(log.contains("Thailand\\th_chapters"));
}

}  // namespace
