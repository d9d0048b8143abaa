#include "engine/io/Json.h"

#include <gtest/gtest.h>

namespace engine::io::json {
namespace {

struct Cell {
    int row = 0;
    int direction = 0;
    std::string puzzle;
};

struct Level {
    int columnLength = 0;
    std::string words = "unset";
    std::vector<Cell> cells;
    std::vector<int> stars;
    bool random = false;
    float size = 1.5f;
};

void readCell(RecordReader& r, Cell& c) {
    r.read("row", c.row);
    r.read("direction", c.direction);
    r.read("puzzle", c.puzzle);
}

Level readLevel(const Json& j, RecordReader::TypeRule rule, bool* ok = nullptr,
                std::vector<std::string>* mismatches = nullptr) {
    Level level;
    RecordReader r(j, rule);
    r.read("columnLength", level.columnLength);
    r.read("words", level.words);
    r.readRecords("PuzzleItems", level.cells, readCell);
    r.readList("stars", level.stars);
    r.read("random", level.random);
    r.read("size", level.size);
    if (ok != nullptr) *ok = r.ok();
    if (mismatches != nullptr) *mismatches = r.mismatches();
    return level;
}

TEST(JsonRecords, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    const auto j = parse(R"({"columnLength":5,"PuzzleItems":[{"row":2,"puzzle":"CAT","extra":[1]},{}],
                            "unknown":{"deep":true},"stars":[1,2.0,3]})");
    ASSERT_TRUE(j);
    bool ok = false;
    const Level level = readLevel(*j, RecordReader::TypeRule::Strict, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(level.columnLength, 5);
    EXPECT_EQ(level.words, "unset");
    ASSERT_EQ(level.cells.size(), 2u);
    EXPECT_EQ(level.cells[0].row, 2);
    EXPECT_EQ(level.cells[0].puzzle, "CAT");
    EXPECT_EQ(level.cells[1].direction, 0);
    EXPECT_EQ(level.stars, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(level.size, 1.5f);
}

TEST(JsonRecords, WrongTypesKeepDefaultsAreNamedAndRejectOnlyUnderTheStrictRule) {
    struct Case {
        const char* text;
        const char* field;
    };
    for (const Case& c :
         {Case{R"({"columnLength":"5"})", "columnLength"}, Case{R"({"words":7})", "words"},
          Case{R"({"PuzzleItems":[{"row":"x"}]})", "PuzzleItems[0].row"},
          Case{R"({"PuzzleItems":{}})", "PuzzleItems"}, Case{R"({"stars":[1,"2"]})", "stars"},
          Case{R"({"random":1})", "random"}, Case{R"({"columnLength":3000000000})", "columnLength"},
          Case{R"({"columnLength":2.5})", "columnLength"}}) {
        const auto j = parse(c.text);
        ASSERT_TRUE(j) << c.text;
        bool ok = true;
        std::vector<std::string> mismatches;
        const Level lenient = readLevel(*j, RecordReader::TypeRule::Lenient, &ok, &mismatches);
        EXPECT_TRUE(ok) << c.text;
        ASSERT_EQ(mismatches.size(), 1u) << c.text;
        EXPECT_EQ(mismatches[0].rfind(std::string(c.field) + ": expected", 0), 0u) << mismatches[0];
        EXPECT_EQ(lenient.columnLength, 0) << c.text;
        EXPECT_EQ(lenient.words, "unset") << c.text;
        RecordReader strict(*j, RecordReader::TypeRule::Strict);
        Level level;
        strict.read("columnLength", level.columnLength);
        strict.read("words", level.words);
        strict.readRecords("PuzzleItems", level.cells, readCell);
        strict.readList("stars", level.stars);
        strict.read("random", level.random);
        EXPECT_FALSE(strict.ok()) << c.text;
        EXPECT_EQ(strict.error().rfind(c.field, 0), 0u) << strict.error();
    }
}

// Whole floats convert to integers only inside the integer's range, up to its very ends.
TEST(JsonRecords, WholeFloatsConvertOnlyInsideTheIntegersRange) {
    struct Case {
        const char* number;
        bool fitsInt;
        bool fitsInt64;
    };
    for (const Case& c :
         {Case{"2147483647.0", true, true}, Case{"2147483648.0", false, true},
          Case{"-2147483648.0", true, true}, Case{"-2147483649.0", false, true},
          Case{"9223372036854775807.0", false, false}, Case{"9223372036854775808.0", false, false},
          Case{"-9223372036854775808.0", false, true}, Case{"1e300", false, false}}) {
        SCOPED_TRACE(c.number);
        const auto j = parse(c.number);
        ASSERT_TRUE(j && j->is_number_float());
        int i = 7;
        std::int64_t l = 7;
        EXPECT_EQ(RecordReader::convert(*j, i), c.fitsInt);
        EXPECT_EQ(RecordReader::convert(*j, l), c.fitsInt64);
        EXPECT_EQ(l, c.fitsInt64 ? static_cast<std::int64_t>(j->get<double>()) : 7)
            << "a value out of range leaves the field";
    }
}

TEST(JsonParse, RejectsWhatIsNotJsonAndSkipsAByteOrderMark) {
    EXPECT_FALSE(parse("<html>502 Bad Gateway</html>"));
    EXPECT_FALSE(parse(""));
    EXPECT_FALSE(parse("{\"a\":1"));
    const auto j = parse("\xEF\xBB\xBF{\"Update\":{}}");
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->contains("Update"));
    RecordReader notObject(Json::array(), RecordReader::TypeRule::Strict);
    EXPECT_FALSE(notObject.ok());
}

TEST(JsonWrite, OrderedDocumentsKeepKeyOrderAndAreCompact) {
    OrderedJson record;
    record["id"] = "42";
    record["level_us"] = 11;
    record["coins"] = 0;
    record["iap"] = 0;
    record["type"] = "login";
    EXPECT_EQ(toCompactText(record), R"({"id":"42","level_us":11,"coins":0,"iap":0,"type":"login"})");
    const auto reparsed = parseOrdered(toCompactText(record));
    ASSERT_TRUE(reparsed);
    EXPECT_EQ(reparsed->begin().key(), "id");
    EXPECT_EQ(toCompactText(Json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace engine::io::json
