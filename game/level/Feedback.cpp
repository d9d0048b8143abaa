/*
 * Shows praise pop-ups over the board, runs the frog that sits on empty letter cells and pays
 * coins when its cell is filled, and handles the frog's introduction and the skip-level dialog.
 * Pop-ups are taken from a pool by `take` and handed back by `play` when their animation ends. For
 * the frog, `place` and `afterHint` choose a cell, `addcoin` pays for the one left behind and sets
 * a delay, and `afterGain` starts the hop that `Frogjump::update` carries out. `NotM` and `delay`
 * carry the result from one step to the next, so their order matters.
 */
#include "game/level/Feedback.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/level/GameScene.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"
#include "game/level/ValueParent.h"
#include "game/level/gameCtroP.h"

namespace game {
namespace {

// Praise words by their image number (1 to 6), and the clips that say them in English.
constexpr std::array<const char*, 6> kPraise = {"Good",      "Great",   "Bravo",
                                                "Excellent", "Amazing", "Unbelievable"};
constexpr std::array<const char*, 6> kEncourage = {"Good1",      "Great2",   "Bravo3",
                                                   "Excellent4", "Amazing5", "Unbelievable6"};

}  // namespace

// Each kind has its own pool, though new pop-ups come from the same template. Pool entries whose
// node has been destroyed are skipped. A reused pop-up becomes the last sibling so that it draws
// over the others. Gives null when there is no parent or the template cannot be built.
engine::Node* guli::take(int kind) {
    auto& pool = beiyArr[static_cast<std::size_t>(kind)];
    while (!pool.empty()) {
        engine::Ref<engine::Node> n = pool.front();
        pool.erase(pool.begin());
        if (n) {
            n->setActive(true);
            n->setAsLastSibling();
            return n.get();
        }
    }
    if (!praert) return nullptr;
    engine::Node* made = engine::Engine::current().templates().instantiate(gpro, praert.get());
    if (made == nullptr) return nullptr;
    made->rect().setLocalPosition({0, 0, 0});
    made->rect().setLocalScale(1.f);
    made->rect().setAnchoredPosition({0, 60});
    return made;
}

// Grows to 1.2 in 0.2 s, then settles to 1 while the sequence waits: 0.5 s for kind 0, 0.8 s for
// kind 1. After a 0.3 s fade the pop-up goes back to its pool. The references are checked again
// because the pop-up or its owner may be gone by then.
void guli::play(engine::Node& popup, int kind) {
    popup.rect().setLocalScale(0.f);
    engine::Ref<engine::Node> held(&popup);
    engine::Ref<guli> self(this);
    auto* group = popup.component<engine::CanvasGroup>();
    auto seq = engine::tween::sequence(&popup);
    seq.append(engine::tween::scale(popup, 1.2f, 0.2f).onComplete([held] {
        if (held) engine::tween::scale(*held, 1.f, 0.2f);
    }));
    seq.appendInterval(static_cast<float>(kind) * 0.3f + 0.5f);
    if (group) seq.append(engine::tween::fade(*group, 0.f, 0.3f));
    seq.appendCallback([held, self, kind] {
        if (!held) return;
        // The fade left the pop-up transparent; without this it would come out of the pool
        // invisible.
        if (auto* g = held->component<engine::CanvasGroup>()) g->setAlpha(1);
        held->setActive(false);
        if (self) self->beiyArr[static_cast<std::size_t>(kind)].push_back(held);
    });
}

// Picks a praise rank from 0 to 5, or none. Languages other than English get a random rank and no
// voice clip. In English a combo raises the rank with each word up to 5, while without a combo
// only every third word is praised, with rank 0.
void guli::guliAction() {
    int a = 0;
    if (ShareClass::languenow != lang::English) {
        a = engine::Random::shared().range(0, 6);
    } else if (ShareClass::isComboing) {
        ShareClass::wordsWhenNoCombo = 0;
        ShareClass::PlayCombo += 1;
        a = std::min(ShareClass::PlayCombo, 5);
        level::playSound(kEncourage[static_cast<std::size_t>(a)]);
    } else {
        ShareClass::wordsWhenNoCombo += 1;
        a = -1;
        if (ShareClass::wordsWhenNoCombo == 3) {
            level::playSound("Good1");
            ShareClass::wordsWhenNoCombo = 0;
            a = 0;
        }
    }
    if (a < 0) return;
    engine::Node* popup = take(0);
    if (popup == nullptr) return;
    // `Lnum` turns the rank into an image number counted from 1, hence the - 1 for the index into
    // `kPraise`.
    if (auto* text = popup->componentInChildren<engine::Text>())
        text->setText(
            level::localText(kPraise[static_cast<std::size_t>(Lnum[static_cast<std::size_t>(a)] - 1)]));
    play(*popup, 0);
}

void guli::bonusguli() {
    engine::Node* popup = take(1);
    if (popup == nullptr) return;
    if (auto* text = popup->componentInChildren<engine::Text>()) text->setText(level::localText("Bonus"));
    play(*popup, 1);
}

engine::Node* FrogAndUFO::Getsingle() {
    FrogAndUFO* frog = single.get();
    return frog ? &frog->node() : nullptr;
}

// Groups the unfound words by length and returns the indexes of the largest group. Groups are
// visited from the longest words down and replaced only by a strictly larger one, so a tie goes to
// the longer words: with unfound lengths 5, 4, 4, 3, 3 the two words of length 4 are returned.
// Empty when every word is found.
std::vector<int> FrogAndUFO::candidates(const std::vector<std::u32string>& words,
                                        const std::vector<std::u32string>& found) {
    std::map<std::size_t, std::vector<int>, std::greater<>> byLength;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (std::find(found.begin(), found.end(), words[i]) == found.end())
            byLength[words[i].size()].push_back(static_cast<int>(i));
    std::vector<int> kept;
    for (const auto& [length, group] : byLength)
        if (group.size() > kept.size()) kept = group;
    return kept;
}

// `x` is the word's row and `y` the letter within it. Any position off the board gives null, so
// callers need no range check of their own.
ValueParent* FrogAndUFO::cellOf(point p) const {
    const gameCtroP* g = game.get();
    if (g == nullptr || p.x < 0 || p.x >= static_cast<int>(g->valuearr.size())) return nullptr;
    const auto& row = g->valuearr[static_cast<std::size_t>(p.x)];
    if (p.y < 0 || p.y >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<std::size_t>(p.y)].get();
}

bool FrogAndUFO::covered() const {
    const gameCtroP* g = game.get();
    const ValueParent* cell = cellOf(wordP);
    if (g == nullptr || cell == nullptr) return false;
    // A found word's letters land a moment after it is judged; it covers the frog from the judging on.
    const bool wordFound =
        wordP.x < static_cast<int>(g->vstr.size()) && g->isFound(g->vstr[static_cast<std::size_t>(wordP.x)]);
    return cell->Vtype != ValueParent::kEmpty || wordFound;
}

// Moves the frog to the first empty cell of row `x` at or after `y0`. Without one the frog stays
// where it is and `NotM` keeps its value, which is how callers learn that nothing moved.
void FrogAndUFO::placeFrom(int x, int y0) {
    const gameCtroP* g = game.get();
    if (g == nullptr || x < 0 || x >= static_cast<int>(g->valuearr.size())) return;
    const auto& row = g->valuearr[static_cast<std::size_t>(x)];
    for (int j = std::max(0, y0); j < static_cast<int>(row.size()); ++j) {
        ValueParent* cell = row[static_cast<std::size_t>(j)].get();
        if (cell == nullptr || cell->Vtype != ValueParent::kEmpty) continue;
        node().setParent(&cell->node(), true);
        node().setAsLastSibling();
        if (wordP.y != j || wordP.x != x) NotM = false;
        wordP = point(x, j);
        return;
    }
}

void FrogAndUFO::placeOnWord(int x) {
    // `placeFrom` compares against `wordP`, whose row is overwritten next. A move from row 0 to
    // row 2 at the same letter would look like no move there, so the change of row is noted here.
    if (wordP.x != x) NotM = false;
    wordP.x = x;
    placeFrom(x, 0);
}

void FrogAndUFO::placeOnCandidate(bool keepOwnWord) {
    const gameCtroP* g = game.get();
    if (g == nullptr) return;
    std::vector<int> words = candidates(g->vstr, g->vstrF);
    const auto own = std::find(words.begin(), words.end(), wordP.x);
    // The frog's own word is dropped when there is another to go to. As the sole candidate it
    // stays if `keepOwnWord` is set; otherwise the list becomes empty and the frog does not move.
    if (own != words.end() && (words.size() > 1 || !keepOwnWord)) words.erase(own);
    if (words.empty()) return;
    placeOnWord(
        words[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(words.size())))]);
}

// Runs after each judged word, and once at the start. A covered frog is paid for and sent to a
// candidate word; an uncovered one moves on to the next empty cell of its own word, and tries the
// candidates only if there is none. With all words found it pays if it can and stays.
void FrogAndUFO::place(bool first) {
    const gameCtroP* g = game.get();
    if (g == nullptr) return;
    if (g->vstrF.size() >= g->vstr.size()) {
        addcoin();
        return;
    }
    NotM = true;
    if (!first) {
        if (covered()) {
            // Must come before any move: `addcoin` reads the cell from `wordP`, which placing
            // overwrites.
            addcoin();
        } else {
            placeFrom(wordP.x, wordP.y + 1);
            if (!NotM) {
                afterGain(false);
                return;
            }
        }
    }
    placeOnCandidate(true);
    afterGain(first);
}

// Acts only when the hint filled the frog's own cell. The frog changes to another word if it can;
// when its own word is the sole candidate it moves further along that word instead.
void FrogAndUFO::afterHint() {
    if (!covered()) return;
    addcoin();
    NotM = true;
    const gameCtroP* g = game.get();
    if (g == nullptr) return;
    const std::vector<int> words = candidates(g->vstr, g->vstrF);
    const bool ownWord = std::find(words.begin(), words.end(), wordP.x) != words.end();
    if (ownWord && words.size() < 2)
        placeFrom(wordP.x, wordP.y + 1);
    else
        placeOnCandidate(false);
    afterGain(false);
}

void FrogAndUFO::addcoin() {
    ValueParent* cell = cellOf(wordP);
    // A frog left on the cell it was caught on (nowhere else to go) is not caught again.
    if (cell == nullptr || cell == caughtOn_.get()) return;
    caughtOn_ = engine::Ref<ValueParent>(cell);
    // The burst waits longer the further along the word the cell is: letter 5 gives 0.25 - 0.1 =
    // 0.15 s, and letters 0 to 2 give none. The hop starts 0.4 s after the burst, through `delay`.
    const float wait = std::max(0.f, static_cast<float>(wordP.y) * 0.05f - 0.1f);
    delay = wait + 0.4f;
    catchnum += 1;
    LevelLinks::call(LevelLinks::get().frogCaught);
    startSequence(burst(caughtOn_, wait));
}

engine::Task FrogAndUFO::burst(engine::Ref<ValueParent> caught, float wait) {
    co_await engine::wait(wait);
    if (!caught) co_return;
    if (engine::Image* im = disappearIm.get()) {
        im->node().setParent(&caught->node(), false);
        im->node().rect().setAnchoredPosition({0, 0});
        im->node().setAsLastSibling();
        im->node().setActive(true);
    }
    // The frog, already on its new cell, comes in from beside that cell's row.
    if (engine::Node* cell = node().parent(); cell && cell->parent()) {
        const engine::Vec3 at = cell->rect().worldPosition();
        const engine::Vec3 panel = cell->parent()->rect().worldPosition();
        // Picks the side of the row nearer to the new cell and scales the 750 units to the screen.
        // The hop reads its starting point only when it begins, after this, so it sets out from
        // here.
        const float side = (at.x <= panel.x ? -750.f : 750.f) * cell->parent()->rect().lossyScale().x;
        node().rect().setWorldPosition({panel.x + side, at.y, at.z});
    }
    level::addCoins(level::ufoCoin(), &caught->node(), 0.2f);
    for (const std::string& frame : disArr) {
        if (engine::Image* im = disappearIm.get()) im->setSprite(frame);
        co_await engine::wait(0.05);
    }
    if (engine::Image* im = disappearIm.get()) im->node().setActive(false);
    // Once the level is won the frog has no further use; destroying it also removes the burst
    // image through `onDestroy`.
    if (const gameCtroP* g = game.get(); g && g->sucflag) {
        if (single.get() == this) single.reset();
        node().destroy();
    }
}

void FrogAndUFO::onDestroy() {
    // The burst may sit under a cell: it goes with its frog.
    if (engine::Image* im = disappearIm.get()) im->node().destroy();
    if (single.get() == this) single.reset();
}

void FrogAndUFO::WordFinish() {
    if (FrogAndUFO* frog = single.get()) frog->place(false);
}

void FrogAndUFO::hint() {
    if (FrogAndUFO* frog = single.get()) frog->afterHint();
}

void FrogAndUFO::DontPlay() {
    if (FrogAndUFO* frog = single.get()) frog->node().destroy();
    single.reset();
}

// `setSize` has to run before `place`, because the first placement puts the frog straight on
// `endPosition`, which `setSize` works out.
void Frogjump::init(float size) {
    single = engine::Ref<FrogAndUFO>(this);
    blinking_ = true;
    blinkAt_ = 0;
    setSize(size);
    place(true);
}

// All measures are proportional to a cell of 172: a size of 86 halves them, giving a `hight` of
// 150, a resting offset of 8.5 and a scale of 0.6. During a hop the position is left alone, since
// `update` is setting it.
void Frogjump::setSize(float size) {
    const float s = size / 172.f;
    hight = 300 * s;
    endPosition.y = 17 * s;
    node().rect().setLocalScale({1.2f * s, 1.2f * s, 1});
    if (!hopping_) node().rect().setAnchoredPosition(endPosition);
}

// The first placement, or one that moved nothing, puts the frog at rest at once. Otherwise a hop
// begins, and `delay` is used up so that a later move without a catch does not wait again.
void Frogjump::afterGain(bool first) {
    if (first || NotM) {
        hopping_ = false;
        node().rect().setAnchoredPosition(endPosition);
        return;
    }
    hopping_ = true;
    elapsed_ = -delay;  // the wait before the hop counts below zero
    delay = 0;
    frame_ = 0;
    hopStarted_ = false;
}

void Frogjump::show(const std::vector<std::string>& frames, std::size_t i) {
    if (Frog && i < frames.size()) Frog->setSprite(frames[i]);
}

// Plays the poses up and back down: steps 0 to 4 show Jump 0 to 4, steps 5 to 7 show 3 to 1, and
// step 8 rests on 0. Blinking is off in between, as it would overwrite the pose.
void Frogjump::hopFrame(int k) {
    if (k == 0) blinking_ = false;
    if (k <= 4)
        show(Jump, static_cast<std::size_t>(k));
    else if (k <= 7)
        show(Jump, static_cast<std::size_t>(8 - k));
    else {
        show(Jump, 0);
        blinking_ = true;
        blinkAt_ = 0;
    }
}

void Frogjump::blinkStep(float dt) {
    // Jump[0] 0.02 s, the blink there and back 7 x 0.02 s, then Jump[0] for 2.02 s.
    constexpr float kCycle = 0.02f + 7 * 0.02f + 2.02f;
    blinkAt_ = std::fmod(blinkAt_ + dt, kCycle);
    // At 0.07 s this gives step 2 and the third blink frame. Times under 0.02 s also truncate to
    // 0, which is why they are tested separately below.
    const int step = static_cast<int>((blinkAt_ - 0.02f) / 0.02f);
    constexpr std::array<std::size_t, 7> kBlink = {0, 1, 2, 3, 2, 1, 0};
    if (blinkAt_ < 0.02f || step >= 7)
        show(Jump, 0);
    else
        show(Blink, kBlink[static_cast<std::size_t>(step)]);
}

// Moves the frog along a quadratic curve for 0.8 s and advances at most one pose per update. While
// `elapsed_` is negative the hop is still waiting, and blinking goes on.
void Frogjump::update() {
    const float dt = engine::Time::deltaTime();
    if (blinking_) blinkStep(dt);
    if (!hopping_) return;
    elapsed_ += dt;
    if (elapsed_ < 0) return;
    if (!hopStarted_) {
        hopStarted_ = true;
        nowP = node().rect().anchoredPosition();
        // This is the curve's control point, not its peak: between ends of equal height the frog
        // rises half of `hight`, so 300 gives 150.
        referP = {(nowP.x + endPosition.x) / 2, hight + std::max(nowP.y, endPosition.y)};
    }
    const float c = std::min(elapsed_ / 0.8f, 1.f);
    const float u = 1 - c;
    node().rect().setAnchoredPosition({u * u * nowP.x + 2 * u * c * referP.x + c * c * endPosition.x,
                                       u * u * nowP.y + 2 * u * c * referP.y + c * c * endPosition.y});
    if (frame_ <= 8 && elapsed_ >= static_cast<float>(frame_) * 0.1f) hopFrame(frame_++);
    if (c >= 1) {
        hopping_ = false;
        if (frame_ <= 8) hopFrame(8);  // a slow frame rate still lands on the resting frame
    }
}

void Frogyd::Open() {
    Dialog::Creat("Frogyd", 0, false);
}

// Borrows the live frog for the dialog and remembers its cell in `frogparent` so that `guanbi` can
// put it back. Without a frog the dialog still opens and counts as shown.
void Frogyd::start() {
    engine::io::Preferences::shared().setInt("4_3frogyd", 1);
    FrogAndUFO* frog = FrogAndUFO::single.get();
    node().rect().setLocalPosition({0, -157, 0});
    if (frog == nullptr) return;
    frogparent = engine::Ref<engine::Node>(frog->node().parent());
    engine::Node& spot = node().find("FrogSpot") ? *node().find("FrogSpot") : node();
    frog->node().setParent(&spot, false);
    // Resizing comes before the offset, because it can reset the position that the offset is then
    // taken from.
    frog->setSize(ydVsize);
    const engine::Vec2 at = frog->node().rect().anchoredPosition();
    frog->node().rect().setAnchoredPosition({at.x, at.y - ydVsize / 115.f * 50.f});
}

void Frogyd::guanbi() {
    level::playSound("ButtonClick");
    if (FrogAndUFO* frog = FrogAndUFO::single.get(); frog && frogparent) {
        frog->node().setParent(frogparent.get(), false);
        if (const gameCtroP* g = frog->game.get()) frog->setSize(g->Vsize);
        // Set explicitly, since `setSize` leaves the position alone while a hop is under way.
        frog->node().rect().setAnchoredPosition(frog->endPosition);
    }
    Remove(*this);
    ShareClass::zhepanlset(false);
    node().setActive(false);
}

void NewSkipLevel::isopen() {
    Dialog::Creat("NewSkiplevel", 0, true);
}

void NewSkipLevel::start() {
    if (Price) Price->setText(std::to_string(level::skipPrice()));
}

// The price is read once, so the check and the charge use the same amount. With too few coins
// nothing is charged: `openShop` is set and the dialog closes, leaving `AfterHide` to open the
// shop.
void NewSkipLevel::OnSkipBtnClick() {
    level::playSound("ButtonClick");
    const int price = level::skipPrice();
    if (level::coins() < price) {
        openShop = true;
        Close();
        return;
    }
    level::addCoins(-price);
    if (GameScene* game = GameScene::single.get()) game->SkipLevel();
    level::skipLevelStateReport(2);
    engine::Ref<NewSkipLevel> self(this);
    Remove(*this);
    engine::tween::scale(node(), 0.f, 0.3f).onComplete([self] {
        if (self) self->node().setActive(false);
    });
}

void NewSkipLevel::Close() {
    level::playSound("ButtonClick");
    Hide(0);
}

void NewSkipLevel::AfterHide() {
    if (openShop) {
        node().setActive(false);
        // The shop takes the mask over; when it could not open, the board must not stay blocked.
        if (const auto& shop = LevelLinks::get().shopOpen; shop && shop(0)) return;
    }
    ShareClass::zhepanlset(false);
}

void FrogAndUFO::resetStatics() {
    single.reset();
    catchnum = 0;
}

}  // namespace game
