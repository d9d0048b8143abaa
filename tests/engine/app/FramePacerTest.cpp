#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

using engine::FramePacer;

namespace {

// Runs drawn frames of `cost` CPU seconds each, one per display frame, from `from` until `to`;
// returns when the next one starts.
double drawFrames(FramePacer& pacer, double from, double to, double cost, double& cpu) {
    double t = from;
    for (; t < to; t += FramePacer::kFrame) {
        pacer.frameStarted(t, cpu);
        pacer.frameEnded(true);
        cpu += cost;
    }
    return t;
}

TEST(FramePacer, AtRestAnAnimationGetsAShareOfOneCoreAndATouchBringsTheFullRateBack) {
    struct Case {
        double cost;      // CPU seconds per drawn frame
        double interval;  // at rest
    };
    const double share = FramePacer::kRestShare;
    for (const Case c : {Case{0.0005, FramePacer::kFrame}, Case{0.005, 0.005 / share},
                         Case{0.2, FramePacer::kSlowestFrame}}) {
        FramePacer pacer;
        double cpu = 0;
        pacer.activity(0);
        double t = drawFrames(pacer, 0, 1, c.cost, cpu);
        EXPECT_DOUBLE_EQ(pacer.interval(t), FramePacer::kFrame) << "while the player acts, cost " << c.cost;
        t = drawFrames(pacer, t, FramePacer::kRestAfter + 0.5, c.cost, cpu);
        EXPECT_NEAR(pacer.drawCost(), c.cost, 1e-9);
        EXPECT_NEAR(pacer.interval(t), c.interval, 1e-9) << "at rest, cost " << c.cost;
        pacer.activity(t);
        EXPECT_DOUBLE_EQ(pacer.interval(t), FramePacer::kFrame) << "a touch, cost " << c.cost;
    }
}

TEST(FramePacer, FramesThatDrawNothingKeepTheDisplayRateAndDoNotCount) {
    FramePacer pacer;
    double cpu = 0;
    double t = drawFrames(pacer, 0, 3, 0.01, cpu);
    ASSERT_GT(pacer.interval(t), FramePacer::kFrame);
    // A frame that only steps the game: the next may follow at once, and its cost is not a drawing's.
    pacer.frameStarted(t, cpu);
    pacer.frameEnded(false);
    EXPECT_DOUBLE_EQ(pacer.interval(t), FramePacer::kFrame);
    pacer.frameStarted(t + FramePacer::kFrame, cpu + 1);
    EXPECT_NEAR(pacer.drawCost(), 0.01, 1e-9);
}

}  // namespace
