#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace fuzzing {

void removeAtExit(std::filesystem::path folder) {
    static std::vector<std::filesystem::path> folders;
    if (folders.empty()) {
        std::atexit([] {
            std::error_code ec;
            for (const auto& f : folders) std::filesystem::remove_all(f, ec);
        });
    }
    folders.push_back(std::move(folder));
}

std::filesystem::path scratchFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code ec;
        const auto base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        auto path = base / ("wordgame-fuzz-" + std::to_string(::getpid()));
        removeAtExit(path);
        return path;
    }();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The parsers log every bad input; the fuzzer's own output is what matters here. WORDGAME_FUZZ_LOG
    // keeps the lines, to see what a saved input does.
    if (std::getenv("WORDGAME_FUZZ_LOG") == nullptr)
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
    fuzzing::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::run(std::span<const std::uint8_t>(data, size));
    return 0;
}
