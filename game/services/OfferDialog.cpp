/*
 * Runs an offer dialog from purchase to closing. Both buy() and guan() hide the dialog and switch
 * its optional effect off, and two flags keep repeated presses from repeating the work.
 */
#include "game/services/OfferDialog.h"

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/PlaySound.h"
#include "game/services/Prompts.h"
#include "game/services/TesselInAppsIntegration.h"

namespace game {

void OfferDialog::buy() {
    if (bought_) return;
    bought_ = true;
    PlaySound::Play("ButtonClick");
    TesselInAppsIntegration::BuyProductID(product());
    // Must come before closing_ is set: guan() returns at once when it finds the flag true, and
    // the dialog would stay open.
    if (!marksBuy()) return guan();
    closing_ = true;
    Hide(0);
    if (engine::Node* effect = lizi.get()) effect->setActive(false);
    engine::io::Preferences::shared().setInt("wtobuy", 1);
}

void OfferDialog::guan() {
    if (closing_) return;
    closing_ = true;
    PlaySound::Play("ButtonClick");
    Hide(0);
    if (engine::Node* effect = lizi.get()) effect->setActive(false);
}

void OfferDialog::AfterHide() {
    prompts::finishHide(*this);
}

// Without a store price the caption is the translated "NOW" alone; otherwise the price follows
// after a space.
void OfferDialog::showPrice() {
    const std::string price = TesselInAppsIntegration::localPrice(product());
    const std::string now = LanguageService::Instance().GetStringByKey("NOW");
    if (engine::Text* text = btnText.get()) text->setText(price.empty() ? now : now + " " + price);
}

}  // namespace game
