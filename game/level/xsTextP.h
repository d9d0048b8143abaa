#pragma once
// The word preview above the wheel: a row of letter tiles showing the word being swiped. On a right
// answer the tiles fly into the answer's cells, on a new bonus word into the bonus button, and on a
// wrong word the row turns red and shakes. `xtthems` is the themed preview that lays the tiles out.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace game {

class xsTextP : public engine::Behaviour {
  public:
    static constexpr float kTilePitch = 90;

    std::string tileTemplate;
    std::string xingpfab;
    std::string xingspr;
    engine::Ref<engine::Node> rect;
    std::optional<std::u32string> str;
    engine::Ref<engine::Node> Ewposition;
    std::vector<engine::Ref<engine::Node>> now;
    std::vector<engine::Ref<engine::Node>> beiy;
    std::vector<engine::Ref<engine::Node>> xingby;
    engine::Vec3 lp{};
    bool istheme = false;

    virtual void moveRedy() {}
    // Right answer: tile i flies to world position i, ending at `side` / 100 x 0.8 of its scale.
    virtual void zhenque(const std::vector<engine::Vec3>& positions, float side);
    virtual void gengxingtext() {}
    virtual void Texttest(const std::u32string& /*word*/) {}

    void Eword();
    void cuowu();
    // Clears the word and hides the preview at its home place.
    void drop();
    const std::u32string& word() const;

  protected:
    void start() override;

    // Shows the row in the wrong word's red, or in its own colours again.
    void showWrong(bool wrong);
    engine::Node* get();
    void toSpare(engine::Node& tile);
    engine::Task flight(engine::Ref<engine::Node> tile, int i, engine::Vec3 target, float targetScale);
    engine::Task sparkle(int j);

  private:
    engine::Color boxColour_{1, 1, 1, 1};  // the preview's own colour, as the scene made it
};

class xtthems final : public xsTextP {
  public:
    void moveRedy() override;
    void gengxingtext() override;
    void Texttest(const std::u32string& word) override;
    void startReady(const std::u32string& word);
};

}  // namespace game
