#pragma once
// Every links struct lists its slots by name, so that start-up can be checked for slots left empty.
#include <functional>
#include <string_view>

namespace game {

// Called once per slot with its name and whether something filled it.
using SlotVisitor = std::function<void(std::string_view name, bool filled)>;

// A struct of N slots and nothing else: keeps `visitSlots` from missing a slot added later.
template <class Links>
constexpr bool holdsSlots(int count) {
    return sizeof(Links) == static_cast<std::size_t>(count) * sizeof(std::function<void()>);
}

}  // namespace game

// Names the slot after its member, so the listed name cannot drift from the member's.
#define WORDGAME_VISIT_SLOT(visit, slot) visit(#slot, static_cast<bool>(slot))
