/*
 * Builds a crossword grid from level data and handles what happens on it: the opening sweep, taps
 * on cells, words completed by their crossings, saved progress and the letter wheel. buildGrid
 * fills cells, vstr and valuearr; vstr[i] and valuearr[i] always describe the same word, and a
 * crossing cell appears in two rows. sortVakueKeys then derives the column and row index that the
 * sweep uses. Taps reach the definition dialogs through callbacks in LevelLinks.
 */
#include "game/modes/GridGame.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/Generalfunction.h"
#include "game/core/words/LevelBean.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"
#include "game/level/ValueParent.h"
#include "game/level/valueKeyarry.h"

namespace game::modes {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// The distinct values of `values` in the order met.
std::vector<float> distinct(const std::vector<float>& values) {
    std::vector<float> out;
    for (float v : values)
        if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    return out;
}

// Exact comparison works because v comes from the same numbers the list was made of. A value not
// in the list would give the list's size, which is no valid index.
int indexOf(const std::vector<float>& list, float v) {
    return static_cast<int>(std::find(list.begin(), list.end(), v) - list.begin());
}

}  // namespace

// Columns run by rising x and rows by falling y. Cells at (0,0), (50,0) and (50,-50) give columns
// {0, 50} and rows {0, -50}, so tempVp[1][1] is 2 and the hole tempVp[0][1] stays -1. Coordinates
// are compared exactly, so cells of one column need the very same x.
GridIndex GridIndex::of(std::span<const engine::Vec2> cells) {
    GridIndex index;
    std::vector<float> xs, ys;
    for (const engine::Vec2& c : cells) {
        xs.push_back(c.x);
        ys.push_back(c.y);
    }
    std::stable_sort(xs.begin(), xs.end());
    std::stable_sort(ys.begin(), ys.end(), std::greater<>());
    index.PositionXList = distinct(xs);
    index.PositionYList = distinct(ys);
    index.tempVp.assign(index.PositionXList.size(), std::vector<int>(index.PositionYList.size(), -1));
    for (std::size_t i = 0; i < cells.size(); ++i)
        index.tempVp[static_cast<std::size_t>(indexOf(index.PositionXList, cells[i].x))]
                    [static_cast<std::size_t>(indexOf(index.PositionYList, cells[i].y))] =
            static_cast<int>(i);
    return index;
}

// Seconds between two diagonals of the sweep. For n = 3 it is 0.8 / 5 * 0.5 + 0.01 = 0.09, so its
// 5 diagonals take 0.45 in all; n = 10 takes 19 * 0.025 = 0.475. The max keeps the divisor
// positive for an empty grid.
double revealStepSeconds(int n) {
    if (n > 5) return 0.025;
    return 0.8 / (2.0 * std::max(1, n) - 1) * 0.5 + 0.01;
}

// Splits an n by n square into its 2n - 1 diagonals, starting at the corner (0,0). For n = 2 they
// are (0,0), then (1,0) and (0,1), then (1,1). With n = 0 the list is empty.
std::vector<std::vector<pointXY>> revealDiagonals(int n) {
    std::vector<std::vector<pointXY>> diagonals;
    for (int k = 0; k <= 2 * n - 2; ++k) {
        std::vector<pointXY> diagonal;
        for (int i = 0; i < n; ++i)
            if (GridGame::isValidIndex(k - i, n)) diagonal.push_back({k - i, i});
        diagonals.push_back(std::move(diagonal));
    }
    return diagonals;
}

bool GridGame::buildGrid(const LevelBean& level) {
    // Cleared before anything can fail, so a false result leaves no words or cells of the previous
    // level behind.
    vstr.clear();
    valuearr.clear();
    cells.clear();
    const CrossLayout layout = Generalfunction::instance().CrossValue(level);
    Vsize = layout.size;
    valueKeyarry* pools = vkarry.get();
    if (layout.size <= 0 || pools == nullptr) return false;
    for (const engine::Vec2& at : layout.cells) {
        ValueParent* cell = pools->Getvbtn();
        // If the pool gives no more cells, the grid stays shorter than the layout, and the rows
        // below must cope with indexes beyond its end.
        if (cell == nullptr) break;
        cell->setSize(layout.size);
        cell->setPosition(at.x, at.y);
        cells.emplace_back(cell);
    }
    vstr = layout.words;
    for (const std::vector<int>& row : layout.rows) {
        Row cellsOfWord;
        // A missing cell becomes an empty reference instead of being left out, so that position j
        // in the row still stands for letter j of the word.
        for (int c : row)
            cellsOfWord.push_back(isValidIndex(c, static_cast<int>(cells.size()))
                                      ? cells[static_cast<std::size_t>(c)]
                                      : engine::Ref<ValueParent>());
        valuearr.push_back(std::move(cellsOfWord));
    }
    return true;
}

void GridGame::sortVakueKeys() {
    std::vector<engine::Vec2> positions;
    // An empty slot still adds a position, because the numbers in tempVp are indexes into cells
    // and would shift otherwise.
    for (const auto& cell : cells)
        positions.push_back(cell ? engine::Vec2{cell->PosX, cell->PosY} : engine::Vec2{});
    grid = GridIndex::of(positions);
}

void GridGame::showCrossValueKeys() {
    startSequence(revealGrid());
}

engine::Task GridGame::revealGrid() {
    // The sweep runs over a square as wide as the longer side, so a grid of 7 columns and 4 rows
    // uses n = 7, and points outside the real grid are skipped below.
    const int n = std::max(grid.columns(), grid.rows());
    const double step = revealStepSeconds(n);
    for (const std::vector<pointXY>& diagonal : revealDiagonals(n)) {
        for (const pointXY& p : diagonal) {
            if (p.x >= grid.columns() || p.y >= grid.rows()) continue;
            const int c = grid.tempVp[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
            if (!isValidIndex(c, static_cast<int>(cells.size())) || !cells[static_cast<std::size_t>(c)])
                continue;
            engine::tween::scale(cells[static_cast<std::size_t>(c)]->node(), 1.f, 0.2f);
        }
        // Holes wait too, so the sweep keeps its pace across the gaps.
        co_await engine::wait(step);
    }
}

// Gives each cell handlers for its word. A cell met again in a later word is a crossing: its first
// handlers are cleared and replaced by a set that picks one of the two words at random.
void GridGame::makeCellButtons() {
    std::unordered_map<const ValueParent*, int> firstWord;
    for (std::size_t i = 0; i < valuearr.size(); ++i) {
        const int word = static_cast<int>(i);
        for (const auto& cell : valuearr[i]) {
            if (!cell) continue;
            auto [at, isNew] = firstWord.try_emplace(cell.get(), word);
            const int other = at->second;
            cell->ClearEvent();
            if (isNew || other == word) {
                cell->onPointerDownEvent.connect(*this, [word](GridGame& g) { g.valueztai(1, word); });
                cell->onPointerUpEvent.connect(*this, [word](GridGame& g) { g.valueztai(0, word); });
                cell->onPointerClickEvent.connect(*this, [word](GridGame& g) { g.CiJieshi(word); });
                continue;
            }
            // A crossing cell: 1 picks this (the later) word, 0 the earlier one.
            auto pick = std::make_shared<int>(engine::Random::shared().range(0, 10000) % 2);
            auto chosen = [pick, word, other] { return *pick == 1 ? word : other; };
            cell->onPointerDownEvent.connect(*this, [pick, chosen](GridGame& g) {
                *pick = engine::Random::shared().range(0, 10000) % 2;
                g.valueztai(1, chosen());
            });
            cell->onPointerUpEvent.connect(*this, [chosen](GridGame& g) { g.valueztai(0, chosen()); });
            cell->onPointerClickEvent.connect(*this, [chosen](GridGame& g) { g.CiJieshi(chosen()); });
        }
    }
}

// n is 1 on press and 0 on release: a press dims the whole word to 0.7 and plays the click, a
// release brings it back to full alpha in silence.
void GridGame::valueztai(int n, int word) {
    if (!isValidIndex(word, static_cast<int>(valuearr.size()))) return;
    for (const auto& cell : valuearr[static_cast<std::size_t>(word)])
        if (cell && cell->cang) cell->cang->setAlpha(n == 0 ? 1.f : 0.7f);
    if (n == 1) level::playSound("ButtonClick");
}

void GridGame::CiJieshi(int word) {
    if (!isValidIndex(word, static_cast<int>(vstr.size())) ||
        !isValidIndex(word, static_cast<int>(valuearr.size())))
        return;
    LevelLinks& links = LevelLinks::get();
    const std::u32string& text = vstr[static_cast<std::size_t>(word)];
    // While a dialog is open a tap counts only if the dictionary guide is in front. The guide is
    // closed first, and the null list then marks the word as given for free.
    if (Dialog::ExitOpenDialog()) {
        if (!LevelLinks::call(links.dictionaryGuideInFront)) return;
        Dialog::currentDialog()->OnESCClick();
        if (links.dictionaryBuyOpen) links.dictionaryBuyOpen(text, nullptr);
        return;
    }
    // Collects the positions still empty: in a word of five with letters 1 and 3 missing, counted
    // from 0, this is {1, 3}. The callback gets a pointer to this local list, so the receiver must
    // copy it before returning.
    std::vector<int> open;
    const Row& row = valuearr[static_cast<std::size_t>(word)];
    for (std::size_t j = 0; j < row.size(); ++j)
        if (row[j] && row[j]->Vtype == ValueParent::kEmpty) open.push_back(static_cast<int>(j));
    if (links.dictionaryBuyOpen) links.dictionaryBuyOpen(text, &open);
}

// Looks for words whose cells were all filled through other words. isFound keeps a word from
// counting twice, and a row that is empty or has a missing cell never counts as full.
void GridGame::valueArrf() {
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        if (isFound(vstr[i])) continue;
        const Row& row = valuearr[i];
        const bool full = !row.empty() && std::all_of(row.begin(), row.end(), [](const auto& c) {
            return c && c->Vtype != ValueParent::kEmpty;
        });
        if (!full) continue;
        // Completed by its crossings: it counts, without a sound or praise of its own.
        vstrF.push_back(vstr[i]);
        startSequence(setValue(static_cast<int>(i), 0));
    }
}

void GridGame::jiluJINdu() {
    // Kept with every word found until the level's end is booked, so that a run stopped in between
    // ends the level again on its next start rather than losing it.
    if (!valuearr.empty()) prefs().setString(ShareClass::FINISHWORD(), progressRecord());
}

bool GridGame::endRestoredLevel() {
    // Without the test for an empty vstr, a board that failed to build would have 0 of 0 words
    // found and count as solved.
    if (vstr.empty() || vfnum != static_cast<int>(vstr.size())) return false;
    completeLevel();
    invoke(
        "BeforSuccess", [this] { BeforSuccess(); }, 1.f);
    return true;
}

// Places one key per letter, so a letter that occurs twice gets two keys. InitPosition has to run
// first, since it prepares the positions read in the loop; without pools, only the letters and the
// count are set.
void GridGame::placeKeys(const std::u32string& letters, float radius) {
    testkey = letters;
    Generalfunction& layout = Generalfunction::instance();
    const int count = static_cast<int>(letters.size());
    layout.InitPosition(count, radius);
    KeyParent::keynum = count;
    valueKeyarry* pools = vkarry.get();
    for (int i = 0; i < count && pools; ++i) {
        KeyParent* key = pools->Getkbtn();
        if (key == nullptr) break;
        const engine::Vec2 p = layout.position[static_cast<std::size_t>(i)];
        // Each key starts at the centre with scale 0, and its place on the wheel is then handed to
        // setRectposition and DoinitActor.
        key->node().rect().setAnchoredPosition({0, 0});
        key->node().rect().setLocalScale(0.f);
        key->setRectposition(p);
        key->DoinitActor(p);
        key->settvalue(std::u32string(1, letters[static_cast<std::size_t>(i)]));
        key->keyNumSet(false, false);
        keylist.emplace_back(key);
    }
}

// On a restored level this runs one second after completeLevel, through the invoke in
// endRestoredLevel.
void GridGame::BeforSuccess() {
    burstKeys();
}

}  // namespace game::modes
