#pragma once
// The connect mode's level controller: which level to play when the board scene opens, building it
// (answer rows, wheel keys, star word, restore of saved progress), the level-start guides and the
// one-shot pop-up chain, and the level's bookkeeping at its end. `Game2Control` below is the
// component the scene holds.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/level/GameScene.h"

namespace engine {
class Node;
}

namespace game {

class gameCtroP : public GameScene {
  public:
    struct pointXY {
        int x = 0;  // answer index
        int y = 0;  // letter index
    };

    std::string frogorUfo;
    engine::Ref<engine::Node> week;
    std::vector<std::u32string> keylist4_6;

    void wakeinit() override;
    void setbeforSetValue(int n) override;
    void success(bool skip) override;
    void skiplevel() override;
    void ADfinish() override;
    void jiluJINdu() override;
    void nextbtn() override;
    void initkeySyNum() override;
    void buykeybtn() override;
    void buykeySuccess() override;
    void afterbuyKey() override;

    void preLoadtanchuang();
    void GenxingTuisWord();
    void initQuest();
    void weekCreat();
    void GameReady();
    void initSpecal();
    void initvf();
    void initGtj();
    void initguanword();
    void showValueKeys();
    static bool isValidIndex(int i, int n) { return 0 <= i && i < n; }
    void valueztai(int n, const std::u32string& word);
    void CiJieshi(const std::u32string& word);
    void pandkey();
    void showScale(const std::vector<engine::Ref<KeyParent>>& keys);
    void keyReady(float R);

    // The level-start pop-up chain after the guides; returns whether an opener took the turn.
    static bool popupChain();
    bool frogLevel() const;

  protected:
    void start() override;

  private:
    engine::Task revealGrid();
    engine::Task keyPopIn(std::vector<engine::Ref<KeyParent>> keys);
};

}  // namespace game
