// What lets a frame loop wait: when the engine says the next frame has work, and which frames draw.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Asks for a wake-up in every update, as a behaviour with its own clock does.
class OwnClock final : public Behaviour {
  public:
    double within = 0.7;

  protected:
    void update() override { Engine::current().wakeWithin(within); }
};

// Keeps the regions each drawn frame was limited to (empty: drawn whole).
class RegionRecorder final : public Renderer {
  public:
    std::vector<std::vector<ClipRect>> frames;

    TextureId createTexture(const PixelImage&) override { return nextTextureId(); }
    void updateTexture(TextureId, const PixelImage&, int, int) override {}
    void destroyTexture(TextureId) override {}
    int width() const override { return 1080; }
    int height() const override { return 1920; }
    void limitNextFrame(std::span<const ClipRect> regions) override {
        next_.assign(regions.begin(), regions.end());
    }
    void beginFrame(Color) override { frames.push_back(std::exchange(next_, {})); }
    void draw(const DrawList&) override {}
    void endFrame() override {}

  private:
    std::vector<ClipRect> next_;
};

struct IdleFixture : UiFixture {
    NullRenderer renderer{1080, 1920};
    Node* owner = nullptr;
    Image* image = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        Node& b = box(*root, "Box", {0, 0}, {100, 100});
        owner = &b;
        image = b.component<Image>();
        app.frame();
    }
    double due() { return app.engine().secondsUntilWork(); }
    UIRuntime& ui() { return app.engine().extension<UIRuntime>(); }
};

TEST_F(IdleFixture, TimedWorkIsDueWhenItsWaitEnds) {
    EXPECT_EQ(due(), kNoWorkDue);

    Behaviour& b = *image;
    b.invoke(
        "later", [] {}, 2);
    EXPECT_NEAR(due(), 2, 1e-6);
    app.step(0.5);
    EXPECT_NEAR(due(), 1.5, 0.02);
    // Game-time waits stretch with the time scale and never come due while time stands still.
    Time::setTimeScale(0.5f);
    EXPECT_NEAR(due(), 3, 0.04);
    Time::setTimeScale(0);
    EXPECT_EQ(due(), kNoWorkDue);
    // Real-time waits do not care.
    b.startSequence([]() -> Task { co_await waitRealtime(4); }());
    EXPECT_NEAR(due(), 4, 1e-6);
    Time::setTimeScale(1);

    // A clock that skips the wait without frames brings the call on the next frame.
    b.cancelInvoke();
    bool fired = false;
    b.invoke(
        "skipped", [&fired] { fired = true; }, 1);
    app.engine().time().skip(due());
    EXPECT_EQ(due(), 0);
    app.frame();
    EXPECT_TRUE(fired);
}

TEST_F(IdleFixture, AnythingThatRunsEveryFrameKeepsTheNextFrameDue) {
    Engine& e = app.engine();
    // Each case starts work, checks it is due at once, and ends it again.
    e.input().pushPointer({PointerEvent::Kind::Down, {5, 5}});
    EXPECT_EQ(due(), 0);
    app.frame();
    EXPECT_EQ(due(), 0) << "a held finger";
    e.input().pushPointer({PointerEvent::Kind::Up, {5, 5}});
    app.frame();
    app.frame();
    EXPECT_EQ(due(), kNoWorkDue);

    SequenceId polling = image->startSequence([]() -> Task {
        for (;;) co_await nextFrame();
    }());
    EXPECT_EQ(due(), 0);
    image->stopSequence(polling);
    EXPECT_EQ(due(), kNoWorkDue);

    TweenHandle fade = tween::fade(*image, 0.5f, 10);
    EXPECT_EQ(due(), 0);
    fade.pause();
    EXPECT_EQ(due(), kNoWorkDue) << "a paused tween";
    fade.kill();

    e.mainThread().post([] {});
    EXPECT_EQ(due(), 0);
    app.frame();
    EXPECT_EQ(due(), kNoWorkDue);

    OwnClock& clock = owner->addBehaviour<OwnClock>();
    app.frame();
    EXPECT_NEAR(due(), 0.7, 1e-6);
    Time::setTimeScale(2);
    EXPECT_NEAR(due(), 0.35, 1e-6) << "asked in game time";
    Time::setTimeScale(1);
    clock.destroy();
    app.frame();
    app.frame();
    EXPECT_EQ(due(), kNoWorkDue) << "a request lasts for the frame it is made in";
}

TEST_F(IdleFixture, OnlyFramesThatChangeThePictureAreDrawn) {
    ui().setRenderer(&renderer);
    app.frame();
    EXPECT_EQ(renderer.frames(), 1);
    EXPECT_TRUE(ui().lastFrameDrawn());
    EXPECT_EQ(due(), 0) << "the picture changed: it may go on changing";

    app.frame();
    EXPECT_EQ(renderer.frames(), 1);
    EXPECT_FALSE(ui().lastFrameDrawn());
    EXPECT_EQ(due(), kNoWorkDue);

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"colour",
         [&] {
             image->setColor({1, 0, 0, 1});
         }},
        {"position",
         [&] {
             owner->rect().setAnchoredPosition({0, 0.01f});
         }},
        {"hidden", [&] { owner->setActive(false); }},
        {"shown", [&] { owner->setActive(true); }},
        {"clear colour",
         [&] {
             ui().setClearColor({0, 0, 0, 1});
         }},
        {"asked for", [&] { ui().requestRedraw(); }},
    };
    int drawn = renderer.frames();
    for (const Change& c : changes) {
        c.make();
        app.frame();
        EXPECT_EQ(renderer.frames(), ++drawn) << c.what;
        app.frame();
        EXPECT_EQ(renderer.frames(), drawn) << c.what << ", then nothing new";
    }
    ui().setRenderer(nullptr);
}

TEST_F(IdleFixture, AFrameThatChangesPartOfThePictureSaysWhere) {
    RegionRecorder recorder;
    ui().setRenderer(&recorder);
    app.frame();
    ASSERT_EQ(recorder.frames.size(), 1u);
    EXPECT_TRUE(recorder.frames.back().empty()) << "the first frame is drawn whole";

    // The 100-unit box at the centre of the 1080 x 1920 screen moves 50 to the right.
    owner->rect().setAnchoredPosition({50, 0});
    app.frame();
    ASSERT_EQ(recorder.frames.size(), 2u);
    EXPECT_EQ(recorder.frames.back(), (std::vector<ClipRect>{{540, 910, 100, 100}, {490, 910, 100, 100}}));

    // Something new on screen does not pair up with what was there: the frame is drawn whole.
    box(*root, "Another", {-300, 0}, {10, 10});
    app.frame();
    ASSERT_EQ(recorder.frames.size(), 3u);
    EXPECT_TRUE(recorder.frames.back().empty());
    ui().setRenderer(nullptr);
}

}  // namespace
