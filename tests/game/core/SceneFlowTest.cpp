// The template cache, the transition curtain and the scene change behind it.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::PreLoading;
using game::TransitionCtrl;

// Registers three templates with empty builders, since these tests care only whether a name
// resolves. "Missing" is deliberately absent from the list, so it can stand for an unknown name.
class PreLoadingTest : public game_testing::GameTest {
  protected:
    PreLoadingTest() {
        for (const char* name : {"Shangc", "dailyOpen", "box7"})
            PreLoading::addTemplate(app.engine().templates(), name, [](engine::Node&) {});
        app.loadEmptyScene();
    }
};

TEST_F(PreLoadingTest, APreloadWaitsAFrameAndCachesOnce) {
    PreLoading& loader = PreLoading::instance();
    EXPECT_EQ(&PreLoading::instance(), &loader);
    loader.GlobalandTimeAdd("box7");
    // The repeat must not queue a second load: needtoload still holds one entry below.
    loader.GlobalandTimeAdd("box7");
    EXPECT_TRUE(loader.isLoading("box7"));
    EXPECT_FALSE(loader.isCached("box7"));
    EXPECT_EQ(PreLoading::needtoload.size(), 1u);
    // The queue is worked off during a frame; until then the name counts as loading and not as
    // cached.
    app.frame();
    EXPECT_TRUE(loader.isCached("box7"));
    EXPECT_TRUE(PreLoading::needtoload.empty());
    // The lookup takes the short name and returns the full one: "box7" gives "theme/Theme_box7".
    EXPECT_EQ(loader.gettranForname("box7"), "theme/Theme_box7");

    loader.GlobalandTimeRemove("box7");
    EXPECT_FALSE(loader.isCached("box7"));
    EXPECT_TRUE(loader.GlobalandTime.empty());
}

TEST_F(PreLoadingTest, AMissingTemplateIsNotCachedAndTheLookupFallsBack) {
    PreLoading& loader = PreLoading::instance();
    loader.ScenePreAdd("Missing");
    loader.ScenePreAdd("Shangc");
    loader.ScenePreAdd("Shangc");
    app.frame();
    EXPECT_FALSE(loader.isCached("Missing"));
    // Scenearr keeps the requested names, even one that failed to load, and lists the repeated
    // "Shangc" once.
    EXPECT_EQ(loader.Scenearr, (std::vector<std::string>{"Missing", "Shangc"}));
    EXPECT_EQ(loader.gettranForname("dailyOpen"), "theme/Theme_dailyOpen");  // loaded at once, not cached
    EXPECT_FALSE(loader.isCached("dailyOpen"));
    EXPECT_EQ(loader.gettranForname("Missing"), "");

    app.engine().templates().add("Theme_Local", [](engine::Node&) {});
    // A template named in preTrans is found without the "theme/" path: "Local" matches
    // "Theme_Local".
    loader.preTrans.push_back("Theme_Local");
    EXPECT_EQ(loader.gettranForname("Local"), "Theme_Local");
}

TEST_F(PreLoadingTest, TheDailyIntroductionIsKeptOnlyBeforeTheFirstChallengeDay) {
    PreLoading& loader = PreLoading::instance();
    loader.DailychallengeYd();
    app.frame();
    EXPECT_TRUE(loader.isCached("dailyOpen"));
    // Once a date is stored, the same call that cached the template drops it, with no frame
    // needed.
    prefs().setString("dailydate", "03/07/2024");
    loader.DailychallengeYd();
    EXPECT_FALSE(loader.isCached("dailyOpen"));
}

TEST_F(PreLoadingTest, TheLoaderLivesAcrossScenes) {
    PreLoading& loader = PreLoading::instance();
    loader.GlobalandTimeAdd("Shangc");
    app.loadEmptyScene("Other");
    EXPECT_EQ(&PreLoading::instance(), &loader);
    EXPECT_TRUE(loader.isCached("Shangc"));
}

TEST(TransitionCurtainTest, ScalesToCoverScreensWiderThanTheReference) {
    struct Case {
        engine::Vec2 screen;
        float scale;
    };
    // The reference shape is 1080 by 1920, or 0.5625. A 1536 by 2048 screen is 0.75, and 0.75 /
    // 0.5625 gives 1.3333. The 1080 by 2400 screen would give 0.8 but stays at 1, so the curtain
    // never shrinks here.
    for (const Case c : {Case{{1536, 2048}, 1.3333333f}, Case{{1080, 2400}, 1}, Case{{1080, 1920}, 1},
                         Case{{1440, 1920}, 1.3333333f}}) {
        testing_support::TestApp app(c.screen);
        TransitionCtrl& curtain = TransitionCtrl::create();
        // A copy taken before the first frame, because offset2 itself is scaled by the time it is
        // compared.
        const auto offset = curtain.offset2;
        app.frame();
        EXPECT_NEAR(TransitionCtrl::curtainScale(c.screen), c.scale, 1e-4f);
        EXPECT_NEAR(curtain.node().rect().localScale().x, c.scale, 1e-4f);
        EXPECT_FLOAT_EQ(curtain.node().rect().localScale().z, 1);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(curtain.offset2[i].x, offset[i].x * c.scale, 1e-2f);
            // The closed position is the open one plus the scaled offset, so both arrays must
            // follow the same scale.
            EXPECT_NEAR(curtain.gatherPos[i].y, curtain.separatePos[i].y + curtain.offset2[i].y, 1e-2f);
        }
        EXPECT_EQ(TransitionCtrl::instance.get(), &curtain);
        EXPECT_FALSE(curtain.state);
    }
}

// Creates the curtain before loading "Home", whose nodes are the ones the tests look up by name.
// The curtain must survive later scene loads, as the tests go on using the same pointer.
class CurtainTest : public game_testing::GameTest {
  protected:
    CurtainTest() {
        curtain = &TransitionCtrl::create();
        app.scenes().registerScene("Home", [](engine::Scene& s) {
            s.createNode("EventSystem");
            game::look::maskLayer(s.createNode("Canvas"));
        });
        app.loadScene("Home");
    }
    // This piece belongs to index 3 of separatePos and gatherPos.
    engine::Vec3 leftUp() const { return curtain->leftUp->rect().localPosition(); }
    TransitionCtrl* curtain = nullptr;
};

TEST_F(CurtainTest, ClosingAndOpeningAreIdempotent) {
    curtain->Separat();  // already open
    app.step(1);
    EXPECT_FALSE(curtain->state);
    // Exact equality works here because opening an open curtain must not move the piece at all.
    EXPECT_EQ(curtain->leftUp->rect().localPosition(), curtain->separatePos[3]);

    // The state flips and the EventSystem goes inactive at once, before any piece has moved.
    curtain->Gather();
    EXPECT_TRUE(curtain->state);
    EXPECT_FALSE(app.scenes().activeScene()->root().find("EventSystem")->activeSelf());
    app.step(0.25);
    const engine::Vec3 halfway = leftUp();
    // A restart would put the motion back; the next frame must instead carry the piece beyond
    // halfway.
    curtain->Gather();  // no restart
    app.frame();
    EXPECT_NE(leftUp(), halfway);
    app.step(1);
    EXPECT_NEAR(leftUp().x, curtain->gatherPos[3].x, 0.01f);
    EXPECT_NEAR(leftUp().y, curtain->gatherPos[3].y, 0.01f);

    curtain->Separat();
    // Opening differs from closing: state stays true while the pieces travel, and the steps of 0.6
    // and 0.1 bracket the moment it drops.
    app.step(0.6);
    EXPECT_TRUE(curtain->state);  // until the last piece arrives
    app.step(0.1);
    EXPECT_FALSE(curtain->state);
    EXPECT_NEAR(leftUp().x, curtain->separatePos[3].x, 0.01f);
}

// The next scene's screen opens the curtain when it starts.
class OpensCurtain final : public engine::Behaviour {
  protected:
    void start() override { TransitionCtrl::instance->Separat(); }
};

// Has no behaviour of its own; it only gives GatherAndLoad a caller that lives in the "Home"
// scene.
class Launcher final : public engine::Behaviour {};

TEST_F(CurtainTest, ASceneChangeBehindTheCurtainEmptiesTheDialogStack) {
    game::Dialog::EmptyStackOnSceneChange(app.scenes());
    game::PreLoading::addTemplate(app.engine().templates(), "Pause",
                                  [](engine::Node& root) { root.addBehaviour<game::Dialog>(); });
    app.scenes().registerScene("Game2", [](engine::Scene& s) {
        s.createNode("EventSystem");
        s.createNode("Canvas").addBehaviour<OpensCurtain>();
    });
    auto& screen = app.scenes().activeScene()->find("Canvas")->addBehaviour<Launcher>();
    game::Dialog::Creat("Pause", 0, false);
    // A panel that outlives the scene leaves the stack too.
    auto& kept = app.scenes().keptScene().createNode("kept").addBehaviour<game::Dialog>();
    // This panel sits in the kept scene, so the scene change does not remove its node; the stack
    // must be emptied explicitly.
    kept.clearflag = false;
    game::Dialog::Push(kept);
    ASSERT_EQ(game::Dialog::OpeningDialogStack.size(), 2u);

    TransitionCtrl::GatherAndLoad(screen, "Game2", "LoadGameScene");
    EXPECT_TRUE(curtain->state);
    // The old scene remains active at 1.4 and is replaced by 1.6, leaving the curtain time to
    // close first.
    app.step(1.4);
    EXPECT_EQ(app.scenes().activeScene()->name(), "Home");
    app.step(0.2);
    EXPECT_EQ(app.scenes().activeScene()->name(), "Game2");
    // False means no open dialog was left to close, the kept panel included.
    EXPECT_FALSE(game::Dialog::ExitOpenDialog());
    // Nothing here opens the curtain directly; OpensCurtain does so when "Game2" starts.
    EXPECT_TRUE(app.stepUntil([&] { return !curtain->state; }, 2));
    EXPECT_TRUE(app.scenes().activeScene()->find("EventSystem"));
}

}  // namespace
