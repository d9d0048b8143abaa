/*
 * Delivers named events to handlers whose payload types are checked at run time. StartListening
 * wraps a handler in an entry with an identity key and, for engine objects, a life token; add then
 * stores a new chain with that entry at the end. Stored chains are never modified: add, remove and
 * pruneDead build a copy and swap it in, so a raise can walk its own chain while handlers
 * subscribe or unsubscribe. TriggerEvent finds the chain, casts it to the payload types of the
 * call, skips dead owners and prunes them afterwards.
 */
#pragma once
// The game's bus of named events. Handlers are an owner's method or a plain function, taking no
// payload, one value or two; a raise calls the chain as it stood when the raise began, in
// subscription order. All calls on the frame thread.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace game {

// A subscription of a handler whose signature differs from the chain already under that name.
class EventSignatureError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

namespace event_detail {

// Who handles: the owner's address and the method, so the same pair subscribed twice is two
// entries and unsubscribing finds it again.
struct HandlerKey {
    const void* owner = nullptr;
    // The type is part of the key because the bytes alone may not tell methods apart: under the
    // Itanium ABI a virtual method's pointer holds a table offset, which can be equal in two
    // classes.
    std::type_index method{typeid(void)};
    std::array<unsigned char, 16> bytes{};
    bool operator==(const HandlerKey&) const = default;
};

// Payloads travel as plain values; text of any kind travels as std::string.
template <class T>
using Payload = std::conditional_t<std::is_convertible_v<const std::decay_t<T>&, std::string_view>,
                                   std::string, std::remove_cvref_t<T>>;

std::string demangle(const char* mangled);

// Names a payload type for warnings and refusals. A pointer is shown as the type it points to,
// without const, and both character types read "char".
template <class T>
std::string typeName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char32_t>)
        return "char";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_pointer_v<T>)
        return typeName<std::remove_cv_t<std::remove_pointer_t<T>>>();
    else
        return demangle(typeid(T).name());
}

template <class... P>
std::string chainTypeName() {
    if constexpr (sizeof...(P) == 0) {
        return "Action";
    } else {
        // The fold runs left to right and puts a comma before every name but the first: int and
        // std::string give "Action<int, string>".
        std::string names;
        ((names += (names.empty() ? "" : ", ") + typeName<P>()), ...);
        return "Action<" + names + ">";
    }
}

std::string formatChar(char32_t c);

// A payload as the warning shows it.
template <class T>
std::string formatValue(const T& v) {
    // The order of the cases matters: bool and the character types are arithmetic too and would
    // otherwise print as numbers. An enum shows its number; pointers and other classes show only
    // their type name, so nothing is dereferenced.
    if constexpr (std::is_same_v<T, bool>)
        return v ? "True" : "False";
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char32_t>)
        return formatChar(v);
    else if constexpr (std::is_same_v<T, std::string>)
        return v;
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<long long>(v));
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(v);
    else
        return typeName<T>();
}

// The type-erased face of a chain. A dynamic_cast from here to Chain<P...> is the signature check,
// and it succeeds only when the payload types are exactly the same.
struct ChainBase {
    virtual ~ChainBase() = default;
    virtual std::size_t size() const = 0;
    virtual std::string typeName() const = 0;
};

template <class... P>
struct Chain final : ChainBase {
    struct Entry {
        HandlerKey key;
        // Null for plain functions and for owners that are not engine objects; such entries are
        // never skipped or pruned.
        std::shared_ptr<engine::LifeToken> life;  // set for owners that can be destroyed
        std::function<void(const P&...)> call;
    };
    std::vector<Entry> entries;

    std::size_t size() const override { return entries.size(); }
    std::string typeName() const override { return chainTypeName<P...>(); }
};

using ChainPtr = std::shared_ptr<const ChainBase>;

ChainPtr find(std::string_view name);
void store(std::string_view name, ChainPtr chain);
void erase(std::string_view name);
void warn(std::string line);
[[noreturn]] void refuse(std::string_view name, const ChainBase& existing, const std::string& offered);
std::string mismatchText(std::string_view name, const std::string& detail);

// The choice depends on the static type of the pointer. An owner not known here as an
// engine::Object gets no token, so it must unsubscribe before it is destroyed.
template <class Owner>
std::shared_ptr<engine::LifeToken> lifeOf(const Owner* owner) {
    if constexpr (std::is_base_of_v<engine::Object, Owner>)
        return owner->lifeToken();
    else
        return nullptr;
}

template <class Owner>
const void* identity(const Owner* owner) {
    // For polymorphic owners this is the address of the complete object, so subscribing through a
    // base pointer and unsubscribing through a derived one give the same key, even where the two
    // addresses differ. Other owners must be passed with the same pointer type both times.
    if constexpr (std::is_polymorphic_v<Owner>)
        return dynamic_cast<const void*>(owner);
    else
        return owner;
}

template <class Method>
HandlerKey keyOf(const void* owner, Method method) {
    static_assert(sizeof(Method) <= 16, "method pointer too large for a handler key");
    // The bytes start as zero, so a method pointer shorter than 16 bytes still compares equal in
    // its unused tail.
    HandlerKey k{owner, typeid(Method), {}};
    std::memcpy(k.bytes.data(), &method, sizeof(Method));
    return k;
}

template <class... P>
void add(std::string_view name, typename Chain<P...>::Entry entry) {
    auto next = std::make_shared<Chain<P...>>();
    if (ChainPtr current = find(name)) {
        const auto* typed = dynamic_cast<const Chain<P...>*>(current.get());
        // Throws before anything is stored, so the existing chain stays as it was. Handlers of
        // destroyed owners still fix the signature until they are pruned.
        if (typed == nullptr) refuse(name, *current, chainTypeName<P...>());
        next->entries = typed->entries;
    }
    next->entries.push_back(std::move(entry));
    store(name, std::move(next));
}

template <class... P>
void remove(std::string_view name, const HandlerKey& key) {
    ChainPtr current = find(name);
    // An unknown name gives a null chain, and casting null gives null, so it ends here just like a
    // chain of another signature.
    const auto* typed = dynamic_cast<const Chain<P...>*>(current.get());
    if (typed == nullptr) return;
    // Searches from the end, so of two equal subscriptions the later one goes and the rest keep
    // their order. With three entries it tests 2, 1, 0; the decrement inside the test keeps the
    // unsigned index from wrapping within the body.
    for (auto i = typed->entries.size(); i-- > 0;) {
        if (!(typed->entries[i].key == key)) continue;
        auto next = std::make_shared<Chain<P...>>();
        next->entries = typed->entries;
        next->entries.erase(next->entries.begin() + static_cast<std::ptrdiff_t>(i));
        // An empty chain is never stored: the name becomes free for another signature, and
        // HasListeners can rely on mere presence.
        if (next->entries.empty())
            erase(name);
        else
            store(name, std::move(next));
        return;
    }
}

// Drops handlers whose owner was destroyed without unsubscribing.
template <class... P>
void pruneDead(std::string_view name) {
    // Looks the chain up again instead of taking the one just raised, because handlers may have
    // subscribed or unsubscribed meanwhile and those changes must not be lost.
    ChainPtr current = find(name);
    const auto* typed = dynamic_cast<const Chain<P...>*>(current.get());
    if (typed == nullptr) return;
    auto next = std::make_shared<Chain<P...>>();
    for (const auto& e : typed->entries)
        if (!e.life || e.life->object) next->entries.push_back(e);
    if (next->entries.empty())
        erase(name);
    else
        store(name, std::move(next));
}

}  // namespace event_detail

class EventManager {
  public:
    // Appends `owner->*method` to the chain of `evt` (no duplicate check).
    template <class Owner, class Class, class... A>
    static void StartListening(std::string_view evt, Owner* owner, void (Class::*method)(A...)) {
        subscribe<Owner, Class, A...>(evt, owner, method);
    }
    // A const method has a different pointer type, so it needs its own overload.
    template <class Owner, class Class, class... A>
    static void StartListening(std::string_view evt, Owner* owner, void (Class::*method)(A...) const) {
        subscribe<Owner, Class, A...>(evt, owner, method);
    }
    template <class... A>
    static void StartListening(std::string_view evt, void (*fn)(A...)) {
        using namespace event_detail;
        // A plain function has no owner, so its key holds null and the function pointer alone
        // identifies it.
        typename Chain<Payload<A>...>::Entry e{keyOf(nullptr, fn), nullptr,
                                               [fn](const Payload<A>&... a) { fn(a...); }};
        add<Payload<A>...>(evt, std::move(e));
    }

    // Removes the last occurrence of the handler; an unknown name or handler changes nothing.
    template <class Owner, class Class, class... A>
    static void StopListening(std::string_view evt, Owner* owner, void (Class::*method)(A...)) {
        using namespace event_detail;
        remove<Payload<A>...>(evt, keyOf(identity(owner), method));
    }
    template <class Owner, class Class, class... A>
    static void StopListening(std::string_view evt, Owner* owner, void (Class::*method)(A...) const) {
        using namespace event_detail;
        remove<Payload<A>...>(evt, keyOf(identity(owner), method));
    }
    template <class... A>
    static void StopListening(std::string_view evt, void (*fn)(A...)) {
        using namespace event_detail;
        remove<Payload<A>...>(evt, keyOf(nullptr, fn));
    }

    // Calls the chain of `eventName` with the payload values; a chain of another signature, or a
    // handler that fails, ends this raise with a warning.
    template <class... A>
    static void TriggerEvent(std::string_view eventName, const A&... args) {
        static_assert(sizeof...(A) <= 2, "events carry no payload, one value or two");
        using namespace event_detail;
        // This shared pointer keeps the entries alive through the raise, even when a handler
        // unsubscribes itself. A handler removed by an earlier one is still called this time,
        // unless its owner has been destroyed.
        ChainPtr chain = find(eventName);
        if (!chain) return;
        bool sawDead = false;
        try {
            const auto* typed = dynamic_cast<const Chain<Payload<A>...>*>(chain.get());
            // Sends a wrong signature down the same path as a throwing handler. Payload types are
            // not converted to fit: raising with the int 1 does not reach a handler that takes
            // float.
            if (typed == nullptr) throw std::bad_cast();
            for (const auto& e : typed->entries) {
                // Checked right before each call, since an earlier handler in this raise may have
                // destroyed the owner.
                if (e.life && !e.life->object) {
                    sawDead = true;
                    continue;
                }
                // Builds fresh payload values for every handler, turning text such as a literal
                // into std::string. Payload types must therefore be copyable.
                e.call(Payload<A>(args)...);
            }
        } catch (...) {
            // The exception stops here and does not reach the raiser; handlers later in the chain
            // are not called.
            warn(failureText(eventName, *chain, args...));
        }
        // Runs after a failed raise too, and only once the loop has finished.
        if (sawDead) pruneDead<Payload<A>...>(eventName);
    }

    // True also while the chain holds only handlers of destroyed owners that no raise has pruned
    // yet.
    static bool HasListeners(std::string_view evt) { return event_detail::find(evt) != nullptr; }
    static std::size_t ListenerCount(std::string_view evt);
    // Empties the map.
    static void resetStatics();

  private:
    // The payload types are given explicitly and Method is deduced, which lets one body serve
    // const and non-const methods.
    template <class Owner, class Class, class... A, class Method>
    static void subscribe(std::string_view evt, Owner* owner, Method method) {
        static_assert(std::is_convertible_v<Owner*, const Class*>, "the owner must have the method");
        using namespace event_detail;
        // The call needs the address of the base that declares the method, while the key uses
        // identity(owner); the two can differ under multiple inheritance.
        auto* target = static_cast<Class*>(owner);
        typename Chain<Payload<A>...>::Entry e{
            keyOf(identity(owner), method), lifeOf(owner),
            [target, method](const Payload<A>&... a) { (target->*method)(a...); }};
        add<Payload<A>...>(evt, std::move(e));
    }

    // Without a payload the text names the chain's type; otherwise it shows the values sent. A
    // raise with 3 and true ends in "，参数1:3，参数2:True".
    template <class... A>
    static std::string failureText(std::string_view name, const event_detail::ChainBase& chain,
                                   const A&... args) {
        using namespace event_detail;
        if constexpr (sizeof...(A) == 0) {
            return mismatchText(name, ":" + chain.typeName());
        } else if constexpr (sizeof...(A) == 1) {
            return mismatchText(name, "，参数:" + formatValue(Payload<A>(args)...));
        } else {
            const std::string values[] = {formatValue(Payload<A>(args))...};
            return mismatchText(name, "，参数1:" + values[0] + "，参数2:" + values[1]);
        }
    }
};
WORDGAME_RESET_STATICS(EventManager);

}  // namespace game
