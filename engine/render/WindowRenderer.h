#pragma once
// The desktop window: a resizable portrait window fitted to the screen, drawn with SDL's
// accelerated renderer (software when none is available). It also turns SDL's events into
// plain window events: mouse and touch both act as the one finger, Escape is the back key.
// When the driver keeps the picture after a present (tried once at the start), a frame that
// changes a little of it redraws only that.
#include <functional>
#include <string>

#include "engine/render/SdlRenderer.h"

namespace engine {

struct WindowEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Back,
        Quit,
        FocusGained,
        FocusLost,
        Paused,   // minimised
        Resumed,  // restored
        Resized,
        Exposed,  // the window's contents were lost and must be drawn again
    };
    Kind kind = Kind::Quit;
    float x = 0, y = 0;  // pointer position in screen pixels, y up (pointer kinds only)
};

class WindowRenderer final : public SdlRenderer {
  public:
    // Opens the window; `ok()` tells whether it worked (no display: false).
    explicit WindowRenderer(const std::string& title);
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    bool ok() const { return window_ != nullptr && sdl() != nullptr; }
    void beginFrame(Color clearColor) override;
    void endFrame() override;

    // Drains SDL's queue and hands every event of interest to `sink`.
    void pollEvents(const std::function<void(const WindowEvent&)>& sink);
    // Sleeps until an event arrives or `seconds` pass; the event stays queued for `pollEvents`.
    void waitForEvent(double seconds);
    // Ends a `waitForEvent` early; safe from any thread.
    static void wake();

  protected:
    bool keepsPicture() const override { return pictureKept_; }

  private:
    static constexpr int kWholeEvery = 120;  // presented frames

    WindowEvent pointerEvent(WindowEvent::Kind kind, float windowX, float windowY) const;

    SDL_Window* window_ = nullptr;
    bool presentKeeps_ = false;  // the driver keeps the back buffer's picture across presents
    bool pictureKept_ = false;   // the back buffer holds the last frame
    int keptWidth_ = 0, keptHeight_ = 0;
    int framesSinceWhole_ = 0;
    bool mouseDown_ = false;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
};

}  // namespace engine
