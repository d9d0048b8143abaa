/*
 * Fits a row of underscores to a translated link text, measuring both with their own text
 * components on each enable.
 */
#include "game/core/widgets/UnderLine.h"

#include <cmath>

#include "engine/ui/Text.h"
#include "game/core/language/LanguageService.h"

namespace game {

int UnderLine::underscoreCount(float linkWidth, float underscoreWidth) {
    // Keeps the division below from a zero or negative width.
    if (underscoreWidth <= 0) return 1;
    const double ratio = static_cast<double>(linkWidth) / static_cast<double>(underscoreWidth);
    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    const double whole = std::floor(ratio);
    const double frac = ratio - whole;
    // A link 100 wide over underscores 8 wide gives 12.5, and 12 is even, so 12; at 108 the ratio
    // 13.5 gives 14.
    double n = frac > 0.5 ? whole + 1 : frac < 0.5 ? whole : (std::fmod(whole, 2) == 0 ? whole : whole + 1);
    return n >= 2 ? static_cast<int>(n) : 1;
}

void UnderLine::SetURLUnderLine() {
    engine::Text* link = URL.get();
    engine::Text* line = URL_UderLine.get();
    if (link == nullptr || line == nullptr) return;
    link->setText(LanguageService::Instance().GetStringByKey(DicKey));
    // A single underscore is set first so that its width can be measured; it also stays as the
    // result when the count is 1.
    line->setText("_");
    const int n = underscoreCount(link->preferredWidth(), line->preferredWidth());
    if (n >= 2) line->setText(std::string(static_cast<std::size_t>(n), '_'));
}

}  // namespace game
