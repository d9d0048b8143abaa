#include "engine/core/StaticState.h"

#include <vector>

namespace engine {
namespace {

struct Registered {
    StaticState::Step step;
    StaticState::Scope scope;
};

// Made on first use, so registrations from any file's static initialisation find it ready.
std::vector<Registered>& steps() {
    static std::vector<Registered> registered;
    return registered;
}

}  // namespace

bool StaticState::add(Step step, Scope scope) {
    if (step) steps().push_back({step, scope});
    return true;
}

void StaticState::resetAll() {
    for (const Registered& r : steps()) r.step();
}

void StaticState::resetProgram() {
    for (const Registered& r : steps())
        if (r.scope == Scope::Program) r.step();
}

}  // namespace engine
