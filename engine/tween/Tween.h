#pragma once
// Tweens: a value driven from its start to an end over a duration, with delay, ease, loops and callbacks.
// A tween belongs to its target node and dies silently (no callbacks) when the target is destroyed.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class SequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
  public:
    virtual ~TweenCore() = default;

    // Configuration.
    double delay = 0;
    double duration = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool killed = false;
    bool paused = false;
    bool completed = false;
    double elapsed = 0;  // playhead, delay included
    SequenceCore* parent = nullptr;

    void setTarget(Node* node);
    Node* target() const { return target_.get(); }
    bool targetGone() const { return hasTarget_ && !target_; }
    // True when the tween should die silently (its target is gone).
    virtual bool lostTarget() const { return targetGone(); }
    bool hasTarget() const { return hasTarget_; }

    virtual double loopDuration() const { return duration; }
    double totalDuration() const;
    bool infinite() const { return loops < 0; }

    // Where `local` seconds after the delay fall: the loop, the time into it, and whether all loops ended.
    struct LoopPosition {
        int loop = 0;
        double inLoop = 0;
        bool done = false;
    };
    LoopPosition locate(double local) const;

    // Moves the playhead to `position` (seconds from this tween's start, delay included).
    virtual void goTo(double position, bool forward);
    // Puts everything back to the start values (for restarts).
    virtual void rewind();
    void kill(bool complete);

  protected:
    // Reads the start values; runs once, when the playhead first passes the delay.
    virtual void startup() {}
    // Writes the value for eased progress `eased` (exactly 0 or 1 at the ends) in loop `loop`.
    virtual void apply(float eased, int loop) = 0;

    bool started_ = false;
    int lastLoop_ = 0;

  private:
    Ref<Node> target_;
    bool hasTarget_ = false;
};

// A tween of any value type with lerp, through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
  public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    bool relative = false;
    std::function<T(const T& start, const T& end, float t)> interpolate;

  protected:
    void startup() override {
        start_ = getter_();
        if (relative) end_ = start_ + end_, relative = false;
    }
    void apply(float eased, int loop) override {
        if (loopType == LoopType::Incremental && loop > 0) {
            const T step = end_ - start_;
            T base = start_;
            for (int i = 0; i < loop; ++i) base = base + step;
            setter_(eased >= 1 ? base + step : mix(base, base + step, eased));
            return;
        }
        setter_(eased >= 1 ? end_ : eased <= 0 ? start_ : mix(start_, end_, eased));
    }

  private:
    T mix(const T& a, const T& b, float t) const {
        return interpolate ? interpolate(a, b, t) : lerp(a, b, t);
    }

    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
};

// A tween whose value is computed from progress alone (punch, shake, jump), added to a base value.
class CurveTween final : public TweenCore {
  public:
    using Curve = std::function<void(float linearT, bool atEnd)>;
    CurveTween(std::function<void()> capture, Curve curve)
        : capture_(std::move(capture)), curve_(std::move(curve)) {}

  protected:
    void startup() override {
        if (capture_) capture_();
    }
    void apply(float eased, int) override { curve_(eased, eased >= 1); }

  private:
    std::function<void()> capture_;
    Curve curve_;
};

// Steps every top-level tween once a frame; lives with the engine.
class TweenManager final : public EngineExtension {
  public:
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;

    static TweenManager& current();
    void add(std::shared_ptr<TweenCore> tween);
    void step();
    // Kills the tweens whose target is `node` (optionally completing them first); returns how many.
    int killTarget(const Node& node, bool complete);
    std::size_t activeCount() const;
    void clear() { tweens_.clear(); }
    // 0 while a tween plays or waits out its delay.
    double secondsUntilWork() const override;

  private:
    Engine& engine_;
    int connection_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
