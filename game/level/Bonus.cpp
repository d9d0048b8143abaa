/*
 * Counts bonus words, derives reward stages from the count, and runs the panel that lists a
 * level's extra words and pays for each stage reached. The word count and the number of stages
 * collected live in the preferences, and every goal and reward is computed from these two. A new
 * word passes through `containtype`, which stores the level's found list, while `AddFoundBonus`
 * raises the lifetime count. When a stage is due, a collect button or the video pays through
 * `collect`, which raises the stored stage before `sequenceA` plays the change back to the meter.
 * The guide closes itself on the event that `dianji` sends.
 */
#include "game/level/Bonus.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/io/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/debug/testEvent.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/LevelBridge.h"
#include "game/services/AD.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Gives one part more than there are separators, so empty parts are kept: "SAW;WAS;" becomes
// "SAW", "WAS" and "", and an empty text gives a single empty part. Callers therefore check for
// missing text first.
std::vector<std::u32string> split(const std::u32string& text, char32_t at) {
    std::vector<std::u32string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t i = text.find(at, from);
        parts.push_back(text.substr(from, i == std::u32string::npos ? std::u32string::npos : i - from));
        if (i == std::u32string::npos) return parts;
        from = i + 1;
    }
}

}  // namespace

int BonusRewardManager::GetCollectedBonusNum() {
    return prefs().getInt(ShareClass::COLLECTEDBONUS());
}

int BonusRewardManager::GetReachedBonusStage() {
    return prefs().getInt(ShareClass::BONUSREWARDSTAGE());
}

// Thresholds run 5, 15, 35, 65 for k from 1 to 4; the step from stage k to k + 1 is 10 * k words.
// The goals below rely on that step, so the formulas must change together.
int BonusRewardManager::stageThreshold(int k) {
    return 5 * k * (k - 1) + 5;
}

// Counts upward from 0 until the next threshold is out of reach: 20 words pass 5 and 15 but not
// 35, so the stage is 2. Fewer than 5 words give stage 0.
int BonusRewardManager::getRewardStage() {
    const int n = GetCollectedBonusNum();
    int s = 0;
    while (stageThreshold(s + 1) <= n) ++s;
    return s;
}

// True while a stage has been reached but not yet collected, whichever stage that is. Collecting
// raises the stored stage by one, so after several stages at once it stays true until each has
// been paid.
bool BonusRewardManager::isLastStage() {
    return getRewardStage() > GetReachedBonusStage();
}

// Pays for the next stage to collect, so it depends on the stored stage and not on the word count:
// 10 coins with none collected, 15 after one. Read it before `AddReachedBonusStage`, which moves
// it on to the following stage.
int BonusRewardManager::EnableRewordCoinNum() {
    return 5 * GetReachedBonusStage() + 10;
}

// Length of the stage next in line for collection, equal to the gap between two thresholds: with 2
// stages collected it is 35 - 15 = 20.
int BonusRewardManager::currentStageGoal() {
    const int r = GetReachedBonusStage();
    return r == 0 ? 5 : 10 * r;
}

// Length of the stretch the word count is in now, never 0, so it can be a divisor. With 20 words
// the stage is 2 and the goal 20; `currentjindu` gives 20 - 15 = 5, and the meter reads "5 / 20".
int BonusRewardManager::currentGoal() {
    return GetCollectedBonusNum() < 5 ? 5 : 10 * getRewardStage();
}

int BonusRewardManager::currentjindu() {
    const int n = GetCollectedBonusNum();
    return n < 5 ? n : n - stageThreshold(getRewardStage());
}

// The reward shown beside the running meter, for the stage still being filled. Once all reached
// stages are collected it equals `EnableRewordCoinNum`; before that it can be higher.
int BonusRewardManager::GetCurrentBonusReward() {
    return GetCollectedBonusNum() < 5 ? 10 : 5 * getRewardStage() + 10;
}

void BonusRewardManager::AddReachedBonusStage() {
    prefs().setInt(ShareClass::BONUSREWARDSTAGE(), GetReachedBonusStage() + 1);
    prefs().save();
}

// The count is saved before the event goes out, so listeners read the new value. The event fires
// for every further word too, as long as a reached stage remains uncollected.
void BonusRewardManager::AddFoundBonus() {
    const int n = GetCollectedBonusNum() + 1;
    prefs().setInt(ShareClass::COLLECTEDBONUS(), n);
    prefs().save();
    testEvent::Gaevent(std::string(ShareClass::languestr[static_cast<std::size_t>(ShareClass::languenow)]) +
                       " Bouns:" + std::to_string(n));
    if (isLastStage()) EventManager::TriggerEvent("BonusCollect");
}

// Loads the level's extra words and restores those already found. A replayed level outside the day
// game has no bonus words and hides the button. `addT` appends to `dangq`, so labels of an earlier
// level must have been taken down with `clear` first.
void Epanl::init() {
    Ewnum = 0;
    const bool replay = ShareClass::level != prefs().getInt(ShareClass::FINISHNUM());
    if (replay && !ShareClass::isDayGame) {
        Ew.clear();
        EwF.clear();
        if (ebtn) ebtn->setActive(false);
        return;
    }
    // Users with the unlock preference set do not see the button until the guide has been shown;
    // for them `containtype` turns it on with the first new bonus word.
    if (ebtn) ebtn->setActive(prefs().getInt("MiniUnlockHomeUser") == 0 || prefs().hasKey("Bonus_Guide"));
    if (ReadPuzzle::moreW && !ReadPuzzle::moreW->empty()) {
        EwF.clear();
        Ew = split(*ReadPuzzle::moreW, U';');
        if (prefs().hasKey(ShareClass::EWKEY())) {
            EwF = split(engine::io::utf8ToUtf32(prefs().getString(ShareClass::EWKEY())), U',');
            Ewnum = static_cast<int>(EwF.size());
            for (const auto& w : EwF) addT(w);
        }
    } else {
        Ew.clear();
        EwF.clear();
    }
}

// A new word gets its label, joins the found list and has the whole list stored again, joined by
// commas, which is the form `init` splits. The order of the two searches matters: only a word from
// `Ew` can be reported as a repeat.
int Epanl::containtype(const std::u32string& str) {
    if (std::find(Ew.begin(), Ew.end(), str) == Ew.end()) return 0;
    if (std::find(EwF.begin(), EwF.end(), str) != EwF.end()) return 2;
    ystr = str;
    addT(str);
    EwF.push_back(str);
    Ewnum += 1;
    std::u32string joined;
    for (std::size_t i = 0; i < EwF.size(); ++i) {
        if (i > 0) joined += U',';
        joined += EwF[i];
    }
    prefs().setString(ShareClass::EWKEY(), engine::io::utf32ToUtf8(joined));
    if (ebtn && !ebtn->activeSelf()) ebtn->setActive(true);
    return 1;
}

// Takes a label from the pool `yubei` before building one from the template; entries whose label
// has died are dropped on the way. If no label can be had the word is not listed, and the number
// shown counts labels, not words.
void Epanl::addT(const std::u32string& str) {
    engine::Text* label = nullptr;
    while (!yubei.empty() && label == nullptr) {
        label = yubei.front().get();
        yubei.erase(yubei.begin());
    }
    if (label != nullptr) {
        label->node().setActive(true);
    } else if (Gridtran) {
        engine::Node* made = engine::Engine::current().templates().instantiate(Etextp, Gridtran.get());
        if (made != nullptr) {
            made->rect().setLocalScale(1.f);
            label = made->componentInChildren<engine::Text>(true);
        }
    }
    if (label != nullptr) {
        label->setText(engine::io::utf32ToUtf8(str));
        dangq.emplace_back(label);
    }
    if (Ewordnum) Ewordnum->setText(std::to_string(dangq.size()));
}

// Parks the live labels in `yubei` for the next level. The stored list is deleted only if labels
// were up, so calling this on a panel that has not been filled keeps words saved earlier.
void Epanl::clear() {
    for (auto& label : dangq) {
        if (!label) continue;
        label->node().setActive(false);
        yubei.push_back(label);
    }
    const bool filled = !dangq.empty();
    dangq.clear();
    if (Ewordnum) Ewordnum->setText("");
    if (filled && prefs().hasKey(ShareClass::EWKEY())) prefs().deleteKey(ShareClass::EWKEY());
}

// Returns the first extra word not yet found, in the level's order, or an empty string when none
// is left.
std::u32string Epanl::BounsTest() const {
    for (const auto& w : Ew)
        if (std::find(EwF.begin(), EwF.end(), w) == EwF.end()) return w;
    return {};
}

void Epanl::dianji(int btn) {
    if (!node().activeSelf()) level::playSound("ButtonClick");
    // A closing tween hides the panel when it completes, so it has to be ended before the node is
    // shown again below.
    if (valuePanl) engine::tween::kill(*valuePanl, true);
    if (btn != 0) {
        node().setActive(true);
        Push(*this);
        if (valuePanl) {
            valuePanl->rect().setLocalScale(0.f);
            engine::tween::scale(*valuePanl, 1.f, 0.3f).setEase(engine::Ease::OutBack);
        }
    } else {
        Remove(*this);
        engine::Ref<Epanl> self(this);
        if (valuePanl) {
            engine::tween::scale(*valuePanl, 0.f, 0.3f).onComplete([self] {
                if (self) self->node().setActive(false);
            });
        } else {
            node().setActive(false);
        }
    }
    // The flag is set before the event, so listeners see the new state. The event goes out for
    // closing as well as opening.
    ShareClass::Epanlf = btn != 0;
    EventManager::TriggerEvent("OpenBonusPanel");
}

void Epanl::OnESCClick() {
    if (scjinbi* wallet = scjinbi::single.get()) wallet->AddFast();
    dianji(0);
}

void Epanl::onEnable() {
    if (valuePanl) {
        auto& box = valuePanl->rect();
        box.setAnchoredPosition(
            {box.anchoredPosition().x, boxLift(ShareClass::IsRemoveAD(), AD::GetSuggestBannerAdHeight())});
    }
    if (!ShareClass::isDayGame) {
        EventManager::StartListening("RewardVideoFinish", this, &Epanl::bonusVideoSuccess);
        EventManager::StartListening("RewardVideoDismiss", this, &Epanl::bonusVideoDismiss);
        EventManager::StartListening("RewardVideoSuccess", this, &Epanl::onRewardSuccess);
    }
    if (ShareClass::isDayGame || !jinDuObj || !collectBounsBtn) {
        if (jinDuObj) jinDuObj->node().setActive(false);
        if (collectBounsBtn) collectBounsBtn->node().setActive(false);
        if (rewardAndVideoGroup) rewardAndVideoGroup->node().setActive(false);
        return;
    }
    // A collection cut short by closing can leave these faded out, so their opacity is restored
    // before either view is shown.
    jinDuObj->setAlpha(1);
    if (auto* g = collectBounsBtn->node().component<engine::CanvasGroup>()) g->setAlpha(1);
    if (BonusRewardManager::isLastStage())
        showButtons(false);
    else
        showMeter();
}

// Removes the same listeners `onEnable` added, under the same day-game test, so the flag must not
// change while the panel is enabled.
void Epanl::onDisable() {
    if (!ShareClass::isDayGame) {
        EventManager::StopListening("RewardVideoFinish", this, &Epanl::bonusVideoSuccess);
        EventManager::StopListening("RewardVideoDismiss", this, &Epanl::bonusVideoDismiss);
        EventManager::StopListening("RewardVideoSuccess", this, &Epanl::onRewardSuccess);
    }
    Dialog::onDisable();
    // A collection cut short by closing lands at once: the meter and counts are already stored.
    for (engine::SequenceId* id : {&collecting_, &counting_}) {
        if (*id) stopSequence(*id);
        *id = 0;
    }
    // Forgets a video still running, so its finish pays nothing even if the panel has been opened
    // again by then.
    videoDue_ = false;
}

// The endless pulse is killed and the scale put back to 1 first; otherwise pulses would stack up,
// or a disabled button would keep the size it had in mid-pulse.
void Epanl::setVideoButtons(bool on) {
    if (VideocollectBounsBtn) VideocollectBounsBtn->setInteractable(on);
    if (VideoBtn) {
        VideoBtn->setInteractable(on);
        engine::tween::kill(VideoBtn->node());
        VideoBtn->node().rect().setLocalScale(1.f);
        if (on)
            engine::tween::scale(VideoBtn->node(), 1.1f, 0.5f)
                .setDelay(0.3f)
                .setLoops(-1, engine::LoopType::Yoyo);
    }
}

void Epanl::showMeter() {
    const int reward = BonusRewardManager::GetCurrentBonusReward();
    if (cointextJindu) cointextJindu->setText(std::to_string(reward));
    if (cointextButton) cointextButton->setText("+ " + std::to_string(reward));
    const int found = BonusRewardManager::currentjindu(), goal = BonusRewardManager::currentGoal();
    if (jinDuObj) jinDuObj->node().setActive(true);
    if (jinduBar) jinduBar->setFillAmount(static_cast<float>(found) / static_cast<float>(goal));
    if (BounsjinduText) BounsjinduText->setText(std::to_string(found) + " / " + std::to_string(goal));
    if (collectBounsBtn) collectBounsBtn->node().setActive(false);
    if (rewardAndVideoGroup) rewardAndVideoGroup->node().setActive(false);
}

// Offers the plain button alone, or the pair with the video when one is available. With one stage
// collected the pair shows 15 coins and, for the video, 30. Only the side chosen is faded in, and
// the meter is hidden last.
void Epanl::showButtons(bool fadeIn) {
    const int coins = BonusRewardManager::EnableRewordCoinNum();
    if (cointextJindu) cointextJindu->setText(std::to_string(coins));
    if (cointextButton) cointextButton->setText("+ " + std::to_string(coins));
    engine::CanvasGroup* shown = nullptr;
    if (level::hasRewardVideo() && rewardAndVideoGroup) {
        if (collectBounsBtn) {
            collectBounsBtn->node().setActive(false);
            collectBounsBtn->setInteractable(false);
        }
        rewardAndVideoGroup->node().setActive(true);
        setVideoButtons(true);
        if (VideoRewardcointext) VideoRewardcointext->setText("+ " + std::to_string(coins));
        if (Videocointext) Videocointext->setText("+ " + std::to_string(2 * coins));
        shown = rewardAndVideoGroup.get();
    } else {
        if (collectBounsBtn) {
            collectBounsBtn->node().setActive(true);
            collectBounsBtn->setInteractable(true);
            shown = collectBounsBtn->node().component<engine::CanvasGroup>();
        }
        if (rewardAndVideoGroup) rewardAndVideoGroup->node().setActive(false);
        setVideoButtons(false);
    }
    if (shown != nullptr) {
        shown->setAlpha(fadeIn ? 0.f : 1.f);
        if (fadeIn) engine::tween::fade(*shown, 1.f, 1.f);
    }
    if (jinDuObj) jinDuObj->node().setActive(false);
}

// Pays and raises the stored stage at once; the sequence afterwards only shows it. Callers work
// out `coins` before the stage moves on.
void Epanl::collect(int coins, engine::Node* from, engine::CanvasGroup* group) {
    level::addCoins(coins, from, 0);
    BonusRewardManager::AddReachedBonusStage();
    if (collecting_) stopSequence(collecting_);
    collecting_ = startSequence(sequenceA(engine::Ref<engine::CanvasGroup>(group)));
}

void Epanl::CollectBounsReward() {
    // Once the last due stage is collected, a late press is turned away here, so it cannot pay a
    // second time.
    if (!BonusRewardManager::isLastStage()) return;
    level::playSound("ButtonClick");
    if (collectBounsBtn) collectBounsBtn->setInteractable(false);
    collect(BonusRewardManager::EnableRewordCoinNum(), coinPos.get(),
            collectBounsBtn ? collectBounsBtn->node().component<engine::CanvasGroup>() : nullptr);
}

void Epanl::RewardCollectBounsReward() {
    if (!BonusRewardManager::isLastStage()) return;
    level::playSound("ButtonClick");
    setVideoButtons(false);
    collect(BonusRewardManager::EnableRewordCoinNum(), rewardcoinPos.get(), rewardAndVideoGroup.get());
}

void Epanl::RewardVideoCollect() {
    if (!BonusRewardManager::isLastStage()) return;
    level::playSound("ButtonClick");
    setVideoButtons(false);
    // The reward type and `videoDue_` are set before the video starts, because `bonusVideoSuccess`
    // pays only when it finds both.
    ShareClass::jiliADStartType = 4;
    ShareClass::resetRewardVideoType();
    AD::RewardType = RewardType::Bonus;
    videoDue_ = true;
    level::showRewardVideo();
}

void Epanl::bonusVideoSuccess() {
    // Only the video this panel started pays, once, and only while its collection is still due.
    if (!videoDue_ || AD::RewardType != RewardType::Bonus || !BonusRewardManager::isLastStage()) return;
    videoDue_ = false;
    if (VideocollectBounsBtn) VideocollectBounsBtn->setInteractable(false);
    collect(2 * BonusRewardManager::EnableRewordCoinNum(), VideocoinPos.get(), rewardAndVideoGroup.get());
}

// Gives up the claim, so a finish event arriving later pays nothing. Only the plain button comes
// back here; `onRewardSuccess` enables the video button again.
void Epanl::bonusVideoDismiss() {
    videoDue_ = false;
    if (VideocollectBounsBtn) VideocollectBounsBtn->setInteractable(true);
}

void Epanl::onRewardSuccess() {
    if (VideoBtn && BonusRewardManager::isLastStage()) {
        VideoBtn->setInteractable(true);
        engine::tween::kill(VideoBtn->node());
        engine::tween::scale(VideoBtn->node(), 1.1f, 0.5f)
            .setDelay(0.3f)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
}

// Fades the buttons out, brings the meter in and fills it over one second. If another stage is due
// it then fades the meter and shows the buttons again.
engine::Task Epanl::sequenceA(engine::Ref<engine::CanvasGroup> group) {
    co_await engine::wait(0.8f);
    if (group) engine::tween::fade(*group, 0.f, 1.f);
    co_await engine::wait(1.f);
    // `collect` has already raised the stored stage, so these reads describe the next one. With 20
    // words and the second stage just collected, nothing more is due: the text starts at "0 / 20"
    // and the bar runs to 5 / 20 = 0.25.
    const bool another = BonusRewardManager::isLastStage();
    const int g = BonusRewardManager::currentStageGoal();
    if (cointextJindu) cointextJindu->setText(std::to_string(BonusRewardManager::EnableRewordCoinNum()));
    if (jinDuObj) {
        jinDuObj->node().setActive(true);
        jinDuObj->setAlpha(0);
        engine::tween::fade(*jinDuObj, 1.f, 1.f);
    }
    if (jinduBar) jinduBar->setFillAmount(0);
    if (BounsjinduText)
        BounsjinduText->setText((another ? std::to_string(g) : std::string("0")) + " / " + std::to_string(g));
    co_await engine::wait(1.f);
    const float rate = another ? 1.f
                               : static_cast<float>(BonusRewardManager::currentjindu()) /
                                     static_cast<float>(BonusRewardManager::currentGoal());
    if (counting_) stopSequence(counting_);
    counting_ = startSequence(changeJindu(rate));
    if (jinduBar) {
        engine::Ref<engine::Image> bar = jinduBar;
        engine::tween::value(jinduBar->node(), 0.f, rate, 1.f, [bar](float v) {
            if (bar) bar->setFillAmount(v);
        });
    }
    co_await engine::wait(1.f);
    // Progress inside an unfinished stage stays below its goal, so a rate under 1 means that no
    // further stage is due and the meter stays up.
    if (rate < 1.f) co_return;
    co_await engine::wait(0.5f);
    if (jinDuObj) engine::tween::fade(*jinDuObj, 0.f, 1.f);
    co_await engine::wait(1.f);
    showButtons(true);
}

// Counts the text up in step with the one-second bar: 5 words take 0.2 s each. The minimum of 1
// avoids dividing by zero when no word counts yet. A full stage skips the counting and shows its
// goal after a single step.
engine::Task Epanl::changeJindu(float rate) {
    const int goal = BonusRewardManager::currentStageGoal();
    const auto show = [this, goal](int n) {
        if (BounsjinduText) BounsjinduText->setText(std::to_string(n) + " / " + std::to_string(goal));
    };
    const int count = rate >= 1.f ? goal : BonusRewardManager::currentjindu();
    const float step = 1.f / static_cast<float>(std::max(1, count));
    if (rate >= 1.f) {
        co_await engine::wait(step);
        show(count);
        co_return;
    }
    co_await engine::nextFrame();
    show(0);
    for (int i = 1; i <= count; ++i) {
        co_await engine::wait(step);
        show(i);
    }
}

// Shown once. The key is stored only after the dialog exists, so a failed creation leaves the
// guide due for the next try.
bool BonusGuide::Open() {
    if (prefs().hasKey("Bonus_Guide") || prefs().getInt("MiniUnlockHomeUser") == 0) return false;
    if (Dialog::Creat("BonusGuide", 1.5f, true) == nullptr) return false;
    prefs().setInt("Bonus_Guide", 1);
    return true;
}

void BonusGuide::start() {
    EventManager::StartListening("OpenBonusPanel", this, &BonusGuide::onBonusPanel);
}

void BonusGuide::onDestroy() {
    EventManager::StopListening("OpenBonusPanel", this, &BonusGuide::onBonusPanel);
}

// Closes the guide as soon as the bonus panel is opened, and also serves its own close button; the
// board is released by the last call.
void BonusGuide::onBonusPanel() {
    Remove(*this);
    node().setActive(false);
    ShareClass::zhepanlset(false);
}

void BonusGuide::guanbi() {
    level::playSound("ButtonClick");
    onBonusPanel();
}

void Epanl::resetStatics() {
    Ewnum = 0;
}

}  // namespace game
