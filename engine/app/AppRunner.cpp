#include "engine/app/AppRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/app/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/render/WindowRenderer.h"
#include "engine/ui/UIRuntime.h"

namespace engine {

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr double kFrame = FramePacer::kFrame;
constexpr double kMaxFrame = 1.0 / 3;  // a stalled frame does not make game time jump
// While nothing moves the window loop sleeps, but looks again at least this often: an update that
// polls something without asking for a wake-up (Engine::wakeWithin) is late by at most this.
constexpr double kIdleLook = 0.25;

double cpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double seconds(SteadyClock::duration d) {
    return std::chrono::duration<double>(d).count();
}

bool readNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && end != text && *end == '\0';
}

}  // namespace

RunOptions RunOptions::parse(int argc, const char* const* argv, std::string& error) {
    RunOptions o;
    error.clear();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        double number = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--screenshot") {
            if (const char* v = value()) o.screenshot = v;
        } else if (arg == "--scene") {
            if (const char* v = value()) o.scene = v;
        } else if (arg == "--after" || arg == "--frames-for") {
            const char* v = value();
            if (v && (!readNumber(v, number) || number < 0)) error = arg + " needs a number of seconds";
            if (v && error.empty()) (arg == "--after" ? o.after : o.runSeconds) = number;
        } else if (arg == "--size") {
            const char* v = value();
            int w = 0, h = 0;
            if (v && (std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192))
                error = "--size needs WIDTHxHEIGHT";
            else if (v)
                o.width = w, o.height = h;
        } else {
            error = "unknown argument " + arg;
        }
        if (!error.empty()) break;
    }
    return o;
}

AppRunner::AppRunner(Engine& engine, std::string assetsDir) : engine_(engine), assets_(std::move(assetsDir)) {
    if (assets_.empty()) assets_ = io::Resources::root().string();
    int made = SpriteRecipes::loadFolder(assets_ + "/Sprites", assets_, atlas_, FontLibrary::shared());
    logInfo("sprites: " + std::to_string(made) + " made from " + assets_ + "/Sprites");
    engine_.extension<UIRuntime>().setAtlas(&atlas_);
}

AppRunner::~AppRunner() {
    UIRuntime& ui = engine_.extension<UIRuntime>();
    ui.setRenderer(nullptr);
    ui.setAtlas(nullptr);
    if (audio_) Audio::setCurrent(nullptr);
}

int AppRunner::run(const RunOptions& options, const std::string& firstScene) {
    bool windowed = options.screenshot.empty() && !options.headless;
    audio_ = Audio::create(assets_ + "/Sound", !windowed);
    Audio::setCurrent(audio_.get());
    engine_.scenes().load(options.scene.empty() ? firstScene : options.scene);
    if (!options.screenshot.empty()) return runScreenshot(options);
    if (windowed) {
        int code = runWindow(options);
        if (code >= 0) return code;
        logInfo("no display: running headless");
    }
    return runHeadless(options);
}

int AppRunner::runScreenshot(const RunOptions& options) {
    OffscreenRenderer renderer(options.width, options.height);
    if (!renderer.ok()) {
        logError("screenshot: the off-screen renderer did not start");
        return 1;
    }
    engine_.setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    UIRuntime& ui = engine_.extension<UIRuntime>();
    // Frames before the last are stepped without drawing: only the last one is wanted.
    auto frames = std::max<long>(1, static_cast<long>(std::ceil(options.after / kFrame)));
    for (long i = 0; i < frames; ++i) {
        if (i == frames - 1) ui.setRenderer(&renderer);
        engine_.frame(kFrame);
        audio_->update(static_cast<float>(kFrame));
    }
    ui.setRenderer(nullptr);
    if (!renderer.savePng(options.screenshot)) {
        logError("screenshot: cannot write " + options.screenshot);
        return 1;
    }
    logInfo("screenshot written to " + options.screenshot);
    return 0;
}

void AppRunner::onWindowEvent(const WindowEvent& e) {
    using K = WindowEvent::Kind;
    switch (e.kind) {
        case K::PointerDown:
            engine_.input().pushPointer({PointerEvent::Kind::Down, {e.x, e.y}});
            break;
        case K::PointerMove:
            engine_.input().pushPointer({PointerEvent::Kind::Move, {e.x, e.y}});
            break;
        case K::PointerUp:
            engine_.input().pushPointer({PointerEvent::Kind::Up, {e.x, e.y}});
            break;
        case K::Back:
            engine_.input().pushBack();
            break;
        case K::Quit:
            engine_.quit();
            break;
        case K::FocusGained:
        case K::FocusLost:
            engine_.setApplicationFocus(e.kind == K::FocusGained);
            break;
        case K::Paused:
        case K::Resumed:
            engine_.setApplicationPause(e.kind == K::Paused);
            audio_->setPaused(e.kind == K::Paused);
            break;
        case K::Resized:
        case K::Exposed:
            engine_.extension<UIRuntime>().requestRedraw();
            break;
    }
}

int AppRunner::runWindow(const RunOptions& options) {
    WindowRenderer window("Word Wheel");
    if (!window.ok()) return -1;
    UIRuntime& ui = engine_.extension<UIRuntime>();
    ui.setRenderer(&window);
    // Work handed over by other threads ends a wait for events.
    engine_.mainThread().setOnPost(&WindowRenderer::wake);
    const auto begin = SteadyClock::now();
    FramePacer pacer;
    auto handle = [&](const WindowEvent& e) {
        using K = WindowEvent::Kind;
        if (e.kind == K::PointerDown || e.kind == K::PointerMove || e.kind == K::PointerUp ||
            e.kind == K::Back)
            pacer.activity(seconds(SteadyClock::now() - begin));
        onWindowEvent(e);
    };
    auto last = begin;
    const Scene* scene = nullptr;
    while (!engine_.quitRequested()) {
        window.pollEvents(handle);
        engine_.setScreenSize({static_cast<float>(window.width()), static_cast<float>(window.height())});
        const auto now = SteadyClock::now();
        const double dt = std::min(seconds(now - last), kMaxFrame);
        last = now;
        pacer.frameStarted(seconds(now - begin), cpuSeconds());
        engine_.frame(dt);
        audio_->update(static_cast<float>(dt));
        pacer.frameEnded(ui.lastFrameDrawn());
        if (engine_.scenes().activeScene() != scene) {
            scene = engine_.scenes().activeScene();
            pacer.activity(seconds(now - begin));
        }
        const double left =
            options.runSeconds < 0 ? kNoWorkDue : options.runSeconds - seconds(SteadyClock::now() - begin);
        if (left <= 0) break;
        const double idle = audio_->fading() ? 0 : engine_.secondsUntilWork();
        if (idle < kFrame) {
            const double interval = pacer.interval(seconds(now - begin));
            const auto next = now + std::chrono::duration_cast<SteadyClock::duration>(
                                        std::chrono::duration<double>(interval));
            if (interval > kFrame) {
                // At rest on a slow machine: a touch ends the pause at once.
                window.waitForEvent(seconds(next - SteadyClock::now()));
            } else if (SteadyClock::now() - now < std::chrono::duration<double>(kFrame * 0.5)) {
                // A present in step with the display takes most of a frame; without one (nothing new
                // to show, or no vsync) keep to the frame rate.
                std::this_thread::sleep_until(next);
            }
            continue;
        }
        // Nothing moves: sleep until an event or the next due work. The clocks then skip the wait
        // without a frame, so what the wake-up starts runs from a short first frame.
        const double wait = std::min({idle, kIdleLook, left});
        window.waitForEvent(wait);
        const auto woke = SteadyClock::now();
        engine_.time().skip(std::min(seconds(woke - last), wait + kMaxFrame));
        last = woke;
    }
    engine_.mainThread().setOnPost(nullptr);
    ui.setRenderer(nullptr);
    return 0;
}

int AppRunner::runHeadless(const RunOptions& options) {
    auto last = SteadyClock::now();
    double elapsed = 0;
    while (!engine_.quitRequested() && (options.runSeconds < 0 || elapsed < options.runSeconds)) {
        auto now = SteadyClock::now();
        double dt = std::min(std::chrono::duration<double>(now - last).count(), kMaxFrame);
        last = now;
        engine_.frame(dt);
        audio_->update(static_cast<float>(dt));
        elapsed += dt;
        std::this_thread::sleep_until(
            now + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(kFrame)));
    }
    return 0;
}

}  // namespace engine
