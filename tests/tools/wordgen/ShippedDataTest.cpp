// Opens every word archive and chapter resource shipped under assets/ and checks it the way the
// generator does after writing: counts, formats, spellable answers, sound crossword grids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tools/wordgen/Archive.h"
#include "tools/wordgen/MiniGames.h"
#include "tools/wordgen/Validator.h"

namespace wordgen {
namespace {

std::string assetsDir() {
    const char* dir = std::getenv("WORDGAME_ASSETS");
    return dir != nullptr ? dir : "assets";
}

std::string joined(const Report& r) {
    std::string out;
    for (std::size_t i = 0; i < r.errors.size() && i < 20; ++i) out += r.errors[i] + "\n";
    return out;
}

class ShippedData : public ::testing::TestWithParam<int> {};

std::string blocklistDir() {
    return assetsDir() + "/../tools/wordgen/blocklists";
}

TEST_P(ShippedData, EveryArchiveOfTheLanguageIsValid) {
    const Language& lang = languages()[static_cast<std::size_t>(GetParam())];
    const ResourceReader read = assetReader(assetsDir(), archivePassword(assetsDir()));
    const WordRules rules = wordRules(lang, blocklistDir());
    Expectation expect = shippedExpectation(lang);
    expect.rules = &rules;  // blocklists, abbreviations, one Russian е/ё, no bare Japanese syllables
    const Report r = validateLanguage(lang, expect, read);
    EXPECT_TRUE(r.ok()) << lang.code << ":\n" << joined(r);
    EXPECT_EQ(r.levels, lang.connectLevels + lang.crossLevels);
    if (hasMiniGames(lang)) {
        const Report m = validateMiniGames(lang, read, lang.index == 0);
        EXPECT_TRUE(m.ok()) << lang.code << " mini games:\n" << joined(m);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedData, ::testing::Range(0, 17), [](const auto& info) {
    return std::string(languages()[static_cast<std::size_t>(info.param)].code);
});

TEST(ShippedDailyPool, HasThreeHundredRisingCrosswords) {
    const ResourceReader read = assetReader(assetsDir(), archivePassword(assetsDir()));
    const WordRules rules = wordRules(languages()[0], blocklistDir());
    const Report r = validateDaily(read, kDailyCount, &rules);
    EXPECT_TRUE(r.ok()) << joined(r);
    EXPECT_EQ(r.levels, kDailyCount);
}

TEST(ShippedDefinitions, AreCompleteRecords) {
    const ResourceReader read = assetReader(assetsDir(), archivePassword(assetsDir()));
    const Report r = validateDefinitions(read);
    EXPECT_TRUE(r.ok()) << joined(r);
    EXPECT_GT(r.words, 0);
}

TEST(ShippedArchives, DoNotOpenWithAnotherPassword) {
    const ResourceReader read = assetReader(assetsDir(), "wrong0000");
    EXPECT_FALSE(read("English/en_levelword", true).has_value());
}

}  // namespace
}  // namespace wordgen
