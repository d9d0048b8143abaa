#pragma once
// The level list "Guan2": the levels of one pack in parts of up to ten rows; passed rows and the
// newest one start their level, later rows are locked.
#include <array>
#include <string>
#include "engine/core/StaticState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Node;
class Scene;
class Text;
}  // namespace engine

namespace game::home {

class theme_gL : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> levelT;
    engine::Ref<engine::Image> fzhuangtai;
    engine::Ref<engine::Image> PassedIm;
    engine::Ref<engine::Node> xian;
    std::array<std::string, 2> fsprite;  // 0 the newest level, 1 a passed one
    int guannum = 0;
    // The language's passed stamp, while the list lives.
    static inline std::string passspr;

    static void resetStatics() { passspr.clear(); }

    // Fills the row of level `num` (`ShareClass::level` is the finished count).
    void init(int num);
    // Plays the level `guannum` in "Game2" behind the curtain.
    void ToGame();
};
WORDGAME_RESET_STATICS(theme_gL);

class theme_gPage : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> rect;
    std::string gl;
    engine::Ref<engine::Text> title;

    // Part `part` (0 A to 3 D): `num` rows from level `start`.
    void init(int start, int num, int part);
    static float partY(int num, int part);
};

class theme_Guan : public engine::Behaviour {
  public:
    static constexpr float kRowStep = 150;

    engine::Ref<engine::Node> Rect;
    engine::Ref<engine::Node> content;
    std::string gPage;
    engine::Ref<engine::Node> zhepanl;
    engine::Ref<engine::Node> speobj;
    engine::Ref<engine::Text> title;

    // The content height of a pack of `count` levels, and the scroll that shows level `level` of a
    // pack starting at `first`.
    static float contentHeight(int count);
    static float scrollFor(int level, int first, int count, float viewport);

    // Back to the chapter list at once.
    void back();

    static void buildScene(engine::Scene& scene);

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace game::home
