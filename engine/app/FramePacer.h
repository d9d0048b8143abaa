#pragma once
// The pace of the window loop. While the player acts, and for a while after, frames follow the
// display (or 60 a second). At rest an animation may use only a share of one core for drawing, so on
// a machine that draws slowly (software OpenGL, say) it plays at fewer frames a second; a touch
// brings the full rate back at once. With nothing due at all the loop sleeps (Engine::secondsUntilWork).
namespace engine {

class FramePacer {
  public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kRestAfter = 2;     // seconds without input or a new scene
    static constexpr double kRestShare = 0.08;  // of one core, for the frames drawn at rest
    // The longest gap between frames at rest: animations still move, and time steps stay small.
    static constexpr double kSlowestFrame = 0.25;

    // Input or a scene change at `now` (seconds on any steady clock).
    void activity(double now) { lastActivity_ = now; }
    // A frame starts at `now`; `cpuSeconds` is the process's CPU time so far (all its threads, so
    // work a driver does on threads of its own counts too).
    void frameStarted(double now, double cpuSeconds);
    void frameEnded(bool drew) { lastDrew_ = drew; }

    bool atRest(double now) const { return now - lastActivity_ >= kRestAfter; }
    // Seconds from the start of the frame just ended to the start of the next one, at least.
    double interval(double now) const;
    // CPU seconds a drawn frame costs, smoothed over the last few.
    double drawCost() const { return drawCost_; }

  private:
    double lastActivity_ = 0;
    double lastStart_ = -1, lastCpu_ = 0;
    bool lastDrew_ = false;
    double drawCost_ = 0;
};

}  // namespace engine
