#pragma once
// Keeps a bottom button above the ad banner: its height over `basePosY` is the banner's, or 50 once
// ads are removed; it follows every "RemoveAD".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class BtnInBottomAdjust final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> rt;
    float basePosY = 0;

    void Adjust();

  protected:
    void start() override;
    void onDestroy() override;

  private:
    bool listening_ = false;
};

}  // namespace game
