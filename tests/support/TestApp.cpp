#include "tests/support/TestApp.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/StaticState.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/io/StoreHooks.h"

namespace testing_support {
namespace {

std::filesystem::path makeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordgame-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "wordgame-test";
    // Each test gets its own data folder, store and settings.
    setenv("WORDGAME_DATA", pattern.c_str(), 1);
    engine::io::DataFolder::setPathForTests(pattern);
    engine::io::Preferences::closeShared();
    engine::io::Settings::reload();
    return pattern;
}

}  // namespace

TestApp::TestApp(engine::Vec2 screen)
    : screen_(screen), dataFolder_(makeDataFolder()), engine_(std::make_unique<engine::Engine>(screen)) {
    engine::io::attachStoreToEngine(*engine_);
}

void TestApp::stop() {
    engine_.reset();
    // The process ends: the next run starts from the program's first values, on the same machine.
    engine::StaticState::resetProgram();
}

void TestApp::start() {
    engine_ = std::make_unique<engine::Engine>(screen_);
    engine::io::attachStoreToEngine(*engine_);
}

void TestApp::restart() {
    stop();
    start();
}

TestApp::FolderImage TestApp::dataFolderImage() const {
    FolderImage image;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder_)) {
        // The store's shared-memory index is rebuilt from its log when the store opens.
        if (!entry.is_regular_file() || entry.path().string().ends_with("-shm")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        image[entry.path().lexically_relative(dataFolder_)] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return image;
}

void TestApp::restartOn(const FolderImage& image) {
    stop();
    std::filesystem::remove_all(dataFolder_);
    for (const auto& [path, bytes] : image) {
        const std::filesystem::path file = dataFolder_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::filesystem::create_directories(dataFolder_);
    start();
}

TestApp::~TestApp() {
    engine_.reset();
    engine::io::Preferences::closeShared();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
}

void TestApp::frame() {
    engine_->frame(kDelta);
}

void TestApp::step(double seconds) {
    const auto frames = static_cast<long>(std::ceil(seconds / kDelta - 1e-6));
    for (long i = 0; i < frames; ++i) frame();
}

bool TestApp::stepUntil(const std::function<bool()>& done, double limitSeconds) {
    for (double t = 0; t < limitSeconds; t += kDelta) {
        if (done()) return true;
        frame();
    }
    return done();
}

bool TestApp::waitFor(const std::function<bool()>& done, double realSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

engine::Scene& TestApp::loadScene(const std::string& name) {
    engine_->scenes().load(name);
    frame();
    return *engine_->scenes().activeScene();
}

engine::Node& TestApp::loadEmptyScene(const std::string& name) {
    engine_->scenes().registerScene(name, [](engine::Scene& s) { s.createNode("Canvas"); });
    return *loadScene(name).find("Canvas");
}

void TestApp::pointerDown(engine::Vec2 at) {
    engine_->input().pushPointer({engine::PointerEvent::Kind::Down, at});
    frame();
}
void TestApp::pointerMove(engine::Vec2 to) {
    engine_->input().pushPointer({engine::PointerEvent::Kind::Move, to});
    frame();
}
void TestApp::pointerUp(engine::Vec2 at) {
    engine_->input().pushPointer({engine::PointerEvent::Kind::Up, at});
    frame();
}
void TestApp::tap(engine::Vec2 at) {
    pointerDown(at);
    pointerUp(at);
}

void TestApp::swipe(const std::vector<engine::Vec2>& path, int stepsPerLeg) {
    if (path.empty()) return;
    pointerDown(path.front());
    for (std::size_t i = 1; i < path.size(); ++i)
        for (int s = 1; s <= stepsPerLeg; ++s)
            pointerMove(engine::lerp(path[i - 1], path[i], static_cast<float>(s) / stepsPerLeg));
    pointerUp(path.back());
}

engine::Vec2 TestApp::centerOf(const engine::Node& node) {
    const engine::Rect r = node.rect().rect();
    return node.rect().localToWorld().apply(r.center());
}

void TestApp::back() {
    engine_->input().pushBack();
    frame();
}
void TestApp::focus(bool focused) {
    engine_->setApplicationFocus(focused);
    frame();
}
void TestApp::pause(bool paused) {
    engine_->setApplicationPause(paused);
    frame();
}

void TestApp::setLocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    engine::Clock::set(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
}

LogCapture::LogCapture() {
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        lines_.emplace_back(level, std::string(line));
    });
}

LogCapture::~LogCapture() {
    engine::setLogSink(previous_);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

std::size_t LogCapture::count(std::string_view text) const {
    std::size_t n = 0;
    for (const auto& [level, line] : lines_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace testing_support
