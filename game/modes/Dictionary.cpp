/*
 * Decides whether a word's definition opens directly or has to be bought first, and remembers the
 * words owned. Each Open stores its word in static fields and then creates a dialog by name, so
 * one request at a time is held. Ownership lives twice, in the list hasbuy and in the
 * comma-separated buystr that is stored; DictionaryBuy::Save loads both and keeps them in step.
 */
#include "game/modes/Dictionary.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/level/finishparent.h"

namespace game::modes {

void DictionaryPanl::Open(const std::string& w, const std::vector<int>& indexes) {
    word = w;
    hidden = indexes;
    Dialog::Creat("DictionaryPanl", 0, true);
}

void DictionaryBuy::Save(const std::string* w) {
    auto& prefs = engine::io::Preferences::shared();
    // An empty optional means "not loaded yet", which differs from a loaded but empty list, so the
    // preference is read once until resetStatics.
    if (!buystr) {
        buystr = prefs.getString("en_wordbuy");
        hasbuy.clear();
        if (!buystr->empty()) {
            std::size_t start = 0;
            for (;;) {
                const auto comma = buystr->find(',', start);
                // For "CAT,DOG" the first pass takes 3 characters from 0 and the second starts at
                // 4. There comma is npos, and the huge length makes substr run to the end of the
                // text.
                hasbuy.push_back(buystr->substr(start, comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
    }
    if (w == nullptr) return;
    hasbuy.push_back(*w);
    *buystr += "," + *w;
    prefs.setString("en_wordbuy", *buystr);
}

bool DictionaryBuy::owns(const std::string& w) {
    // A null word only loads the list; nothing is added. The comparison below is exact, so upper
    // and lower case count as different.
    Save(nullptr);
    return std::find(hasbuy.begin(), hasbuy.end(), w) != hasbuy.end();
}

void DictionaryBuy::Open(const std::string& w, const std::vector<int>* indexes) {
    if (indexes != nullptr) {
        if (!owns(w)) {
            word = w;
            finishnum = *indexes;
            Dialog::Creat("DictionaryBuy", 0, true);
            return;
        }
        DictionaryPanl::Open(w, *indexes);
        return;
    }
    // Without indexes nothing is asked or charged: the word is recorded, and the panel gets
    // finishnum as the last purchase dialog left it.
    Save(&w);
    DictionaryPanl::Open(w, finishnum);
}

void DictionaryBuy::resetStatics() {
    hasbuy.clear();
    buystr.reset();
    word.clear();
    finishnum.clear();
}

// More than a question: on the first English visit to level index 11 it also writes the keys,
// changes the mask and sets dicing, which Open needs. "havedicyd" makes later calls return false.
bool Dicyd::isyd() {
    auto& prefs = engine::io::Preferences::shared();
    if (prefs.hasKey("havedicyd") || ShareClass::languenow != lang::English || ShareClass::level != 11)
        return false;
    prefs.setInt("huacipand4_3", -1);
    prefs.setInt("havedicyd", 1);
    ShareClass::zhepanlset(true);
    // The guide points through an all but invisible mask.
    if (engine::Node* layer = ShareClass::zhepanl())
        if (engine::Node* mask = layer->find("Mask"))
            if (auto* image = mask->component<engine::Image>()) image->setColor({0, 0, 0, 0.0001f});
    dicing = true;
    return true;
}

void Dicyd::Open() {
    if (dicing) Dialog::Creat("Dicyd", 0, false);
}

void LevelDictionaryPanel::Open() {
    Dialog::Creat("LevelDictionaryPanel", 0, false);
}

void DictionaryPanl::resetStatics() {
    word.clear();
    hidden.clear();
}

void Dicyd::resetStatics() {
    dicing = false;
}

void LevelDictionaryPanel::resetStatics() {
    currentBuyword.clear();
}

bool LevelDictionaryPanel::completePurchase() {
    finishparent* panel = finishparent::Instance.get();
    // Without an open panel the word stays pending, since it is cleared only after the purchase
    // goes through.
    if (panel == nullptr || currentBuyword.empty()) return false;
    scjinbi::bucAddcoin(-DictionaryItem::cost);
    DictionaryBuy::Save(&currentBuyword);
    // The pager made here has read the word for its first page; a later purchase finds none.
    panel->ShowFinishDictinaryList();
    currentBuyword.clear();
    return true;
}

}  // namespace game::modes
