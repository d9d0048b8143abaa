#pragma once
// The weekend quest's progress bar in a connect level: it slides in when the progress reaches a new
// fifth of the target, fills and slides out again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::home {

class WeekendQuest : public engine::Behaviour {
  public:
    static constexpr float kSlide = 0.3f;
    static constexpr float kShown = 1.8f;

    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> fill;
    float shownX = 0;      // anchored x while shown
    float hiddenX = -700;  // anchored x off the screen's edge

    void MoveAction();
};

// The weekend quest's introduction "WeekendYd", from the home screen's entry chain.
class WeekendYd : public Dialog {
  public:
    // While a weekend quest runs in English: shows the introduction the first time and answers true
    // every time, so the rest of the chain waits for a day without it.
    static bool open();
};

}  // namespace game::home
