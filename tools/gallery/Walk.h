#pragma once
// One run of the gallery: the game in one language at one screen size, started as a new player on a
// fresh data folder, walked through every shot; each shot is drawn off-screen to a PNG file and
// looked over for text that does not fit, sprites and texts the game lacks.
#include <filesystem>
#include <string>
#include <vector>

namespace gallery {

struct WalkOptions {
    std::string language;  // the device's language, as a code ("ru") or a name
    int width = 1080, height = 1920;
    std::filesystem::path folder;  // where the shots go; empty: draw and check, write nothing
};

struct Finding {
    std::string shot;
    std::string what;
};

// Call once per process, before anything reads the settings: the game's statics live for the run.
std::vector<Finding> walk(const WalkOptions& options);

// "<index>-<shot>.png": the shot's file name in its folder, in the order shots are taken.
std::string shotFileName(std::size_t index, const std::string& shot);

}  // namespace gallery
