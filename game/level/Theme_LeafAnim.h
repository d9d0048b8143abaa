#pragma once
// The leaf vine around a selected themed key: it grows frame by frame and withers back from
// wherever it stands when the key is let go. All vines share one list of frames.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class Image;
}

namespace game {

class Theme_LeafAnim final : public engine::Behaviour {
  public:
    static inline std::vector<std::string> LeafImgs;
    static inline bool LeafHasInit = false;
    static void resetStatics();
    static constexpr float wfs005 = 0.02f;

    engine::Ref<engine::Image> spr;
    int index = 0;

    void Grow();
    void Degenerate();

    // Loads the frames once from the sprite set "Sprite/KeyLeaf".
    static void loadFrames();

  protected:
    void awake() override;
    void start() override;

  private:
    engine::Task grow();
    engine::Task degenerate();
    void show(int frame);

    engine::SequenceId running_ = 0;
};
WORDGAME_RESET_STATICS(Theme_LeafAnim);

}  // namespace game
