#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/render/WindowRenderer.h"

using namespace engine;

namespace {

// SDL's dummy video driver: a window without a display, so events can be fed in and read back.
struct WindowFixture : ::testing::Test {
    std::unique_ptr<WindowRenderer> window;
    std::vector<WindowEvent> events;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = std::make_unique<WindowRenderer>("test");
        if (!window->ok()) GTEST_SKIP() << "no dummy video driver";
    }
    void TearDown() override { window.reset(); }

    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
    }
    void poll() {
        events.clear();
        window->pollEvents([this](const WindowEvent& e) { events.push_back(e); });
    }
};

TEST_F(WindowFixture, OpensAPortraitWindow) {
    EXPECT_GT(window->height(), window->width());
    EXPECT_NEAR(static_cast<float>(window->width()) / window->height(), 9.0f / 16, 0.01f);
}

TEST_F(WindowFixture, MouseAndTouchAreTheOneFingerWithYUp) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, WindowEvent::Kind::PointerDown);
    EXPECT_FLOAT_EQ(events[0].x, 10);
    EXPECT_FLOAT_EQ(events[0].y, static_cast<float>(window->height() - 20));
    EXPECT_EQ(events[1].kind, WindowEvent::Kind::PointerUp);

    // A second finger is ignored while the first is down.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 1;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    push(f);
    f.tfinger.fingerId = 2;
    push(f);
    f.type = SDL_FINGERUP;
    push(f);
    f.tfinger.fingerId = 1;
    push(f);
    poll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, WindowEvent::Kind::PointerDown);
    EXPECT_NEAR(events[0].x, window->width() * 0.5f, 1);
    EXPECT_NEAR(events[0].y, window->height() * 0.75f, 1);
    EXPECT_EQ(events[1].kind, WindowEvent::Kind::PointerUp);
}

TEST_F(WindowFixture, EscapeIsBackAndWindowStatesAreFocusAndPause) {
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    push(k);
    k.key.repeat = 1;  // a held key does not repeat the back key
    push(k);
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    for (auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                      SDL_WINDOWEVENT_EXPOSED}) {
        w.window.event = static_cast<Uint8>(what);
        push(w);
    }
    SDL_Event q{};
    q.type = SDL_QUIT;
    push(q);
    poll();
    std::vector<WindowEvent::Kind> kinds;
    for (const auto& e : events) kinds.push_back(e.kind);
    using K = WindowEvent::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::Back, K::FocusLost, K::Paused, K::Resumed, K::Exposed, K::Quit}));
}

TEST_F(WindowFixture, AWaitEndsAtAQueuedEventAndLeavesItToThePoll) {
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_ESCAPE;
    push(k);
    window->waitForEvent(60);  // an event is queued: no wait
    poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, WindowEvent::Kind::Back);

    // A wake-up from another thread ends a wait too, and is nothing to the game.
    std::thread([] { WindowRenderer::wake(); }).join();
    window->waitForEvent(60);
    poll();
    EXPECT_TRUE(events.empty());
}

}  // namespace
