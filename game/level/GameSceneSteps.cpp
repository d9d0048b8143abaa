// The steps the mode controllers share on the board base: the letter-count aid's state, the skip
// button's wait and the key burst at the end of a level.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "game/core/state/ShareClass.h"
#include "game/level/GameScene.h"
#include "game/level/Guides.h"
#include "game/level/Hints.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

}  // namespace

// Passes the aid's state to the keys and works out whether its button is off: already in use,
// below the stored trigger level, below level 16, or the feature switched off. With a trigger of
// 25, level 20 keeps the button off; a stored -1 no longer blocks any level.
void GameScene::keybuySet(bool flag, bool btnflag) {
    KeyParent::buykey = flag;
    for (const auto& key : keylist)
        if (key) key->keyNumSet(flag, btnflag);
    const int level = ShareClass::level;
    const bool state = flag || (prefs().hasKey("buykeyyd4_6") && level < prefs().getInt("buykeyyd4_6")) ||
                       level < 16 || !ShareClass::isUseLfAndLH52Vs43;
    if (KeyNumBtn* view = keyNumBtn.get()) view->buykeySet(state);
    if (buykeyobj) buykeyobj->setInteractable(!state);
}

void GameScene::buyLetterCount() {
    // Turned off before anything is paid, so a second press cannot buy twice.
    if (buykeyobj) buykeyobj->setInteractable(false);
    if (buyKeyYd::flag) {
        level::playSound("ButtonClick");
        level::playSound("HintUse");
        if (buyKeyYd* guide = buyKeyYd::single.get()) guide->btnbuy();
        return;
    }
    // The qualified name bypasses virtual dispatch, so a mode's buykeybtn() override can call this
    // method without being entered again.
    GameScene::buykeybtn();
}

void GameScene::InitSkipLevel(const std::string& recordKey) {
    if (SkipLevelBtn) {
        SkipLevelBtn->rect().setLocalScale(0.f);
        SkipLevelBtn->setActive(false);
    }
    if (int* clock = levelClock()) *clock = prefs().getInt(recordKey);
    levelSeconds_ = 0;
    // The wait of an earlier level never shows the button on this one.
    if (routine) stopSequence(routine);
    routine = 0;
    // The wait runs only on the level whose number is stored under FINISHNUM().
    // setSkipPriceAndTime() has to succeed before skipTime() is read on the next line.
    if (ShareClass::level != prefs().getInt(ShareClass::FINISHNUM()) || !level::setSkipPriceAndTime()) return;
    // Seconds already recorded count towards the wait: a skip time of 120 with 50 recorded leaves
    // 70. A negative rest is raised to 0 in skipWait().
    routine = startSequence(skipWait(static_cast<float>(level::skipTime() - prefs().getInt(recordKey))));
}

engine::Task GameScene::skipWait(float seconds) {
    co_await engine::wait(std::max(0.f, seconds));
    ShowSkipLevelBtn();
}

void GameScene::ShowSkipLevelBtn() {
    if (!SkipLevelBtn) return;
    // InitSkipLevel() left the button inactive at scale 0, so it is activated first and then grows
    // to full size.
    SkipLevelBtn->setActive(true);
    engine::tween::scale(*SkipLevelBtn, 1.f, 0.3f).setEase(engine::Ease::OutBack);
    level::skipLevelStateReport(0);
}

void GameScene::countLevelTime() {
    int* clock = levelClock();
    if (clock == nullptr || sucflag || ShareClass::level != prefs().getInt(ShareClass::FINISHNUM())) return;
    levelSeconds_ += engine::Engine::current().time().deltaTime;
    // Only whole seconds reach the clock and the fraction is carried over: 0.9 + 0.3 adds 1 and
    // keeps 0.2. The loop handles a frame longer than a second.
    while (levelSeconds_ >= 1) {
        levelSeconds_ -= 1;
        *clock += 1;
    }
}

void GameScene::burstKeys() {
    KthemesArray.clear();
    for (const auto& key : keylist)
        if (auto* themed = dynamic_cast<Kthemes*>(key.get())) KthemesArray.emplace_back(themed);
    // The count is complete before any sequence starts, since each key reports to burstDone() and
    // the last one triggers success().
    burstLeft_ = static_cast<int>(KthemesArray.size());
    if (burstLeft_ == 0) {
        invoke(
            "success", [this] { success(false); }, 0.5f);
        return;
    }
    for (int i = 0; i < static_cast<int>(KthemesArray.size()); ++i) startSequence(KthemesScaleToZero(i));
}

engine::Task GameScene::KthemesScaleToZero(int i) {
    co_await engine::nextFrame();
    engine::Ref<Kthemes> key = KthemesArray[static_cast<std::size_t>(i)];
    // A key that has gone by the next frame still reports, otherwise the count would not reach
    // zero and the level would not end.
    if (!key) {
        burstDone();
        co_return;
    }
    key->lizibof();
    engine::Node& n = key->node();
    engine::Ref<GameScene> self(this);
    auto seq = engine::tween::sequence(&n);
    seq.append(engine::tween::scale(n, 1.05f, 0.2f)).append(engine::tween::scale(n, 0.01f, 0.1f));
    seq.onComplete([self] {
        if (self) self->burstDone();
    });
}

void GameScene::burstDone() {
    // With three keys the count goes 2, 1, 0 and only the last report schedules success(), so it
    // is booked once.
    if (--burstLeft_ > 0) return;
    invoke(
        "success", [this] { success(false); }, 0.5f);
}

}  // namespace game
