#pragma once
// The sideways shake of the cells of a word found again.
namespace engine {
class Node;
}

namespace game {

class QuavelAction {
  public:
    static void shake(engine::Node& target);
};

}  // namespace game
