#pragma once
// Base of every component. Steps, in order: awake and onEnable when its node first becomes active
// (parents first), start before its first update (never inside the call that created it), update and
// lateUpdate each frame, onDisable when it or its node is switched off, onDestroy when it goes.
// A behaviour that disables itself in awake gets nothing more. The window runs frames while anything
// moves or is due (Engine::secondsUntilWork); otherwise only every quarter second, so an update that
// keeps a clock of its own asks for its next frame with Engine::wakeWithin.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Task.h"

namespace engine {

class Node;
class RectTransform;

class Behaviour : public Object {
  public:
    ~Behaviour() override;

    Node& node() const { return *node_; }
    RectTransform& rect() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, awake and on an active node: receives the per-frame steps.
    bool isActiveAndEnabled() const { return live_; }

    // Removes this behaviour at the end of the frame.
    void destroy();

    // Timed sequences tied to this behaviour: they stop when its node is deactivated or destroyed.
    SequenceId startSequence(Task task);
    void stopSequence(SequenceId id);
    void stopAllSequences();

    // Delayed calls by name, cancelled by name or all at once; they end with the behaviour.
    void invoke(std::string name, std::function<void()> fn, float delay);
    void invokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
    void cancelInvoke();
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;

  protected:
    Behaviour() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}

  private:
    friend class Node;
    friend class Engine;

    void activate();    // node became active in the hierarchy
    void deactivate();  // node left the active hierarchy
    void goLive();
    void leaveLive();
    void runDestroy();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
    bool destroyed_ = false;
    std::size_t liveSlot_ = 0;
};

}  // namespace engine
