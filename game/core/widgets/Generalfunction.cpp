// The parts of the board service that reach game state: the word sort, the crossword level lookup,
// the end-of-language test and the archive reader.
#include "game/core/widgets/Generalfunction.h"

#include <utility>

#include "engine/io/Preferences.h"
#include "engine/io/Text.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ZipCompress.h"

namespace game {

namespace {

// Strictly out of order: a longer word before a shorter one, or equal lengths out of linguistic order.
bool outOfOrder(const std::u32string& a, const std::u32string& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    return engine::io::compareLinguistic(a, b) > 0;
}

}  // namespace

void Generalfunction::cipaixu(std::vector<std::u32string>& words) {
    // A bubble sort on purpose: only strictly misordered neighbours swap, so words that compare
    // equal keep their file order, which the board's cell order depends on.
    for (std::size_t end = words.size(); end > 1; --end) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < end; ++i) {
            if (outOfOrder(words[i], words[i + 1])) {
                std::swap(words[i], words[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) return;
    }
}

CrossLayout Generalfunction::CrossValue(int level) const {
    const std::optional<LevelBean> bean =
        ShareClass::isCrossGame ? ReadPuzzle::GetGermanCrossLevel(level) : ReadPuzzle::GetdailyLevel(level);
    if (!bean) return {};
    return CrossValue(*bean);
}

bool Generalfunction::isfinishPlay() const {
    const engine::io::Preferences& prefs = engine::io::Preferences::shared();
    const int levels = ShareClass::Guannum();
    return prefs.getInt(ShareClass::FINISHNUM()) >= levels && prefs.getInt(ShareClass::NOWL()) >= levels - 1;
}

std::string Generalfunction::readZipTxt(std::string_view path) {
    std::string text;
    if (!ZipCompress::UnzipFile(path, text)) return {};
    return text;
}

}  // namespace game
