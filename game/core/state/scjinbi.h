#pragma once
// The coin wallet and the coin counter of a scene's top bar. Every change of the balance
// ("Totalcoin") goes through here: it shows the number, animates gains with flying coins, uploads
// the cloud save while logged in, feeds the coins-spent quest and refreshes the special offer.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Templates;
class Text;
}  // namespace engine

namespace game {

class scjinbi final : public engine::Behaviour {
  public:
    static constexpr const char* kCoinTemplate = "scjinbi_coin";
    static constexpr const char* kPuffTemplate = "scjinbi_puff";

    // The counter of the current scene.
    static inline engine::Ref<scjinbi> single;
    static void resetStatics();

    // Fields in the order the counter keeps them.
    engine::Ref<engine::Text> jinbitext;
    int jb = -1;
    int subinparent = 0;
    engine::Ref<engine::CanvasGroup> canv;
    engine::Ref<engine::Node> canvas;
    std::string jibiArc = kCoinTemplate;
    engine::Ref<engine::Node> jibitran;
    std::string jinbiyun = kPuffTemplate;
    std::vector<engine::Ref<engine::Image>> jibiyunarr;
    int addbeforecoins = 0;

    int coin() const { return jb; }
    int jinbinum() const { return jb; }
    // Every change of `jb` goes through here; it starts the cloud upload when logged in.
    void setJinbinum(int value);

    // Immediate change by n coins (negative n spends); the wallet never refuses.
    void addcoin(int n);
    // addcoin(n) on the current counter, else straight into the store with no side effects.
    static void bucAddcoin(int n);
    // Animated gain: up to ten coins arc from `parent` to the counter, one after another.
    void addcoin(int num, engine::Node* parent, float delay);
    // Animated gain: ten coins burst out from `parent` and fly to the counter.
    void newaddcoin(int num, engine::Node* parent, float delay);
    // Ends any running gain animation at once.
    void AddFast();
    // The counter's "+": the shop, unless a swipe is in progress.
    void scbtn();

    // The values the coins of an animated gain show when they land, in landing order.
    static std::vector<int> burstValues(int jb, int num);
    static std::vector<int> arcValues(int jb, int num);

    // The counter's size: room for six digits between the coin icon and the "+".
    static constexpr engine::Vec2 kCounterSize{360, 96};
    // The counter's look: a pill with the coin icon, the number and the "+" button, at the top left
    // of `parent`; `name` is the node's name in `parent`.
    static scjinbi& build(engine::Node& parent, const std::string& name = "jinbi");
    // The flying coin and the landing puff.
    static void registerTemplates(engine::Templates& templates);

  protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

  private:
    void show();
    void showValue(int value);
    void tuxian();
    void shuaxin();
    void fuwei();
    void jinbiAction();
    engine::Vec3 landingPoint() const;
    engine::Node* makeCoin(engine::Vec3 worldPosition);
    engine::Task burstCoin(engine::Vec3 from, float delay, float t, int value);
    engine::Task arcCoin(engine::Ref<engine::Node> parent, engine::Vec3 from, float wait, int value);
};
WORDGAME_RESET_STATICS(scjinbi);

}  // namespace game
