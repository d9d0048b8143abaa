/*
 * Runs a connect level from setup to the closing key burst. initGame prepares the board, then the
 * skip button and auto-hint timers, and leaves early if the restored level is already complete.
 * During play, wrong answers can frame other rows or register a hint timer. At the end
 * BeforSuccess starts one shrink sequence per themed key, and a shared countdown lets the last one
 * schedule `success`. LevelTime is saved on destruction and shortens the skip button's wait when a
 * level is next set up.
 */
#include "game/level/Game2Control.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/core/debug/testEvent.h"
#include "game/core/runtime/ApplicationManager.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/Frame.h"
#include "game/level/Guides.h"
#include "game/level/Hints.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/ValueParent.h"
#include "game/level/tishi.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

}  // namespace

bool Game2Control::autoHintGroup() {
    // The last condition limits this to the level whose number equals the stored finish count, so
    // replaying an earlier level does not qualify.
    return ShareClass::level <= 9 && prefs().getInt("AutoGuideUser") != 0 &&
           ShareClass::level == prefs().getInt(ShareClass::FINISHNUM());
}

void Game2Control::initGame() {
    GameScene::initGame();
    initguanword();
    InitSkipLevel();
    InitAutoHint();
    keyReady(240);
    GameReady();
    initkeySyNum();
    themeHint::size = Vsize;
    // A level that is already complete skips the introductions below.
    if (NewLevelDispose()) return;
    if (ShareClass::level == 31) PreLoading::instance().DailychallengeYd();
    if (prefs().getInt(ShareClass::FINISHNUM()) <= 0 && !prefs().hasKey("huaciyd")) huaciYd::Open();
}

void Game2Control::InitSkipLevel() {
    if (SkipLevelBtn) {
        SkipLevelBtn->rect().setLocalScale(0.f);
        SkipLevelBtn->setActive(false);
    }
    // The wait of an earlier level never shows the button on this one.
    if (routine) stopSequence(routine);
    routine = 0;
    // The price and time are set up only on the newest level, because the first test
    // short-circuits. skipTime() is read after that call has succeeded.
    if (ShareClass::level != prefs().getInt(ShareClass::FINISHNUM()) || !level::setSkipPriceAndTime()) return;
    routine = startSequence(
        skipWait(static_cast<float>(level::skipTime() - prefs().getInt("NewSkipTimeLevelRecordConnect"))));
}

engine::Task Game2Control::skipWait(float seconds) {
    // The recorded time may exceed the skip time, hence the clamp: a skip time of 120 with 50
    // recorded waits 70 seconds, while 200 recorded gives -80 and so no wait.
    co_await engine::wait(std::max(0.f, seconds));
    ShowSkipLevelBtn();
}

void Game2Control::ShowSkipLevelBtn() {
    if (!SkipLevelBtn) return;
    SkipLevelBtn->setActive(true);
    // Grows from the zero scale set in InitSkipLevel; the node is activated first so that the
    // growth can be seen.
    engine::tween::scale(*SkipLevelBtn, 1.f, 0.3f).setEase(engine::Ease::OutBack);
    level::skipLevelStateReport(0);
}

void Game2Control::InitAutoHint() {
    ApplicationManager::Clear();
    // The old wait is stopped before the group test, so a level outside the group does not inherit
    // a pending hint from the previous one.
    if (autoHintRoutine) stopSequence(autoHintRoutine);
    autoHintRoutine = 0;
    if (!autoHintGroup()) return;
    testEvent::Gaevent("!!!:Level:" + std::to_string(ShareClass::level) +
                       ", Test:" + std::to_string(prefs().getInt("AutoGuideUser")));
    // The callback holds its own reference and tests it when it fires, as the prompt may be gone
    // by then.
    engine::Ref<AutoPrompt> prompt = autoHint;
    ApplicationManager::AddTimer("NoOperation", 15, true, *this, [prompt] {
        if (prompt) prompt->Hint();
    });
    autoHintRoutine = startSequence(levelStayWait());
}

engine::Task Game2Control::levelStayWait() {
    // The "LevelStay" timer is registered only after a full minute on the level, separately from
    // the "NoOperation" one.
    co_await engine::wait(60.0);
    LevelStay();
}

void Game2Control::LevelStay() {
    engine::Ref<AutoPrompt> prompt = autoHint;
    ApplicationManager::AddTimer("LevelStay", 10, false, *this, [prompt] {
        if (prompt) prompt->Hint();
    });
}

bool Game2Control::NewLevelDispose() {
    // The empty test matters: with no words, a found count of 0 would equal the size and the level
    // would count as complete.
    if (vstr.empty() || vfnum != static_cast<int>(vstr.size())) return false;
    if (prefs().hasKey(ShareClass::EWKEY())) prefs().deleteKey(ShareClass::EWKEY());
    if (!ShareClass::isDayGame && prefs().hasKey("has30hintoffnextlevel"))
        prefs().deleteKey("has30hintoffnextlevel");
    // The level is over before any swipe: input is blocked through the wait and the key burst, as
    // after the last answer of a played level.
    completeLevel();
    invoke(
        "BeforSuccess", [this] { BeforSuccess(); }, 1.f);
    return true;
}

void Game2Control::WrongLength(const std::u32string& word) {
    GameScene::WrongLength(word);
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        // Frames go to unfound rows whose length differs from the swiped word. After a four-letter
        // swipe, unfound rows of three or five letters are framed and four-letter rows are not.
        if (isFound(vstr[i]) || vstr[i].size() == word.size() || valuearr[i].empty()) continue;
        engine::Node* rowParent = valuearr[i][0] ? valuearr[i][0]->node().parent() : nullptr;
        if (rowParent == nullptr) continue;
        engine::Node* frame = engine::Engine::current().templates().instantiate(frameTemplate, rowParent);
        // Every row uses the same template, so a failure ends the whole pass rather than just this
        // row.
        if (frame == nullptr) return;
        float width = 0, height = 0;
        engine::Vec2 centre{};
        int cells = 0;
        for (const auto& c : valuearr[i]) {
            if (!c) continue;
            const engine::Vec2 size = c->node().rect().sizeDelta();
            width += size.x;
            height += size.y;
            centre += c->node().rect().anchoredPosition();
            ++cells;
        }
        if (cells == 0) {
            frame->destroy();
            continue;
        }
        // The first cell exists here, because `rowParent` was obtained through it. Copying its
        // anchors gives the averaged cell positions below the same reference for the frame.
        const engine::RectTransform& first = valuearr[i][0]->node().rect();
        frame->rect().setAnchors(first.anchorMin(), first.anchorMax());
        // Widths add up along the row while the height is averaged, each with 20 extra. Four cells
        // of 80 by 80 give a frame of 340 by 100.
        frame->rect().setSizeDelta({width + 20, height / static_cast<float>(cells) + 20});
        frame->rect().setAnchoredPosition(centre / static_cast<float>(cells));
        frame->setAsFirstSibling();
        const Frame* parts = frame->component<Frame>();
        engine::Image* img = parts != nullptr ? parts->img.get() : nullptr;
        if (img) img->setColor({1, 1, 1, 0});
        engine::Ref<engine::Node> held(frame);
        // With an image the steps run 0.3 + 0.8 + 0.5 = 1.6 seconds before the frame is destroyed;
        // without one only the 0.8 second shake remains.
        auto seq = engine::tween::sequence(frame);
        if (img) seq.append(engine::tween::fade(*img, 1.f, 0.3f));
        seq.append(engine::tween::shakePosition(*frame, 0.8f, {3, 3}, 10).setEase(engine::Ease::OutQuad));
        if (img) seq.append(engine::tween::fade(*img, 0.f, 0.5f));
        seq.appendCallback([held] {
            if (held) held->destroy();
        });
    }
}

void Game2Control::Right() {
    ApplicationManager::RemoveTimer("ContCountError");
}

void Game2Control::Wrong() {
    // The fifth counted error passes this test. Resetting the count means the next hint timer
    // needs five more.
    if (!autoHintGroup() || wrongTime <= 4) return;
    wrongTime = 0;
    engine::Ref<AutoPrompt> prompt = autoHint;
    ApplicationManager::AddTimer("ContCountError", 5, true, *this, [prompt] {
        if (prompt) prompt->Hint();
    });
}

void Game2Control::BeforSuccess() {
    KthemesArray.clear();
    for (const auto& key : keylist)
        if (auto* themed = dynamic_cast<Kthemes*>(key.get())) KthemesArray.emplace_back(themed);
    // Set before any sequence starts, since each one counts it down through burstDone. With no
    // themed keys nobody would call burstDone, so `success` is scheduled directly.
    burstLeft_ = static_cast<int>(KthemesArray.size());
    if (burstLeft_ == 0) {
        invoke(
            "success", [this] { success(false); }, 0.5f);
        return;
    }
    for (int i = 0; i < static_cast<int>(KthemesArray.size()); ++i) startSequence(KthemesScaleToZero(i));
}

engine::Task Game2Control::KthemesScaleToZero(int i) {
    co_await engine::nextFrame();
    engine::Ref<Kthemes> key = KthemesArray[static_cast<std::size_t>(i)];
    if (!key) {
        // A key that has vanished still counts as finished; otherwise the countdown would not
        // reach zero and the level would not end.
        burstDone();
        co_return;
    }
    key->lizibof();
    engine::Node& n = key->node();
    engine::Ref<Game2Control> self(this);
    auto seq = engine::tween::sequence(&n);
    seq.append(engine::tween::scale(n, 1.05f, 0.2f)).append(engine::tween::scale(n, 0.01f, 0.1f));
    seq.onComplete([self] {
        if (self) self->burstDone();
    });
}

void Game2Control::burstDone() {
    // With three keys the count goes 2, 1, 0, and only the last call schedules `success`.
    if (--burstLeft_ > 0) return;
    invoke(
        "success", [this] { success(false); }, 0.5f);
}

void Game2Control::onDestroy() {
    // InitSkipLevel subtracts this stored value from the skip time, so time already spent counts
    // towards the button.
    prefs().setInt("NewSkipTimeLevelRecordConnect", LevelTime);
}

void Game2Control::resetStatics() {
    LevelTime = 0;
    wrongTime = 0;
}

}  // namespace game
