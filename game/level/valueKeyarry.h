#pragma once
// The pools of the board scene: spare answer cells and wheel keys wait here between levels, so a
// level start reuses hidden objects and makes new ones only when a pool is empty.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class Node;
}

namespace game {

class KeyParent;
class ValueParent;

class valueKeyarry final : public engine::Behaviour {
  public:
    static inline engine::Ref<valueKeyarry> single;
    static void resetStatics();

    std::vector<engine::Ref<KeyParent>> keylist;
    std::vector<engine::Ref<ValueParent>> Valuelist;
    engine::Ref<engine::Node> valuePanl;
    engine::Ref<engine::Node> keyPanl;
    std::string Keybtn;
    std::string Valuebtn;

    ValueParent* Getvbtn();
    KeyParent* Getkbtn();
    void clearK(KeyParent& key);
    void clearV(ValueParent& cell);

  protected:
    void awake() override;
};
WORDGAME_RESET_STATICS(valueKeyarry);

}  // namespace game
