// Start-up, offline, to the frame in which the held home scene activates.
//  - WholeProcess: the game program itself, started as a new process in a later run's data folder,
//    until it logs the scene change; with the peak memory of that process.
//  - TimedSteps: the same start-up in this process with frames of 1/60 s stepped back to back: its
//    real time is the work that is ours; the game time it steps is what the bar's own waits take.
//  - Launch: the program started and ended with no frames (process, libraries, scene registration).
//  - WordData: the level data and definitions that the start step loads (ReadPuzzle.init with its
//    hooks), the largest share of TimedSteps, measured alone.
// Ours = Launch + TimedSteps' real time; WholeProcess - timed_waits_s should come close to it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/io/StoreHooks.h"
#include "game/RegisterGameScenes.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/runtime/ApplicationManager.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/Splash.h"
#include "game/core/words/ReadPuzzle.h"

namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

struct Child {
    double seconds = -1;  // until the scene change was logged
    long peakKb = 0;
};

// Starts the program with `args` in `data` and waits for the log line of the first scene change
// after start-up (none with `untilExit`: waits for the end).
Child runProgram(const std::filesystem::path& data, const std::vector<std::string>& args, bool untilExit) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) return {};
    const auto begin = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFd[1], STDERR_FILENO);
        ::close(pipeFd[0]);
        ::close(pipeFd[1]);
        ::setenv("WORDGAME_DATA", data.c_str(), 1);
        ::setenv("WORDGAME_ASSETS", WORDGAME_ASSETS_DIR, 1);
        ::setenv("WORDGAME_GAME_SERVER_URL", "", 1);
        std::vector<char*> argv{const_cast<char*>(WORDGAME_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(WORDGAME_BINARY, argv.data());
        ::_exit(127);
    }
    ::close(pipeFd[1]);
    Child child;
    std::string seen;
    char buffer[4096];
    pollfd watch{pipeFd[0], POLLIN, 0};
    while (::poll(&watch, 1, 20000) > 0) {
        const ssize_t n = ::read(pipeFd[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (!untilExit && seen.find("scene Splash -> ") != std::string::npos) {
            child.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
            ::kill(pid, SIGTERM);
            break;
        }
    }
    ::close(pipeFd[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (untilExit) child.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    child.peakKb = usage.ru_maxrss;
    return child;
}

// A data folder of a later run: the first run went to the level scene and left the store behind.
std::filesystem::path laterRunFolder() {
    const auto data = scratchFolder();
    runProgram(data, {"--headless", "--frames-for", "3"}, true);
    return data;
}

void WholeProcess(benchmark::State& state) {
    const auto data = laterRunFolder();
    long peak = 0;
    for (auto _ : state) {
        const Child child = runProgram(data, {"--headless", "--frames-for", "10"}, false);
        if (child.seconds < 0) {
            state.SkipWithError("the program did not reach its home scene");
            break;
        }
        state.SetIterationTime(child.seconds);
        peak = std::max(peak, child.peakKb);
    }
    state.counters["peak_rss_kB"] = static_cast<double>(peak);
    std::filesystem::remove_all(data);
}
BENCHMARK(WholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

void Launch(benchmark::State& state) {
    const auto data = laterRunFolder();
    for (auto _ : state)
        state.SetIterationTime(runProgram(data, {"--headless", "--frames-for", "0"}, true).seconds);
    std::filesystem::remove_all(data);
}
BENCHMARK(Launch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

void TimedSteps(benchmark::State& state) {
    const auto data = laterRunFolder();
    engine::io::DataFolder::setPathForTests(data);
    ::setenv("WORDGAME_ASSETS", WORDGAME_ASSETS_DIR, 1);
    ::setenv("WORDGAME_GAME_SERVER_URL", "", 1);
    engine::io::Settings::reload();
    const engine::LogSink previous = engine::setLogSink([](engine::LogLevel, std::string_view) {});
    double gameSeconds = 0;
    for (auto _ : state) {
        engine::io::Preferences::reopenShared();
        game::EventManager::resetStatics();
        game::ApplicationManager::Clear();
        game::Dialog::ClearStack();
        const auto begin = Clock::now();
        {
            engine::Engine engine;
            engine::io::attachStoreToEngine(engine);
            game::registerGameScenes(engine);
            bool handedOver = false;
            engine.scenes().activeSceneChanged.connect(
                [&](const std::string& from, const std::string&) { handedOver = from == "Splash"; });
            engine.scenes().load("Splash");
            int frames = 0;
            while (!handedOver && frames < 60 * 20) {
                engine.frame(1.0 / 60);
                ++frames;
            }
            gameSeconds = frames / 60.0;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        game::Splash::strategyObject.reset();
    }
    state.counters["timed_waits_s"] = gameSeconds;
    engine::setLogSink(previous);
    engine::io::Preferences::closeShared();
    engine::io::DataFolder::setPathForTests({});
    std::filesystem::remove_all(data);
}
BENCHMARK(TimedSteps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

void WordData(benchmark::State& state) {
    const auto data = laterRunFolder();
    engine::io::DataFolder::setPathForTests(data);
    engine::io::Preferences::reopenShared();
    ::setenv("WORDGAME_ASSETS", WORDGAME_ASSETS_DIR, 1);
    engine::io::Settings::reload();
    const engine::LogSink previous = engine::setLogSink([](engine::LogLevel, std::string_view) {});
    game::installGameLinks();
    for (auto _ : state) {
        engine::Engine engine;  // the 7-day box trigger keeps its template through the loader
        game::ReadPuzzle::init();
    }
    engine::setLogSink(previous);
    engine::io::Preferences::closeShared();
    engine::io::DataFolder::setPathForTests({});
    std::filesystem::remove_all(data);
}
BENCHMARK(WordData)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9);

}  // namespace
