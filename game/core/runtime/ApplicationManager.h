#pragma once
// Named repeating timers on the frame thread. A timer fires every `time` seconds counted from its
// last firing (no catch-up); one with `refresh` set restarts its count in every frame in which a
// touch or key is held. Each timer belongs to an owner: once the owner is destroyed the timer is
// dropped before it would fire, and its name is free again.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace game {

class Timer {
  public:
    // Count starts now; refresh on; no callback yet.
    explicit Timer(float time);

    void SetRefresh(bool refresh) { this->refresh = refresh; }
    void SetCallback(engine::Object& owner, std::function<void()> callback);
    bool ownerAlive() const { return static_cast<bool>(owner); }

    float start;
    float time;
    bool refresh = true;
    std::function<void()> callback;
    engine::Ref<engine::Object> owner;
};

// The timer table and the scene object that steps it; the object keeps itself across scenes.
class ApplicationManager final : public engine::Behaviour {
  public:
    // Adds a timer unless a timer of that name exists (whose owner is alive): then nothing changes.
    static void AddTimer(const std::string& name, float time, bool refresh, engine::Object& owner,
                         std::function<void()> callback);
    static void RemoveTimer(std::string_view name);
    static void Clear();
    // The timers and the host handle.
    static void resetStatics();
    // Restarts every timer's count, or the named one's.
    static void Refresh();
    static void Refresh(std::string_view name);

    static const Timer* find(std::string_view name);
    static std::size_t count() { return timerDic().size(); }

    // The host of the current engine, made and kept across scenes on first use.
    static ApplicationManager& EnsureHost();

    // One frame of the timers (the host's update runs it).
    static void step();

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    using Table = std::vector<std::pair<std::string, Timer>>;
    static Table& timerDic();
    static Table::iterator locate(std::string_view name);
    static engine::Ref<ApplicationManager>& host();
};
WORDGAME_RESET_STATICS(ApplicationManager);

}  // namespace game
