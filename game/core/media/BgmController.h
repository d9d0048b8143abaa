#pragma once
// Plays the scene's music while the "Music" setting is 1 and follows the setting from frame to frame,
// so a settings toggle takes effect on the next frame without any call.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace engine {
class Scene;
}

namespace game {

class BgmController final : public engine::Behaviour {
  public:
    // The music setting last applied.
    int type = 0;

    // The game's one music loop (a clip of assets/Sound).
    static constexpr std::string_view kMusic = "Bgm";

    // The scene's sound player with its music clip, and the controller that plays it.
    static void addToScene(engine::Scene& scene, std::string_view musicClip);

  protected:
    void start() override;
    void update() override;

  private:
    void play();
    void stop();
    std::string clip_;
};

}  // namespace game
