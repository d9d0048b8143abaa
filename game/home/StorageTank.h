#pragma once
// The storage tank (piggy bank): its opener and the coin animations of its strip.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Image;
}

namespace game::home {

class StorageTank : public Dialog {
  public:
    static constexpr int kFull = 1000;
    // The dialog opens in its introduction form.
    static inline bool first = false;
    static void resetStatics();

    // The first time, and once when the tank has just become full.
    static bool Open();
};
WORDGAME_RESET_STATICS(StorageTank);

class StorageTankAnim : public engine::Behaviour {
  public:
    static constexpr float kStep = 0.15f;
    static constexpr float kDrop = 0.5f;

    std::vector<engine::Ref<engine::Image>> coins;  // the strip's coin images, in order
    engine::Ref<engine::Node> tank;

    // Coins drop into the tank one after another; each landing pulses the tank and calls back.
    void Anim(std::function<void()> callback);
    // The coins drop and spill out while fading; one call back when the last spill ends.
    void Full(std::function<void()> callback);
};

}  // namespace game::home
