// Level play on a 12-word level in a headless engine: the frame in which a swipe is judged while
// three fills run (the judged answer starts the fourth), frames while four fills run together, and
// the start of a level (answer layout, cells and keys from the pools).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/StoreHooks.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/core/state/ShareClass.h"
#include "game/level/Game2Scene.h"
#include "game/level/GameScene.h"
#include "game/level/KeyParent.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr char32_t kLetters[] = U"ABCDEFG";
constexpr char32_t kWords[] = U"ABC;ABD;ABE;ABF;ACD;ACE;BCD;BCE;ABCD;ABCE;ABDE;BCDE";

// A headless run of the board on its own data folder.
struct Board {
    Board() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        engine::io::DataFolder::setPathForTests(folder);
        engine::io::Preferences::reopenShared();
        engine = std::make_unique<engine::Engine>();
        engine::io::attachStoreToEngine(*engine);
        auto& prefs = engine::io::Preferences::shared();
        prefs.setInt("MaxEnglishLevels_5_3", 1915);
        prefs.setInt("huaciyd", 1);
        game::ReadPuzzle::levelword = {kWords, kWords};
        game::ReadPuzzle::levelletter = {kLetters, kLetters};
        game::ShareClass::level = 0;
        engine->scenes().registerScene("Game2", game::buildGame2Scene);
        engine->scenes().load("Game2");
        step(1.5);  // the keys fly in
    }
    ~Board() {
        engine.reset();
        engine::io::Preferences::closeShared();
        engine::io::DataFolder::setPathForTests({});
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    game::GameScene& game() const { return *game::GameScene::single; }
    void frame() { engine->frame(kFrame); }
    void step(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) frame();
    }

    std::vector<engine::Vec2> path(const std::u32string& word) const {
        std::vector<engine::Vec2> out;
        for (char32_t c : word)
            for (const auto& k : game().keylist)
                if (k->tvalue() == std::u32string(1, c)) {
                    const engine::Rect r = k->node().rect().rect();
                    out.push_back(k->node().rect().localToWorld().apply(r.center()));
                    break;
                }
        return out;
    }
    void press(const std::u32string& word) {
        const auto p = path(word);
        engine->input().pushPointer({engine::PointerEvent::Kind::Down, p.front()});
        frame();
        for (std::size_t i = 1; i < p.size(); ++i) {
            engine->input().pushPointer({engine::PointerEvent::Kind::Move, p[i]});
            frame();
        }
    }
    void release(const std::u32string& word) {
        engine->input().pushPointer({engine::PointerEvent::Kind::Up, path(word).back()});
        frame();
    }
    void swipe(const std::u32string& word) {
        press(word);
        release(word);
    }
    // The same level again from empty rows.
    void restart() {
        step(2);  // running fills end
        engine::io::Preferences::shared().deleteKey(game::ShareClass::FINISHWORD());
        game().sucClear();
        step(1.5);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> engine;
};

void BM_JudgeWithThreeFills(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char32_t* w : {U"ABC", U"ABD", U"ABCD"}) board.swipe(w);
        board.press(U"BCDE");
        state.ResumeTiming();
        board.release(U"BCDE");
        state.PauseTiming();
        if (board.game().vstrF.size() != 4) state.SkipWithError("the swipe was not accepted");
        board.restart();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JudgeWithThreeFills)->Unit(benchmark::kMicrosecond);

void BM_FrameWithFourFills(benchmark::State& state) {
    Board board;
    int frames = 0;
    for (auto _ : state) {
        if (frames == 0) {
            state.PauseTiming();
            for (const char32_t* w : {U"ABC", U"ABD", U"ABCD", U"BCDE"}) board.swipe(w);
            state.ResumeTiming();
        }
        board.frame();
        if (++frames == 60) {  // about the length of a fill
            state.PauseTiming();
            board.restart();
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_FrameWithFourFills)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    Board board;
    for (auto _ : state) board.frame();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildLevel(benchmark::State& state) {
    Board board;
    for (auto _ : state) {
        board.game().sucClear();
        state.PauseTiming();
        board.step(0.1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
