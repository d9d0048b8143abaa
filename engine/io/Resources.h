#pragma once
// Read-only resources shipped in the assets/ folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StaticState.h"

namespace engine::io {

class Resources {
  public:
    // The assets folder: the test override, else $WORDGAME_ASSETS, else the first "assets" folder
    // found beside the executable or in one of its parent folders, else one found from the working
    // folder upwards. Empty when none is found (logged once).
    static std::filesystem::path root();
    static void setRootForTests(std::filesystem::path folder);
    // Drops the test override.
    static void resetStatics();

    // A resource path as the game names it: "\" becomes "/", leading "/" and "." parts are dropped.
    // Empty for a path that would leave the assets folder ("..").
    static std::string normalise(std::string_view resourcePath);

    // The file of a resource. Resource names usually carry no extension, so the path is tried as
    // given, then with ".txt" and ".json" (text resources), ".bytes" and ".zip" (binary data such
    // as the word archives), in that order.
    static std::optional<std::filesystem::path> find(std::string_view resourcePath);
    // The resource's bytes, or nothing when there is no such resource.
    static std::optional<std::string> read(std::string_view resourcePath);
    // Resource paths (normalised, without the extension) of the files directly in a folder, sorted.
    static std::vector<std::string> list(std::string_view folder);
};
WORDGAME_RESET_MACHINE_STATICS(Resources);

}  // namespace engine::io
