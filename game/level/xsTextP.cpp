/*
 * Shows a word as a row of letter tiles and plays out the result of the swipe. gengxingtext and
 * Texttest store the word and let startReady fill `now`; zhenque, Eword or cuowu then end it. The
 * first two start one coroutine per tile and empty `now` at once, so a new word can be laid out
 * while old tiles are still flying, and each tile returns to `beiy` by itself. After cuowu the
 * tiles stay in `now` until the next startReady recycles them. The stars of a bonus word have
 * their own pool, `xingby`.
 */
#include "game/level/xsTextP.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/level/Bonus.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"

namespace game {
namespace {

// A wrong word: the row's box and tiles turn red while it shakes.
constexpr engine::Color kWrongBox = engine::Color::rgb(0xe5484d, 0.85f);
constexpr engine::Color kWrongTile = engine::Color::rgb(0xffb3ab);
constexpr engine::Color kTile{1, 1, 1, 1};

engine::Image* imageOf(engine::Node* node) {
    return node != nullptr ? node->component<engine::Image>() : nullptr;
}

engine::Node* take(std::vector<engine::Ref<engine::Node>>& spare) {
    while (!spare.empty()) {
        engine::Ref<engine::Node> n = spare.front();
        spare.erase(spare.begin());
        if (n) return n.get();
    }
    return nullptr;
}

}  // namespace

void xsTextP::start() {
    // Startup values that later steps rely on: `lp` is the centre of each tile row, and the box
    // colour has to be read before any red is applied, because showWrong(false) restores it.
    if (rect) lp = rect->rect().localPosition();
    if (engine::Image* box = imageOf(rect.get())) boxColour_ = box->color();
}

void xsTextP::showWrong(bool wrong) {
    if (engine::Image* box = imageOf(rect.get())) box->setColor(wrong ? kWrongBox : boxColour_);
    // Only tiles still in `now` are recoloured; one that has already gone back to the pool gets
    // its plain colour in get().
    for (const auto& tile : now)
        if (engine::Image* back = imageOf(tile.get())) back->setColor(wrong ? kWrongTile : kTile);
}

// With no word set it returns a static empty string, so the reference stays valid after the call.
// Otherwise it refers into `str` and must not be kept past the next change of word.
const std::u32string& xsTextP::word() const {
    static const std::u32string kNone;
    return str ? *str : kNone;
}

void xsTextP::drop() {
    str.reset();
    if (!rect) return;
    showWrong(false);
    rect->rect().setAnchoredPosition({0, 0});
    rect->setActive(false);
}

engine::Node* xsTextP::get() {
    // With `istheme` the tiles hang under the box and so move and hide with it; otherwise they
    // hang under this node. A reused tile is reparented each time, since its last flight may have
    // left it under another node.
    engine::Node* parent = istheme && rect ? rect.get() : &node();
    engine::Node* tile = take(beiy);
    if (tile != nullptr) {
        tile->setParent(parent);
        tile->setActive(true);
    } else {
        tile = engine::Engine::current().templates().instantiate(tileTemplate, parent);
        if (tile == nullptr) return nullptr;
        tile->rect().setLocalPosition({0, 0, 0});
    }
    // A flight ends with the tile shrunk and a wrong word leaves it red, so both are undone before
    // it is shown again.
    tile->rect().setLocalScale(1.f);
    if (engine::Image* back = imageOf(tile)) back->setColor(kTile);
    return tile;
}

void xsTextP::toSpare(engine::Node& tile) {
    tile.setActive(false);
    beiy.emplace_back(&tile);
}

engine::Task xsTextP::flight(engine::Ref<engine::Node> tile, int i, engine::Vec3 target, float targetScale) {
    // The tiles leave one after another: in a word of five the last one waits 0.2 s and lands at
    // about 0.5 s. `tile` and `target` are passed by value, so the coroutine keeps its own copies
    // after the caller has emptied `now`.
    if (i == 0)
        co_await engine::nextFrame();
    else
        co_await engine::wait(i * 0.05);
    // The tile can be destroyed while the coroutine is suspended, so the reference is tested again
    // after each wait.
    if (!tile) co_return;
    engine::tween::move(*tile, target, 0.3f);
    engine::tween::scale(*tile, targetScale, 0.3f);
    co_await engine::wait(0.3);
    if (tile) toSpare(*tile);
}

void xsTextP::zhenque(const std::vector<engine::Vec3>& positions, float side) {
    // Runs before any flight: the themed preview takes its tiles out of the box here, so that
    // hiding or shaking the box no longer affects tiles in the air.
    moveRedy();
    const std::size_t count = std::min(now.size(), positions.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!now[i]) continue;
        // Tile i belongs to position i, and a `side` of 75 gives an end scale of 0.6. With five
        // tiles and four positions, the fifth goes straight back to the pool.
        if (i < count)
            startSequence(flight(now[i], static_cast<int>(i), positions[i], side / 100.f * 0.8f));
        else
            toSpare(*now[i]);
    }
    now.clear();
}

void xsTextP::Eword() {
    if (!ShareClass::isDayGame) BonusRewardManager::AddFoundBonus();
    BonusGuide::Open();
    moveRedy();
    // Without a bonus button there is nowhere to fly to, so the tiles are just put away; the bonus
    // has been counted by then.
    if (!Ewposition) {
        for (auto& t : now)
            if (t) toSpare(*t);
        now.clear();
        return;
    }
    const engine::Vec3 target = Ewposition->rect().worldPosition();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!now[i]) continue;
        now[i]->setParent(Ewposition.get(), true);
        startSequence(flight(now[i], static_cast<int>(i), target, 0.5f));
    }
    now.clear();
    for (int j = 0; j < 3; ++j) startSequence(sparkle(j));
}

engine::Task xsTextP::sparkle(int j) {
    if (!Ewposition) co_return;
    engine::Node* s = take(xingby);
    if (s != nullptr) {
        s->setActive(true);
    } else {
        s = engine::Engine::current().templates().instantiate(xingpfab, Ewposition.get());
        if (s == nullptr) co_return;
        s->rect().setLocalScale(1.f);
    }
    s->rect().setAnchoredPosition({-1.5f, 6});
    engine::Ref<engine::Node> star(s);
    auto* img = s->component<engine::Image>();
    if (img) img->setSprite(xingspr);
    // Star 0 starts to grow after 0.3 s, about when the first tile lands; stars 1 and 2 follow at
    // 0.5 and 0.7 s.
    co_await engine::wait(0.3 + 0.2 * j);
    if (!star) co_return;
    engine::tween::scale(*star, 2.f, 0.6f);
    if (img) engine::tween::fade(*img, 0.2f, 0.6f);
    co_await engine::wait(0.6);
    if (!star) co_return;
    // Size and colour are put back before the star is stored, because the reuse path above resets
    // neither.
    star->rect().setLocalScale(1.f);
    if (auto* i = star->component<engine::Image>()) i->setColor({1, 1, 1, 1});
    star->setActive(false);
    xingby.push_back(star);
}

void xsTextP::cuowu() {
    level::playSound("WrongWord");
    // The combo ends with a wrong word even when there is no box to shake.
    ShareClass::PlayCombo = 0;
    ShareClass::isComboing = false;
    if (!rect) {
        str.reset();
        return;
    }
    engine::Node& box = *rect;
    // Stops an animation still running on the box, so two of them never pull at its position
    // together.
    engine::tween::kill(box);
    showWrong(true);
    engine::Ref<xsTextP> self(this);
    // Two moves of 0.1 s, played forward and then back, make a shake of 0.4 s, after which drop()
    // clears the word and hides the box. The callback holds a Ref because the preview may be gone
    // by then.
    auto seq = engine::tween::sequence(&box);
    seq.append(engine::tween::localMoveX(box, -10, 0.1f))
        .append(engine::tween::localMoveX(box, 10, 0.1f))
        .setLoops(2, engine::LoopType::Yoyo)
        .onComplete([self] {
            if (self) self->drop();
        });
}

void xtthems::moveRedy() {
    // Tiles already under this node are skipped, so calling it twice changes nothing.
    for (auto& t : now)
        if (t && t->parent() != &node()) t->setParent(&node(), true);
}

void xtthems::startReady(const std::u32string& word) {
    // Tiles left from the previous word go back to the pool first, so the new word can be built
    // from them.
    for (auto& t : now)
        if (t) toSpare(*t);
    now.clear();
    const int n = static_cast<int>(word.size());
    for (int i = 0; i < n; ++i) {
        engine::Node* tile = get();
        if (tile == nullptr) break;
        if (auto* img = tile->componentInChildren<engine::Image>()) {
            // The sprite goes to the image of the child "Letter" when there is one, else to the
            // first image found in the tile.
            if (engine::Node* glyph = tile->find("Letter"))
                if (auto* letter = glyph->component<engine::Image>()) img = letter;
            img->setSprite(level::letterSprite(std::u32string_view(&word[static_cast<std::size_t>(i)], 1)));
        }
        // Centres the row on `lp`: with a pitch of 90, four letters sit at -135, -45, 45 and 135
        // from it, three at -90, 0 and 90.
        tile->rect().setAnchoredPosition(
            {lp.x + kTilePitch * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.f), lp.y});
        now.emplace_back(tile);
    }
}

void xtthems::gengxingtext() {
    if (rect) {
        // A new swipe cuts a running shake short instead of being hidden by its end.
        engine::tween::kill(*rect);
        rect->rect().setAnchoredPosition({0, 0});
        rect->setActive(true);
        showWrong(false);
    }
    std::u32string word;
    for (const auto& k : KeyParent::keys)
        if (k) word += k->tvalue();
    str = word;
    startReady(word);
    // The box spans the row plus 15 units at either end: four letters give a width of 390, no
    // letters 30.
    if (rect) rect->rect().setSizeDelta({kTilePitch * static_cast<float>(word.size()) + 30, 100});
}

// Lays out a given word instead of the swiped keys. Unlike gengxingtext it leaves the box's
// position, colour and visibility as they are.
void xtthems::Texttest(const std::u32string& word) {
    str = word;
    startReady(word);
    if (rect) rect->rect().setSizeDelta({kTilePitch * static_cast<float>(word.size()) + 30, 100});
}

}  // namespace game
