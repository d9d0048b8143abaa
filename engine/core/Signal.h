#pragma once
// A list of callbacks raised together; a raise walks a copy, so handlers may connect or disconnect.
// A handler connected with an owner (a node or behaviour) gets the owner as its first argument, is
// skipped once the owner is destroyed and dropped at the next raise or connect: a signal that outlives
// the object it calls back never reaches a dead one.
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    // For handlers that reach nothing that can die (or that disconnect themselves before they do).
    int connect(Handler h) { return add(nullptr, std::move(h)); }

    // `handler(owner, args...)`, a lambda taking the owner or the owner's method, while `owner` lives.
    template <class Owner, class F>
    int connect(Owner& owner, F handler) {
        static_assert(std::is_base_of_v<Object, std::remove_const_t<Owner>>,
                      "the owner must be a node or a behaviour");
        static_assert(std::is_invocable_v<F&, Owner&, Args...>, "the handler must take the owner first");
        Owner* target = &owner;
        return add(owner.lifeToken(), [target, fn = std::move(handler)](Args... args) mutable {
            std::invoke(fn, *target, std::forward<Args>(args)...);
        });
    }

    void disconnect(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    void emit(Args... args) {
        const auto snapshot = handlers_;
        bool sawDead = false;
        for (const Entry& e : snapshot) {
            // Checked at each call: an earlier handler may have destroyed this one's owner.
            if (e.dead()) {
                sawDead = true;
                continue;
            }
            e.handler(args...);
        }
        if (sawDead) pruneDead();
    }

  private:
    struct Entry {
        int id;
        std::shared_ptr<LifeToken> life;  // null: no owner
        Handler handler;
        bool dead() const { return life && !life->object; }
    };

    int add(std::shared_ptr<LifeToken> life, Handler h) {
        pruneDead();
        handlers_.push_back({++lastId_, std::move(life), std::move(h)});
        return lastId_;
    }
    void pruneDead() {
        std::erase_if(handlers_, [](const Entry& e) { return e.dead(); });
    }

    std::vector<Entry> handlers_;
    int lastId_ = 0;
};

}  // namespace engine
