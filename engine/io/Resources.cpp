#include "engine/io/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace engine::io {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 5> kExtensions = {"", ".txt", ".json", ".bytes", ".zip"};

std::mutex& rootMutex() {
    static std::mutex m;
    return m;
}

fs::path& testRoot() {
    static fs::path p;
    return p;
}

std::optional<fs::path> assetsAbove(fs::path folder) {
    std::error_code ec;
    while (!folder.empty()) {
        if (fs::is_directory(folder / "assets", ec)) return folder / "assets";
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return std::nullopt;
}

fs::path searchRoot() {
    if (const char* env = std::getenv("WORDGAME_ASSETS"); env != nullptr && *env != '\0') return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        if (auto found = assetsAbove(exe.parent_path())) return *found;
    }
    if (auto found = assetsAbove(fs::current_path(ec))) return *found;
    return {};
}

}  // namespace

fs::path Resources::root() {
    std::lock_guard lock(rootMutex());
    if (!testRoot().empty()) return testRoot();
    static const fs::path found = [] {
        fs::path p = searchRoot();
        if (p.empty()) engine::log(engine::LogLevel::Error, "no assets folder found (set WORDGAME_ASSETS)");
        return p;
    }();
    return found;
}

void Resources::setRootForTests(fs::path folder) {
    std::lock_guard lock(rootMutex());
    testRoot() = std::move(folder);
}

std::string Resources::normalise(std::string_view resourcePath) {
    std::string cleaned(resourcePath);
    std::replace(cleaned.begin(), cleaned.end(), '\\', '/');
    std::string out;
    std::size_t start = 0;
    while (start <= cleaned.size()) {
        std::size_t end = cleaned.find('/', start);
        if (end == std::string::npos) end = cleaned.size();
        const std::string_view part(cleaned.data() + start, end - start);
        if (part == "..") return {};
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    return out;
}

std::optional<fs::path> Resources::find(std::string_view resourcePath) {
    const std::string name = normalise(resourcePath);
    const fs::path base = root();
    if (name.empty() || base.empty()) return std::nullopt;
    std::error_code ec;
    for (std::string_view extension : kExtensions) {
        const fs::path candidate = base / (name + std::string(extension));
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view resourcePath) {
    const auto file = find(resourcePath);
    if (!file) return std::nullopt;
    return readWholeFile(*file);
}

std::vector<std::string> Resources::list(std::string_view folder) {
    const std::string name = normalise(folder);
    if (name.empty() && folder.find("..") != std::string_view::npos) return {};
    const fs::path base = root();
    std::vector<std::string> paths;
    std::error_code ec;
    if (base.empty() || !fs::is_directory(base / name, ec)) return paths;
    for (const auto& entry : fs::directory_iterator(base / name, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string stem = entry.path().stem().string();
        paths.push_back(name.empty() ? stem : name + "/" + stem);
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void Resources::resetStatics() {
    setRootForTests({});
}

}  // namespace engine::io
