#pragma once
// The entrance of a panel: the title unfolds, its content widens, the close button pops, the listed
// items bounce one after another and the listed music notes wobble.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class WindowsAnim final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> title;
    engine::Ref<engine::Node> titleContent;
    engine::Ref<engine::Node> closeBtn;
    std::vector<engine::Ref<engine::Node>> MusicObj;
    std::vector<engine::Ref<engine::Node>> animObj;

  protected:
    void awake() override;
    void start() override;
};

}  // namespace game
