// Loading the English word data at start-up (every archive ReadPuzzle.init reads), the memory the
// loaded data holds, and beside it the bare decrypt-and-inflate time of the same archives.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/io/Zip.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/core/state/ShareClass.h"

namespace {

using game::ReadPuzzle;

constexpr std::array<const char*, 8> kEnglishArchives = {
    "English/en_levelword", "English/en_eword",      "English/en_sword", "Cross/en_levels",
    "Cross/en_bonus_word",  "Cross/en_special_word", "test_levels",      "dailybonus"};

// Progress keys are written by the start-up sync: keep them out of the developer's own data folder.
struct ScratchDataFolder {
    ScratchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        engine::io::DataFolder::setPathForTests(path);
        engine::io::Preferences::reopenShared();
    }
    ~ScratchDataFolder() {
        engine::io::Preferences::closeShared();
        engine::io::DataFolder::setPathForTests({});
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

void clearWordData() {
    ReadPuzzle::levelword = {};
    ReadPuzzle::levelletter = {};
    ReadPuzzle::Dic = {};
    ReadPuzzle::sDic = {};
    ReadPuzzle::dailyleve = {};
    ReadPuzzle::dailyDic = {};
    ReadPuzzle::germancrosslevel = {};
    ReadPuzzle::Cross_sDic = {};
    ReadPuzzle::CrossDic = {};
}

std::size_t heapInUse() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

bool shippedArchivesPresent(benchmark::State& state) {
    for (const char* path : kEnglishArchives) {
        if (!engine::io::Resources::find(path)) {
            state.SkipWithError((std::string("shipped archive missing: ") + path).c_str());
            return false;
        }
    }
    return true;
}

void BM_ReadPuzzleInitEnglish(benchmark::State& state) {
    if (!shippedArchivesPresent(state)) return;
    ScratchDataFolder data;
    game::ShareClass::languenow = 0;
    clearWordData();
    const std::size_t before = heapInUse();
    ReadPuzzle::init();
    const std::size_t held = heapInUse() - before;
    for (auto _ : state) {
        // The daily pool is read once per run; clearing it makes every round read all eight archives.
        ReadPuzzle::dailyDic.clear();
        ReadPuzzle::init();
        benchmark::DoNotOptimize(ReadPuzzle::levelword.data());
    }
    state.counters["held_MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["connect_levels"] = static_cast<double>(ReadPuzzle::levelword.size());
    state.counters["cross_levels"] = static_cast<double>(ReadPuzzle::germancrosslevel.size());
    state.counters["daily_levels"] = static_cast<double>(ReadPuzzle::dailyleve.size());
    clearWordData();
}

void BM_InflateEnglishArchives(benchmark::State& state) {
    if (!shippedArchivesPresent(state)) return;
    std::vector<std::string> archives;
    std::size_t packed = 0;
    for (const char* path : kEnglishArchives) {
        archives.push_back(*engine::io::Resources::read(path));
        packed += archives.back().size();
    }
    const std::string& password = engine::io::Settings::current().archivePassword;
    std::size_t text = 0;
    for (auto _ : state) {
        text = 0;
        for (const std::string& a : archives) {
            const auto result = engine::io::readZipText(
                std::span(reinterpret_cast<const std::uint8_t*>(a.data()), a.size()), password);
            text += result.text.size();
            benchmark::DoNotOptimize(result.text.data());
        }
    }
    state.counters["packed_KiB"] = static_cast<double>(packed) / 1024.0;
    state.counters["text_KiB"] = static_cast<double>(text) / 1024.0;
}

BENCHMARK(BM_ReadPuzzleInitEnglish)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InflateEnglishArchives)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
