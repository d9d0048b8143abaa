/*
 * Runs the free-coin loop: a press on the offer's button marks the coming video as FreeCoin and
 * shows it, the "RewardVideoFinish" event opens the gift panel, and the gift panel can start one
 * more video in the same way. AD::RewardType links the press to the payment: it is set before the
 * video starts, and the finish handlers ignore the event under another type. Both panels hear
 * events only between onEnable and onDisable. The coins are added by the gift panel's two buttons,
 * not by the event.
 */
#include "game/services/VideoWatch.h"

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/media/PlaySound.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/core/strategy/chelue.h"
#include "game/services/AD.h"
#include "game/services/Prompts.h"
#include "game/services/StasticsReporter.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Replaces the first "{0}" only, and a text without it comes back unchanged: "Get {0}" with 50
// gives "Get 50".
std::string withNumber(std::string text, int n) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

// Back and forth between the button's size and `to`, for good, after `delay`.
engine::TweenHandle pulse(engine::Node& button, float to, float delay) {
    // Each way takes half a second, so a full beat lasts one second. The loop never ends by
    // itself; the caller must keep the handle to stop it.
    return engine::tween::scale(button, to, 0.5f).setDelay(delay).setLoops(-1, engine::LoopType::Yoyo);
}

// A free-coin video paid: the panel in front goes with the mask, and a free-coin panel pays.
void payFreeCoinVideo() {
    if (AD::RewardType != RewardType::FreeCoin) return;
    ShareClass::zhepanlset(false);
    // Goes up when the video has paid, before the gift is claimed, so it counts paid videos and
    // not collected gifts.
    prefs().setInt("jilibofangnum", prefs().getInt("jilibofangnum") + 1);
    jilijiangli::Open();
}

}  // namespace

// ---- the offer ----

bool VideoWatch::Open() {
    if (!AD::Hascash(false)) return false;
    return Dialog::Creat("VideoWatch", 0, true) != nullptr;
}

void VideoWatch::start() {
    LanguageService& texts = LanguageService::Instance();
    if (engine::Text* t = content.get())
        t->setText(withNumber(texts.GetStringByKey("FreeContent3"), chelue::freecoin));
    if (engine::Text* t = caption.get()) t->setText(texts.GetStringByKey("Get It"));
    if (engine::Button* b = watch.get()) {
        b->setInteractable(true);
        pulse_ = pulse(b->node(), 1.1f, 0.65f);
    }
}

void VideoWatch::onEnable() {
    const int icon = ShareClass::languenow == lang::French    ? 1
                     : ShareClass::languenow == lang::Spanish ? 2
                                                              : 0;
    // The choice above yields 0, 1 or 2, which fits the three names of Adicons; an icon for
    // another language needs a longer array as well.
    if (engine::Image* i = ADIcon.get()) i->setSprite(Adicons[static_cast<std::size_t>(icon)]);
    EventManager::StartListening("RewardVideoFinish", this, &VideoWatch::OnRewardFinish);
}

void VideoWatch::onDisable() {
    EventManager::StopListening("RewardVideoFinish", this, &VideoWatch::OnRewardFinish);
    Dialog::onDisable();
}

void VideoWatch::watchbtn() {
    PlaySound::Play("ButtonClick");
    AD::RewardType = RewardType::FreeCoin;
    // Asked again because time may have passed since Open checked. On a refusal the button stays
    // live, so the player can press once more.
    if (!AD::Hascash(false)) return;
    if (engine::Button* b = watch.get()) {
        b->setInteractable(false);
        // A killed pulse leaves the button at whatever size it had reached, so the scale is put
        // back by hand.
        pulse_.kill();
        b->node().rect().setLocalScale(1.f);
    }
    AD::ShowRewardAD();
}

void VideoWatch::OnRewardFinish() {
    payFreeCoinVideo();
}

void VideoWatch::guan() {
    PlaySound::Play("ButtonClick");
    Hide(0);
    if (engine::Node* p = lizi.get()) p->setActive(false);
}

void VideoWatch::AfterHide() {
    prompts::finishHide(*this);
}

// ---- the free-coin panel ----

bool jilijiangli::Open() {
    return Dialog::Creat("jianglipanl", 0, true) != nullptr;
}

void jilijiangli::start() {
    if (engine::Text* t = cointext.get()) t->setText(std::to_string(chelue::freecoin));
    if (engine::Button* b = claimAndWatch.get()) {
        // Without a loaded video the button starts disabled and still; OnRewardSuccess wakes it
        // when one arrives while the panel is open.
        const bool ready = AD::isRewardLoaded();
        b->setInteractable(ready);
        if (ready) RewardBtnAnimPlay(0.65f);
    }
}

void jilijiangli::onEnable() {
    EventManager::StartListening("RewardVideoSuccess", this, &jilijiangli::OnRewardSuccess);
    EventManager::StartListening("RewardVideoFinish", this, &jilijiangli::OnRewardFinish);
}

void jilijiangli::onDisable() {
    EventManager::StopListening("RewardVideoSuccess", this, &jilijiangli::OnRewardSuccess);
    EventManager::StopListening("RewardVideoFinish", this, &jilijiangli::OnRewardFinish);
    Dialog::onDisable();
}

void jilijiangli::OnRewardSuccess() {
    engine::Button* b = claimAndWatch.get();
    // A video may load after the choice was made or while the button is already live; then nothing
    // changes, so a spent button is not revived and the pulse does not restart.
    if (b == nullptr || pressed_ || b->interactable()) return;
    b->setInteractable(true);
    RewardBtnAnimPlay(0);
}

void jilijiangli::RewardBtnAnimPlay(float delay) {
    // The old pulse ends first, so two tweens never drive the same scale.
    pulse_.kill();
    if (engine::Button* b = claimAndWatch.get()) pulse_ = pulse(b->node(), kWatchPulse, delay);
}

void jilijiangli::RewardBtnAnimStop() {
    pulse_.kill();
    if (engine::Button* b = claimAndWatch.get()) b->node().rect().setLocalScale(kWatchRest);
}

void jilijiangli::getjilicoin() {
    // The gift is claimed once, by one button or the other; claiming needs no video.
    if (pressed_) return;
    pressed_ = true;
    // 0 reports the plain claim, 1 the claim with another video.
    StasticsReporter::IncentiveRewardClaimOrWatchReport(0);
    iscollect = true;
    PlaySound::Play("ButtonClick");
    if (engine::Button* b = btn.get()) b->setInteractable(false);
    if (engine::Button* b = claimAndWatch.get()) b->setInteractable(false);
    RewardBtnAnimStop();
    // With no wallet object present the same amount goes through the static call, so the gift is
    // paid either way.
    if (scjinbi* wallet = scjinbi::single.get())
        wallet->newaddcoin(chelue::freecoin, coinPos.get(), 0);
    else
        scjinbi::bucAddcoin(chelue::freecoin);
    // The delayed call holds a Ref instead of a bare pointer, since the panel may be gone before
    // the 1.5 seconds are over.
    const engine::Ref<jilijiangli> self(this);
    invoke(
        "back",
        [self] {
            if (jilijiangli* p = self.get()) p->back();
        },
        1.5f);
}

void jilijiangli::claimAndwatch() {
    engine::Button* watchButton = claimAndWatch.get();
    if (pressed_ || watchButton == nullptr || !watchButton->interactable()) return;
    pressed_ = true;
    StasticsReporter::IncentiveRewardClaimOrWatchReport(1);
    PlaySound::Play("ButtonClick");
    AD::RewardType = RewardType::FreeCoin;
    if (iscollect) {
        if (scjinbi* wallet = scjinbi::single.get()) wallet->AddFast();
    } else {
        // The present gift is paid before the video starts, so leaving the video early costs only
        // the next gift, which waits for the finish event.
        scjinbi::bucAddcoin(chelue::freecoin);
    }
    if (engine::Button* b = btn.get()) b->setInteractable(false);
    watchButton->setInteractable(false);
    RewardBtnAnimStop();
    AD::ShowRewardAD();
}

void jilijiangli::OnRewardFinish() {
    payFreeCoinVideo();
}

// Shared by the delayed close after a claim and by the back button; the gift itself is not added
// here.
void jilijiangli::back() {
    if (scjinbi* wallet = scjinbi::single.get()) wallet->AddFast();
    Hide(0);
    if (engine::Node* p = lizi.get()) p->setActive(false);
}

void jilijiangli::backbtn() {
    PlaySound::Play("ButtonClick");
    back();
}

void jilijiangli::AfterHide() {
    prompts::finishHide(*this);
}

}  // namespace game
