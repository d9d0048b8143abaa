#pragma once
// The headless app for tests: a fresh engine with a fixed frame delta, a fresh data folder, and the
// finger, back key, focus, pause and wall clock under the test's control.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

class TestApp {
  public:
    static constexpr double kDelta = 1.0 / 60;

    explicit TestApp(engine::Vec2 screen = {1080, 1920});
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    engine::Engine& engine() { return *engine_; }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Quits (the engine shuts down as on a normal quit) and starts a new engine on the same data
    // folder, which opens the store from its file again, as the next run of the program does: the
    // program's statics start from their first values (`StaticState::resetProgram`), while the
    // phone, the wall clock and the folders stay. The test sets up again what the program's start
    // would (its scenes and links, the sound service).
    void restart();

    // The files of the data folder as they are on disk now: what a crash at this point leaves.
    using FolderImage = std::map<std::filesystem::path, std::string>;
    FolderImage dataFolderImage() const;
    // Quits, puts the data folder back to `image` and starts again on it: a run that was cut short
    // where `image` was taken, followed by the next run.
    void restartOn(const FolderImage& image);

    // One frame of the fixed delta.
    void frame();
    // Frames until at least `seconds` of game time have passed.
    void step(double seconds);
    // Frames until `done` holds or `limitSeconds` pass; returns whether it held.
    bool stepUntil(const std::function<bool()>& done, double limitSeconds = 10);
    // Frames with a moment of real time after each, until `done` holds or `realSeconds` of real
    // time pass: for work that other threads finish in their own time.
    bool waitFor(const std::function<bool()>& done, double realSeconds = 5);

    // Loads a scene and runs the frame that activates it.
    engine::Scene& loadScene(const std::string& name);
    // Registers and loads a scene holding one empty node "Canvas"; returns that node.
    engine::Node& loadEmptyScene(const std::string& name = "Main");

    // The finger, in screen pixels (y up) or at the centre of a node's rectangle. Each call runs a frame.
    void pointerDown(engine::Vec2 at);
    void pointerMove(engine::Vec2 to);
    void pointerUp(engine::Vec2 at);
    void pointerDown(const engine::Node& node) { pointerDown(centerOf(node)); }
    void pointerMove(const engine::Node& node) { pointerMove(centerOf(node)); }
    void pointerUp(const engine::Node& node) { pointerUp(centerOf(node)); }
    void tap(engine::Vec2 at);
    void tap(const engine::Node& node) { tap(centerOf(node)); }
    // Presses at `path[0]`, moves through the rest in `stepsPerLeg` moves each, and releases at the end.
    void swipe(const std::vector<engine::Vec2>& path, int stepsPerLeg = 4);
    static engine::Vec2 centerOf(const engine::Node& node);

    void back();
    void focus(bool focused);
    void pause(bool paused);

    // Sets the wall clock to a local date and time.
    static void setLocalTime(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

  private:
    void stop();
    void start();

    engine::Vec2 screen_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Engine> engine_;  // goes first on teardown, while the data folder exists
};

// Collects log lines while alive.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::pair<engine::LogLevel, std::string>>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }

  private:
    std::vector<std::pair<engine::LogLevel, std::string>> lines_;
    engine::LogSink previous_;
};

}  // namespace testing_support
