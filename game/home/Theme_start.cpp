/*
 * Drives the home screen from its first frame to the change of scene. awake resets the shared mode
 * flags and subscribes to the events, and start schedules the background load, the entry animation
 * and the first refresh before it tries the entry pop-ups. The refresh methods derive what is
 * shown from preferences, language and test group, so an event handler can call them again at any
 * time. The play buttons close the curtain, read the chapter and meet in enterMode, which waits
 * for the curtain before it changes the scene.
 */
#include "game/home/Theme_start.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/MySprite.h"
#include "game/core/media/PlaySound.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/NewCelueSupport.h"
#include "game/core/widgets/Generalfunction.h"
#include "game/core/widgets/Tool.h"
#include "game/core/words/ReadChapter.h"
#include "game/home/Daily.h"
#include "game/home/HomePrompts.h"
#include "game/home/HomeWidgets.h"
#include "game/home/SettingP.h"
#include "game/home/StorageTank.h"
#include "game/home/ThemeOpeners.h"
#include "game/home/WeekendQuest.h"
#include "game/home/WordPass.h"
#include "game/level/Game2Scene.h"
#include "game/level/finishparent.h"
#include "game/level/suye.h"
#include "game/minigames/MiniGameUnlockTipPanel.h"
#include "game/modes/DailySave.h"
#include "game/modes/ModeDialogs.h"
#include "game/services/AD.h"
#include "game/services/StasticsReporter.h"

namespace game::home {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

int finished() {
    return prefs().getInt(ShareClass::FINISHNUM());
}

// Accepts a reference that is unset or whose node is gone, so callers need no check of their own.
void show(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.get()) n->setActive(shown);
}

// The start animation: things grow with a soft overshoot.
constexpr float kGrowSeconds = 0.6f;
// Delay unit of the grow-in: the tree starts at once, the play button after one unit, or after two
// together with the daily button when that is shown.
constexpr float kButtonStagger = 0.2f;
constexpr float kSlideSeconds = 0.3f;
// Where the sliding side buttons come to rest (anchored x), by slot.
struct SlideTarget {
    int slot;
    float x;
};
// Slots that are not listed here keep the position they already have.
constexpr SlideTarget kSlides[] = {{0, 0}, {1, 0}, {5, -91}, {8, -91}, {10, 91}};

constexpr float kTipFade = 2;
// Amount shown while no StorageTankMoney has been stored yet.
constexpr int kStorageTankStart = 600;

}  // namespace

int Theme_start::group() {
    return prefs().getInt("MiniUnlockHomeUser");
}

void Theme_start::awake() {
    ShareClass::setZhepanl(zhepanl.get());
    // The board then opens on the stored current level of the connect mode.
    ShareClass::level = -1;
    // A finished crossword or daily game leaves its flag set, and play does not clear it, so the
    // connect mode depends on this reset.
    ShareClass::isCrossGame = false;
    ShareClass::isDayGame = false;
    MySprite::initScenSprite("theme_shou");
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Separat();
    EventManager::StartListening("LanguageChange", this, &Theme_start::languageChange);
    EventManager::StartListening("BlackMask", this, &Theme_start::zhenpset);
    EventManager::StartListening("DailyState", this, &Theme_start::ShareClass_dailyStateEvent);
    EventManager::StartListening("RemoveAD", this, &Theme_start::OnRemoveAD);
    EventManager::StartListening("ClaimStorageTankMoney", this, &Theme_start::OnClaimStorageTankMoney);
    // Lets onDestroy skip the unsubscribing when awake never ran.
    listening_ = true;
    // Called directly because the event reports a later change, while the bottom inset has to be
    // right from the start.
    OnRemoveAD();
}

void Theme_start::onDestroy() {
    if (!listening_) return;
    // Mirrors the subscriptions in awake: a listener added there needs its counterpart here, or
    // the event would still point at a destroyed screen.
    EventManager::StopListening("LanguageChange", this, &Theme_start::languageChange);
    EventManager::StopListening("BlackMask", this, &Theme_start::zhenpset);
    EventManager::StopListening("DailyState", this, &Theme_start::ShareClass_dailyStateEvent);
    EventManager::StopListening("RemoveAD", this, &Theme_start::OnRemoveAD);
    EventManager::StopListening("ClaimStorageTankMoney", this, &Theme_start::OnClaimStorageTankMoney);
    listening_ = false;
}

void Theme_start::start() {
    invoke(
        "PreloadGame",
        [this] {
            async = engine::Engine::current().scenes().loadAsync(std::string(scenes::Game2));
            // The scene loads but stays held until activateLevel allows it, so the board does not
            // replace the home screen by itself.
            async->setAllowActivation(false);
            if (engine::Node* mask = zhepanl.get()) GameMatch::canvasSize = mask->rect().size();
        },
        kPreloadDelay);
    const auto begin = [this] {
        startAnimation();
        if (engine::ParticleEmitter* fx = specialLiziPs.get()) fx->play();
        if (engine::ParticleEmitter* fx = AdsLizi.get()) fx->play();
    };
    // The first entry finds the flag false, waits kFirstEntryDelay before animating and sets it,
    // so later entries animate at once.
    if (ShareClass::usefadeShowInStartSecne) {
        begin();
    } else {
        ShareClass::usefadeShowInStartSecne = true;
        invoke("StartAnimation", begin, kFirstEntryDelay);
    }
    languageChange();
    // Written once and kept: after that the key alone tells play and playCross that the crossword
    // has been opened.
    if (!prefs().hasKey(ShareClass::HASOPENCROSS()) && finished() >= kCrossUnlock &&
        ShareClass::isAllowCross())
        prefs().setInt(ShareClass::HASOPENCROSS(), 1);
    // These two slots stay hidden until their guide's key exists. refreshSlots does not touch
    // them, so a language change leaves them as they are.
    if (!prefs().hasKey("WordPassIntroduceGuide")) show(btnRt[kWordPassSlot], false);
    if (!prefs().hasKey("StorageTankGuide")) show(btnRt[kStorageTankSlot], false);
    if (engine::Text* t = storageTankMoneyText.get())
        t->setText(std::to_string(prefs().getInt("StorageTankMoney", kStorageTankStart)));
    // Comes last, so a pop-up opens over a screen whose texts and buttons are already set.
    EntryChain();
}

// The order is the priority: the first step that returns true ends the chain, and the steps after
// it are not even tried. The crossword guide is skipped for group 0, and the mini-game tip is
// reached by group 2 alone.
bool Theme_start::EntryChain() {
    if (gengxpanl::ForcedUpdate()) return true;
    if (Daily::dailytype >= 1 && Daily::Open()) return true;
    if (Theme_Weekly::Open()) return true;
    if (Theme_WeeklyRenew::OpenRenew()) return true;
    if (group() != 0 && modes::CrossGuide::Open()) return true;
    if (finishtishi::open()) return true;
    if (WeekendYd::open()) return true;
    return group() == 2 && minigames::MiniGameUnlockTipPanel::Open();
}

void Theme_start::update() {
    // An open dialog gets the back key first; the quit panel opens when HandleBackKey did not use
    // it.
    if (engine::Engine::current().input().backPressed() && !Dialog::HandleBackKey()) quitPanl::open();
}

void Theme_start::startAnimation() {
    namespace tw = engine::tween;
    if (engine::Node* t = tree.get())
        tw::scale(*t, 1.f, kGrowSeconds).setEase(engine::Ease::OutBack).onComplete([fx = liziPs] {
            if (fx) fx->play();
        });
    engine::Node* daily = dailyBtn.get();
    // A hidden daily button gets no tween here and keeps its starting scale; languageChange sets
    // the scale when the button appears later.
    const bool dailyShown = dailybtnobj && dailybtnobj->activeSelf();
    if (daily && dailyShown)
        tw::scale(*daily, 1.f, kGrowSeconds).setEase(engine::Ease::OutBack).setDelay(2 * kButtonStagger);
    // The side buttons wait for the play button to finish. With the daily button shown that is 0.4
    // + 0.6 = 1.0 s after the start, otherwise 0.8 s, and the slides then take 0.3 s together.
    if (engine::Node* play = playBtn.get())
        tw::scale(*play, 1.f, kGrowSeconds)
            .setEase(engine::Ease::OutBack)
            .setDelay(dailyShown ? 2 * kButtonStagger : kButtonStagger)
            .onComplete([self = engine::Ref<Theme_start>(this)] {
                if (!self) return;
                for (const SlideTarget& slide : kSlides)
                    if (engine::Node* slot = self->btnRt[static_cast<std::size_t>(slide.slot)].get())
                        tw::anchorPosX(*slot, slide.x, kSlideSeconds);
            });
}

void Theme_start::languageChange() {
    // The chapter data is reloaded before the refreshes, so that they do not work from the
    // previous language's data.
    ReadChapter::reload();
    refreshPlayButton();
    refreshTree();
    show(Taskbtn, ShareClass::languenow == lang::English);
    NewCelue::IsDailychallenge(false);
    ShareClass_dailyStateEvent();
    // Back in English after another language the daily button skips its grow-in.
    if (ShareClass::languenow == lang::English && firstshowDcbtn)
        if (engine::Node* daily = dailyBtn.get()) daily->rect().setLocalScale(1.f);
    // Set after the test above, so the first call, made by start, leaves the scale to the grow-in
    // and later calls set it directly.
    firstshowDcbtn = true;
    refreshCrossButton();
    refreshSlots();
}

void Theme_start::refreshPlayButton() {
    // The language number is part of the sprite name: for language 2 the pair is "shouye-play2-0"
    // at rest and "shouye-play2-1" pressed. Both the image and the themebtn need it, or a press
    // would show the former language.
    const std::string n = std::to_string(ShareClass::languenow);
    const std::string normal = MySprite::GetLanguesprite("shouye-play" + n + "-0");
    const std::string pressed = MySprite::GetLanguesprite("shouye-play" + n + "-1");
    if (engine::Button* button = playbtn.get()) {
        if (auto* image = button->node().component<engine::Image>()) image->setSprite(normal);
        if (auto* swap = button->node().component<themebtn>()) swap->sp = {normal, pressed};
    }
    if (engine::Text* t = levelText.get()) {
        // The stored level counts from 0 and the label from 1, so 41 reads as 42. The cap keeps
        // the label at the last level once the stored value reaches the level count.
        const int level = std::min(prefs().getInt(ShareClass::NOWL()) + 1, ShareClass::Guannum());
        t->setText(LanguageService::Instance().GetStringByKey("Level") + std::to_string(level));
    }
}

void Theme_start::refreshTree() {
    // Must run before the figures below are read, since they are suye's shared values.
    suye::Refresh();
    if (engine::Text* t = sujdText.get())
        t->setText(suye::Grownum == suye::kStages
                       ? std::string("MAX")
                       : std::to_string(suye::lnum()) + " / " + std::to_string(suye::lznum()));
    if (engine::Image* picture = su.get()) picture->setSprite(suye::Growsprite());
}

void Theme_start::refreshCrossButton() {
    if (!ShareClass::isAllowCross()) {
        show(crossEntryBtn, false);
        return;
    }
    // With 7 levels finished, group 0 sees the button with its lock and the other groups see
    // nothing; from 10 on every group sees it without a lock.
    showGated(crossEntryBtn, crossLock, crossSequence, finished() >= kCrossUnlock);
}

// Can be called again at any time: the handle of the running loop goes into Tool::Jelly and the
// returned one replaces it. When the lock is hidden or unset, the loop is killed so that it does
// not run on unseen.
void Theme_start::showGated(const engine::Ref<engine::Node>& button, const engine::Ref<engine::Node>& lock,
                            engine::SequenceHandle& jelly, bool open) {
    // Group 0 sees a locked mode with its lock squashing; the other groups see it once it is open.
    const bool lockShown = group() == 0 && !open;
    show(button, group() == 0 || open);
    show(lock, lockShown);
    if (engine::Node* l = lock.get(); l && lockShown)
        jelly = Tool::Jelly(*l, jelly);
    else
        jelly.kill();
}

void Theme_start::refreshSlots() {
    // The key's presence counts, not its value, so the slot shows once a finish count has been
    // stored at all.
    show(btnRt[kVocabularySlot], prefs().hasKey(ShareClass::FINISHNUM()));
    bool miniGames = ShareClass::isAllowMiniGame();
    // Group 2 must also have earned the unlock key; for groups 0 and 1 the general permission is
    // enough.
    if (miniGames && group() == 2) miniGames = prefs().hasKey(GameData::MiniGameUnlock(0, -1));
    show(btnRt[kMiniGameSlot], miniGames);
}

void Theme_start::ShareClass_dailyStateEvent() {
    // The daily challenge is offered in English only, whatever the progress.
    if (ShareClass::languenow != lang::English) {
        show(dailybtnobj, false);
        return;
    }
    showGated(dailybtnobj, dailyLock, dailySequence, finished() >= kDailyUnlock);
    if (modes::DailySave::haveCoinmonth())
        if (engine::Node* daily = dailybtnobj.get())
            if (engine::Node* glow = daily->find("ying")) glow->setActive(true);
}

void Theme_start::OnRemoveAD() {
    engine::Node* content = panel.get();
    if (content == nullptr) return;
    // The bottom edge rises by the banner's height and drops back to 0 once ads are removed. The
    // left inset is passed through unchanged because both are set as one value.
    const float bottom = ShareClass::IsRemoveAD() ? 0.f : AD::GetSuggestBannerAdHeight();
    content->rect().setOffsetMin({content->rect().offsetMin().x, bottom});
}

void Theme_start::OnClaimStorageTankMoney() {
    if (engine::Text* t = storageTankMoneyText.get()) t->setText("0");
}

void Theme_start::zhenpset(bool shown) {
    show(lizi, !shown);
    if (engine::ParticleEmitter* fx = AdsLizi.get()) fx->node().setActive(!shown);
    // Restarted when the mask goes away, as showing a node again is not relied on to replay this
    // effect.
    if (!shown)
        if (engine::ParticleEmitter* fx = liziPs.get()) fx->play();
}

void Theme_start::hideEffects() {
    for (const auto& fx : {liziPs, specialLiziPs, AdsLizi})
        if (fx) fx->node().setActive(false);
}

void Theme_start::play() {
    PlaySound::Play("ButtonClick");
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Gather();
    // Hidden as the curtain closes, so the particles are not left playing during the wait for the
    // next scene.
    hideEffects();
    ReadChapter::read();
    enterMode();
    // Mode choices are reported once the crossword has been opened and outside English: 0 from
    // this button, 1 from playCross.
    if (prefs().hasKey(ShareClass::HASOPENCROSS()) && ShareClass::languenow != lang::English)
        StasticsReporter::ModeChoiceReport(0);
}

void Theme_start::playCross() {
    PlaySound::Play("ButtonClick");
    // Group 0 sees the button while it is still locked, so a press must be answered with the
    // toast.
    if (finished() < kCrossUnlock) {
        showTip(kCrossUnlock);
        return;
    }
    if (!hasCrosswordBoard()) {
        engine::logWarning("the crossword board is not part of this build; staying home");
        return;
    }
    // Raised after both checks: a refused press that had set it would make the next press of play
    // start in crossword mode. It must precede the read and enterMode, which run for the chosen
    // mode.
    ShareClass::isCrossGame = true;
    ReadChapter::read();
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Gather();
    hideEffects();
    enterMode();
    if (prefs().hasKey(ShareClass::HASOPENCROSS()) && ShareClass::languenow != lang::English)
        StasticsReporter::ModeChoiceReport(1);
}

void Theme_start::enterMode() {
    // Both branches wait LoadDelay, the time the curtain closed by the caller is given before the
    // scene changes.
    if (Generalfunction::instance().isfinishPlay())
        invoke(
            "LoadPage", [] { PreLoading::loadScene(scenes::Page2); }, TransitionCtrl::LoadDelay);
    else
        startSequence(activateLevel());
}

engine::Task Theme_start::activateLevel() {
    co_await engine::wait(TransitionCtrl::LoadDelay);
    co_await engine::nextFrame();
    // A press within the first 0.02 s comes before the background load was asked for.
    if (async)
        async->setAllowActivation(true);
    else
        PreLoading::loadScene(scenes::Game2);
}

void Theme_start::gatherAndLoad(const char* scene, const char* callName) {
    // Checked before the curtain moves, or it would close on a scene that cannot load.
    if (!engine::Engine::current().scenes().hasScene(scene)) {
        engine::logWarning(std::string("the scene \"") + scene +
                           "\" is not part of this build; staying home");
        return;
    }
    TransitionCtrl::GatherAndLoad(*this, scene, callName);
}

void Theme_start::dailyCanvasTest() {
    PlaySound::Play("ButtonClick");
    if (finished() < kDailyUnlock) {
        showTip(kDailyUnlock);
        return;
    }
    PreLoading::loadScene(scenes::DailySence);
}

void Theme_start::closedailyCanvasTest() {
    PlaySound::Play("ButtonClick");
    PreLoading::loadScene(scenes::Start2);
}

void Theme_start::OnVocabularyBtnClick() {
    StasticsReporter::EventReport("TapWordListButton");
    PlaySound::Play("ButtonClick");
    gatherAndLoad("Vocabulary", "LoadVocabulary");
}

void Theme_start::OnMiniGameBtnClick() {
    PlaySound::Play("ButtonClick");
    minigames::MiniGameUnlockTipPanel::UnlockCheck();
    minigames::MiniGameSelect::Open();
}

void Theme_start::OnWordPassBtnClick() {
    PlaySound::Play("ButtonClick");
    WordPass::Open();
}

void Theme_start::OnBankBtnClick() {
    PlaySound::Play("ButtonClick");
    // Cleared before the dialog is created, so the value is in place when the dialog starts.
    StorageTank::first = false;
    Dialog::Creat("StorageTank", 0, true);
}

void Theme_start::setbtn() {
    SettingP::Opentn("Setting");
}

void Theme_start::showTip(int level) {
    std::string text = LanguageService::Instance().GetStringByKey("Unlocked after level {0}");
    newcelue::replaceAll(text, "{0}", std::to_string(level));
    if (engine::Text* t = tipText.get()) t->setText(text);
    engine::CanvasGroup* group = tipCG.get();
    if (group == nullptr) return;
    // A fade still running from an earlier press would keep lowering the alpha that is set to 1
    // next.
    engine::tween::kill(group->node());
    group->setAlpha(1);
    // The cubic ease keeps the toast readable at first: after 1 of the 2 seconds the alpha is
    // still 1 - 0.125 = 0.875.
    engine::tween::fade(*group, 0, kTipFade).setEase(engine::Ease::InCubic);
}

}  // namespace game::home
