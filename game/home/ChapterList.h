#pragma once
// The chapter list "Page2": the packs of the language and mode in pages of four (two on the first),
// each tile with its name, longest letter set and progress, finished, current or locked; a tile opens
// the level list of its pack.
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

class theme_pL : public engine::Behaviour {
  public:
    int _page = 0;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> guige;
    engine::Ref<engine::Text> guanka;
    engine::Ref<engine::Image> sheng;
    std::string shengspr;
    engine::Ref<engine::Image> guank;
    std::string gkspr;
    engine::Ref<engine::Button> gbtn;
    engine::Ref<engine::Image> ztai;
    std::string ztspr;
    engine::Ref<engine::Image> finish;
    engine::Ref<engine::Node> finishdi;
    // The language's finished-pack stamp, while the list lives.
    static inline std::string finspr;

    static void resetStatics() { finspr.clear(); }

    // Fills the tile of pack `page` (`ShareClass::Pack` is the pack of the finished count).
    void init(int page);
    // Opens the level list of this pack at once.
    void selectPage();
};
WORDGAME_RESET_STATICS(theme_pL);

class theme_pageP : public engine::Behaviour {
  public:
    static constexpr int kTiles = 4;
    engine::Ref<engine::Text> titleT;
    std::array<engine::Ref<theme_pL>, kTiles> pagel;

    // Fills page block `num`: page 0 holds packs 0 and 1, page n packs 4n - 2 to 4n + 1.
    void setNum(int num);
};

class theme_pageControl : public engine::Behaviour {
  public:
    static constexpr float kPageHeight = 1010;
    static constexpr float kTileStep = 180;

    engine::Ref<engine::Node> zhepanl;
    engine::Ref<engine::Node> rectS;
    engine::Ref<engine::Node> cont;
    std::string page;
    engine::Ref<engine::Node> speobj;

    // Content height and vertical scroll for `packs` packs, the current pack and the viewport.
    static float contentHeight(int packs);
    static int pageCount(int packs);
    static float scrollFor(int pack, float content, float viewport);

    // Back to the level scene behind the curtain.
    void back();

    static void buildScene(engine::Scene& scene);

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace game::home
