#include "game/level/suye.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/io/Preferences.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/level/LevelBridge.h"

namespace game {
namespace {

const engine::Color kMaxColor = engine::Color::rgb(0x30e6e6);
const engine::Color kNormalColor = engine::Color::rgb(0x4ee630);

}  // namespace

int suye::getTreeNum() {
    return leavesFor(engine::io::Preferences::shared().getInt(ShareClass::FINISHNUM()));
}

int suye::leavesFor(int finished) {
    // Later levels earn more leaves: 2 each for the first 10, then 3, 4, 6, 8 and 10; each line is
    // the running sum up to the end of its band.
    const int f = std::max(0, finished);
    if (f <= 10) return 2 * f;
    if (f <= 35) return 3 * f - 10;
    if (f <= 195) return 4 * f - 45;
    if (f <= 435) return 6 * f - 435;
    if (f <= 955) return 8 * f - 1305;
    return 10 * f - 3215;
}

int suye::leavesOf(int level) {
    return leavesFor(level + 1) - leavesFor(level);
}

int suye::stageOf(int total) {
    return static_cast<int>(std::upper_bound(levelnum.begin(), levelnum.end(), total) - levelnum.begin());
}

void suye::ensure() {
    if (Grownum == 0 || language_ != ShareClass::languenow || cross_ != ShareClass::isCrossGame) Refresh();
}

void suye::Refresh() {
    counted_ = std::max(0, engine::io::Preferences::shared().getInt(ShareClass::FINISHNUM()));
    num = leavesFor(counted_);
    Grownum = stageOf(num);
    language_ = ShareClass::languenow;
    cross_ = ShareClass::isCrossGame;
}

int suye::Grow() {
    ensure();
    return stageOf(num);
}

bool suye::Growchange() {
    const int stage = Grow();
    if (stage == Grownum) return false;
    Grownum = stage;
    return true;
}

int suye::addLevel(int level) {
    ensure();
    // A total computed after the level was booked holds it already.
    if (level < counted_) return 0;
    counted_ = level + 1;
    const int leaves = leavesOf(level);
    num += leaves;
    return leaves;
}

int suye::GetGrownum() {
    ensure();
    return Grownum;
}

int suye::lznum() {
    const int g = GetGrownum();
    return g >= kStages ? kTopNeed : levelnum[g] - levelnum[g - 1];
}

int suye::lnum() {
    const int g = GetGrownum();
    return g >= kStages ? kTopNeed : num - levelnum[g - 1];
}

int suye::nextlznum() {
    const int g = GetGrownum();
    return g < kStages - 1 ? levelnum[g + 1] - levelnum[g] : 0;
}

std::string suye::Growsprite() {
    const int g = GetGrownum();
    if (const engine::SpriteAtlas* atlas = engine::UIRuntime::atlasOrNull())
        if (const auto* frames = atlas->set("Sprite/shu"))
            if (g >= 1 && g <= static_cast<int>(frames->size()))
                return (*frames)[static_cast<std::size_t>(g - 1)];
    return "shu/" + std::to_string(g);
}

void suye::resetStatics() {
    num = -1;
    Grownum = 0;
    counted_ = 0;
    language_ = -1;
    cross_ = false;
}

void suyeM::addsuye(int n, engine::Node* parent, float delay) {
    if (parent == nullptr || yeArc.empty()) return;
    engine::Ref<engine::Node> from(parent);
    engine::Ref<engine::Node> target = yeimage;
    for (int i = 1; i <= n; ++i) {
        invoke(
            "leaf" + std::to_string(i),
            [from, target, this] {
                if (!from) return;
                engine::Node* leaf = engine::Engine::current().templates().instantiate(yeArc, from.get());
                if (leaf == nullptr) return;
                leaf->rect().setLocalScale(1.f);
                leaf->rect().setLocalPosition({0, 0, 0});
                if (target) level::arcMove(*leaf, target->rect().worldPosition().xy());
            },
            delay + 0.1f * static_cast<float>(i));
    }
}

void suyeM::resetStatics() {
    single.reset();
}

void jindu::start() {
    single = engine::Ref<jindu>(this);
    refresh();
    node().setActive(false);
}

void jindu::onDisable() {
    if (countdown_) stopSequence(countdown_);
    countdown_ = 0;
    node().setActive(false);
}

void jindu::showCount() {
    // Past the top stage's start the next need is 0: the bar stays full rather than divide by it.
    const float fill = yznum > 0 ? std::min(1.f, static_cast<float>(ynum) / static_cast<float>(yznum)) : 1.f;
    if (sujdimg) sujdimg->setFillAmount(fill);
    if (sujdText) sujdText->setText(std::to_string(ynum) + " / " + std::to_string(yznum));
}

void jindu::refresh() {
    yznum = suye::lznum();
    ynum = suye::lnum();
    showCount();
    const bool top = suye::GetGrownum() >= suye::kStages;
    if (top && sujdText) sujdText->setText(sujdimg ? level::localText("Word Tree") : "MAX");
    const engine::Color colour = top ? kMaxColor : kNormalColor;
    if (sujdimg) {
        sujdimg->setColor(colour);
        if (sujdText) sujdText->setColor(top ? kMaxColor : engine::Color{1, 1, 1, 1});
    }
}

void jindu::add(int n, float delay) {
    node().setActive(true);
    if (grop) grop->setAlpha(1);
    const int next = ynum == yznum ? suye::lznum() : suye::nextlznum();
    startSequence(countIn(n, delay, next));
}

engine::Task jindu::countIn(int n, float delay, int nextNeed) {
    co_await engine::wait(delay);
    for (int i = 0; i < n; ++i) {
        ynum += 1;
        if (ynum > yznum) {
            if (nextNeed > 0) {
                yznum = nextNeed;
                ynum = 1;
            } else {
                ynum = yznum;  // the top of the tree: the bar stays full
            }
        }
        showCount();
        co_await engine::wait(0.1f);
    }
}

void jindu::jindubtn() {
    if (su) {
        engine::Node& s = *su;
        auto seq = engine::tween::sequence(&s);
        seq.append(engine::tween::scaleY(s, 1.05f, 0.1f));
        seq.append(engine::tween::scaleY(s, 0.95f, 0.1f));
        seq.append(engine::tween::scaleY(s, 1.f, 0.1f));
    }
    t = 2;
    if (!node().activeSelf()) {
        node().setActive(true);
        if (grop) grop->setAlpha(1);
        countdown_ = startSequence(countDown());
    }
}

engine::Task jindu::countDown() {
    while (t > 0) {
        co_await engine::wait(1.f);
        t -= 1;
    }
    if (grop) {
        engine::Ref<engine::CanvasGroup> group = grop;
        engine::tween::fade(*grop, 0.f, 0.5f).onComplete([group] {
            if (group) group->setAlpha(1);
        });
    }
    co_await engine::wait(0.5f);
    countdown_ = 0;
    node().setActive(false);
}

void jindu::resetStatics() {
    single.reset();
}

}  // namespace game
