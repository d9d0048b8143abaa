/*
 * Holds the one map from event name to handler chain, and the parts of the bus that need no
 * template. Chains are stored behind ChainBase, so this code never depends on an event's payload
 * types.
 */
#include "game/core/runtime/EventManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Utf8.h"

namespace game::event_detail {
namespace {

std::map<std::string, ChainPtr, std::less<>>& eventDictionary() {
    static std::map<std::string, ChainPtr, std::less<>> map;
    return map;
}

}  // namespace

std::string demangle(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // On failure the raw name is used. The demangler allocates its result with malloc, hence the
    // free, which accepts null.
    std::string out = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return out;
}

std::string formatChar(char32_t c) {
    std::string out;
    engine::io::appendUtf8(out, c);
    return out;
}

// The returned pointer shares ownership, so a raise can go on using its chain after store or erase
// has changed the map.
ChainPtr find(std::string_view name) {
    auto& map = eventDictionary();
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

void store(std::string_view name, ChainPtr chain) {
    eventDictionary().insert_or_assign(std::string(name), std::move(chain));
}

void erase(std::string_view name) {
    auto& map = eventDictionary();
    if (auto it = map.find(name); it != map.end()) map.erase(it);
}

void warn(std::string line) {
    engine::logWarning(line);
}

void refuse(std::string_view name, const ChainBase& existing, const std::string& offered) {
    throw EventSignatureError("event \"" + std::string(name) + "\" has listeners of type " +
                              existing.typeName() + "; a listener of type " + offered + " is refused");
}

// The detail brings its own leading separator.
std::string mismatchText(std::string_view name, const std::string& detail) {
    return "事件类型转换无效，检查事件名是否正确:" + std::string(name) + detail;
}

}  // namespace game::event_detail

namespace game {

// Handlers of destroyed owners are counted until a raise prunes them.
std::size_t EventManager::ListenerCount(std::string_view evt) {
    auto chain = event_detail::find(evt);
    return chain ? chain->size() : 0;
}

void EventManager::resetStatics() {
    event_detail::eventDictionary().clear();
}

}  // namespace game
