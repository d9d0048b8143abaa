#pragma once
// What the game program needs around the engine to show itself: the sprite atlas and sounds from
// the assets folder, and a frame loop in a window, headless, or for one screenshot drawn off-screen.
//   wordgame [--headless] [--frames-for SECONDS] [--screenshot FILE [--scene NAME] [--after SECONDS]
//            [--size WxH]]
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

struct WindowEvent;

struct RunOptions {
    std::string screenshot;           // draw one frame to this PNG file and quit
    std::string scene;                // start here instead of the first scene
    double after = 1.0;               // game seconds before the screenshot is taken
    double runSeconds = -1;           // quit after this much real time (< 0: run until closed)
    bool headless = false;            // no window even when a display exists
    int width = 1080, height = 1920;  // screenshot size in pixels

    // Reads the command line; unknown or malformed arguments are reported in `error`.
    static RunOptions parse(int argc, const char* const* argv, std::string& error);
};

class AppRunner {
  public:
    // `assetsDir` empty: the resources' assets folder (engine/io).
    explicit AppRunner(Engine& engine, std::string assetsDir = {});
    ~AppRunner();

    SpriteAtlas& atlas() { return atlas_; }
    Audio& audio() { return *audio_; }
    const std::string& assetsDir() const { return assets_; }

    // Loads `firstScene` (or the options' scene) and runs until the game quits; returns the exit code.
    int run(const RunOptions& options, const std::string& firstScene);

  private:
    int runScreenshot(const RunOptions& options);
    int runWindow(const RunOptions& options);
    // Hands a window event to the engine (input, quit, focus, pause) or asks for a whole redraw.
    void onWindowEvent(const WindowEvent& e);
    int runHeadless(const RunOptions& options);

    Engine& engine_;
    std::string assets_;
    SpriteAtlas atlas_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace engine
