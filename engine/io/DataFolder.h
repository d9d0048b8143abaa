#pragma once
// The game's data folder: progress files, caches and downloads live here.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StaticState.h"

namespace engine::io {

class DataFolder {
  public:
    // The folder in use: the test override, else $WORDGAME_DATA, else $XDG_DATA_HOME/wordgame, else
    // ~/.local/share/wordgame. Created when missing.
    static std::filesystem::path path();
    // Tests point the folder elsewhere; an empty path returns to the normal choice.
    static void setPathForTests(std::filesystem::path folder);
    // Drops the test override.
    static void resetStatics();

    // Where `name` lives inside the folder. Names may start with "/" and use "\" (both are read as
    // separators inside the folder); a name that is empty or would leave the folder ("..") gives nothing.
    static std::optional<std::filesystem::path> resolve(std::string_view name);

    // The whole file, or nothing when it is missing; a file that exists but cannot be read is logged.
    static std::optional<std::string> read(std::string_view name);
    // Replaces the file atomically (temporary file, fsync, rename), creating folders as needed.
    static bool write(std::string_view name, std::string_view bytes);
    static bool remove(std::string_view name);
    static bool exists(std::string_view name);
    // File names below `folder` relative to it, sorted; with `recursive` also those in subfolders.
    static std::vector<std::string> list(std::string_view folder = "", bool recursive = false);
};
WORDGAME_RESET_MACHINE_STATICS(DataFolder);

// Writes `bytes` to `target` through a temporary file in the same folder, synced before the rename,
// so readers see the old or the new content, never a part. Logs and returns false on failure.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// Reads a whole file; nothing when missing or unreadable (an unreadable file is logged).
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace engine::io
