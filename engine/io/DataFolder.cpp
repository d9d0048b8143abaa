#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::io {

namespace fs = std::filesystem;

namespace {

std::mutex& folderMutex() {
    static std::mutex m;
    return m;
}

fs::path& testOverride() {
    static fs::path p;
    return p;
}

fs::path defaultFolder() {
    if (const char* data = std::getenv("WORDGAME_DATA"); data != nullptr && *data != '\0') return data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return fs::path(xdg) / "wordgame";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" / "wordgame";
}

std::string errnoText() {
    return std::strerror(errno);
}

bool syncDirectory(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

fs::path DataFolder::path() {
    fs::path folder;
    {
        std::lock_guard lock(folderMutex());
        folder = testOverride().empty() ? defaultFolder() : testOverride();
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        engine::log(engine::LogLevel::Error,
                    "cannot create the data folder " + folder.string() + ": " + ec.message());
    return folder;
}

void DataFolder::setPathForTests(fs::path folder) {
    std::lock_guard lock(folderMutex());
    testOverride() = std::move(folder);
}

std::optional<fs::path> DataFolder::resolve(std::string_view name) {
    std::string cleaned(name);
    std::replace(cleaned.begin(), cleaned.end(), '\\', '/');
    fs::path relative;
    for (const auto& part : fs::path(cleaned)) {
        const std::string p = part.string();
        if (p.empty() || p == "/" || p == ".") continue;
        if (p == "..") return std::nullopt;
        relative /= part;
    }
    if (relative.empty()) return std::nullopt;
    return path() / relative;
}

std::optional<std::string> readWholeFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    auto unreadable = [&](const std::string& why) {
        engine::log(engine::LogLevel::Warning,
                    "cannot read " + file.string() + " (" + why + "): treated as missing");
        return std::nullopt;
    };
    if (!fs::is_regular_file(file, ec)) return unreadable("not a regular file");
    const auto size = fs::file_size(file, ec);
    if (ec) return unreadable(ec.message());
    std::ifstream in(file, std::ios::binary);
    if (!in) return unreadable("cannot open");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return unreadable("read failed");
    return bytes;
}

bool writeFileAtomically(const fs::path& target, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    const fs::path folder = target.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    const fs::path temporary =
        target.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::log(engine::LogLevel::Error, "cannot write " + target.string() + ": " + errnoText());
        return false;
    }
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            ok = false;
        else
            written += static_cast<std::size_t>(n);
    }
    std::string failure = ok ? "" : errnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        failure = errnoText();
    }
    ::close(fd);
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        failure = errnoText();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        engine::log(engine::LogLevel::Error, "cannot write " + target.string() + ": " + failure);
        return false;
    }
    syncDirectory(folder.empty() ? fs::path(".") : folder);
    return true;
}

std::optional<std::string> DataFolder::read(std::string_view name) {
    const auto file = resolve(name);
    if (!file) return std::nullopt;
    return readWholeFile(*file);
}

bool DataFolder::write(std::string_view name, std::string_view bytes) {
    const auto file = resolve(name);
    if (!file) {
        engine::log(engine::LogLevel::Error,
                    "refusing to write outside the data folder: " + std::string(name));
        return false;
    }
    return writeFileAtomically(*file, bytes);
}

bool DataFolder::remove(std::string_view name) {
    const auto file = resolve(name);
    if (!file) return false;
    std::error_code ec;
    return fs::remove(*file, ec);
}

bool DataFolder::exists(std::string_view name) {
    const auto file = resolve(name);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

std::vector<std::string> DataFolder::list(std::string_view folder, bool recursive) {
    fs::path base = path();
    if (!folder.empty() && folder != "/") {
        const auto resolved = resolve(folder);
        if (!resolved) return {};
        base = *resolved;
    }
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(base, ec)) return names;
    auto add = [&](const fs::directory_entry& entry) {
        // Left-over temporary files of an interrupted write are not part of the folder's content.
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return;
        if (entry.is_regular_file(ec)) names.push_back(fs::relative(entry.path(), base, ec).generic_string());
    };
    if (recursive) {
        for (const auto& entry : fs::recursive_directory_iterator(base, ec)) add(entry);
    } else {
        for (const auto& entry : fs::directory_iterator(base, ec)) add(entry);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void DataFolder::resetStatics() {
    setPathForTests({});
}

}  // namespace engine::io
