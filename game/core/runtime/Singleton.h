#pragma once
// A lazily made shared instance of T, made once under a lock and kept for the whole run.
#include <atomic>
#include <memory>
#include <mutex>

namespace game {

template <class T>
class Singleton {
  public:
    static T& Instance() {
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

  private:
    static std::unique_ptr<T>& owned() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static inline std::atomic<T*> _instance{nullptr};
    static inline std::mutex syslock;
};

}  // namespace game
