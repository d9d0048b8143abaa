#include "tools/wordgen/Generator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

#include "tools/wordgen/ConnectMaker.h"
#include "tools/wordgen/CrosswordMaker.h"

namespace wordgen {
namespace {

enum class Mode { kConnect = 1, kCross = 2, kDaily = 3, kMini = 4 };

std::uint64_t taskSeed(std::uint64_t seed, const Language& lang, Mode mode) {
    Rng mix(seed ^ (static_cast<std::uint64_t>(lang.index + 1) << 32) ^ static_cast<std::uint64_t>(mode));
    return mix.next();
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

void runParallel(int count, int threads, const std::function<void(int)>& task) {
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex m;
    const auto worker = [&] {
        for (int i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                std::lock_guard lock(m);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

std::vector<OutputFile> generate(const std::vector<Job>& jobs, const LexiconLoader& load, std::uint64_t seed,
                                 int threads, RunStats* stats, const Extras& extras) {
    const DefinitionMaker& definitions = extras.definitions;
    std::vector<std::optional<Lexicon>> lexicons(jobs.size());
    std::mutex m;
    std::vector<std::string> lines;
    const auto note = [&](std::string line) {
        std::lock_guard lock(m);
        lines.push_back(std::move(line));
    };
    runParallel(static_cast<int>(jobs.size()), threads, [&](int i) {
        const auto t0 = std::chrono::steady_clock::now();
        lexicons[static_cast<std::size_t>(i)].emplace(load(*jobs[static_cast<std::size_t>(i)].lang));
        const Lexicon& lex = *lexicons[static_cast<std::size_t>(i)];
        note(std::string(lex.language().code) + ": " + std::to_string(lex.ranked().size()) + " common, " +
             std::to_string(lex.validCount()) + " valid words (" + std::to_string(secondsSince(t0)) +
             " s); left out: " + lex.droppedSummary());
    });

    struct Task {
        std::size_t job;
        Mode mode;
        long cost;
    };
    std::vector<Task> tasks;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        tasks.push_back({j, Mode::kConnect, jobs[j].connectLevels});
        if (jobs[j].crossLevels > 0) tasks.push_back({j, Mode::kCross, 3L * jobs[j].crossLevels});
        if (jobs[j].dailyLevels > 0) tasks.push_back({j, Mode::kDaily, 3L * jobs[j].dailyLevels});
        if (jobs[j].miniGames && extras.miniGames) tasks.push_back({j, Mode::kMini, 100});
    }
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const Task& a, const Task& b) { return a.cost > b.cost; });
    std::vector<std::vector<OutputFile>> outputs(tasks.size());
    std::vector<std::vector<Word>> answers(tasks.size());  // English only, for the definitions
    const auto keep = [&](int t, const auto& levels, auto wordsOf) {
        if (jobs[tasks[static_cast<std::size_t>(t)].job].lang->index != 0 || !definitions) return;
        for (const auto& l : levels) wordsOf(l, answers[static_cast<std::size_t>(t)]);
    };
    const auto connectWords = [](const ConnectLevel& l, std::vector<Word>& out) {
        out.insert(out.end(), l.answers.begin(), l.answers.end());
    };
    const auto crossWords = [](const CrossLevel& l, std::vector<Word>& out) {
        for (const auto& p : l.words) out.push_back(p.word);
    };
    // Crosswords and the daily pool keep off the connect levels' letter sets, so connect goes first.
    std::vector<std::unordered_set<Word>> connectSets(jobs.size());
    const auto runTask = [&](int t) {
        const Task& task = tasks[static_cast<std::size_t>(t)];
        const Job& job = jobs[task.job];
        const Lexicon& lex = *lexicons[task.job];
        const auto t0 = std::chrono::steady_clock::now();
        const std::uint64_t s = taskSeed(seed, *job.lang, task.mode);
        auto& out = outputs[static_cast<std::size_t>(t)];
        std::string what;
        if (task.mode == Mode::kConnect) {
            const auto levels = makeConnectLevels(lex, job.connectLevels, s);
            for (const auto& l : levels) connectSets[task.job].insert(signatureOf(l.letters));
            keep(t, levels, connectWords);
            out = connectFiles(*job.lang, levels);
            what = "connect " + std::to_string(job.connectLevels) + " levels";
        } else if (task.mode == Mode::kCross) {
            const auto levels = makeCrossLevels(lex, job.crossLevels, s, connectSets[task.job]);
            keep(t, levels, crossWords);
            out = crossFiles(*job.lang, levels);
            what = "crossword " + std::to_string(job.crossLevels) + " levels";
        } else if (task.mode == Mode::kMini) {
            out = extras.miniGames(lex, s);
            what = "mini-game word files";
        } else {
            const auto levels = makeDailyPool(lex, job.dailyLevels, s, connectSets[task.job]);
            keep(t, levels, crossWords);
            out = dailyFiles(levels);
            what = "daily " + std::to_string(job.dailyLevels) + " levels";
        }
        note(std::string(job.lang->code) + ": " + what + " (" + std::to_string(secondsSince(t0)) + " s)");
    };
    std::vector<int> connect, others;
    for (int t = 0; t < static_cast<int>(tasks.size()); ++t)
        (tasks[static_cast<std::size_t>(t)].mode == Mode::kConnect ? connect : others).push_back(t);
    for (const auto* phase : {&connect, &others})
        runParallel(static_cast<int>(phase->size()), threads,
                    [&](int i) { runTask((*phase)[static_cast<std::size_t>(i)]); });
    if (definitions) {
        std::vector<Word> connectAndDaily, cross;
        for (std::size_t t = 0; t < tasks.size(); ++t) {
            auto& into = tasks[t].mode == Mode::kCross ? cross : connectAndDaily;
            into.insert(into.end(), answers[t].begin(), answers[t].end());
        }
        for (auto* list : {&connectAndDaily, &cross}) {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        if (!connectAndDaily.empty() || !cross.empty())
            outputs.push_back(definitions(connectAndDaily, cross));
    }
    std::vector<OutputFile> files;
    for (auto& o : outputs)
        for (auto& f : o) files.push_back(std::move(f));
    std::sort(files.begin(), files.end(),
              [](const OutputFile& a, const OutputFile& b) { return a.path < b.path; });
    if (stats != nullptr) {
        std::sort(lines.begin(), lines.end());
        stats->lines = std::move(lines);
    }
    return files;
}

}  // namespace wordgen
