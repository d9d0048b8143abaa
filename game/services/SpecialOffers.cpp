/*
 * Decides when a special offer may open, fills the opened dialog and ends the timed ones. The
 * static openers test stored counts and flags, then create a dialog by template name; its `start`
 * writes prices and language pictures through the Refs that the template wired. Timed dialogs have
 * no clock of their own and copy the text of the button in `Special::single`. The preference
 * "hsales", nonzero once the ads are removed, stops both counted offers and changes the wording of
 * `Spesale`. `LevelSpecial::Open` has to come before `NormalTwenty::Open`, which reads the count
 * it advances.
 */
#include "game/services/SpecialOffers.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/MySprite.h"
#include "game/core/media/PlaySound.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/chelue.h"
#include "game/services/Prompts.h"
#include "game/services/PurchaseDialogs.h"
#include "game/services/Special.h"
#include "game/services/TesselInAppsIntegration.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

void setText(const engine::Ref<engine::Text>& ref, std::string value) {
    if (engine::Text* t = ref.get()) t->setText(std::move(value));
}

// The language sprite "<name>-<index>" or "<name>-<index>-<n>" of the current language, when the
// bundle has it.
void showLanguageSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    const std::string sprite = MySprite::GetLanguesprite(name);
    // An empty sprite name leaves the picture set by the template in place.
    if (engine::Image* i = image.get(); i && !sprite.empty()) i->setSprite(sprite);
}

std::string languageIndex() {
    return std::to_string(ShareClass::languenow);
}

}  // namespace

// ---- the day's offers ----

void TimedOfferDialog::update() {
    // An empty clock text is the sign that the offer has ended; a missing button or a button
    // without its text counts the same. `ending_` keeps later updates from starting the shrinking
    // again.
    if (ending_ || closing()) return;
    const Special* button = Special::single.get();
    const engine::Text* clock = button ? button->timeText.get() : nullptr;
    const std::string left = clock ? clock->text() : std::string();
    if (engine::Text* t = timeText.get()) t->setText(left);
    if (!left.empty()) return;
    // The offer is over: the dialog shrinks away by itself.
    ending_ = true;
    // The dialog can be destroyed during the 0.3 seconds of shrinking, so the callback holds a Ref
    // and does nothing if the dialog is gone.
    engine::Ref<TimedOfferDialog> self(this);
    engine::tween::scale(node(), 0.f, 0.3f).onComplete([self] {
        if (TimedOfferDialog* d = self.get()) prompts::finishHide(*d);
    });
}

std::string Spesale::templateName() {
    return chelue::buyid == chelue::kLastOffer ? "SpesaleTwenty" : "Spesale";
}

bool Spesale::open(bool fromButton) {
    if (fromButton) {
        PlaySound::Play("ButtonClick");
    } else {
        // Without a running countdown the dialog would find its clock empty and close at once.
        Special* button = Special::single.get();
        if (button == nullptr) return false;
        // `isSpecial` runs before `timerunflag` is read, so the decision rests on the button's
        // state after that call.
        button->isSpecial();
        if (!button->timerunflag) return false;
    }
    return Dialog::Creat(chelue::buyid == chelue::kLastOffer ? "SpesaleTwenty" : "Spesale", 0, true) !=
           nullptr;
}

// Offer numbers start at 1 and pack indices at 0: offer 5 sells pack 4.
int Spesale::product() const {
    return chelue::buyid - 1;
}

void Spesale::start() {
    setText(nowM, TesselInAppsIntegration::localPrice(product()));
    // The old price is given as an amount in `chelue::oldM` and converted at the rate of this
    // pack's store price, so both prices show in the same currency. Both texts are empty while the
    // store is not ready.
    setText(oldM, TesselInAppsIntegration::localPriceLike(product(), chelue::oldM));
    setText(coin, std::to_string(chelue::speCoinNum));
    setText(youhui, "+ " + chelue::Extr + "%");
    showLanguageSprite(title, "special-title-" + languageIndex());
    showLanguageSprite(adobj, "ADS-" + languageIndex() + "-1");
}

void Spesale::onEnable() {
    const bool adsRemoved = prefs().getInt("hsales") != 0;
    // `grantCoinPack` stores the pack index plus 1 here, so even pack 0 reads as ads removed. The
    // no-ads badge then promises nothing new and is hidden.
    if (adsRemoved) {
        if (engine::Image* badge = adobj.get()) badge->node().setActive(false);
        setText(tishi, LanguageService::Instance().GetStringByKey("special1"));
    } else if (prefs().getInt("TodayspecialId") == 18) {
        setText(tishi, LanguageService::Instance().GetStringByKey("special2"));
    } else {
        setText(tishi, LanguageService::Instance().GetStringByKey("special0"));
    }
}

void SpesaleTwenty::start() {
    if (engine::Image* value = valueim.get()) value->setSprite(vspr);
    showLanguageSprite(title, "special-title-" + languageIndex());
    showLanguageSprite(adim, "ADS-" + languageIndex() + "-1");
    showPrice();
}

// ---- the counted offers ----

bool LevelSpecial::Open() {
    if (ShareClass::level < 4 || prefs().getInt("hsales") != 0) return false;
    if (!appopenFlag && prefs().getInt("appOpen5_1") == 1) {
        // Tested before the flag is set, so a dialog that is not available yet does not use up
        // this run's one opening.
        if (!Dialog::Available("LevelSpecial")) return false;
        appopenFlag = true;
        return Dialog::Creat("LevelSpecial", 0, true) != nullptr;
    }
    // The count is stored before it is compared, so a run counts whether or not the offer opens.
    // With 8 stored it becomes 9 and nothing opens; with 9 stored it becomes 10 and the dialog
    // opens.
    const int before = prefs().getInt("specoallevel5_1");
    prefs().setInt("specoallevel5_1", before + 1);
    if (std::find(kCountsBefore.begin(), kCountsBefore.end(), before) == kCountsBefore.end()) return false;
    return Dialog::Creat("LevelSpecial", 0, true) != nullptr;
}

void LevelSpecial::start() {
    if (const std::string picture = languagePicture(Adspr); !picture.empty())
        if (engine::Image* image = Adim.get()) image->setSprite(picture);
    showPrice();
}

bool NormalTwenty::Open() {
    if (chelue::dayanz() <= kDaysFirst || prefs().getInt("hsales") != 0) return false;
    // Only read here; `LevelSpecial::Open` advances it. The values 3 and 20 are counts after that
    // step, and they never meet the 10, 25 and 50 on which the other offer opens.
    const int count = prefs().getInt("specoallevel5_1");
    if (count != 3 && count != 20) return false;
    return Dialog::Creat("NormalTwenty", 0, true) != nullptr;
}

void NormalTwenty::start() {
    if (engine::Image* value = valueim.get()) value->setSprite(vspr);
    showLanguageSprite(adim, "ADS-" + languageIndex() + "-1");
    showPrice();
}

}  // namespace game
