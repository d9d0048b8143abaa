// The definitions archives as start-up reads them: through the game's zipped-text reader, with its
// password and its failure log lines.
#include "game/modes/DictionaryValue.h"

#include <gtest/gtest.h>

#include "tests/game/core/WordDataFixture.h"

namespace {

using game::modes::DictionaryValue;

// The two archives differ in shape: this one wraps its words in an "item" object, while the other
// is a bare array with field names of its own.
constexpr const char* kVellum =
    R"({"item":[{"word":"cat","meanPart":[{"type":"n.","mean":[{"meanAndex":["a small animal"]}]}]}]})";
constexpr const char* kCross =
    R"([{"Word":"dog","PartOfSpeechMeanings":[{"PartOfSpeech":"n.","MeaningList":["a loyal animal"]}]}])";

class DictionaryValueTest : public wordtest::WordDataTest {};

TEST_F(DictionaryValueTest, BothArchivesAreReadWithTheGamesPassword) {
    writeArchive("vellum", kVellum);
    writeArchive("Cross", kCross);
    DictionaryValue::init();
    ASSERT_TRUE(DictionaryValue::ConnectValue.contains("cat"));
    EXPECT_EQ(DictionaryValue::ConnectValue["cat"][0].mean[0].meanAndex[0], "a small animal");
    // The word is written as "dog" but found under "DOG": crossword definitions are keyed in upper
    // case, while the connect ones above keep "cat" as written.
    ASSERT_TRUE(DictionaryValue::CrossValue.contains("DOG"));
    EXPECT_EQ(DictionaryValue::CrossValue["DOG"].PartOfSpeechMeanings[0].MeaningList[0], "a loyal animal");
}

TEST_F(DictionaryValueTest, MissingArchivesGiveNoDefinitionsAndTheReadersLines) {
    testing_support::LogCapture log;
    DictionaryValue::init();
    EXPECT_TRUE(DictionaryValue::ConnectValue.empty());
    EXPECT_TRUE(DictionaryValue::CrossValue.empty());
    // One line per archive shows that the first failure does not stop init from trying the second.
    EXPECT_EQ(log.count("[ZipUtility.UnzipFile]: no such resource: vellum"), 1u);
    EXPECT_EQ(log.count("[ZipUtility.UnzipFile]: no such resource: Cross"), 1u);
}

TEST_F(DictionaryValueTest, DamagedArchivesGiveNoDefinitionsAndTheReadersLines) {
    // Test mode makes the reader's detailed reasons available in testEvent::strlist, which is
    // checked below beside the general log line.
    game::ShareClass::TestMode = true;
    writeArchive("vellum", kVellum, "other1234");
    auto bytes = engine::io::writeZipText("words.txt", kCross, wordtest::kTestPassword);
    // A zip file keeps its central directory at the end, so cutting off the second half loses it.
    // The password is the right one here, which leaves the cut as the only cause of failure.
    bytes.resize(bytes.size() / 2);
    writeFile("Cross", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

    testing_support::LogCapture log;
    DictionaryValue::init();
    EXPECT_TRUE(DictionaryValue::ConnectValue.empty());
    EXPECT_TRUE(DictionaryValue::CrossValue.empty());
    EXPECT_EQ(log.count("get file faild"), 2u);
    // The reasons follow the reading order, vellum first and Cross second; asserting the size
    // first keeps the indexing below in range.
    ASSERT_EQ(game::testEvent::strlist.size(), 2u);
    EXPECT_EQ(game::testEvent::strlist[0], "[ZipUtility.UnzipFile]: entry \"words.txt\": wrong password");
    EXPECT_EQ(game::testEvent::strlist[1],
              "[ZipUtility.UnzipFile]: not a zip archive (no end of central directory)");
}

}  // namespace
