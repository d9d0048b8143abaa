#pragma once
// The desktop test store's purchase screen: a sheet over the whole game, drawn by the engine on a
// canvas of its own above everything, that asks "Buy <product> for <price>?" with Confirm and
// Cancel and says plainly that it is a test store. The back key cancels. While it is up the game
// is in the background, as it is behind a phone store's screen.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace platform {

class DesktopStoreCard final : public engine::Behaviour {
  public:
    // The player's answer: true for Confirm. Called once, then the card goes.
    using Answer = std::function<void(bool confirmed)>;

    static constexpr int kSortingOrder = 3000;

    // Opens the card in the scene kept across scenes; `product` and `price` as the player reads them.
    static DesktopStoreCard& open(const std::string& product, const std::string& price, Answer answer);

    void confirm() { finish(true); }
    void cancel() { finish(false); }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void finish(bool confirmed);
    void takeBackKey();

    Answer answer_;
    int backHook_ = 0;
};

}  // namespace platform
