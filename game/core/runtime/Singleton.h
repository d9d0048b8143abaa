#pragma once
// A lazily made shared instance of T, made once under a lock and kept until the statics are reset.
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/StaticState.h"

namespace game {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        static_cast<void>(registered_);
        T* made = _instance.load(std::memory_order_acquire);
        if (made == nullptr) {
            std::lock_guard lock(syslock);
            made = _instance.load(std::memory_order_relaxed);
            if (made == nullptr) {
                owned() = std::make_unique<T>();
                made = owned().get();
                _instance.store(made, std::memory_order_release);
            }
        }
        return *made;
    }

    // Drops the instance; the next `Instance` makes a new one.
    static void resetStatics() {
        std::lock_guard lock(syslock);
        _instance.store(nullptr, std::memory_order_release);
        owned().reset();
    }

  private:
    static std::unique_ptr<T>& owned() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex syslock;
    // Each T in use registers its own step, as `Instance` asks for this member.
    static inline const bool registered_ = engine::StaticState::add(&Singleton::resetStatics);
};

}  // namespace game
