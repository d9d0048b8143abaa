#pragma once
// The running engine: owns time, input, scenes, templates and the scheduler, and steps frames in a fixed
// order: input, time, pending starts, pointer events, update, sequences and delayed calls, tweens,
// lateUpdate, work from other threads, deferred destroys and the scene switch, draw.
#include <algorithm>
#include <limits>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace engine {

// No work is due: only something from outside (input, another thread) brings more.
inline constexpr double kNoWorkDue = std::numeric_limits<double>::infinity();

// A part of the engine made on first use (tweens, the UI event system); destroyed after the scenes.
class EngineExtension {
  public:
    virtual ~EngineExtension() = default;
    // Real seconds until this part has work for a frame (0: every frame, while it animates).
    virtual double secondsUntilWork() const { return kNoWorkDue; }
};

class Engine {
  public:
    explicit Engine(Vec2 screenSize = {1080, 1920});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    // Steps one frame of `realDelta` seconds.
    void frame(double realDelta);

    // For a frame loop that waits while nothing happens: real seconds from the end of the last frame
    // until a frame has work (0: the next frame at once; kNoWorkDue: none until outside events).
    // Anything that moves (tweens, sequences, input, a changing picture) keeps it at 0.
    double secondsUntilWork() const;
    // Asks for a frame within `gameSeconds` of game time (0: the next one). For a behaviour whose update
    // keeps its own clock; a request holds for the frame it is made in, so an update renews it each time.
    void wakeWithin(double gameSeconds) { wakeWithin_ = std::min(wakeWithin_, std::max(gameSeconds, 0.0)); }

    TimeState& time() { return time_; }
    Input& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return *scenes_; }
    Templates& templates() { return templates_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }

    // Application focus and pause (window focus, minimise); delivered at the next input step.
    void setApplicationFocus(bool focused) { pendingFocus_.push_back(focused); }
    void setApplicationPause(bool paused) { pendingPause_.push_back(paused); }
    bool applicationFocused() const { return focused_; }
    bool applicationPaused() const { return paused_; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Phases other engine parts hook into.
    Signal<> pointerPhase;
    Signal<> tweenPhase;
    Signal<> endOfFrame;
    Signal<> drawPhase;
    Signal<bool> focusChanged;
    Signal<bool> pauseChanged;

    template <class T>
    T& extension() {
        auto it = extensions_.find(typeid(T));
        if (it == extensions_.end()) {
            auto made = std::make_unique<T>(*this);
            T& ref = *made;
            extensions_.emplace(typeid(T), std::move(made));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }

    std::size_t liveBehaviourCount() const;

  private:
    friend class Behaviour;
    friend class Node;
    friend class Templates;

    void addLive(Behaviour& b);
    void removeLive(Behaviour& b);
    void queueStart(Behaviour& b) { pendingStarts_.emplace_back(b); }
    void queueDestroy(Node& n) { destroyNodes_.emplace_back(n); }
    void queueDestroy(Behaviour& b) { destroyBehaviours_.emplace_back(b); }
    Scene& staging() { return *staging_; }

    void runStarts();
    void runUpdates(bool late);
    void runDestroys();
    void deliverAppEvents();
    void compactLive();

    TimeState time_;
    Input input_;
    Scheduler scheduler_;
    Templates templates_;
    MainThreadQueue mainThread_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Scene> staging_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineExtension>> extensions_;
    std::vector<Behaviour*> live_;
    bool liveHoles_ = false;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Behaviour>> destroyBehaviours_;
    std::vector<bool> pendingFocus_, pendingPause_;
    bool focused_ = true, paused_ = false, quitRequested_ = false;
    double wakeWithin_ = kNoWorkDue;
    Vec2 screenSize_;
};

}  // namespace engine
