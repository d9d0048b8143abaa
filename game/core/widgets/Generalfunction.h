#pragma once
// Board geometry (answer rows, crossword grid, wheel keys) and the reader of zipped text resources.
//
// The layouts are returned as plain positions: the grid cells and their pool live with the board
// (a higher layer), which takes one cell per position from its pool and applies size and position.
// Positions are in the answer panel's coordinates, origin at its top-left corner, y upward.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/StaticState.h"
#include "game/core/words/LevelBean.h"

namespace game {

// The answer rows of a connect level, one row of box centres per word in the sorted order.
struct AnswerLayout {
    float size = 0;  // box side
    int columns = 0;
    std::vector<std::vector<engine::Vec2>> rows;
};

// The crossword grid of a level. Each distinct grid cell appears once in `cells`, in the order the
// board takes boxes from its pool; `rows[i]` lists the cells of `words[i]` letter by letter, so two
// crossing words share the index of their common cell.
struct CrossLayout {
    float size = 0;
    std::vector<std::u32string> words;  // file order
    std::vector<engine::Vec2> cells;
    std::vector<std::vector<int>> rows;
};

class Generalfunction final {
  public:
    // Largest box of the crossword grid.
    static constexpr float kMaxCrossBox = 145;

    static Generalfunction& instance();

    // Usable size of the answer area; the board scene sets it when it lays out its panels.
    static inline float panx = 0;
    static inline float pany = 0;
    static void setPanV(float width, float height);
    // The answer area and the shared instance back at their first values.
    static void resetStatics();

    // Shorter words first, equal lengths in the culture-independent linguistic order; a bubble sort,
    // so equal words keep their order.
    static void cipaixu(std::vector<std::u32string>& words);

    // Answer rows for words of the given letter counts (already sorted by `cipaixu`).
    AnswerLayout initValue(std::span<const int> wordLengths) const;
    // The column count with the largest box that fits, and that box side.
    int GetSizeAndClumn(std::span<const int> wordLengths, float& size) const;
    // Width in box units of the words dealt into `columns` columns, gaps included.
    static float ClumuUnit(std::span<const int> wordLengths, int columns);
    // Height in box units of `wordCount` words in `columns` columns.
    static float rowUnit(int wordCount, int columns);
    // Box centres of one word of `count` letters starting at (x, y).
    static std::vector<engine::Vec2> Vpailie(int count, float x, float y, float size, bool down);

    // The grid of crossword level `level` in the crossword mode, else of daily level `level`;
    // empty (size 0) when the data has no such level.
    CrossLayout CrossValue(int level) const;
    CrossLayout CrossValue(const LevelBean& level) const;

    // Wheel key positions: `count` points on a circle, then shuffled.
    std::vector<engine::Vec2> position;
    int vnum = 0;
    void InitPosition(int count, float radius);
    // The distance between the two closest key positions (neighbours on the circle); 0 with fewer
    // than two keys.
    float keySpacing() const;
    // A new uniformly random order of `position` (the board's shuffle button).
    void suiji();

    // Every level of the language is finished in the current mode.
    bool isfinishPlay() const;

    // The text of a password-protected zipped text resource; empty when it cannot be read (logged).
    static std::string readZipTxt(std::string_view path);

  private:
    Generalfunction() = default;
};
WORDGAME_RESET_STATICS(Generalfunction);

}  // namespace game
