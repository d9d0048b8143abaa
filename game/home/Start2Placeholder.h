#pragma once
// The home scene "Start2" until the home screen is built: the home controller's shared steps, the
// coin counter and one play button that enters the level scene as the home screen's main button
// does (the curtain closes, the chapter table is read, and the held "Game2" load activates).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

namespace engine {
class Scene;
}

namespace game::home {

class Start2Placeholder final : public engine::Behaviour {
  public:
    // The held load of "Game2", started 0.02 s after the screen starts.
    std::shared_ptr<engine::AsyncSceneLoad> async;

    // The play button.
    void play();
    // The crossword button (languages with the crossword): the same way in, in crossword mode.
    void crossword();

    static void buildScene(engine::Scene& scene);

  protected:
    // The entry pop-up chain: the forced update, else the crossword introduction.
    void start() override;
    // The back key: the front panel's, else the quit confirmation.
    void update() override;

  private:
    engine::Task enterLevel();
};

}  // namespace game::home
