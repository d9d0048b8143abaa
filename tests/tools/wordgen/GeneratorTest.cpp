// A seeded run on a small English word list: the same seed gives byte-identical archives, and what it
// writes passes the validation the shipped data gets.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <unistd.h>

#include "tools/wordgen/Archive.h"
#include "tools/wordgen/Chapters.h"
#include "tools/wordgen/ConnectMaker.h"
#include "tools/wordgen/Generator.h"
#include "tools/wordgen/MiniGames.h"
#include "tools/wordgen/Validator.h"

namespace wordgen {
namespace {

constexpr int kConnect = 40;
constexpr int kCross = 20;
constexpr int kDaily = 30;
constexpr const char* kPassword = "testpw123";

Lexicon smallLexicon(const Language& lang) {
    std::vector<Word> ranked, valid;
    const std::string text = readFile(std::string(WORDGEN_TEST_DATA) + "/en_common.txt");
    for (std::string_view line : splitLines(text)) {
        if (line.front() == '#') continue;
        Word w = lang.normalize(decodeUtf8(line).value());
        // The rarer part of the list stands in for the dictionary-only (bonus) words.
        (ranked.size() < 1200 ? ranked : valid).push_back(w);
    }
    return Lexicon(lang, ranked, valid, Blocklist(lang, "tea\nsex*\n"));
}

std::vector<OutputFile> run(std::uint64_t seed, int threads, bool miniGames = false) {
    const Job job{&languages()[0], kConnect, kCross, kDaily, miniGames};
    Extras extras;
    extras.miniGames = [](const Lexicon& lex, std::uint64_t s) { return miniGameFiles(lex, nullptr, s); };
    return generate({job}, smallLexicon, seed, threads, nullptr, extras);
}

std::map<std::string, std::vector<char>> writeAndRead(const std::vector<OutputFile>& files,
                                                      const std::filesystem::path& dir) {
    writeOutputs(dir.string(), files, kPassword);
    std::map<std::string, std::vector<char>> bytes;
    for (const auto& f : files) {
        const std::string b = readFile((dir / resourceFile(f)).string());
        bytes[f.path] = {b.begin(), b.end()};
    }
    return bytes;
}

class GeneratorRun : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = "wordgen-test-";
        name += ::testing::UnitTest::GetInstance()->current_test_info()->name();
        name += std::to_string(::getpid());
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(GeneratorRun, SameSeedGivesByteIdenticalArchivesOnAnyThreadCount) {
    const auto first = writeAndRead(run(7, 1), dir_ / "a");
    const auto second = writeAndRead(run(7, 4), dir_ / "b");
    ASSERT_EQ(first.size(), 8u);  // three connect files, three crossword files, two daily files
    EXPECT_EQ(first, second);
}

TEST_F(GeneratorRun, AnotherSeedGivesOtherLevels) {
    const auto a = run(7, 2);
    const auto b = run(8, 2);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_NE(a.front().text, b.front().text);
}

TEST_F(GeneratorRun, OutputPassesTheValidation) {
    const auto files = run(11, 3);
    writeOutputs(dir_.string(), files, kPassword);
    const ResourceReader read = assetReader(dir_.string(), kPassword);
    const Language& en = languages()[0];
    const Report r = validateLanguage(en, Expectation{kConnect, kCross, false}, read);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    const Report d = validateDaily(read, kDaily);
    EXPECT_TRUE(d.ok()) << (d.errors.empty() ? "" : d.errors.front());
    // Blocked words never appear, neither as answers nor as bonus words.
    for (const auto& f : files) EXPECT_EQ(f.text.find("TEA;"), std::string::npos) << f.path;
}

TEST_F(GeneratorRun, MiniGameFilesPassTheirChecks) {
    const auto files = run(5, 2, true);
    writeOutputs(dir_.string(), files, kPassword);
    const Report r = validateMiniGames(languages()[0], assetReader(dir_.string(), kPassword), false);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
}

// Letter sets per wheel size: `sets` of each size, each giving `answers` answers (the sets of `shortSize`
// are only `shortCount`).
std::map<int, std::vector<int>> capacity(int sets, int answers, int shortSize = 0, int shortCount = 0) {
    std::map<int, std::vector<int>> out;
    for (int n = 3; n <= 8; ++n) {
        out[n].assign(static_cast<std::size_t>(n == shortSize ? shortCount : sets), answers + n);
        // A few sets that give fewer answers, as real letter sets do.
        for (std::size_t i = 0; i < out[n].size(); i += 3) out[n][i] = n - 1;
    }
    return out;
}

struct PlanCase {
    const char* name;
    std::map<int, std::vector<int>> capacity;
    int topWheel;  // wheel of the last level
};

class ConnectPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ConnectPlan, NeverFallsAndAsksNoMoreThanTheSetsGive) {
    const Language& en = languages()[0];
    const int count = 1000;
    const auto plan = planConnect(en, GetParam().capacity, count);
    ASSERT_EQ(plan.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(plan.front().letters, 3);
    EXPECT_EQ(plan.back().letters, GetParam().topWheel);
    for (std::size_t i = 1; i < plan.size(); ++i) {
        ASSERT_GE(plan[i].letters, plan[i - 1].letters) << i;
        ASSERT_GE(plan[i].answers, plan[i - 1].answers) << i;
        ASSERT_GE(plan[i].answers, plan[i].letters - 1) << i;
    }
    // However the sets are taken, every level finds one: no more levels of a wheel size ask for k
    // answers than that size has sets giving k.
    for (const auto& [n, sets] : GetParam().capacity)
        for (int k = 0; k <= kMaxConnectAnswers; ++k) {
            const auto asking = std::count_if(plan.begin(), plan.end(), [&](const ConnectShape& s) {
                return s.letters == n && s.answers >= k;
            });
            const auto giving = std::count_if(sets.begin(), sets.end(), [&](int g) { return g >= k; });
            EXPECT_LE(asking, giving) << n << " letters, " << k << " answers";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Supplies, ConnectPlan,
    ::testing::Values(PlanCase{"ample", capacity(2000, 6), 7},
                      // Seven-letter sets run short: eight-letter wheels finish the game.
                      PlanCase{"few_sevens", capacity(2000, 6, 7, 150), 8},
                      // Long sets run short: six-letter wheels last longer.
                      PlanCase{"few_long",
                               [] {
                                   auto c = capacity(2000, 6);
                                   c[7].resize(200);
                                   c[8].resize(100);
                                   return c;
                               }(),
                               8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectPlanLimits, TooFewSetsForTheLevelsThrow) {
    EXPECT_THROW(planConnect(languages()[0], capacity(30, 6), 1000), std::runtime_error);
}

TEST(Chapters, PagesHoldTwoPacksThenFour) {
    const Language& ru = languageByCode("ru");  // 31 packs: 9 pages
    std::string names = "[pages]\n";
    for (int i = 0; i < 9; ++i) names.append("P").append(std::to_string(i)).append("\n");
    names += "[packs]\n";
    for (int i = 0; i < 31; ++i) names.append("K").append(std::to_string(i)).append("\n");
    const OutputFile f = chapterFile(ru, names);
    const auto lines = splitLines(f.text);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "P0,P1,P2,P3,P4,P5,P6,P7,P8");
    EXPECT_EQ(lines[1], "K0,K1");
    EXPECT_EQ(lines[2], "K2,K3,K4,K5");
    EXPECT_EQ(lines[9], "K30");
    EXPECT_FALSE(f.zipped);
    EXPECT_THROW(chapterFile(ru, "[pages]\nA\n[packs]\nB\n"), std::runtime_error);
}

}  // namespace
}  // namespace wordgen
