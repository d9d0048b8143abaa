#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::frameStarted(double now, double cpuSeconds) {
    // What the process spent since the last start belongs to that frame (the driver may still have
    // been drawing it while the loop slept).
    if (lastStart_ >= 0 && lastDrew_) {
        const double sample = std::max(cpuSeconds - lastCpu_, 0.0);
        drawCost_ = drawCost_ <= 0 ? sample : 0.8 * drawCost_ + 0.2 * sample;
    }
    lastStart_ = now;
    lastCpu_ = cpuSeconds;
}

double FramePacer::interval(double now) const {
    if (!lastDrew_ || !atRest(now)) return kFrame;
    return std::clamp(drawCost_ / kRestShare, kFrame, kSlowestFrame);
}

}  // namespace engine
