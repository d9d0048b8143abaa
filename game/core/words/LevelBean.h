#pragma once
// Records of the level-list documents (crossword levels and the daily pool); field names are those of
// the JSON files.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One placed word of a grid level.
struct PuzzleItemsBean {
    int row = 0;        // row of the first letter, 0 at the top
    int direction = 0;  // 1 = down, anything else = across
    std::u32string puzzle;
    int column = 0;  // column of the first letter, 0 at the left

    bool down() const { return direction == 1; }
};

struct LevelBean {
    int columnLength = 0;  // grid width in cells
    std::vector<PuzzleItemsBean> PuzzleItems;
    std::u32string words;  // wheel letters, one key per character
    int rowLength = 0;     // grid height in cells
};

struct LevelItemsBean {
    std::vector<LevelBean> LevelItems;
};

// The wrapper the reader puts around a level-list text before parsing it.
struct dailyJson {
    LevelItemsBean item;
};

// Parses a level-list text as the value of "item" of a `dailyJson`; empty text, text that does not
// parse, or a document without "LevelItems" gives an empty list (logged, except for empty text).
std::vector<LevelBean> parseLevelList(std::string_view text, std::string_view resourceName);

}  // namespace game
