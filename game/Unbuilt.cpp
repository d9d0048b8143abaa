#include "game/Unbuilt.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array kSlots = {
    Unbuilt{"CoreLinks.ligatureIsSynonyms", "the linking game's best score is kept as the synonyms score"},
    Unbuilt{"LevelLinks.dictionaryGuideCells", "the dictionary guide lifts no cells"},
};

constexpr std::array kPanels = {
    Unbuilt{"BenefitEnd", "the benefit-end notice does not open; the level-start chain goes on"},
    Unbuilt{"DoubleReawrd", "the double-reward notice does not open; the video reward stays as it is"},
    Unbuilt{"WordPassIntroduce", "the word-pass introduction does not open; the chain goes on"},
    Unbuilt{"RecordAward", "the record award does not open; the chain goes on"},
    Unbuilt{"WeeklyBuy", "the weekly-card offer does not open; the level-complete panel opens at once"},
    Unbuilt{"Shangc", "the shop does not open; the screen stays playable"},
    Unbuilt{"GiftPanl", "no daily gift; its date is left as it was"},
    Unbuilt{"box7", "no 7-day box; its date is left as it was"},
    Unbuilt{"WordPass", "the word pass does not open"},
    Unbuilt{"StorageTank", "the storage tank does not open; its guide stays due"},
    Unbuilt{"DictionaryPanl", "no definition panel"},
    Unbuilt{"DictionaryBuy", "no definition purchase"},
    Unbuilt{"Dicyd", "no dictionary guide"},
    Unbuilt{"LevelDictionaryPanel", "no dictionary pager"},
    Unbuilt{"DailyPause", "no daily-puzzle pause"},
    Unbuilt{"dailyOpen", "no daily-challenge introduction"},
    Unbuilt{"MiniGameUnlockTip", "no mini-game unlock tip; the level starts without it"},
    Unbuilt{"Weekly", "no weekly-card reward; the home chain goes on"},
    Unbuilt{"WeeklyRenew", "no weekly-card renewal notice; the notice stays due"},
    Unbuilt{"WeekendYd", "no weekend-quest introduction; its marker stays unset"},
    Unbuilt{"TaskPanl", "the quest button opens nothing"},
    Unbuilt{"MiniGameSelect", "the mini-game button opens nothing"},
    Unbuilt{"MiniGameSelectDFEP", "the mini-game button opens nothing"},
    Unbuilt{"MiniGameSelectNewOrder", "the mini-game button opens nothing"},
    Unbuilt{"FbSavepanl", "the cloud-save button only closes the settings"},
};

constexpr std::array kScenes = {
    Unbuilt{"DailySence", "no daily calendar"},      Unbuilt{"Vocabulary", "no vocabulary book"},
    Unbuilt{"Swipe", "mini game not playable"},      Unbuilt{"LetterSwap", "mini game not playable"},
    Unbuilt{"MoleAttack", "mini game not playable"}, Unbuilt{"Ligature", "mini game not playable"},
    Unbuilt{"Guess", "mini game not playable"},      Unbuilt{"Cell", "mini game not playable"},
    Unbuilt{"Trivia", "mini game not playable"},     Unbuilt{"Spell", "mini game not playable"},
};

}  // namespace

std::span<const Unbuilt> unbuiltSlots() {
    return kSlots;
}

std::span<const Unbuilt> unbuiltPanels() {
    return kPanels;
}

std::span<const Unbuilt> unbuiltScenes() {
    return kScenes;
}

const Unbuilt* findUnbuilt(std::span<const Unbuilt> list, std::string_view name) {
    const auto it =
        std::find_if(list.begin(), list.end(), [name](const Unbuilt& u) { return u.name == name; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace game
