#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "tests/engine/core/Journal.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestApp;
using Lines = std::vector<std::string>;

namespace {

struct LifecycleFixture : ::testing::Test {
    Journal journal;  // outlives the app, whose shutdown still writes to it
    TestApp app;
    Scene* scene = nullptr;

    void SetUp() override {
        app.loadEmptyScene();
        scene = app.scenes().activeScene();
        // A parent P with a child C, each carrying a probe.
        app.engine().templates().add("Pair", [this](Node& root) {
            root.addBehaviour<Probe>(journal, "P");
            root.addChild("C").addBehaviour<Probe>(journal, "C");
        });
    }
    Node& canvas() { return *scene->find("Canvas"); }
    Node& instantiatePair() { return *app.engine().templates().instantiate("Pair", &canvas()); }
    Probe& probe(Node& n) { return *n.component<Probe>(); }
};

TEST_F(LifecycleFixture, InstantiateWakesParentsFirstAndDefersStart) {
    Node& pair = instantiatePair();
    EXPECT_EQ(journal.take(), (Lines{"P.awake", "P.onEnable", "C.awake", "C.onEnable"}));
    app.frame();
    EXPECT_EQ(journal.take(), (Lines{"P.start", "C.start", "P.update", "C.update"}));
    pair.find("C")->component<Probe>()->logUpdates = false;
    probe(pair).logUpdates = false;
    app.frame();
    EXPECT_TRUE(journal.take().empty());
}

TEST_F(LifecycleFixture, InactiveTemplateWakesOnFirstActivationOnly) {
    app.engine().templates().add("Hidden", [this](Node& root) {
        root.setActive(false);
        root.addBehaviour<Probe>(journal, "H");
    });
    Node& hidden = *app.engine().templates().instantiate("Hidden", &canvas());
    app.frame();
    EXPECT_TRUE(journal.take().empty());
    hidden.setActive(true);
    EXPECT_EQ(journal.take(), (Lines{"H.awake", "H.onEnable"}));
    app.frame();
    EXPECT_EQ(journal.take(), (Lines{"H.start", "H.update"}));
    hidden.setActive(false);
    hidden.setActive(true);
    probe(hidden).logUpdates = false;
    app.frame();
    EXPECT_EQ(journal.take(), (Lines{"H.onDisable", "H.onEnable"}));
}

TEST_F(LifecycleFixture, BehaviourDisabledInAwakeGetsNothingMore) {
    app.engine().templates().add("Shy", [this](Node& root) {
        root.addBehaviour<Probe>(journal, "S").onAwake = [](Probe& self) { self.setEnabled(false); };
    });
    Node& shy = *app.engine().templates().instantiate("Shy", &canvas());
    app.step(0.5);
    shy.setActive(false);
    shy.setActive(true);
    app.frame();
    EXPECT_EQ(journal.take(), (Lines{"S.awake"}));
    shy.destroy();
    app.frame();
    EXPECT_EQ(journal.take(), (Lines{"S.onDestroy"}));
}

TEST_F(LifecycleFixture, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
    Node& n = canvas().addChild("N");
    Probe& p = n.addBehaviour<Probe>(journal, "N");
    Ref<Node> ref(n);
    Ref<Probe> probeRef(p);
    p.onUpdate = [&](Probe& self) {
        self.node().destroy();
        EXPECT_TRUE(ref);  // still there until the frame ends
    };
    journal.take();
    app.frame();
    EXPECT_EQ(journal.take(), (Lines{"N.start", "N.update", "N.onDisable", "N.onDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(canvas().find("N"), nullptr);
    app.frame();
    EXPECT_TRUE(journal.take().empty());
}

TEST_F(LifecycleFixture, DestroyingAParentTakesItsChildren) {
    Node& pair = instantiatePair();
    Ref<Node> child(pair.find("C"));
    app.frame();
    journal.take();
    probe(pair).logUpdates = false;
    child->component<Probe>()->logUpdates = false;
    pair.destroy();
    app.frame();
    EXPECT_EQ(journal.take(), (Lines{"P.onDisable", "C.onDisable", "P.onDestroy", "C.onDestroy"}));
    EXPECT_FALSE(child);
}

TEST_F(LifecycleFixture, ANeverActivatedBehaviourIsDestroyedSilently) {
    Node& n = canvas().addChild("N");
    n.setActive(false);
    n.addBehaviour<Probe>(journal, "N");
    n.destroy();
    app.frame();
    EXPECT_TRUE(journal.take().empty());
}

TEST_F(LifecycleFixture, FindByPathAndSiblingOrder) {
    Node& a = canvas().addChild("A");
    Node& b = canvas().addChild("B");
    a.addChild("Inner").addChild("Leaf");
    EXPECT_EQ(scene->find("Canvas/A/Inner/Leaf"), a.find("Inner/Leaf"));
    EXPECT_EQ(app.scenes().find("Canvas/B"), &b);
    b.setAsFirstSibling();
    EXPECT_EQ(b.siblingIndex(), 0);
    EXPECT_EQ(a.siblingIndex(), 1);
    a.setActive(false);
    EXPECT_EQ(scene->find("Canvas/A/Inner/Leaf"), nullptr);  // scene lookups see active nodes only
    EXPECT_NE(canvas().find("A/Inner/Leaf"), nullptr);       // child lookups see all
}

}  // namespace

TEST(EngineCurrentDeathTest, AbortsWithAClearMessageWhenNoEngineRuns) {
    ASSERT_FALSE(Engine::hasCurrent());
    EXPECT_DEATH(Engine::current(), "no engine running");
}
