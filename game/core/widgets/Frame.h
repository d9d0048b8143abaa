#pragma once
// The parts of a frame template (the wrong-length highlight places copies of it); no behaviour.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class Frame final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> rt;
    engine::Ref<engine::Image> img;
};

}  // namespace game
