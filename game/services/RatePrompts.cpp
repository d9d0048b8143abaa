/*
 * Decides when the player is asked for a rating and pays coins for it. DoYouLike::Open() stores
 * the prompt index in rate::n, a yes is remembered until the question has closed, and only then
 * does the rate dialog open and read that index. The rate-for-coins dialog is separate: it keeps
 * its own counters in the preferences and gives way to a free-coin video when it may not be shown.
 */
#include "game/services/RatePrompts.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/PlaySound.h"

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/debug/testEvent.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/core/strategy/NewCelue.h"
#include "game/services/Prompts.h"
#include "game/services/VideoWatch.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Coins a prompt grants also count towards what prompts gave in all.
void grantCoins(int coins) {
    scjinbi::bucAddcoin(coins);
    prefs().setInt("coins_given", prefs().getInt("coins_given") + coins);
}

bool openFreeCoinVideo() {
    return VideoWatch::Open();
}

}  // namespace

// ---- the rate dialog ----

void rate::start() {
    // The dialog announced by DoYouLike::Open() is now here, so the pending flag is cleared.
    willrate = false;
    std::string text = NewCelue::single ? NewCelue::single->getRcontent(n) : std::string();
    // A document without the prompt's text still asks in the player's language.
    if (text.empty()) text = LanguageService::Instance().GetStringByKey("Ratetext" + std::to_string(n));
    if (engine::Text* t = contenttext.get()) t->setText(text);
}

void rate::RateBtn() {
    ShareClass::rate();
    // Index 1 is prompt type 2, the only type that pays here.
    if (n == 1) {
        grantCoins(kCoins);
        testEvent::Gaevent("评价加金币");
    }
    Hide(0);
}

void rate::CloseBtn() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void rate::SuggestBtn() {
    PlaySound::Play("ButtonClick");
    // This way out does not call Hide, so the dialog removes itself, goes inactive and lowers the
    // mask by hand before the mail opens.
    Dialog::Remove(*this);
    node().setActive(false);
    ShareClass::zhepanlset(false);
    ShareClass::Email();
}

void rate::AfterHide() {
    prompts::finishHide(*this);
}

// ---- the rating question ----

bool DoYouLike::Open() {
    const int type = NewCelue::single ? NewCelue::single->getRtype() : -1;
    // Type 2 gives index 1. Type 0, or -1 when there is no strategy, gives a negative index, and
    // the question stays closed.
    rate::n = type - 1;
    if (rate::n < 0 || !Dialog::Available("DoYouLike")) return false;
    // A negative language turns into a huge unsigned value, so the single size check below rejects
    // it too.
    const std::size_t language = static_cast<std::size_t>(ShareClass::languenow);
    if (language < ShareClass::RateLArr.size())
        prefs().setInt(ShareClass::RateLArr[language], ShareClass::level);
    if (Dialog::Creat("DoYouLike", 0, true) == nullptr) return false;
    rate::willrate = true;
    return true;
}

void DoYouLike::Yes() {
    PlaySound::Play("ButtonClick");
    // Only noted here; AfterHide() opens the rate dialog once the question is gone.
    openRate = true;
    Hide(0);
}

void DoYouLike::No() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void DoYouLike::AfterHide() {
    // The rate dialog takes over the mask; without it the mask comes down.
    if (openRate) Dialog::Creat("Rate", 0, true);
    // Has to follow the creation of the rate dialog, so that the mask is still needed when this
    // step checks for other panels.
    prompts::finishHide(*this);
}

// ---- rate for coins ----

bool Freepanl::isRate() {
    const int finished = prefs().getInt(ShareClass::FINISHNUM());
    const bool forbidden = NewCelue::single && NewCelue::single->RateA;
    if (finished < kLevelsBeforeOffer || prefs().hasKey("rted") || forbidden) return openFreeCoinVideo();
    if (!Dialog::Available("FreePanl")) return false;
    // "scted" counts the openings: the first stores 1, later ones raise it to 5, and from then on
    // the video is offered instead.
    if (!prefs().hasKey("scted")) {
        prefs().setInt("scted", 1);
    } else {
        const int openings = prefs().getInt("scted");
        if (openings >= kMostOpenings) return openFreeCoinVideo();
        prefs().setInt("scted", openings + 1);
    }
    return Dialog::Creat("FreePanl", 0, true) != nullptr;
}

void Freepanl::RateBtn() {
    // A second press while the dialog is still closing must not pay again.
    if (paid_) return;
    paid_ = true;
    prefs().setInt("rted", 1);
    ShareClass::rate();
    grantCoins(rate::kCoins);
    Hide(0);
}

void Freepanl::BackBtn() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void Freepanl::CloseBtn() {
    Hide(0);
}

void Freepanl::AfterHide() {
    prompts::finishHide(*this);
}

}  // namespace game
