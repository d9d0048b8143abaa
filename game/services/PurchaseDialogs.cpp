/*
 * Opens two store dialogs and fills in their texts and pictures when they start. The failure
 * notice is opened through a delayed call on a host behaviour. The remove-ads offer first passes a
 * chain of conditions in isAds(), which reports whether the dialog really opened. Both looks are
 * built by the templates, which set the Refs that the start() methods then fill.
 */
#include "game/services/PurchaseDialogs.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/media/MySprite.h"
#include "game/core/media/PlaySound.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/Strategy.h"
#include "game/services/AD.h"
#include "game/services/Prompts.h"
#include "game/services/TesselInAppsIntegration.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

void openFailureNotice() {
    Dialog::Creat("PurchaseFailTanChuang", 0, true);
}

}  // namespace

std::string languagePicture(const std::array<std::string, 3>& names) {
    const int language = ShareClass::languenow;
    // The entry follows the order of the names: 0 German, 1 French, 2 Spanish. French, for
    // example, takes names[1], and any other language gives -1 and so an empty result.
    const int entry = language == lang::German    ? 0
                      : language == lang::French  ? 1
                      : language == lang::Spanish ? 2
                                                  : -1;
    if (entry < 0) return {};
    return MySprite::GetLanguesprite(names[static_cast<std::size_t>(entry)]);
}

// ---- the store is unavailable ----

void PurchaseFailedTanChuang::Open() {
    // The delayed call needs a live behaviour to run on, so the ad object is tried first and the
    // store object second. With neither, the notice opens at once, without the delay.
    engine::Behaviour* host = AD::ad.get();
    if (host == nullptr) host = TesselInAppsIntegration::THIS.get();
    if (host == nullptr) return openFailureNotice();
    host->invoke("PurchaseFailed", openFailureNotice, kDelaySeconds);
}

void PurchaseFailedTanChuang::start() {
    if (engine::Text* t = title.get())
        t->setText(LanguageService::Instance().GetStringByKey("Purchase Failed"));
    if (engine::Text* t = content.get())
        t->setText(LanguageService::Instance().GetStringByKey("Store is Unavailable. Please Try Again!"));
    if (engine::Text* t = buttonText.get()) t->setText(LanguageService::Instance().GetStringByKey("OK"));
}

void PurchaseFailedTanChuang::guan() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void PurchaseFailedTanChuang::AfterHide() {
    prompts::finishHide(*this);
}

// ---- the remove-ads offer ----

bool RemoveAds::isAds() {
    // The paid-forecast groups follow the fixed level list; everyone else follows the strategy's
    // own answer.
    if (Strategy::PaidForecast23()) {
        if (ShareClass::IsRemoveAD()) return false;
        const int level = ShareClass::level;
        if (std::find(kOfferLevels.begin(), kOfferLevels.end(), level) == kOfferLevels.end()) return false;
        const std::string marker = "RemoveAdsTip_" + std::to_string(level);
        // The template is checked before the marker is written, so a missing template does not use
        // up the level's one offer. On level 18 the key is "RemoveAdsTip_18".
        if (prefs().hasKey(marker) || !Dialog::Available("RemoveAds")) return false;
        prefs().setInt(marker, 1);
    } else if (!NewCelue::single || !Dialog::Available("RemoveAds") || !NewCelue::single->isRemoveAds()) {
        return false;
    }
    return Dialog::Creat("RemoveAds", 0, true) != nullptr;
}

void RemoveAds::start() {
    // An empty name leaves the picture the template built in place.
    if (const std::string picture = languagePicture(Adspr); !picture.empty())
        if (engine::Image* image = Adim.get()) image->setSprite(picture);
    showPrice();
}

}  // namespace game
