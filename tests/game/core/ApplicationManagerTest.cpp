#include "game/core/runtime/ApplicationManager.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::ApplicationManager;

class Screen final : public engine::Behaviour {};

class TimerTest : public game_testing::GameTest {
  protected:
    TimerTest() {
        canvas = &app.loadEmptyScene();
        ApplicationManager::EnsureHost();
        screen = &canvas->addChild("screen").addBehaviour<Screen>();
    }
    // Game time of each call of the named recorder.
    std::function<void()> stamp(std::vector<float>& into) {
        return [&into] { into.push_back(engine::Time::time()); };
    }

    engine::Node* canvas = nullptr;
    Screen* screen = nullptr;
};

TEST_F(TimerTest, AddingAnExistingNameKeepsTheFirstTimer) {
    std::vector<float> a, b;
    ApplicationManager::AddTimer("HintShake", 12, true, *screen, stamp(a));
    ApplicationManager::AddTimer("HintShake", 3, false, *screen, stamp(b));
    ASSERT_EQ(ApplicationManager::count(), 1u);
    const game::Timer* t = ApplicationManager::find("HintShake");
    EXPECT_FLOAT_EQ(t->time, 12);
    EXPECT_TRUE(t->refresh);
    app.step(12.5);
    EXPECT_EQ(a.size(), 1u);
    EXPECT_TRUE(b.empty());
}

TEST_F(TimerTest, AHeldTouchRestartsRefreshTimersOnly) {
    std::vector<float> idle, steady;
    ApplicationManager::AddTimer("HintShake", 12, true, *screen, stamp(idle));
    ApplicationManager::AddTimer("LevelStay", 10, false, *screen, stamp(steady));
    const float t0 = engine::Time::time();
    app.step(5);
    app.pointerDown(engine::Vec2{540, 960});
    app.stepUntil([&] { return engine::Time::time() - t0 >= 20; }, 20);
    app.pointerUp(engine::Vec2{540, 960});
    app.stepUntil([&] { return engine::Time::time() - t0 >= 41; }, 30);

    ASSERT_GE(idle.size(), 1u);
    EXPECT_NEAR(idle[0] - t0, 32, 0.05);  // 12 s after the last frame of the touch
    ASSERT_GE(steady.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(steady[static_cast<std::size_t>(i)] - t0, 10.f * (i + 1), 0.05);
}

TEST_F(TimerTest, ALateFrameFiresOnceWithoutCatchingUp) {
    std::vector<float> calls;
    ApplicationManager::AddTimer("NoOperation", 1, false, *screen, stamp(calls));
    app.engine().frame(5.0);
    EXPECT_EQ(calls.size(), 1u);
    app.step(0.9);
    EXPECT_EQ(calls.size(), 1u);
    app.step(0.2);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimerTest, AWaitingFrameLoopIsWokenForTheNextFiring) {
    std::vector<float> calls;
    ApplicationManager::AddTimer("LevelStay", 10, false, *screen, stamp(calls));
    ApplicationManager::AddTimer("HintShake", 4, false, *screen, stamp(calls));
    app.step(1);
    EXPECT_NEAR(app.engine().secondsUntilWork(), 3, 0.05);
    // Skipping the clock to that point without frames fires it on the next frame.
    app.engine().time().skip(app.engine().secondsUntilWork());
    app.frame();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_NEAR(app.engine().secondsUntilWork(), 4, 0.05);
}

TEST_F(TimerTest, ATimerOfADestroyedScreenIsDroppedAndItsNameFreed) {
    std::vector<float> old, fresh;
    ApplicationManager::AddTimer("NoOperation", 1, true, *screen, stamp(old));
    screen->node().destroy();
    app.frame();
    // The next screen re-adds the name with its own callback: that one runs, the old one never.
    auto& next = canvas->addChild("next").addBehaviour<Screen>();
    ApplicationManager::AddTimer("NoOperation", 1, true, next, stamp(fresh));
    app.step(1.1);
    EXPECT_TRUE(old.empty());
    EXPECT_EQ(fresh.size(), 1u);

    next.node().destroy();
    app.step(1.1);
    EXPECT_EQ(ApplicationManager::count(), 0u);
    EXPECT_EQ(fresh.size(), 1u);
}

TEST_F(TimerTest, TimersOutliveTheirSceneWhileTheirOwnerLives) {
    std::vector<float> calls;
    auto& keeper = app.engine().scenes().keptScene().createNode("keeper").addBehaviour<Screen>();
    ApplicationManager::AddTimer("Kept", 2, false, keeper, stamp(calls));
    app.loadEmptyScene("Other");
    app.step(2.1);
    EXPECT_EQ(calls.size(), 1u);
    ApplicationManager::RemoveTimer("Kept");
    app.step(2.1);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
