#pragma once
// The toast of the board: a short localised notice that fades out by itself.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class tishi final : public engine::Behaviour {
  public:
    static inline engine::Ref<tishi> single;
    static void resetStatics();

    // Localisation keys by type.
    std::array<std::string, 3> str{"Wrong Word Length!", "Bonus Word!", "Duplicate Bonus Word!"};
    engine::Ref<engine::Text> tex;
    engine::Ref<engine::CanvasGroup> Cangroup;

    void setText(int type);
    // Ends a showing toast at once (a new swipe begins).
    void oncomplete();

  protected:
    void awake() override;

  private:
    engine::SequenceHandle fade_;
};
WORDGAME_RESET_STATICS(tishi);

// The spinning letter that a letter hint sends to a cell.
class themeHint final : public engine::Behaviour {
  public:
    static inline float size = 120;
    static inline std::u32string Value;
    static void resetStatics();

    engine::Ref<engine::Node> im;

  protected:
    void start() override;
};
WORDGAME_RESET_STATICS(themeHint);

}  // namespace game
