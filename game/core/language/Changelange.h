#pragma once
// The language picker: 17 rows ordered by how far the player got in each language, the current one
// framed; picking a row moves the frame there, and confirming (or the back key) switches the game to
// it: texts, images and word data of the new language.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/language/Languages.h"

namespace engine {
class Image;
class Node;
class ScrollRect;
class Templates;
}  // namespace engine

namespace game {

class Changelange final : public Dialog {
  public:
    static constexpr int kRows = lang::kCount;
    static constexpr float kRowHeight = 180;
    static constexpr float kMaxScroll = 2200;

    struct TransIndex {
        int languageIndex = 0;
        int finishNum = 0;
        engine::Ref<engine::Node> t;
    };

    std::array<engine::Ref<engine::Node>, kRows> kuang;
    std::array<engine::Ref<engine::Image>, kRows> langIm;
    std::array<std::string, 2> btnspr{"lang/row", "lang/rowOn"};
    int type = 0;
    engine::Ref<engine::Node> Grid;
    engine::Ref<engine::ScrollRect> scrRect;
    engine::Ref<engine::Node> MoveKuang;
    engine::Ref<engine::Node> yinying, yinyingTop;
    engine::Ref<engine::Image> newGou;
    engine::TweenHandle tw, tee;

    static void openbtn();
    void slect(int index);
    void guan();
    void guanDirectly();
    static int getIndex(int index) { return index; }

    void OnESCClick() override;
    void AfterHide() override;

    // Rows by finished levels, most first; equal counts keep their order.
    static void sortByProgress(std::vector<TransIndex>& rows);
    // The first of the four rows that pop in, and the list's scroll, for sorted position `p`.
    static int firstPopRow(int p);
    static float scrollFor(int p);

    // The "changelangue" panel.
    static void registerTemplate(engine::Templates& templates);

    // The sorted order the dialog showed (row -> language), for tests and the layout.
    const std::vector<TransIndex>& order() const { return order_; }

  protected:
    void start() override;
    void update() override;

  private:
    engine::Node* row(int language) const;
    std::vector<TransIndex> order_;
};

}  // namespace game
