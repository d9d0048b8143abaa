/*
 * Runs the level-complete panel from opening to the next level. On start, sucaction fills in the
 * titles and tree, then rewardSequence reveals the parts, pays a first completion through
 * chapterStep and lets offerVideo choose the button group. Two static flags steer this: levelCflag
 * marks a first completion and pageFflag a finished chapter; both outlive the panel and are
 * cleared in AfterHide. The way out is nextfunc, reached from the Next button once nextflag is
 * set, or after a rewarded video has granted coins or a hint discount. The smaller classes show a
 * notice and turn two nodes.
 */
#include "game/level/finishparent.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/Strategy.h"
#include "game/core/strategy/chelue.h"
#include "game/core/words/ReadChapter.h"
#include "game/level/Game2Control.h"
#include "game/level/GameScene.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"
#include "game/level/suye.h"
#include "game/services/AD.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

void resetSkipClocks() {
    prefs().setInt("NewSkipTimeLevelRecordConnect", 0);
    prefs().setInt("NewSkipTimeLevelRecordCross", 0);
    Game2Control::LevelTime = 0;
}

void pulse(engine::Button* button) {
    if (button == nullptr) return;
    // Loops without end, so it runs until stopPulse kills it.
    engine::tween::scale(button->node(), 1.1f, 0.5f).setDelay(0.3f).setLoops(-1, engine::LoopType::Yoyo);
}

void stopPulse(engine::Button* button) {
    if (button == nullptr) return;
    engine::tween::kill(button->node());
    // Killing the tween leaves the scale wherever the swing stood, so a fixed resting size is put
    // back.
    button->node().rect().setLocalScale(0.9f);
}

void settleCoins() {
    if (scjinbi* wallet = scjinbi::single.get()) wallet->AddFast();
}

}  // namespace

void finishparent::NewOpen() {
    const bool wordPass = prefs().hasKey("WordPassIntroduceGuide");
    Dialog::Creat(wordPass ? "finishpanl_wordpass" : "finishpanl", 0, true);
    resetSkipClocks();
}

void finishparent::Open() {
    Dialog::Creat("finishpanl", 0, true);
    resetSkipClocks();
}

void finishparent::onEnable() {
    EventManager::StartListening("RewardVideoFinish", this, &finishparent::onVideoFinish);
}

void finishparent::onDisable() {
    Dialog::onDisable();
    EventManager::StopListening("RewardVideoFinish", this, &finishparent::onVideoFinish);
}

void finishparent::start() {
    Instance = engine::Ref<finishparent>(this);
    // Whatever the interstitial before it left, the next trip out of the app starts afresh.
    CoreLinks::adPauseType(0);
    if (prefs().hasKey(ShareClass::EWKEY())) prefs().deleteKey(ShareClass::EWKEY());
    pulse(VedioBtn.get());
    pulse(HintOffVedioBtn.get());
    // The button groups start hidden; offerVideo later pops in the one that fits.
    for (engine::Node* group : {nextbtn.get(), nextbtnAndRewardbtn.get(), nextbtnAndHintOffbtn.get()})
        if (group != nullptr) group->setActive(false);
    if (AgainText) AgainText->node().setActive(false);
    if (LevelDictionaryButton) LevelDictionaryButton->setActive(false);
    // Has to come before the sequence: it sets suyadd, which the sequence displays and uses for
    // its timing, and it may clear pageFflag.
    sucaction();
    startSequence(rewardSequence());
    level::passModeReport();
    if (crossPromotion() != -1) level::setBannerViewState(false);
}

void finishparent::sucaction() {
    if (AD* ad = AD::ad.get()) ad->pauseType = 0;
    // Levels count from 0, so with 100 levels this is level 99. Clearing the flag here keeps the
    // title at "Level Complete" and stops reportedPack from stepping back a chapter.
    if (ShareClass::level == ShareClass::Guannum() - 1) pageFflag = false;
    suyadd = suye::leavesOf(ShareClass::level);
    if (Treeimage) Treeimage->setSprite(suye::Growsprite());
    if (engine::Node* layer = ShareClass::zhepanl())
        if (engine::Node* mask = layer->find("Mask"))
            if (auto* img = mask->component<engine::Image>()) img->setColor({0, 0, 0, 100 / 255.f});
    const bool chapter = levelCflag && pageFflag;
    if (nextT) nextT->setText(level::localText(chapter ? "Chapter" : "Next"));
    if (titleText) titleText->setText(level::localText(chapter ? "Chapter Complete" : "Level Complete"));
}

int finishparent::crossPromotion() {
    const int lv = ShareClass::level;
    if (ShareClass::IsRemoveAD() || (Strategy::PaidForecast23() && lv < 9)) return -1;
    const bool offered = lv < 10 || (lv < 100 && lv % 3 == 0) || (lv >= 100 && lv % 5 == 4);
    // No cross-promotion client in this build: the panel is tried and nothing is shown.
    (void)offered;
    return -1;
}

int finishparent::reportedPack() {
    // With pageFflag set, Pack already stands on the following chapter, so a Pack of 5 is reported
    // as 4. The clamp below keeps the result between 0 and the chapter of the language's last
    // level.
    const int pack = pageFflag ? ShareClass::Pack - 1 : ShareClass::Pack;
    const int last = ReadChapter::packOf(std::max(0, ShareClass::Guannum() - 1));
    return std::clamp(pack, 0, std::max(0, last));
}

// The group is active at once but at scale 0, so it stays invisible through the delay. OutBack
// then overshoots full size slightly before settling.
void finishparent::popIn(engine::Node& group, float delay) {
    group.setActive(true);
    group.rect().setLocalScale(0.f);
    engine::tween::scale(group, 1.f, 0.3f).setDelay(delay).setEase(engine::Ease::OutBack);
}

engine::Task finishparent::rewardSequence() {
    co_await engine::wait(0.3f);
    if (ShareClass::languenow == 0 && LevelDictionaryButton) LevelDictionaryButton->setActive(true);
    level::playSound("LevelWin");
    if (titlebj) popIn(*titlebj, 0);
    if (Treeimage)
        if (engine::Node* tree = Treeimage->node().parent()) popIn(*tree, 0);
    // Only a first completion gets leaves and chapter progress; a replay fades in AgainText
    // instead.
    if (levelCflag) {
        if (suyenumText) {
            suyenumText->setText("+" + std::to_string(suyadd));
            if (engine::Node* leaves = suyenumText->node().parent()) popIn(*leaves, 0);
        }
        co_await engine::wait(0.3f);
        chapterStep();
    } else if (AgainText) {
        AgainText->node().setActive(true);
        AgainText->setColor(AgainText->color().withAlpha(0));
        engine::tween::fade(*AgainText, 1.f, 0.3f).setDelay(0.3f);
    }
    offerVideo();
    // Read after chapterStep, which has called suye::addLevel by now. On a replay the short
    // circuit skips Growchange altogether.
    growc = levelCflag && suye::Growchange();
    if (growc && Treeimage) {
        // The fade-out takes 2 s and the panel may be gone by then, so the callback holds its own
        // Ref and tests it. Growsprite is asked again at that moment, replacing the sprite that
        // sucaction set.
        engine::Ref<engine::Image> tree = Treeimage;
        engine::tween::fade(*Treeimage, 0.f, 2.f).onComplete([tree] {
            if (!tree) return;
            tree->setSprite(suye::Growsprite());
            engine::tween::fade(*tree, 1.f, 0.3f);
            auto seq = engine::tween::sequence(&tree->node());
            seq.appendInterval(0.3);
            seq.append(engine::tween::scaleY(tree->node(), 1.1f, 0.3f));
            seq.append(engine::tween::scaleY(tree->node(), 0.9f, 0.3f));
            seq.append(engine::tween::scaleY(tree->node(), 1.f, 0.3f));
            seq.appendCallback([] {
                if (jindu* bar = jindu::single.get()) bar->added();
            });
        });
    }
}

// Schedules the whole payout up front: d accumulates the start delay of each following step, and
// nothing here waits. With suyadd 5 in mid-chapter, d goes from 0.5 to 1.5, when the bar starts to
// fill, then to 2.3. With pageFflag set and the chapter complete it goes 1.2, 2.2, 3.0 and 5.1,
// and the coins are added with a delay of 5.4 s. Changing one step therefore shifts all later
// ones.
float finishparent::chapterStep() {
    const auto progress = ReadChapter::packProgress(reportedPack());
    // Named copies: a lambda may not capture a structured binding in every compiler the game builds with.
    const int done = progress[0], total = progress[1];
    const std::string chapter = level::localText("Chapter");
    const auto label = [&](int shown) {
        return chapter + " " + std::to_string(shown) + " / " + std::to_string(total);
    };
    const float ratio = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.f;
    // The panel first shows the state before this level and then animates to the new one: with 7
    // of 20 done, the label starts at 6 / 20 and the bar at 0.30, ending at 0.35. A total of 0
    // avoids the division.
    if (chapterText) chapterText->setText(label(done - 1));
    if (jinduim)
        jinduim->setFillAmount(total > 0 ? static_cast<float>(done - 1) / static_cast<float>(total) : 0.f);
    if (chapterPanl) popIn(*chapterPanl, 0);
    float d = 0.5f;
    if (pageFflag) {
        Pagefinish(0.3f);
        d = 1.2f;
    }
    const int leaves = suye::addLevel(ShareClass::level);
    if (jindu* bar = jindu::single.get()) bar->add(leaves, d + 0.5f);
    if (suyeM* flier = suyeM::single.get()) flier->addsuye(leaves, suyeaddP.get(), 0);
    // Leaves time for the flying leaves, 0.1 s for each one.
    d += 0.5f + 0.1f * static_cast<float>(suyadd);
    if (jinduim) {
        // The tween outlives this call, so it captures Refs by value. The final text is also built
        // now, because label holds references to locals that no longer exist when the tween
        // completes.
        engine::Ref<engine::Text> text = chapterText;
        engine::tween::value(jinduim->node(), jinduim->fillAmount(), ratio, 0.4f,
                             [bar = jinduim](float v) {
                                 if (bar) bar->setFillAmount(v);
                             })
            .setDelay(d)
            .onComplete([text, shown = label(done)] {
                if (text) text->setText(shown);
            });
    }
    d += 0.8f;
    // Kept in a member because onVideoFinish pays the same amount once more when the chapter's
    // video is watched. Without a strategy object the reward is 90.
    lastPageGetcoins = NewCelue::single ? NewCelue::single->GetPackageReward() : 90;
    const bool complete = done == total;
    if (complete) {
        if (Newcoin) {
            Newcoin->setActive(true);
            if (engine::Node* amount = Newcoin->find("Text"))
                if (auto* t = amount->component<engine::Text>())
                    t->setText("+" + std::to_string(lastPageGetcoins));
        }
        d += 2.1f;
        level::addCoins(lastPageGetcoins, Newcoin.get(), d + 0.3f);
    } else {
        d += 0.6f;
    }
    return d;
}

// Picks the button group and the moment it appears. A finished chapter with a video offers coins
// after 3 s, an ordinary first completion with a video offers coins or the hint discount after 2
// s, and otherwise plain Next appears, after 3 s for a chapter or 0.2 s. A missing group falls
// back to nextbtn.
void finishparent::offerVideo() {
    const bool video = levelCflag && level::hasRewardVideo();
    engine::Node* group = nullptr;
    float delay = pageFflag ? 3.f : 0.2f;
    if (video && pageFflag) {
        group = nextbtnAndRewardbtn.get();
    } else if (video) {
        if (Strategy::PaidForecast23() && (ShareClass::level < 10 || level::weeklySubscribed())) {
            levelVidoeType = 1;
        } else {
            // The counter is static, so the alternation continues across panels: counts 0, 1, 2
            // give hint, coins, hint. The branch above always offers coins and leaves the counter
            // alone.
            levelVidoeType = LevelVedioTypejishu % 2;
            LevelVedioTypejishu += 1;
        }
        if (levelVidoeType == 1 && DoubleCollectjinbiText)
            DoubleCollectjinbiText->setText("+" + std::to_string(chelue::freecoin + 5));
        group = levelVidoeType == 1 ? nextbtnAndRewardbtn.get() : nextbtnAndHintOffbtn.get();
        delay = 2.f;
    }
    if (group == nullptr) group = nextbtn.get();
    if (group == nullptr) {
        // With no group to pop in, nothing would set nextflag later, so leaving is allowed at
        // once.
        nextflag = true;
        return;
    }
    popIn(*group, delay);
    engine::Ref<finishparent> self(this);
    // Next is accepted only when the pop-in has ended, 0.3 s being its duration.
    invoke(
        "nextReady",
        [self] {
            if (self) self->nextflag = true;
        },
        delay + 0.3f);
}

// Shared by both video buttons; the caller sets AD::RewardType first, since onVideoFinish reads it
// to choose the grant. With no video ready it returns early and the button stays usable.
void finishparent::startVideo(engine::Button* button, int startType) {
    level::playSound("ButtonClick");
    if (!level::hasRewardVideo()) return;
    if (button != nullptr) button->setInteractable(false);
    stopPulse(VedioBtn.get());
    stopPulse(HintOffVedioBtn.get());
    settleCoins();
    ShareClass::jiliADStartType = startType;
    // Set before the video is shown, so that even a finish event raised during that call is
    // accepted.
    videoPending_ = true;
    level::showRewardVideo();
}

void finishparent::watchDoubleBonusVideo() {
    AD::RewardType = RewardType::Level;
    startVideo(VedioBtn.get(), 3);
}

void finishparent::watchHintOffVideo() {
    AD::RewardType = RewardType::Hint;
    startVideo(HintOffVedioBtn.get(), 2);
}

void finishparent::onVideoFinish() {
    // One grant for the video this panel asked for.
    if (!videoPending_) return;
    engine::Ref<finishparent> self(this);
    const auto leave = [self] {
        if (self) self->nextfunc();
    };
    if (AD::RewardType == RewardType::Level) {
        videoPending_ = false;
        // A finished chapter pays its gift a second time; otherwise the sum is the one offerVideo
        // wrote on the button, so with freecoin at 20 both are 25.
        const int coins = pageFflag ? lastPageGetcoins : chelue::freecoin + 5;
        level::addCoins(coins, levelVidoeType == 1 ? doubleCoinPos.get() : Newcoin.get(), 0);
        // The longer wait lets the coins arrive before the panel leaves; the hint branch has
        // nothing to animate and waits 0.2 s.
        invoke("videoNext", leave, 2.5f);
    } else if (AD::RewardType == RewardType::Hint) {
        videoPending_ = false;
        prefs().setInt("has30hintoffnextlevel", 1);
        invoke("videoNext", leave, 0.2f);
    }
}

void finishparent::next() {
    if (!nextflag) return;
    level::playSound("ButtonClick");
    if (LevelDictionaryButton) LevelDictionaryButton->setActive(false);
    nextfunc();
}

void finishparent::nextfunc() {
    // Cleared first, so another press or the back key does nothing while the panel is leaving.
    nextflag = false;
    // The level advances only while it is below the stored FINISHNUM value: with 12 stored, 11
    // becomes 12 and 12 stays.
    if (ShareClass::level < prefs().getInt(ShareClass::FINISHNUM())) ShareClass::level += 1;
    settleCoins();
    // Past the last level the home scene loads without Hide, so this path does not clear
    // levelCflag, and finishtishi::open can still find it set.
    if (ShareClass::level >= ShareClass::Guannum()) {
        PreLoading::loadScene("Start2");
        return;
    }
    Hide(0);
    level::setBannerViewState(true);
}

void finishparent::ShowFinishDictinaryList() {
    level::playSound("ButtonClick");
    if (scjinbi* wallet = scjinbi::single.get()) wallet->AddFast();
    LevelLinks::call(LevelLinks::get().levelDictionaryOpen);
}

void finishparent::OnESCClick() {
    if (nextflag) next();
}

void finishparent::AfterHide() {
    ShareClass::zhepanlset(false);
    // Clearing the board and both flags waits until the panel has hidden, because its delayed
    // steps still read them. Left set, they would make the next panel treat a replay as a first
    // completion.
    if (GameScene* game = GameScene::single.get()) game->sucClear();
    pageFflag = false;
    levelCflag = false;
}

void finishparent::resetStatics() {
    levelCflag = false;
    pageFflag = false;
    Instance.reset();
    LevelVedioTypejishu = 0;
}

void finishtishi::back() {
    level::playSound("ButtonClick");
    Hide(0);
}

void finishtishi::AfterHide() {
    node().setActive(false);
    ShareClass::zhepanlset(false);
}

// Both nodes take 30 s per turn, in opposite directions. The loops are endless, so onDisable kills
// them; otherwise each enabling would add another pair.
void finishxuanz::onEnable() {
    if (xuanz1) engine::tween::rotate(*xuanz1, 360, 30).setEase(engine::Ease::Linear).setLoops(-1);
    if (xuanz2) engine::tween::rotate(*xuanz2, -360, 30).setEase(engine::Ease::Linear).setLoops(-1);
}

void finishxuanz::onDisable() {
    if (xuanz1) engine::tween::kill(*xuanz1);
    if (xuanz2) engine::tween::kill(*xuanz2);
}

bool finishtishi::open() {
    // The flag is consumed only when the dialog is available, so an early call leaves it for a
    // later one, and one completion does not bring up the notice twice.
    if (!finishparent::levelCflag || !Dialog::Available("finishtishi")) return false;
    finishparent::levelCflag = false;
    return Dialog::Creat("finishtishi", 0, true) != nullptr;
}

}  // namespace game
