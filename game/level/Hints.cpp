/*
 * Drives the hint controls of a word-grid level, from price display through payment to the letter
 * appearing in the grid. For the letter hint, init() picks a letter and price, mulhintbtn() checks
 * and charges, and mulhints() does the reveal. It shares its steps with hint(): hintaction()
 * claims a cell, hintEnd() fills it half a second later, and hintEndIsTrue() marks answers without
 * an empty cell as found. The grid belongs to the GameScene singleton, which may be null.
 * AutoPrompt works apart from this and only moves a finger over the keys.
 */
#include "game/level/Hints.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/io/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/runtime/ApplicationManager.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/level/Feedback.h"
#include "game/level/GameScene.h"
#include "game/level/Guides.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"
#include "game/level/ValueParent.h"
#include "game/level/tishi.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

}  // namespace

// onDestroy() must stop the same three event and method pairs, or an event could still reach a
// destroyed button.
void HintBtn::awake() {
    EventManager::StartListening("BlackMask", this, &HintBtn::zhenpset);
    EventManager::StartListening("NewGame", this, &HintBtn::InitHintPrice);
    EventManager::StartListening("Prop1CountChange", this, &HintBtn::OnHintCountChange);
}

void HintBtn::onDestroy() {
    EventManager::StopListening("BlackMask", this, &HintBtn::zhenpset);
    EventManager::StopListening("NewGame", this, &HintBtn::InitHintPrice);
    EventManager::StopListening("Prop1CountChange", this, &HintBtn::OnHintCountChange);
}

void HintBtn::start() {
    ApplicationManager::AddTimer("HintShake", 12, true, *this, [this] { Shake(); });
    Light();
    InitHintPrice();
}

// Fires at exactly five misses. Shake() zeroes the counter before it checks for the bulb, so even
// without one this does not repeat on each frame.
void HintBtn::update() {
    if (cuowunum == 5) Shake();
}

void HintBtn::Light() {
    if (!yim) return;
    ying = engine::tween::sequence(&yim->node());
    ying.append(engine::tween::fade(*yim, 0.8f, 1.5f))
        .append(engine::tween::fade(*yim, 0.3f, 1.5f))
        .setLoops(-1);
}

// The event can come before start() has built the pulse, hence the check. A pause may stop at any
// alpha, so the dim end, 0.3, is set by hand.
void HintBtn::zhenpset(bool masked) {
    if (!ying.isActive()) return;
    if (masked) {
        ying.pause();
        if (yim) yim->setColor({1, 1, 1, 0.3f});
    } else {
        ying.restart();
    }
}

// A count of 0 or less shows the price box, 1 or more the count box. The parent of each text is
// what gets toggled.
void HintBtn::OnHintCountChange(int count) {
    const bool price = count <= 0;
    if (HintPriceText) {
        if (engine::Node* box = HintPriceText->node().parent()) box->setActive(price);
        if (price) HintPriceText->setText(std::to_string(level::hintPrice()));
    }
    if (HintCountText) {
        if (engine::Node* box = HintCountText->node().parent()) box->setActive(!price);
        if (!price) HintCountText->setText(std::to_string(count));
    }
}

void HintBtn::InitHintPrice() {
    OnHintCountChange(GameData::Prop1());
}

// Dead keys are pruned first, since one left in the list would look like a running swipe and block
// the button.
void HintBtn::OnHintBtnClick() {
    KeyParent::pruneKeys();
    if (!KeyParent::keys.empty()) return;
    EventManager::TriggerEvent("Prop1");
}

void HintBtn::Shake() {
    cuowunum = 0;
    if (yim) yim->setColor({1, 1, 1, 1});
    if (!deng) return;
    engine::Node& bulb = *deng;
    engine::tween::kill(bulb);
    engine::Ref<engine::Node> held(&bulb);
    auto seq = engine::tween::sequence(&bulb);
    seq.append(engine::tween::rotate(bulb, -10.f, 0.15f))
        .append(engine::tween::rotate(bulb, 10.f, 0.15f))
        .setLoops(2, engine::LoopType::Yoyo)
        .onComplete([held] {
            // A shake killed halfway leaves the bulb tilted, and the yoyo ends at the angle it
            // began with, so upright is set explicitly.
            if (held) held->rect().setLocalRotation(0);
        });
}

void KeyNumBtn::awake() {
    if (priceText && !priceGo) priceGo = engine::Ref<engine::Node>(priceText->node().parent());
    if (countText && !countGo) countGo = engine::Ref<engine::Node>(countText->node().parent());
    EventManager::StartListening("Prop2CountChange", this, &KeyNumBtn::showPriceOrCount);
}

void KeyNumBtn::onDestroy() {
    EventManager::StopListening("Prop2CountChange", this, &KeyNumBtn::showPriceOrCount);
}

void KeyNumBtn::showPriceOrCount(int count) {
    // Below level index 16 neither box shows, whatever the count is.
    if (ShareClass::level < 16) {
        if (priceGo) priceGo->setActive(false);
        if (countGo) countGo->setActive(false);
        return;
    }
    const bool price = count <= 0;
    if (priceGo) priceGo->setActive(price);
    if (countGo) countGo->setActive(!price);
    if (price && priceText) priceText->setText(std::to_string(level::keyNumPrice()));
    if (!price && countText) countText->setText(std::to_string(count));
}

void KeyNumBtn::buykeySet(bool on) {
    if (zheimobj) zheimobj->setActive(on);
    showPriceOrCount(GameData::Prop2());
}

void Mulhint::awake() {
    single = engine::Ref<Mulhint>(this);
    if (mulhintTran) mulhintTran->setActive(false);
    if (coinText && !priceGo) priceGo = engine::Ref<engine::Node>(coinText->node().parent());
    if (countText && !countGo) countGo = engine::Ref<engine::Node>(countText->node().parent());
    EventManager::StartListening("Prop3CountChange", this, &Mulhint::showPriceOrCount);
}

void Mulhint::onDestroy() {
    EventManager::StopListening("Prop3CountChange", this, &Mulhint::showPriceOrCount);
}

void Mulhint::showPriceOrCount(int count) {
    const bool price = count <= 0;
    if (priceGo) priceGo->setActive(price);
    if (countGo) countGo->setActive(!price);
    if (price && coinText) coinText->setText(std::to_string(coinnum));
    if (!price && countText) countText->setText(std::to_string(count));
}

// Splits the wheel into single and repeated letters, counts the single ones over the answers and
// returns those that reach the target count. Wheel "abca" with answers "cab" and "ab" counts c 1,
// b 2; a repeats, so the top count 2 applies and b is returned. Wheel "abc" with the same answers
// counts c 1, a 2, b 2; nothing repeats, next is 2 through the tie, and a and b are returned.
std::vector<char32_t> Mulhint::letterCandidates(const std::u32string& letters,
                                                const std::vector<std::u32string>& answers) {
    std::vector<char32_t> singles, repeated;
    for (char32_t c : letters) {
        // Without this check a third occurrence would enter singles again, because the second one
        // erased the letter from there.
        if (std::find(repeated.begin(), repeated.end(), c) != repeated.end()) continue;
        auto at = std::find(singles.begin(), singles.end(), c);
        if (at == singles.end()) {
            singles.push_back(c);
        } else {
            singles.erase(at);
            repeated.push_back(c);
        }
    }
    // Letter counts in the order the letters were first met in the answers.
    std::vector<std::pair<char32_t, int>> counts;
    for (const auto& answer : answers)
        for (char32_t c : answer) {
            if (std::find(singles.begin(), singles.end(), c) == singles.end()) continue;
            auto at = std::find_if(counts.begin(), counts.end(), [c](const auto& e) { return e.first == c; });
            if (at == counts.end())
                counts.emplace_back(c, 1);
            else
                at->second += 1;
        }
    int top = 0, next = 0;
    for (const auto& [letter, count] : counts) {
        // With >= a tie moves the old top into next: counts 1, 2, 2 end with both at 2. A lone
        // counted letter leaves next at 0, and without a repeated wheel letter the result is then
        // empty.
        if (count >= top) {
            next = top;
            top = count;
        } else if (count > next) {
            next = count;
        }
    }
    const int target = repeated.empty() ? next : top;
    std::vector<char32_t> out;
    for (const auto& [letter, count] : counts)
        if (count == target && target > 0) out.push_back(letter);
    return out;
}

void Mulhint::init(bool frogGuide) {
    if (!level::mulActive()) return;
    GameScene* game = GameScene::single.get();
    const std::u32string letters = game ? game->testkey : std::u32string();
    // Read before the key is written below; afterwards hasKey() would be true even on the first
    // offer.
    const bool guideDone = prefs().hasKey("mulhintLV");
    auto hide = [this] {
        btncanUse = false;
        isyd_ = false;
        if (mulhintTran) mulhintTran->setActive(false);
    };
    // The first offer opens a guide of its own, so it is put off while the frog guide is open.
    if ((frogGuide && !guideDone) || letters.size() < 4 || !ShareClass::isUseLfAndLH52Vs43 ||
        game == nullptr) {
        hide();
        return;
    }
    const std::vector<char32_t> candidates = letterCandidates(letters, game->vstr);
    if (candidates.empty()) {
        // Every wheel letter repeats, or none of the single ones is in an answer: nothing to offer.
        engine::logInfo("letter hint: no letter to offer on this level");
        hide();
        return;
    }
    // Has to precede showPriceOrCount(), which prints coinnum.
    coinnum = level::letterHintCoins(static_cast<int>(letters.size()));
    showPriceOrCount(GameData::Prop3());
    if (mulhintTran) mulhintTran->setActive(true);
    btncanUse = true;
    seletkey = candidates.size() == 1 ? candidates.front()
                                      : candidates[static_cast<std::size_t>(engine::Random::shared().range(
                                            0, static_cast<int>(candidates.size())))];
    if (mulText) mulText->setText(engine::io::utf32ToUtf8(std::u32string(1, seletkey)));
    isyd_ = false;
    // -1 records that the hint has been offered; mulhints() overwrites it with the level index
    // once the hint is used.
    prefs().setInt("mulhintLV", -1);
    if (!guideDone) {
        // Makes the next paid press free: mulhintbtn() clears this flag instead of taking stock or
        // coins.
        isyd_ = true;
        hintyd::yd(1);
    }
}

// Lists cells in any state, not just open ones, but leaves null cells out; the callers dereference
// the results without checking again.
std::vector<point> Mulhint::GetValueSelect() const {
    std::vector<point> out;
    const GameScene* game = GameScene::single.get();
    if (game == nullptr) return out;
    for (std::size_t i = 0; i < game->vstr.size() && i < game->valuearr.size(); ++i)
        for (std::size_t j = 0; j < game->vstr[i].size() && j < game->valuearr[i].size(); ++j)
            if (game->vstr[i][j] == seletkey && game->valuearr[i][j])
                out.emplace_back(static_cast<int>(i), static_cast<int>(j));
    return out;
}

bool Mulhint::hasOpenCell() const {
    const GameScene* game = GameScene::single.get();
    const std::vector<point> cells = GetValueSelect();
    return game && std::any_of(cells.begin(), cells.end(), [game](point p) {
               return game->valuearr[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)]->Vtype ==
                      ValueParent::kEmpty;
           });
}

// Checks come first, then one payment, then the reveal. Payment tries the free guide press, then
// stock, then coins: with stock 2 the press leaves 1 and no coins are touched. With stock 0, price
// 60 and 50 coins the shop opens instead, and the button stays usable because btncanUse is still
// true.
void Mulhint::mulhintbtn() {
    KeyParent::pruneKeys();
    if (!KeyParent::keys.empty() || !btncanUse) return;
    // Only the letter-hint guide holds this button above the mask; any other panel in front stays.
    if (auto* guide = dynamic_cast<hintyd*>(Dialog::currentDialog()); guide && hintyd::type == 1) {
        guide->guanbi();
        if (coinText) coinText->setText(level::localText("Free"));
    }
    level::playSound("ButtonClick");
    if (!hasOpenCell()) {
        // Paying for a reveal that shows nothing would only take coins: the button goes, unpaid.
        engine::logInfo("letter hint: no open cell of the chosen letter; nothing paid");
        btncanUse = false;
        if (mulhintTran) mulhintTran->setActive(false);
        return;
    }
    if (isyd_) {
        isyd_ = false;
    } else if (GameData::Prop3() > 0) {
        GameData::setProp3(GameData::Prop3() - 1);
    } else if (level::coins() < coinnum) {
        if (const auto& shop = LevelLinks::get().shopOpen) shop(0);
        return;
    } else {
        level::addCoins(-coinnum);
    }
    mulhints();
    level::playSound("HintUse");
}

void Mulhint::mulhints() {
    GameScene* game = GameScene::single.get();
    if (game == nullptr) return;
    btncanUse = false;
    prefs().setInt("mulhintLV", ShareClass::level);
    hintV.clear();
    std::vector<engine::Ref<ValueParent>> already;
    for (point p : GetValueSelect()) {
        const engine::Ref<ValueParent>& cell =
            game->valuearr[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
        hintV.push_back(cell);
        if (cell->Vtype != ValueParent::kEmpty)
            already.push_back(cell);
        else
            hintaction(p, mulhintTran.get());
    }
    FrogAndUFO::hint();
    // While the flag is 0 or more, fhKuang() only counts its calls, so one made during
    // hintEndIsTrue() cannot empty hintV. If none came, the cells filled before this press are
    // marked and -1 lets the next fhKuang() clean up.
    fhactionflag = 0;
    if (already.size() < hintV.size()) hintEndIsTrue();
    if (!game->sucflag) {
        if (fhactionflag == 0) {
            for (const auto& cell : already)
                if (cell) cell->kuanforyd(true);
            fhactionflag = -1;
        }
        pulse();
    }
    game->jiluJINdu();
}

// One pass grows the cells from 0 to 0.3 s and shrinks them from 0.5 to 0.8 s; two yoyo passes
// take 1.6 s. insert() takes absolute times, so the cells move together.
void Mulhint::pulse() {
    engine::Ref<Mulhint> self(this);
    d = engine::tween::sequence(&node());
    for (const auto& cell : hintV) {
        if (!cell) continue;
        d.insert(0.f, engine::tween::scale(cell->node(), 1.05f, 0.3f));
        d.insert(0.5f, engine::tween::scale(cell->node(), 0.95f, 0.3f));
    }
    d.setLoops(2, engine::LoopType::Yoyo).onComplete([self] {
        if (!self) return;
        for (const auto& cell : self->hintV)
            if (cell) cell->node().rect().setLocalScale(1.f);
        self->d = {};
        // The flying letters are created under this node, so it is hidden when the pulse ends and
        // not at the press.
        if (self->mulhintTran) self->mulhintTran->setActive(false);
    });
}

void Mulhint::fhKuang() {
    if (fhactionflag >= 0) {
        fhactionflag += 1;
        return;
    }
    if (hintV.empty()) return;
    // Completed while hintV is still filled, because the completion callback walks that list; a
    // tween left running would go on scaling the cells.
    if (d.isActive()) d.complete();
    for (const auto& cell : hintV) {
        if (!cell) continue;
        cell->node().rect().setLocalScale(1.f);
        cell->kuanforyd(false);
    }
    hintV.clear();
    d = {};
}

// The previous highlight is ended first. hintEndIsTrue() has to follow hintaction(), which takes
// the cell out of kEmpty.
void Mulhint::hint(point p) {
    fhKuang();
    hintaction(p, hintTran.get());
    hintEndIsTrue();
    if (GameScene* game = GameScene::single.get()) game->jiluJINdu();
    FrogAndUFO::hint();
}

// The flying letter is optional: without a start node or template name the cell is still claimed
// and filled. Positions outside the grid are ignored.
void Mulhint::hintaction(point p, engine::Node* from) {
    GameScene* game = GameScene::single.get();
    if (game == nullptr || p.x < 0 || p.x >= static_cast<int>(game->valuearr.size())) return;
    const auto& row = game->valuearr[static_cast<std::size_t>(p.x)];
    const std::u32string& answer = game->vstr[static_cast<std::size_t>(p.x)];
    if (p.y < 0 || p.y >= static_cast<int>(row.size()) || !row[static_cast<std::size_t>(p.y)]) return;
    ValueParent& cell = *row[static_cast<std::size_t>(p.y)];
    themeHint::Value = answer.substr(static_cast<std::size_t>(p.y), 1);
    if (from != nullptr && !hintobj.empty())
        if (engine::Node* letter = engine::Engine::current().templates().instantiate(hintobj, from)) {
            letter->rect().setLocalPosition({0, 0, 0});
            letter->rect().setLocalScale(1.f);
            if (auto* img = letter->component<engine::Image>())
                img->setSprite(level::letterSprite(themeHint::Value));
            level::arcMove(*letter, cell.node().rect().worldPosition().xy());
        }
    // Closes the cell before its letter arrives, so hasOpenCell() does not count it and
    // hintEndIsTrue() treats it as filled.
    cell.setValue(U"", ValueParent::kClaimed);
    startSequence(hintEnd(p));
}

engine::Task Mulhint::hintEnd(point p) {
    GameScene* game = GameScene::single.get();
    if (game == nullptr) co_return;
    // Cell and letter are copied before the wait, so nothing after it needs the scene, which may
    // be gone half a second later.
    engine::Ref<ValueParent> cell =
        game->valuearr[static_cast<std::size_t>(p.x)][static_cast<std::size_t>(p.y)];
    const std::u32string letter =
        game->vstr[static_cast<std::size_t>(p.x)].substr(static_cast<std::size_t>(p.y), 1);
    if (cell) game->payStar(*cell);
    co_await engine::wait(0.5);
    // The fill of an answer this letter completed comes later and puts the full letter in.
    if (cell && cell->Vtype == ValueParent::kClaimed) cell->setValue(letter, ValueParent::kPale);
}

// Claimed cells count as filled. For "cat" with c and a shown and t just claimed, the answer
// enters vstrF now, although t only becomes visible after the wait in hintEnd().
void Mulhint::hintEndIsTrue() {
    GameScene* game = GameScene::single.get();
    if (game == nullptr) return;
    for (std::size_t i = 0; i < game->vstr.size() && i < game->valuearr.size(); ++i) {
        // Keeps an answer from entering vstrF twice, which the size comparison below relies on.
        if (game->isFound(game->vstr[i])) continue;
        const auto& row = game->valuearr[i];
        const bool open = std::any_of(row.begin(), row.end(),
                                      [](const auto& c) { return c && c->Vtype == ValueParent::kEmpty; });
        if (open) continue;
        game->vstrF.push_back(game->vstr[i]);
        startSequence(game->setValue(static_cast<int>(i), 1));
        if (game->vstrF.size() >= game->vstr.size()) {
            game->sucflag = true;
            ShareClass::zhepanlset(true);
            if (game->zhepanl) game->zhepanl->setColor({0, 0, 0, 0.0001f});
        }
    }
}

void AutoPrompt::awake() {
    if (!fingerRt)
        if (engine::Node* finger = node().find("Finger")) {
            fingerRt = engine::Ref<engine::Node>(finger);
            fingerImg = engine::Ref<engine::Image>(finger->component<engine::Image>());
        }
    node().setActive(false);
}

// Uses the first unfound answer only. Each letter takes the first key carrying it, so both o's of
// "noon" give the same key and the finger rests there for one step. Letters without a key are
// skipped.
void AutoPrompt::InitWord() {
    hintList.clear();
    GameScene* game = GameScene::single.get();
    if (game == nullptr) return;
    for (const auto& answer : game->vstr) {
        if (game->isFound(answer)) continue;
        for (char32_t letter : answer) {
            auto key = std::find_if(game->keylist.begin(), game->keylist.end(), [letter](const auto& k) {
                return k && k->tvalue().size() == 1 && k->tvalue()[0] == letter;
            });
            if (key != game->keylist.end()) hintList.push_back(*key);
        }
        return;
    }
}

void AutoPrompt::Hint() {
    const float now = engine::Time::time();
    // The time is stamped before the list is built, so an attempt that finds nothing also uses up
    // the 20 s. After one at 30 s the next can run at 50 s.
    if (now - time < 20) return;
    time = now;
    InitWord();
    if (hintList.empty() || !fingerRt || !hintList.front()) return;
    node().setActive(true);
    engine::Node& finger = *fingerRt;
    engine::tween::kill(finger);
    auto worldOf = [](const engine::Ref<KeyParent>& k) {
        return k ? k->node().rect().worldPosition() : engine::Vec3{};
    };
    finger.rect().setWorldPosition(worldOf(hintList.front()));
    // Each further key takes 1 s between two half-second fades, so four keys take 0.5 + 3 + 0.5 =
    // 4 s. Key positions are read now; keys that move during the run are not followed.
    auto seq = engine::tween::sequence(&finger);
    if (fingerImg) {
        fingerImg->setColor({1, 1, 1, 0});
        seq.append(engine::tween::fade(*fingerImg, 1.f, 0.5f));
    }
    for (std::size_t k = 1; k < hintList.size(); ++k)
        seq.append(engine::tween::move(finger, worldOf(hintList[k]), 1.f).setEase(engine::Ease::Linear));
    if (fingerImg) seq.append(engine::tween::fade(*fingerImg, 0.f, 0.5f));
    engine::Ref<AutoPrompt> self(this);
    seq.appendCallback([self] {
        if (self) self->node().setActive(false);
    });
}

void HintBtn::resetStatics() {
    clear();
}

void Mulhint::resetStatics() {
    single.reset();
}

}  // namespace game
