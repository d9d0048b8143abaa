#include "engine/render/WindowRenderer.h"
#include "engine/render/LogFormat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
// Portrait 9:16, as large as fits in most of the usable screen height.
constexpr float kScreenShare = 0.9f;
constexpr float kAspect = 9.0f / 16.0f;

// Whether the back buffer still holds the picture after a present (many drivers swap between
// buffers, so it does not): clears it to a marker colour, presents three times without drawing (a
// chain of up to three buffers would lose it) and reads the marker back each time.
bool presentKeepsPicture(SDL_Renderer* renderer) {
    constexpr Uint8 kMarker[3] = {17, 34, 51};
    SDL_SetRenderDrawColor(renderer, kMarker[0], kMarker[1], kMarker[2], 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < 3; ++i) {
        SDL_RenderPresent(renderer);
        Uint8 pixel[4] = {};
        const SDL_Rect corner{0, 0, 1, 1};
        if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel, sizeof pixel) != 0)
            return false;
        if (pixel[0] != kMarker[0] || pixel[1] != kMarker[1] || pixel[2] != kMarker[2]) return false;
    }
    return true;
}
}  // namespace

WindowRenderer::WindowRenderer(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logWarningf("no video: %s", SDL_GetError());
        return;
    }
    // Touches arrive as touch events; without this they would also arrive as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
    int h = static_cast<int>(usable.h * kScreenShare);
    int w = static_cast<int>(h * kAspect);
    if (w > usable.w) {
        w = static_cast<int>(usable.w * kScreenShare);
        h = static_cast<int>(w / kAspect);
    }
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(w, 180),
                         std::max(h, 320), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logWarningf("window not created: %s", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) logWarningf("renderer not created: %s", SDL_GetError());
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        // SDL's software blits are not exact under clipping: there every frame is drawn whole.
        presentKeeps_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0 && presentKeepsPicture(renderer);
        logInfo(std::string("window drawn by SDL's ") + info.name + " renderer" +
                ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", in step with the display" : "") +
                (presentKeeps_ ? ", redrawing only what changed" : ""));
    }
    attach(renderer);
}

WindowRenderer::~WindowRenderer() {
    releaseTextures();
    if (sdl()) SDL_DestroyRenderer(sdl());
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowRenderer::beginFrame(Color clearColor) {
    // A new size loses the picture; now and then it is drawn whole anyway, in case the driver did
    // not keep it after all.
    const int w = width(), h = height();
    if (w != keptWidth_ || h != keptHeight_ || ++framesSinceWhole_ >= kWholeEvery) pictureKept_ = false;
    if (!pictureKept_) framesSinceWhole_ = 0;
    keptWidth_ = w, keptHeight_ = h;
    SdlRenderer::beginFrame(clearColor);
}

void WindowRenderer::endFrame() {
    if (!sdl()) return;
    SDL_RenderPresent(sdl());
    pictureKept_ = presentKeeps_;
}

WindowEvent WindowRenderer::pointerEvent(WindowEvent::Kind kind, float windowX, float windowY) const {
    // Window coordinates are in points; drawing is in pixels (they differ on high-DPI screens).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    float sx = static_cast<float>(width()) / std::max(ww, 1);
    float sy = static_cast<float>(height()) / std::max(wh, 1);
    return {kind, windowX * sx, height() - windowY * sy};
}

void WindowRenderer::waitForEvent(double seconds) {
    // Rounded up: waking a little late for due work is harmless, early would spin once more.
    const double ms = std::ceil(std::clamp(seconds, 0.0, 60.0) * 1000);
    if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

void WindowRenderer::wake() {
    static const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1)) return;
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

void WindowRenderer::pollEvents(const std::function<void(const WindowEvent&)>& sink) {
    using K = WindowEvent::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                sink({K::Quit});
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) sink({K::Back});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                    mouseDown_ = true;
                    sink(pointerEvent(K::PointerDown, static_cast<float>(e.button.x),
                                      static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (!fingerDown_)
                    sink(pointerEvent(K::PointerMove, static_cast<float>(e.motion.x),
                                      static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    sink(pointerEvent(K::PointerUp, static_cast<float>(e.button.x),
                                      static_cast<float>(e.button.y)));
                }
                break;
            // One finger only: the first touch is the finger until it lifts; others are ignored.
            case SDL_FINGERDOWN:
                if (!fingerDown_ && !mouseDown_) {
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                    int ww = 1, wh = 1;
                    SDL_GetWindowSize(window_, &ww, &wh);
                    sink(pointerEvent(K::PointerDown, e.tfinger.x * ww, e.tfinger.y * wh));
                }
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                if (fingerDown_ && e.tfinger.fingerId == finger_) {
                    int ww = 1, wh = 1;
                    SDL_GetWindowSize(window_, &ww, &wh);
                    bool up = e.type == SDL_FINGERUP;
                    if (up) fingerDown_ = false;
                    sink(
                        pointerEvent(up ? K::PointerUp : K::PointerMove, e.tfinger.x * ww, e.tfinger.y * wh));
                }
                break;
            // The driver lost the picture (or every texture): draw the next frame whole.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                pictureKept_ = false;
                sink({K::Exposed});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        sink({K::FocusGained});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        sink({K::FocusLost});
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        sink({K::Paused});
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        sink({K::Resumed});
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        sink({K::Resized});
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        sink({K::Exposed});
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
