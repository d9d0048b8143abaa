// The gallery: every scene and panel of the game in every language and screen size, drawn to PNG
// files with one contact sheet per language, and a report of whatever does not look finished.
//   gallery [--out DIR] [--language CODE]... [--size WxH]... [--jobs N] [--no-images] [--verbose]
// Shots go to DIR/<language>/<W>x<H>/, sheets to DIR/<language>.png (DIR: "gallery"). Each language
// and size runs in a process of its own, as a new player would start the game. Exits 1 when
// anything was reported.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "tools/gallery/ContactSheet.h"
#include "tools/gallery/Walk.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The device language codes of the game's languages, in the game's order.
const std::vector<std::string> kLanguages = {"en", "de", "fr", "it", "es", "nl", "da", "pt", "pl",
                                             "sv", "hu", "cs", "nb", "fi", "ja", "ru", "th"};
const std::vector<std::string> kSizes = {"1080x1920", "1536x2048"};

struct Options {
    fs::path out = "gallery";
    std::vector<std::string> languages, sizes;
    int jobs = 0;
    bool images = true;
    bool verbose = false;  // the game's own log lines too
    bool worker = false;   // started by a gallery over several runs, which makes the sheets
};

bool parseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

int usage(const std::string& error) {
    std::fprintf(stderr,
                 "gallery: %s\nusage: gallery [--out DIR] [--language CODE]... [--size WxH]... [--jobs N] "
                 "[--no-images] [--verbose]\n",
                 error.c_str());
    return 2;
}

// One language at one size, in this process.
int runOne(const Options& o) {
    // Only what goes wrong: the game's own progress lines would bury the report.
    if (!o.verbose)
        engine::setLogSink([](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error)
                std::fprintf(stderr, "[error] %.*s\n", static_cast<int>(line.size()), line.data());
        });
    gallery::WalkOptions walk;
    walk.language = o.languages.front();
    parseSize(o.sizes.front(), walk.width, walk.height);
    if (o.images) walk.folder = o.out / walk.language / o.sizes.front();
    const auto findings = gallery::walk(walk);
    for (const auto& f : findings)
        std::printf("%s %s %s: %s\n", walk.language.c_str(), o.sizes.front().c_str(), f.shot.c_str(),
                    f.what.c_str());
    std::fflush(stdout);
    return findings.empty() ? 0 : 1;
}

pid_t spawnOne(const char* self, const Options& o, const std::string& language, const std::string& size) {
    std::vector<std::string> args = {self, "--out", o.out.string(), "--language", language, "--size", size};
    if (!o.images) args.emplace_back("--no-images");
    if (o.verbose) args.emplace_back("--verbose");
    args.emplace_back("--worker");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

void writeSheets(const Options& o) {
    for (const std::string& language : o.languages) {
        std::vector<gallery::SheetRow> rows;
        for (const std::string& size : o.sizes) {
            gallery::SheetRow row{size, {}};
            const fs::path folder = o.out / language / size;
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(folder, ec))
                if (entry.path().extension() == ".png") row.shots.push_back(entry.path());
            std::sort(row.shots.begin(), row.shots.end());
            rows.push_back(std::move(row));
        }
        const fs::path sheet = o.out / (language + ".png");
        if (!gallery::writeContactSheet(rows, sheet))
            std::fprintf(stderr, "gallery: no sheet for %s\n", language.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        int w = 0, h = 0;
        if (arg == "--no-images") {
            o.images = false;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--worker") {
            o.worker = true;
        } else if (!hasValue) {
            return usage(arg == "--out" || arg == "--language" || arg == "--size" || arg == "--jobs"
                             ? arg + " needs a value"
                             : "unknown argument " + arg);
        } else if (arg == "--out") {
            o.out = argv[++i];
        } else if (arg == "--language") {
            o.languages.emplace_back(argv[++i]);
        } else if (arg == "--size") {
            if (!parseSize(argv[++i], w, h)) return usage("--size needs WIDTHxHEIGHT");
            o.sizes.emplace_back(argv[i]);
        } else if (arg == "--jobs") {
            o.jobs = std::atoi(argv[++i]);
        } else {
            return usage("unknown argument " + arg);
        }
    }
    if (o.languages.empty()) o.languages = kLanguages;
    if (o.sizes.empty()) o.sizes = kSizes;

    int failed = 0;
    if (o.languages.size() == 1 && o.sizes.size() == 1) {
        failed = runOne(o);
        if (o.worker) return failed;
    } else {
        const int jobs =
            o.jobs > 0 ? o.jobs
                       : std::max(1, std::min(6, static_cast<int>(std::thread::hardware_concurrency())));
        std::vector<std::pair<std::string, std::string>> todo;
        for (const auto& language : o.languages)
            for (const auto& size : o.sizes) todo.emplace_back(language, size);
        std::map<pid_t, std::string> running;
        std::size_t next = 0;
        while (next < todo.size() || !running.empty()) {
            while (next < todo.size() && static_cast<int>(running.size()) < jobs) {
                const auto& [language, size] = todo[next++];
                const pid_t pid = spawnOne("/proc/self/exe", o, language, size);
                if (pid < 0) {
                    std::fprintf(stderr, "gallery: cannot start the run for %s %s\n", language.c_str(),
                                 size.c_str());
                    ++failed;
                } else {
                    running[pid] = language + " " + size;
                }
            }
            int status = 0;
            const pid_t done = wait(&status);
            if (done < 0) break;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
            if (WIFSIGNALED(status))
                std::printf("%s: the run died (signal %d)\n", running[done].c_str(), WTERMSIG(status));
            running.erase(done);
        }
    }
    if (o.images) writeSheets(o);
    std::printf("gallery: %zu languages x %zu sizes, %d with findings; shots in %s\n", o.languages.size(),
                o.sizes.size(), failed, o.out.string().c_str());
    return failed == 0 ? 0 : 1;
}
