#pragma once
// Underlines a link text with a row of underscores as wide as the link.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class UnderLine final : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> URL;
    engine::Ref<engine::Text> URL_UderLine;
    std::string DicKey;

    // Underscores for a link `linkWidth` wide when one is `underscoreWidth` wide: the nearest whole
    // number, halves to even; fewer than two leave a single underscore.
    static int underscoreCount(float linkWidth, float underscoreWidth);

    void SetURLUnderLine();

  protected:
    void onEnable() override { SetURLUnderLine(); }
};

}  // namespace game
