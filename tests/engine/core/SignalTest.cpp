#include <gtest/gtest.h>

#include "engine/core/Signal.h"
#include "tests/engine/core/Journal.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Probe;
using testing_support::TestApp;
using Lines = std::vector<std::string>;

namespace {

struct SignalFixture : ::testing::Test {
    Journal journal;
    TestApp app;
    Node* canvas = nullptr;

    void SetUp() override { canvas = &app.loadEmptyScene(); }
    Probe& makeOwner(const std::string& name) {
        auto& probe = canvas->addChild(name).addBehaviour<Probe>(journal, name);
        probe.logUpdates = false;
        app.frame();
        return probe;
    }
};

// The owner goes with its node, or alone while its node stays; either way its memory is freed before
// the signal, which outlives it, is raised again.
TEST_F(SignalFixture, OwnerBoundHandlerEndsWithItsOwner) {
    for (const bool wholeNode : {true, false}) {
        SCOPED_TRACE(wholeNode ? "node destroyed" : "behaviour destroyed");
        Probe& owner = makeOwner("Owner");
        Signal<int> raised;
        Lines heard;
        // Reads through the owner, so a call after it died is a use after free.
        raised.connect(owner,
                       [&heard](Probe& p, int v) { heard.push_back(p.node().name() + std::to_string(v)); });
        raised.connect([&heard](int v) { heard.push_back("plain" + std::to_string(v)); });
        raised.emit(1);
        EXPECT_EQ(heard, (Lines{"Owner1", "plain1"}));

        if (wholeNode)
            owner.node().destroy();
        else
            owner.destroy();
        app.frame();
        heard.clear();
        raised.emit(2);
        EXPECT_EQ(heard, (Lines{"plain2"}));
        EXPECT_EQ(raised.size(), 1u) << "the dead owner's handler is dropped";
    }
}

TEST_F(SignalFixture, OwnersMethodConnectsAndDisconnectsById) {
    Probe& owner = makeOwner("Owner");
    Signal<> close;
    Ref<Probe> held(owner);
    close.disconnect(close.connect(owner, &Behaviour::destroy));
    close.emit();
    app.frame();
    ASSERT_TRUE(held) << "a disconnected handler is not called";

    close.connect(owner, &Behaviour::destroy);
    close.emit();
    app.frame();
    EXPECT_FALSE(held);
    close.emit();
    EXPECT_TRUE(close.empty());
}

}  // namespace
