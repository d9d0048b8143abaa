#pragma once
// The ways into a word's definition: the purchase dialog, the definition panel, the dictionary
// guide of level 12 and the level-complete dictionary pager.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace game::modes {

// The definition panel "DictionaryPanl" of one word.
class DictionaryPanl : public Dialog {
  public:
    static inline std::string word;
    static inline std::vector<int> hidden;
    static void resetStatics();
    static void Open(const std::string& word, const std::vector<int>& indexes);
};
WORDGAME_RESET_STATICS(DictionaryPanl);

// The definition purchase "DictionaryBuy"; owned words are listed in "en_wordbuy".
class DictionaryBuy : public Dialog {
  public:
    static inline std::vector<std::string> hasbuy;
    static inline std::optional<std::string> buystr;
    static inline std::string word;
    static inline std::vector<int> finishnum;

    // With `indexes` (the word's unrevealed cells): the panel when the word is owned, else the
    // purchase. Without (a tap while the dictionary guide is open): the word becomes owned for free.
    static void Open(const std::string& word, const std::vector<int>* indexes);
    // Loads the owned list on first use; with a word, appends it.
    static void Save(const std::string* word);
    static bool owns(const std::string& word);

    static void resetStatics();
};
WORDGAME_RESET_STATICS(DictionaryBuy);

// The dictionary guide shown once on English level 12.
class Dicyd : public Dialog {
  public:
    static inline bool dicing = false;
    static void resetStatics();
    static bool isyd();
    static void Open();
};
WORDGAME_RESET_STATICS(Dicyd);

// The level-complete panel's dictionary pager.
class LevelDictionaryPanel : public Dialog {
  public:
    // The word whose definition purchase sent the player to the shop; empty when none.
    static inline std::string currentBuyword;
    static void resetStatics();
    static void Open();
    // A coin purchase made while the level-complete panel is open completes the definition purchase
    // that sent the player to the shop: the page's price is spent, the word is owned and the pager
    // opens again. False when none was pending; the word is used once.
    static bool completePurchase();
};
WORDGAME_RESET_STATICS(LevelDictionaryPanel);

class DictionaryItem {
  public:
    // Coins of one definition page of the level dictionary.
    static constexpr int cost = 20;
};

}  // namespace game::modes
