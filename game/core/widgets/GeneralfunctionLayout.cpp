// The pure geometry of the board: answer rows, crossword grid and wheel positions.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/widgets/Generalfunction.h"

namespace game {

namespace {

// Division rounded up: 7 words in 3 columns need 3 rows. `columns` must be above zero, which the
// callers ensure.
int rowsPerColumn(int wordCount, int columns) {
    return (wordCount + columns - 1) / columns;
}

}  // namespace

Generalfunction& Generalfunction::instance() {
    static Generalfunction single;
    return single;
}

void Generalfunction::setPanV(float width, float height) {
    // The answer boxes keep a margin of 55 to 60 units on each side of the area.
    panx = width - 110;
    pany = height - 110;
}

// Each row is one box high, with gaps of a fifth of a box between rows and at both ends: 3 rows
// take 3 + 4/5 = 3.8 units.
float Generalfunction::rowUnit(int wordCount, int columns) {
    if (wordCount <= 0 || columns <= 0) return 0;
    const int r = rowsPerColumn(wordCount, columns);
    return static_cast<float>(r) + static_cast<float>(r + 1) / 5.f;
}

// Needs the lengths sorted ascending. For {3, 3, 4, 5, 6} in 2 columns there are 3 rows, so the
// widest words are 4 and 6 letters: 4.3 + 6.5 + 0.4 = 11.2 units.
float Generalfunction::ClumuUnit(std::span<const int> wordLengths, int columns) {
    const int count = static_cast<int>(wordLengths.size());
    if (count == 0 || columns <= 0) return 0;
    const int r = rowsPerColumn(count, columns);
    float units = 0;
    for (int k = 1; k <= columns; ++k) {
        // A column's last word is its longest, by the sort.
        const float w =
            static_cast<float>(wordLengths[static_cast<std::size_t>(std::min(k * r - 1, count - 1))]);
        units += w + 0.1f * (w - 1);
    }
    return units + 0.4f * static_cast<float>(columns - 1);
}

// Fewer than five words stay in one column; otherwise up to six are tried. The strict comparison
// keeps the smaller column count on a tie, and returns 0 when no candidate is positive, as with an
// area still at zero.
int Generalfunction::GetSizeAndClumn(std::span<const int> wordLengths, float& size) const {
    const int count = static_cast<int>(wordLengths.size());
    size = 0;
    if (count == 0) return 0;
    float best = 0;
    int columns = 0;
    const int maxColumns = count < 5 ? 1 : std::min(6, count);
    for (int c = 1; c <= maxColumns; ++c) {
        const float candidate = std::min(pany / rowUnit(count, c), panx / ClumuUnit(wordLengths, c));
        if (candidate > best) {
            best = candidate;
            columns = c;
        }
    }
    // The cap stops a few short words from getting huge boxes: with `pany` 700 no box exceeds 200.
    size = std::min(best, pany / 3.5f);
    return columns;
}

std::vector<engine::Vec2> Generalfunction::Vpailie(int count, float x, float y, float size, bool down) {
    std::vector<engine::Vec2> boxes;
    boxes.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int k = 0; k < count; ++k) {
        // The pitch is one box plus a gap of a tenth; a downward word subtracts it because y
        // points up.
        const float step = 1.1f * size * static_cast<float>(k);
        boxes.push_back(down ? engine::Vec2{x, y - step} : engine::Vec2{x + step, y});
    }
    return boxes;
}

AnswerLayout Generalfunction::initValue(std::span<const int> wordLengths) const {
    AnswerLayout layout;
    layout.columns = GetSizeAndClumn(wordLengths, layout.size);
    const int count = static_cast<int>(wordLengths.size());
    if (count == 0) return layout;

    // No column fits while the area has no size yet; the rows still get places (with boxes of size
    // 0) so the board never divides by a zero column count.
    const int columns = std::max(layout.columns, 1);
    const float s = layout.size;
    // Rows are spaced by the height available, not by the box side, so they still spread over the
    // area when width or the cap made the boxes smaller. With `pany` 380 and 3 rows, u is 100, top
    // is 130 and the centres lie at -130, -250 and -370.
    const float u = pany / rowUnit(count, columns);
    const float top = 0.7f * u + 60;
    layout.rows.reserve(wordLengths.size());

    if (columns == 1) {
        for (int i = 0; i < count; ++i) {
            const int w = wordLengths[static_cast<std::size_t>(i)];
            const float width = s * (static_cast<float>(w) + static_cast<float>(w - 1) / 10.f);
            const float x = s / 2 + (panx - width) / 2 + 60;
            // Two words sit at one and two thirds of the height: with `pany` 600 their centres are
            // at -260 and -460.
            const float y = count == 2 ? -(pany / 3) * static_cast<float>(i + 1) - 60
                                       : -(1.2f * u * static_cast<float>(i) + top);
            layout.rows.push_back(Vpailie(w, x, y, s, false));
        }
        return layout;
    }

    const int perColumn = rowsPerColumn(count, columns);
    float x = s / 2 + (panx - ClumuUnit(wordLengths, columns) * s) / 2 + 60;
    int i = 0;
    while (i < count) {
        int lastLength = 0;
        for (int j = 0; j < perColumn && i < count; ++j, ++i) {
            lastLength = wordLengths[static_cast<std::size_t>(i)];
            layout.rows.push_back(
                Vpailie(lastLength, x, -(1.2f * u * static_cast<float>(j) + top), s, false));
        }
        // Moves on by the column's own width, 1.1 * length - 0.1 boxes, plus the 0.4 gap, which
        // matches the sum in ClumuUnit; the last word read is the column's longest.
        x += s * (1.1f * static_cast<float>(lastLength) + 0.3f);
    }
    return layout;
}

CrossLayout Generalfunction::CrossValue(const LevelBean& level) const {
    CrossLayout layout;
    // n boxes with n - 1 gaps of a tenth: 10 columns make 10.9 units. A length of 0 gives -0.1 and
    // is caught by the test below.
    const float extentX = 1.1f * static_cast<float>(level.columnLength) - 0.1f;
    const float extentY = 1.1f * static_cast<float>(level.rowLength) - 0.1f;
    if (extentX <= 0 || extentY <= 0) {
        engine::logWarning("crossword level without a grid size (" + std::to_string(level.columnLength) +
                           " x " + std::to_string(level.rowLength) + "): laid out as empty");
        return layout;
    }
    // The tightest of width, height and the fixed maximum decides the side, so boxes stay square
    // and the grid is centred in whatever room is left.
    const float s = std::min({panx / extentX, pany / extentY, kMaxCrossBox});
    const float x0 = s / 2 + (panx - extentX * s) / 2 + 55;
    const float y0 = -(s / 2 + (pany - extentY * s) / 2 + 55);
    layout.size = s;

    // Cell keys are row-major indexes; 64 bits so that odd coordinates in a damaged file cannot wrap.
    std::unordered_map<long long, int> cellOfKey;
    const long long width = level.columnLength;
    for (const PuzzleItemsBean& item : level.PuzzleItems) {
        const int letters = static_cast<int>(item.puzzle.size());
        const std::vector<engine::Vec2> places =
            Vpailie(letters, x0 + 1.1f * s * static_cast<float>(item.column),
                    y0 - 1.1f * s * static_cast<float>(item.row), s, item.down());
        std::vector<int> row;
        row.reserve(places.size());
        // In a grid 8 wide, column 2 of row 3 has key 26; the next letter is 27 across or 34 down.
        // Words meeting at a cell thus arrive at the same key.
        long long key = item.column + width * item.row;
        for (int k = 0; k < letters; ++k) {
            // The current cell count is the index a new cell is about to get; for a known key the
            // stored index comes back unchanged.
            auto [at, isNew] = cellOfKey.try_emplace(key, static_cast<int>(layout.cells.size()));
            if (isNew) {
                layout.cells.push_back(places[static_cast<std::size_t>(k)]);
            } else {
                // A crossing: the shared box is placed again by this word, as the last placement wins.
                layout.cells[static_cast<std::size_t>(at->second)] = places[static_cast<std::size_t>(k)];
            }
            row.push_back(at->second);
            key += item.down() ? width : 1;
        }
        layout.words.push_back(item.puzzle);
        layout.rows.push_back(std::move(row));
    }
    return layout;
}

void Generalfunction::InitPosition(int count, float radius) {
    position.clear();
    vnum = count;
    // Angle 0 is straight up and angles run clockwise: an odd count starts at the top, an even one at
    // the left, so the wheel looks balanced either way.
    const double start = count % 2 == 1 ? 0.0 : -std::numbers::pi / 2;
    // The circle's centre is 10 units above the origin. Four keys at radius 100 fall at (-100,
    // 10), (0, 110), (100, 10) and (0, -90). A count of 0 never reaches the division.
    for (int i = 0; i < count; ++i) {
        const double angle = start + 2 * std::numbers::pi * i / count;
        position.push_back({static_cast<float>(radius * std::sin(angle)),
                            static_cast<float>(radius * std::cos(angle) + 10)});
    }
    suiji();
}

// Compares every pair, since after the shuffle neighbours in the list need not be neighbours on
// the circle.
float Generalfunction::keySpacing() const {
    float closest = 0;
    for (std::size_t i = 0; i < position.size(); ++i)
        for (std::size_t j = i + 1; j < position.size(); ++j) {
            const float d = (position[i] - position[j]).length();
            if (closest == 0 || d < closest) closest = d;
        }
    return closest;
}

void Generalfunction::suiji() {
    engine::Random& random = engine::Random::shared();
    const int count = std::min(vnum, static_cast<int>(position.size()));
    // Each round moves a random pick from the first m entries to the end, so entries not yet
    // picked stay in front. From A, B, C, picks 0, 1, 0 give B, C, A, then B, A, C, then A, C, B.
    // The pick must stay below m, or an entry already drawn could be moved twice.
    for (int m = count; m >= 1; --m) {
        const auto k = static_cast<std::ptrdiff_t>(random.range(0, m));
        const engine::Vec2 picked = position[static_cast<std::size_t>(k)];
        position.erase(position.begin() + k);
        position.push_back(picked);
    }
}

void Generalfunction::resetStatics() {
    panx = 0;
    pany = 0;
    // Assigns into the existing object, so references obtained from instance() stay valid while
    // the wheel positions and `vnum` are cleared.
    instance() = Generalfunction{};
}

}  // namespace game
