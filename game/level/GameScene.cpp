/*
 * Judges the swiped word when the pointer is released, writes correct answers into the board, and
 * saves, restores and clears a level's state. The lists vstr and valuearr run in parallel: answer
 * i is spelled by the cells of row i. A found word enters vstrF at once, but vfnum counts it only
 * after its letters have been written, and the success step waits for vfnum. Masks, guides, the
 * toast and the swipe line are reached through statics shared with other behaviours.
 */
#include "game/level/GameScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/io/Text.h"
#include "engine/io/Utf8.h"
#include "engine/ui/Image.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/Bonus.h"
#include "game/level/Feedback.h"
#include "game/level/GUIBezierPath.h"
#include "game/level/Game2Control.h"
#include "game/level/Guides.h"
#include "game/level/Hints.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"
#include "game/level/LevelRecord.h"
#include "game/level/ValueParent.h"
#include "game/level/tishi.h"
#include "game/level/valueKeyarry.h"
#include "game/level/xsTextP.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Both counters hold misses in a row, since countHit() sets them back to zero: miss, miss, hit,
// miss leaves 1.
void countMiss() {
    HintBtn::cuowunum += 1;
    Game2Control::wrongTime += 1;
}

void countHit() {
    HintBtn::cuowunum = 0;
    Game2Control::wrongTime = 0;
}

}  // namespace

// The mask is shared first and the missing helpers are looked up next, so both are in place when
// wakeinit() runs. If the behaviour is disabled after wakeinit(), the rest of the setup is
// skipped.
void GameScene::awake() {
    if (AwakeZhePanel) {
        ShareClass::setZhepanl(AwakeZhePanel.get());
        if (engine::Node* mask = AwakeZhePanel->find("Mask"))
            zhepanl = engine::Ref<engine::Image>(mask->component<engine::Image>());
    }
    if (!vkarry) vkarry = engine::Ref<valueKeyarry>(node().component<valueKeyarry>());
    if (!gulisrc) gulisrc = engine::Ref<guli>(node().component<guli>());
    wakeinit();
    if (!enabled()) return;
    if (BonusRewardManager::isLastStage()) SetBonusYingActive();
    isSkip = false;
}

// Names and handlers have to match onDisable() pair for pair; a listener left behind would still
// be called after this object is switched off.
void GameScene::onEnable() {
    EventManager::StartListening("BonusCollect", this, &GameScene::SetBonusYingActive);
    EventManager::StartListening("NeedOpenFinishAfterInter", this, &GameScene::startSuccesstor);
    EventManager::StartListening("Prop1", this, &GameScene::hintbtn);
}

void GameScene::onDisable() {
    EventManager::StopListening("BonusCollect", this, &GameScene::SetBonusYingActive);
    EventManager::StopListening("NeedOpenFinishAfterInter", this, &GameScene::startSuccesstor);
    EventManager::StopListening("Prop1", this, &GameScene::hintbtn);
}

void GameScene::update() {
    const engine::Input& input = engine::Engine::current().input();
    // Back goes to the dialogs first and pauses the game only if none of them took it and the
    // level is not yet won. Pointer input is ignored in that frame.
    if (input.backPressed()) {
        if (!Dialog::HandleBackKey() && !sucflag) Pausebtn();
        return;
    }
    if (input.pointerDownThisFrame()) KeyParent::press = true;
    // A release does not count while the pointer is still reported as held, so the swipe ends when
    // the press is really over.
    if (input.pointerUpThisFrame() && !input.pointerHeld()) onPointerUp();
}

void GameScene::onPointerUp() {
    KeyParent::press = false;
    if (GUIBezierPath* path = GUIBezierPath::single.get()) path->SetParticleSystem(false);
    engine::Node* mask = ShareClass::zhepanl();
    // With the mask up, the word is thrown away unjudged: no miss is counted and no cell changes.
    // While huaciYd::syd is set, words are judged in spite of the mask.
    if (mask == nullptr || !mask->activeSelf() || huaciYd::syd) {
        panduan();
        return;
    }
    if (!keylist.empty() && keylist[0]) keylist[0]->clear();
    if (xsTextP* preview = xText.get()) preview->drop();
}

void GameScene::onApplicationFocus(bool focused) {
    if (!focused) {
        if (GUIBezierPath* path = GUIBezierPath::single.get()) path->SetParticleSystem(false);
        return;
    }
    // On return, a word left in the preview is judged as if the pointer had just been released.
    // With an empty preview panduan() stops early.
    panduan();
}

bool GameScene::hintGuideCondition() const {
    // Due from the second finished level on, as long as the "hintyd" key is absent: a count of 1
    // gives false, 2 gives true.
    return !prefs().hasKey("hintyd") && prefs().getInt(ShareClass::FINISHNUM()) > 1;
}

bool GameScene::isFound(const std::u32string& word) const {
    return std::find(vstrF.begin(), vstrF.end(), word) != vstrF.end();
}

// Sorts the word into one of five cases, and their order matters. Length comes first, so a bonus
// word of a length that no entry in wordLength has is not looked up. Found words come before
// answers because they stay in vstr and would otherwise be paid again. A single letter is dropped
// without counting as a miss.
void GameScene::panduan() {
    if (!keylist.empty() && keylist[0]) keylist[0]->clear();
    xsTextP* preview = xText.get();
    if (preview == nullptr || preview->word().empty()) return;
    const std::u32string w = preview->word();
    if (w.size() == 1) {
        preview->drop();
        return;
    }
    // Read once before the handlers below run, so the toast, the shake and the guide all act on
    // the same answer.
    const bool hintGuide = hintGuideCondition();
    bool wrongShake = false;  // a wrong length or a wrong word: hint guide or shake afterwards
    if (!wordLength.contains(static_cast<int>(w.size()))) {
        if (!huaciYd::syd && !hintGuide) WrongLength(w);
        countMiss();
        Wrong();
        wrongShake = true;
    } else if (isFound(w)) {
        level::playSound("Duplicate");
        havewords(w);
        countMiss();
        Wrong();
    } else if (std::find(vstr.begin(), vstr.end(), w) != vstr.end()) {
        // The loop goes on after a match, so an answer listed twice fills both rows and enters
        // vstrF twice. With CAT, DOG, CAT, swiping CAT gives two entries and DOG the third, which
        // completes the level.
        for (std::size_t i = 0; i < vstr.size(); ++i) {
            if (vstr[i] != w) continue;
            vstrF.push_back(w);
            zhengque(static_cast<int>(i));
            valueArrf();
            if (vstrF.size() >= vstr.size()) {
                completeLevel();
            } else if (LevelLinks::call(LevelLinks::get().dictionaryGuideDue)) {
                std::vector<ValueParent*> cells;
                for (const auto& c : valuearr[i])
                    if (c) cells.push_back(c.get());
                if (LevelLinks::get().dictionaryGuideCells) LevelLinks::get().dictionaryGuideCells(cells);
            }
        }
        countHit();
        Right();
    } else {
        // Type 1 is a new bonus word, 2 one that counts as a repeat, and anything else a wrong
        // word. Without a panel the word is wrong.
        const int type = ep ? ep->containtype(w) : 0;
        if (type == 1) {
            level::playSound("Bonus");
            preview->Eword();
            // The delay grows with the word: five letters give 0.3 + 0.5 = 0.8 s.
            invoke(
                "bonguli", [this] { bonguli(); }, 0.3f + 0.1f * static_cast<float>(w.size()));
            countHit();
            Right();
        } else if (type == 2) {
            level::playSound("Duplicate");
            if (tishi* toast = tishi::single.get()) toast->setText(2);
            countMiss();
            Wrong();
        } else {
            countMiss();
            Wrong();
            wrongShake = true;
        }
    }
    // After a plain mistake cuowu() takes over the preview, so drop() must not follow. When the
    // hint guide is due it replaces the shake, and the word is dropped as usual.
    if (wrongShake && !hintGuide) {
        preview->cuowu();
        return;
    }
    if (wrongShake) hintyd::yd(0);
    preview->drop();
}

// Runs as soon as the last answer is judged, while its letters are still to be written. The flag
// keeps the back key from pausing; the success step itself comes later from setValue().
void GameScene::completeLevel() {
    sucflag = true;
    ShareClass::zhepanlset(true);
    hideMaskColour();
    jiluJINdu();
}

void GameScene::hideMaskColour() {
    // Changes the colour only. The node's active state, which onPointerUp() tests, is left alone,
    // so a mask that is practically invisible still blocks swipes.
    if (zhepanl) zhepanl->setColor({0, 0, 0, 0.0001f});
}

void GameScene::WrongLength(const std::u32string&) {
    if (tishi* toast = tishi::single.get()) toast->setText(0);
}

void GameScene::havewords(const std::u32string& word) {
    for (std::size_t i = 0; i < vstr.size(); ++i) {
        if (vstr[i] != word) continue;
        for (const auto& cell : valuearr[i]) {
            if (!cell) continue;
            // The cell goes back to its place first, so that a repeated swipe does not start a new
            // shake from a displaced position.
            cell->resetPosition();
            level::shake(cell->node());
        }
    }
}

void GameScene::zhengque(int n) {
    level::playSound("Right");
    if (!isSkip)
        if (guli* praise = gulisrc.get()) praise->guliAction();
    std::vector<engine::Vec3> positions;
    // Cells are claimed before the letters arrive. progressRecord() treats only kEmpty cells as
    // open, so a save during the animation no longer lists them as such.
    for (const auto& cell : valuearr[static_cast<std::size_t>(n)]) {
        if (!cell) continue;
        positions.push_back(cell->node().rect().worldPosition());
        cell->setValue(U"", ValueParent::kClaimed);
    }
    if (xsTextP* preview = xText.get()) preview->zhenque(positions, Vsize);
    startSequence(setValue(n, 0));
    jiluJINdu();
}

// Writes row n letter by letter and then counts the word as done. A swiped word of five letters
// without stars takes about 0.3 + 5 x 0.02 + 1.0 + 0.2 = 1.6 s; a hint starts 0.2 s later.
engine::Task GameScene::setValue(int n, int isHint) {
    setbeforSetValue(n);
    bool starPaid = false;
    co_await engine::wait(isHint ? 0.5 : 0.3);
    const std::u32string word = vstr[static_cast<std::size_t>(n)];
    // Word and row are copies, because sucClear() may empty the lists while this task waits. The
    // cells can vanish too, hence the second test after the wait in the loop.
    const Row row = valuearr[static_cast<std::size_t>(n)];
    const bool starWord = ReadPuzzle::sW && !ReadPuzzle::sW->empty();
    for (std::size_t j = 0; j < row.size() && j < word.size(); ++j) {
        ValueParent* cell = row[j].get();
        if (cell == nullptr) continue;
        if (cell->imgTrans) {
            const engine::Vec3 s = cell->imgTrans->rect().localScale();
            cell->imgTrans->rect().setLocalScale({s.x * 0.8f, s.y * 0.8f, s.z});
        }
        cell->setValue(std::u32string_view(&word[j], 1), ValueParent::kFilled);
        co_await engine::wait(0.02);
        if (!row[j]) continue;
        cell->ZoomPlay();
        if (starWord && payStar(*cell)) starPaid = true;
    }
    level::playSound("Move");
    if (starPaid) {
        // Gives the coins time to arrive, 0.1 s for each coin up to one second: three star letters
        // at 2 coins make 6 and wait 0.6 s, while 10 or more wait 1 s.
        const int p = speNum(ReadPuzzle::sW.value_or(U"")) * level::starWordCoin();
        co_await engine::wait(p < 10 ? p * 0.1 : 1.0);
    }
    ShareClass::isComboing = true;
    co_await engine::wait(1.0);
    LevelLinks::call(LevelLinks::get().dictionaryGuideOpen);
    co_await engine::wait(0.2);
    // Tasks of several words can overlap. Each adds one when it ends, so the equality holds for
    // the last one and success is started once.
    vfnum += 1;
    if (vfnum == static_cast<int>(vstr.size())) {
        if (prefs().hasKey(ShareClass::EWKEY())) prefs().deleteKey(ShareClass::EWKEY());
        if (!ShareClass::isDayGame && prefs().hasKey("has30hintoffnextlevel"))
            prefs().deleteKey("has30hintoffnextlevel");
        if (GUIBezierPath* path = GUIBezierPath::single.get()) path->SetParticleSystem(false);
        BeforSuccess();
    }
}

bool GameScene::payStar(ValueParent& cell) {
    if (!cell.hasStar) return false;
    // Cleared before the payment, so a star is paid once. When no cell has a star left, the level
    // number is stored under SPELEVEL.
    cell.hasStar = false;
    if (cell.xingpanl) cell.xingpanl->setActive(false);
    level::addCoins(level::starWordCoin(), &cell.node(), 0.6f);
    const bool starLeft = std::any_of(valuearr.begin(), valuearr.end(), [](const Row& row) {
        return std::any_of(row.begin(), row.end(), [](const auto& c) { return c && c->hasStar; });
    });
    if (!starLeft) prefs().setInt(ShareClass::SPELEVEL(), ShareClass::level);
    return true;
}

engine::Task GameScene::zoomAeked(int n, int i) {
    co_await engine::nextFrame();
    // Checked after the wait, since the board may have been cleared in that frame.
    if (n < 0 || n >= static_cast<int>(valuearr.size())) co_return;
    const Row& row = valuearr[static_cast<std::size_t>(n)];
    if (i >= 0 && i < static_cast<int>(row.size()) && row[static_cast<std::size_t>(i)])
        row[static_cast<std::size_t>(i)]->ZoomPlay();
}

void GameScene::setbeforSetValue(int n) {
    GxKeySyforWord(vstr[static_cast<std::size_t>(n)]);
}

void GameScene::BeforSuccess() {
    success(false);
}

void GameScene::initGame() {
    EventManager::TriggerEvent("NewGame");
    // Lets startSuccesstor() run again for the new level.
    loadfinish = false;
    ShareClass::jumpOneLevel = 0;
}

void GameScene::GxKeySyforWord(const std::u32string& word) {
    // Lowers the count on keys showing the letter, once for each time it occurs: BALL takes 2 off
    // an L key. Keys with more than one character are left alone.
    for (char32_t letter : word)
        for (const auto& key : keylist)
            if (key && key->tvalue().size() == 1 && key->tvalue()[0] == letter)
                key->setNuminG(key->NuminG() - 1);
}

// Counts the characters that lower-casing leaves unchanged: CaT gives 1. If there are none, as in
// CAT, the whole length counts, here 3.
int GameScene::speNum(const std::u32string& word) {
    int n = 0;
    for (char32_t c : word)
        if (engine::io::toLowerInvariant(c) == c) ++n;
    return n == 0 ? static_cast<int>(word.size()) : n;
}

bool GameScene::testcanf(const std::u32string& word) const {
    // Works on a copy and uses up one letter at a time, so repeats count: LEAP can spell PALE but
    // not PEEL, whose second E is missing.
    std::u32string pool = testkey;
    for (char32_t c : word) {
        const std::size_t at = pool.find(c);
        if (at == std::u32string::npos) return false;
        pool.erase(at, 1);
    }
    return true;
}

std::string GameScene::progressRecord() const {
    std::vector<std::vector<bool>> open(valuearr.size());
    for (std::size_t i = 0; i < valuearr.size(); ++i)
        for (const auto& c : valuearr[i]) open[i].push_back(c && c->Vtype == ValueParent::kEmpty);
    return engine::io::utf32ToUtf8(LevelRecord::write(vstrF, vstr, open));
}

// Rebuilds the board from a saved record without animation or payment. Words found are written
// whole; other rows get just the letters that agree with the answer, so for CAT an entry C?T shows
// C and T in the pale state.
void GameScene::finishw(const std::string& record) {
    if (record.empty()) return;
    const LevelRecord r = LevelRecord::read(engine::io::utf8ToUtf32(record));
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        const std::u32string& answer = vstr[i];
        if (std::find(r.found.begin(), r.found.end(), answer) != r.found.end()) {
            initSetvalue(static_cast<int>(i), answer);
            vstrF.push_back(answer);
            continue;
        }
        // Goes on with the next answer and does not stop, because later ones may still be among
        // the found words.
        if (i >= r.entries.size()) continue;
        const std::u32string& entry = r.entries[i];
        for (std::size_t j = 0; j < entry.size(); ++j) {
            // An entry longer than its answer is damaged from here on.
            if (j >= answer.size() || j >= valuearr[i].size()) break;
            ValueParent* cell = valuearr[i][j].get();
            if (cell != nullptr && entry[j] == answer[j] && cell->Vtype == ValueParent::kEmpty) {
                cell->setValue(std::u32string_view(&answer[j], 1), ValueParent::kPale);
                // The hint that showed this letter paid its star.
                cell->hasStar = false;
            }
        }
    }
    // Restored words run no setValue() task, so the counter is brought level here; otherwise it
    // could not reach the number of answers.
    vfnum = static_cast<int>(vstrF.size());
}

void GameScene::initSetvalue(int n, const std::u32string& word) {
    const Row& row = valuearr[static_cast<std::size_t>(n)];
    for (std::size_t j = 0; j < row.size() && j < word.size(); ++j)
        if (row[j]) row[j]->setValue(std::u32string_view(&word[j], 1), ValueParent::kFilled);
}

void GameScene::startSuccesstor() {
    // The event may arrive more than once; repeats are ignored until initGame() resets the flag.
    if (loadfinish) return;
    loadfinish = true;
    invoke(
        "ADfinish", [this] { ADfinish(); }, 0.f);
}

void GameScene::sucClear() {
    ShareClass::PlayCombo = 0;
    ShareClass::isComboing = false;
    ShareClass::wordsWhenNoCombo = 0;
    sucflag = true;
    if (ep) ep->clear();
    vstrFLevelDic.clear();
    vstrF.clear();
    // Keys and cells go back to their pools before the lists are emptied, since afterwards there
    // would be nothing left to hand back.
    if (valueKeyarry* pools = vkarry.get()) {
        for (const auto& key : keylist)
            if (key) pools->clearK(*key);
        for (const auto& row : valuearr)
            for (const auto& cell : row)
                if (cell) pools->clearV(*cell);
    }
    keylist.clear();
    valuearr.clear();
    initGame();
}

std::vector<std::u32string> GameScene::getvstrFLevelDic() {
    const std::u32string buy = LevelLinks::get().levelDictionaryBuyword
                                   ? LevelLinks::get().levelDictionaryBuyword()
                                   : std::u32string();
    if (!buy.empty()) {
        auto it = std::find(vstrFLevelDic.begin(), vstrFLevelDic.end(), buy);
        // Brings the bought word to the front by a swap, in the stored list and so in the returned
        // copy too: A, B, C with C bought becomes C, B, A.
        if (it != vstrFLevelDic.end()) std::iter_swap(it, vstrFLevelDic.begin());
    }
    return vstrFLevelDic;
}

void GameScene::SetBonusYingActive() {
    if (BonusYing && !BonusYing->activeSelf()) BonusYing->setActive(true);
}

void GameScene::SetBonusYingDisable() {
    if (BonusYing && BonusYing->activeSelf()) BonusYing->setActive(false);
}

// Statics outlive the scene, so they are put back by hand.
void GameScene::resetStatics() {
    useLetterScaleShowAni = false;
    single.reset();
}

}  // namespace game
