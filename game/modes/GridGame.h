#pragma once
// The board of the grid modes (crossword and daily puzzle): words placed across and down on a grid
// from a level record, crossing words sharing their common cell. It builds the grid from the cell
// pool, indexes it by column and row, reveals it diagonal by diagonal from the top-left corner,
// makes the cells definition buttons, counts a word whose cells were all filled by crossing words as
// found, writes the level progress record and plays the key burst at the end of a level.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/level/GameScene.h"

namespace game {
class ValueParent;
struct LevelBean;
}  // namespace game

namespace game::modes {

// One coordinate visited by the reveal.
struct pointXY {
    int x = 0;  // column index
    int y = 0;  // row index
};

// Where each cell of a grid stands: the distinct x positions ascending give the columns, the distinct
// y positions descending the rows (top first). Positions are compared by exact value.
struct GridIndex {
    std::vector<float> PositionXList;
    std::vector<float> PositionYList;
    // tempVp[c][r]: the index of the cell at column c, row r; -1 for a hole.
    std::vector<std::vector<int>> tempVp;

    int columns() const { return static_cast<int>(PositionXList.size()); }
    int rows() const { return static_cast<int>(PositionYList.size()); }
    static GridIndex of(std::span<const engine::Vec2> cells);
};

// The reveal: the wait after each diagonal of a grid whose larger side has n cells, and the
// diagonals themselves (coordinates (k - i, i) inside the n x n square, for k = 0 .. 2n - 2).
double revealStepSeconds(int n);
std::vector<std::vector<pointXY>> revealDiagonals(int n);

class GridGame : public GameScene {
  public:
    // Every grid cell once, in the order the layout made them; `valuearr` rows point into it.
    std::vector<engine::Ref<ValueParent>> cells;
    GridIndex grid;

    // Takes one cell per grid position from the pool (at scale 0), sizes and places them and fills
    // `vstr` and `valuearr`; the cell side is stored in `Vsize`. False when the level has no grid.
    bool buildGrid(const LevelBean& level);
    void sortVakueKeys();
    void showCrossValueKeys();
    // English only: every cell highlights its word when pressed and asks for its definition when
    // clicked; a crossing cell picks either of its two words, anew at each press.
    void makeCellButtons();
    void valueztai(int n, int word);
    void CiJieshi(int word);
    static bool isValidIndex(int i, int n) { return 0 <= i && i < n; }

    void valueArrf() override;
    void jiluJINdu() override;
    void BeforSuccess() override;

    // The wheel: one key per letter of `letters` on a circle of radius `radius`, flying in.
    void placeKeys(const std::u32string& letters, float radius);
    // A level restored with every word found ends by itself 1 s after its start; true when it does.
    bool endRestoredLevel();

  private:
    engine::Task revealGrid();
};

}  // namespace game::modes
