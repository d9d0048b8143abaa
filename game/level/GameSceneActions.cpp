// The level screen's buttons and test controls on the board base: hints, shuffle, pause, the
// letter-count aid, the paid skip fill.
#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/Generalfunction.h"
#include "game/level/Bonus.h"
#include "game/level/Feedback.h"
#include "game/level/GameScene.h"
#include "game/level/Guides.h"
#include "game/level/Hints.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"
#include "game/level/ValueParent.h"
#include "game/level/tishi.h"
#include "game/level/xsTextP.h"

namespace game {
namespace {

// The process-wide store of saved settings; the "hintyd" mark written through it below is the one
// the guide itself writes.
engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Closes the hint guide when it is the panel in front; any other panel stays.
void closeHintGuide() {
    // The cast yields null both when no dialog is open and when the front one is of another type,
    // so one test covers both cases.
    if (auto* guide = dynamic_cast<hintyd*>(Dialog::currentDialog())) guide->guanbi();
}

// The single-letter hint guide's use is free: it closes the guide and the hint runs.
bool freeGuidedHint() {
    // Asking has an effect: the first call while the flag is up takes it down and answers true,
    // and the next one answers false. Callers must therefore ask once per hint, at the point where
    // they would otherwise charge for it.
    if (!hintyd::hintGuide) return false;
    hintyd::hintGuide = false;
    closeHintGuide();
    return true;
}

}  // namespace

// Finds the target cell first, then settles the payment, then reveals. An owned hint (Prop1) is
// used before coins, and a guided use takes neither.
void GameScene::hintbtn() {
    const std::optional<point> cell = nextHintCell();
    if (!cell) {
        // Every cell is shown or on its way: a hint now would be paid for nothing.
        engine::logInfo("hint: no open cell left; nothing paid");
        if (hintyd::hintGuide) closeHintGuide();
        return;
    }
    if (GameData::Prop1() <= 0) {
        level::playSound("ButtonClick");
        const int price = level::hintPrice();
        // With Prop1 at 0, a price of 100 and 80 coins, the shop opens and the method leaves
        // before anything is charged, stored or revealed. With 130 coins, 30 remain and the hint
        // goes on.
        if (!freeGuidedHint()) {
            if (level::coins() < price) {
                if (LevelLinks::get().shopOpen) LevelLinks::get().shopOpen(0);
                return;
            }
            level::addCoins(-price);
        }
    } else if (!freeGuidedHint()) {
        GameData::setProp1(GameData::Prop1() - 1);
    }
    level::playSound("HintUse");
    prefs().setInt("hintyd", 1);
    // The axes swap here. The cell holds x = answer and y = letter, while hintPosition holds x =
    // letter and y = answer, the order in which nextHintCell() scans. Letter 0 of answer 2 is cell
    // (2, 0) and is stored as (0, 2).
    hintPosition = point(cell->y, cell->x);
    if (Mulhint* letterHint = Mulhint::single.get()) letterHint->hint(*cell);
}

// Scans column by column: the first letter of every answer, then the second letters, and so on,
// starting at the last hinted place and not going back before it. It needs a row in valuearr for
// each answer in vstr, and the number of wheel keys bounds the columns.
std::optional<point> GameScene::nextHintCell() const {
    const int letters = static_cast<int>(keylist.size());
    const int answers = static_cast<int>(vstr.size());
    for (int x = hintPosition.x; x < letters; ++x) {
        // The stored answer index counts only in the column where the scan resumes; later columns
        // start at answer 0. From (1, 2) the order is letter 1 of answers 2, 3 and on, then letter
        // 2 of answers 0, 1 and on.
        for (int y = x == hintPosition.x ? hintPosition.y : 0; y < answers; ++y) {
            const auto& row = valuearr[static_cast<std::size_t>(y)];
            // Answers differ in length, so a column past the end of a short one is skipped and the
            // longer ones are still tried.
            if (static_cast<int>(vstr[static_cast<std::size_t>(y)].size()) < x + 1 ||
                x >= static_cast<int>(row.size()))
                continue;
            ValueParent* cell = row[static_cast<std::size_t>(x)].get();
            if (cell != nullptr && cell->Vtype == ValueParent::kEmpty) return point(y, x);
        }
    }
    return std::nullopt;
}

void GameScene::shuffle() {
    level::playSound("ButtonClick");
    level::playSound("Shuffle");
    Generalfunction& layout = Generalfunction::instance();
    layout.suiji();
    // The places are read after suiji() has run, and key i takes place i. The loop ends with the
    // shorter list, so a key without a place stays where it is.
    for (std::size_t i = 0; i < keylist.size() && i < layout.position.size(); ++i)
        if (keylist[i]) keylist[i]->setRectposition(layout.position[i]);
}

void GameScene::Pausebtn() {
    // Pausing is refused while KeyParent::keys still holds an entry after pruning. The daily flag
    // is tested before the crossword one, so it wins if both are set.
    KeyParent::pruneKeys();
    if (!KeyParent::keys.empty()) return;
    level::playSound("ButtonClick");
    if (ShareClass::isDayGame)
        LevelLinks::call(LevelLinks::get().dailyPauseOpen);
    else if (ShareClass::isCrossGame)
        LevelLinks::call(LevelLinks::get().crossPauseOpen);
    else
        Dialog::Creat("Pause", 0, true);
}

void GameScene::OnSkipLevelBtnClick() {
    level::playSound("ButtonClick");
    NewSkipLevel::isopen();
    level::skipLevelStateReport(1);
}

// Counts how often each letter occurs in the answers still to be found and hands the totals to the
// keys. With NOON and ON open, N and O both get 3. Two keys with the same letter both get the full
// total, and a key whose letter is not counted is left as it was.
void GameScene::initkeySyNum() {
    for (const auto& answer : vstr) {
        if (isFound(answer)) continue;
        for (char32_t letter : answer) keysynum[letter] += 1;
    }
    for (const auto& key : keylist) {
        if (!key || key->tvalue().size() != 1) continue;
        auto it = keysynum.find(key->tvalue()[0]);
        if (it != keysynum.end()) key->setNuminG(it->second);
    }
    // The counting adds to what the map holds, so leftovers would inflate the numbers on the next
    // call.
    keysynum.clear();
}

void GameScene::buykeybtn() {
    level::playSound("ButtonClick");
    if (GameData::Prop2() <= 0) {
        const int price = level::keyNumPrice();
        if (level::coins() < price) {
            if (LevelLinks::get().shopOpen) LevelLinks::get().shopOpen(0);
            // buyLetterCount() turns the button off before coming here; without this a player
            // short of coins could not press it again.
            if (buykeyobj) buykeyobj->setInteractable(true);
            return;
        }
        level::addCoins(-price);
    } else {
        GameData::setProp2(GameData::Prop2() - 1);
    }
    level::playSound("HintUse");
    LevelLinks::call(LevelLinks::get().letterCountUsed);
    // buykeyAction() only schedules afterbuyKey(), so the buykeySuccess() hook runs first, about
    // half a second ahead of it.
    buykeyAction();
    buykeySuccess();
}

// The visible part of the aid, with no payment in it, which is why the guide can call it directly
// for its free use. The afterbuyKey() hook follows after 0.5 seconds even if there is no button or
// badge template.
void GameScene::buykeyAction() {
    engine::Node* from = buykeyobj ? &buykeyobj->node() : nullptr;
    if (from != nullptr && !buykprb.empty()) {
        for (const auto& key : keylist) {
            if (!key) continue;
            engine::Node* badge = engine::Engine::current().templates().instantiate(buykprb, from);
            if (badge == nullptr) break;
            badge->rect().setLocalPosition({0, 0, 0});
            badge->rect().setLocalScale(1.f);
            // The badge flies to the key's number label, or to the key itself when it has no
            // label.
            engine::Node* target = key->NumInGameT ? &key->NumInGameT->node() : &key->node();
            level::arcMove(*badge, target->rect().worldPosition().xy());
        }
    }
    invoke(
        "afterbuyKey", [this] { afterbuyKey(); }, 0.5f);
}

// Completes the first answer whose row still has an empty or pale cell, as if it had been swiped,
// and then stops. If testcanf() refuses that answer, no later row is tried.
void GameScene::testbtn() {
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        const bool unfound = std::any_of(valuearr[i].begin(), valuearr[i].end(), [](const auto& c) {
            return c && (c->Vtype == ValueParent::kEmpty || c->Vtype == ValueParent::kPale);
        });
        if (!unfound) continue;
        if (!testcanf(vstr[i])) return;
        xsTextP* preview = xText.get();
        if (preview) preview->Texttest(vstr[i]);
        vstrF.push_back(vstr[i]);
        // The answer is already in vstrF here, so this test sees the last one and raises sucflag
        // and the mask before zhengque() handles the row.
        if (vstrF.size() >= vstr.size()) {
            sucflag = true;
            ShareClass::zhepanlset(true);
            if (zhepanl) zhepanl->setColor({0, 0, 0, 0.0001f});
        }
        zhengque(static_cast<int>(i));
        if (preview) preview->str.reset();
        return;
    }
}

void GameScene::SkipLevel() {
    isSkip = true;
    if (zhepanl) zhepanl->setColor({0, 0, 0, 0});
    // The number of fills is fixed now, because testbtn() lowers NotFinish() as it goes. Tested
    // against the live value, four open answers would stop after two fills: 0 < 4, 1 < 3, but not
    // 2 < 2.
    startSequence(skipFill(NotFinish()));
}

engine::Task GameScene::skipFill(int count) {
    for (int i = 0; i < count; ++i) {
        testbtn();
        co_await engine::wait(0.5);
    }
    // Cleared after the wait that follows the last fill, so three fills keep isSkip up for about
    // 1.5 seconds.
    isSkip = false;
}

void GameScene::BounsTestbtn() {
    if (!ep) return;
    const std::u32string word = ep->BounsTest();
    if (word.empty()) return;
    const int type = ep->containtype(word);
    if (type == 1) {
        level::playSound("Bonus");
        if (xsTextP* preview = xText.get()) {
            preview->Texttest(word);
            preview->Eword();
        }
        // The delay grows with the word: four letters give 0.3 + 0.4 = 0.7 seconds.
        invoke(
            "bonguli", [this] { bonguli(); }, 0.3f + 0.1f * static_cast<float>(word.size()));
    } else if (type == 2) {
        level::playSound("Duplicate");
        if (tishi* toast = tishi::single.get()) toast->setText(2);
    }
}

// Plays the praise without asking ep for a word, so it uses a fixed delay.
void GameScene::BonusNumAddOne() {
    if (xsTextP* preview = xText.get()) preview->Eword();
    invoke(
        "bonguli", [this] { bonguli(); }, 0.8f);
}

void GameScene::bonguli() {
    if (guli* praise = gulisrc.get()) praise->bonusguli();
}

// Ignored while KeyParent::keys still holds an entry after pruning, so the keys are not moved in
// that state.
void GameSlect::shuffle() {
    KeyParent::pruneKeys();
    if (KeyParent::keys.empty())
        if (GameScene* g = GameScene::single.get()) g->shuffle();
}

void GameSlect::nextbtn() {
    if (GameScene* g = GameScene::single.get()) g->nextbtn();
}

void GameSlect::testbtn() {
    if (GameScene* g = GameScene::single.get()) g->testbtn();
}

void GameSlect::pausebtn() {
    if (GameScene* g = GameScene::single.get()) g->Pausebtn();
}

// Has the same guard as shuffle(). The call is virtual, so the running mode's own buykeybtn() is
// used if it has one.
void GameSlect::Buykeybtn() {
    KeyParent::pruneKeys();
    if (KeyParent::keys.empty())
        if (GameScene* g = GameScene::single.get()) g->buykeybtn();
}

void GameSlect::BounsTestbtn() {
    if (GameScene* g = GameScene::single.get()) g->BounsTestbtn();
}

void GameSlect::BounsAddOneTest() {
    if (GameScene* g = GameScene::single.get()) g->BonusNumAddOne();
}

}  // namespace game
