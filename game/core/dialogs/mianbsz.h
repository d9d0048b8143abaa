#pragma once
// A panel background that grows in fixed strips: a 750-unit base, then 200-unit and 70-unit strips
// for whatever height the panel has beyond it, so the art never stretches.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Templates;
}

namespace game {

class mianbsz final : public engine::Behaviour {
  public:
    struct Strips {
        int big = 0;
        int small = 0;
        int height = 750;
    };
    // The strips for a panel of height `h` (whole units).
    static Strips stripsFor(int h);

    // Template names from the template cache (empty until the first `sc`).
    std::string bigtran, smalltran, mianb;
    engine::Ref<engine::Node> ban;
    engine::Ref<engine::Node> self;
    std::vector<engine::Ref<engine::Node>> garr;

    // Fits the background to the panel's current height.
    void sc();

    // The strip art: "big", "small" and the base "mianb".
    static void registerTemplates(engine::Templates& templates);
};

}  // namespace game
