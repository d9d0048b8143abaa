// The looks of the store's dialogs: the purchase-failed notice and the remove-ads offer, on the
// common paper card; every text from the localisation tables, every price from the store.
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/PreLoading.h"
#include "game/services/OfferLook.h"
#include "game/services/Prompts.h"
#include "game/services/PurchaseDialogs.h"
#include "game/services/TesselInAppsIntegration.h"

namespace game {
namespace {

using engine::Node;

// Only the first "{0}" is replaced: "Get {0} coins" with 200 gives "Get 200 coins". A line without
// the placeholder comes back unchanged, so a translation may leave the number out.
std::string withNumber(std::string line, int number) {
    if (const auto at = line.find("{0}"); at != std::string::npos)
        line.replace(at, 3, std::to_string(number));
    return line;
}

void buildPurchaseFailed(Node& root) {
    auto& panel = root.addBehaviour<PurchaseFailedTanChuang>();
    // The title is a single space until start() writes the localised text through this Ref; the
    // message and the button label are filled in the same way.
    panel.title = engine::Ref<engine::Text>(look::panelFrame(root, {820, 620}, " "));
    prompts::picture(root, "icon", "emoji/cart", {0, 110}, {150, 150});
    panel.content = engine::Ref<engine::Text>(&prompts::message(root, {0, -40}, {700, 130}, 44));
    engine::Button& ok =
        prompts::button(root, "continuePurchase", "", {0, -200}, {360, 120}, "ui/button_green");
    // Relies on the common button having a child named "label" that carries the Text; renaming
    // that child breaks this lookup.
    panel.buttonText = engine::Ref<engine::Text>(ok.node().find("label")->component<engine::Text>());
    // Both buttons end in guan(), since continuePurchase() only forwards to it.
    prompts::onPress(ok, panel, &PurchaseFailedTanChuang::continuePurchase);
    prompts::onPress(look::closeButton(root), panel, &PurchaseFailedTanChuang::guan);
}

// A video crossed out in red: what the offer takes away.
void noVideoSign(Node& root, engine::Vec2 at) {
    Node& sign = root.addChild("noVideo");
    sign.rect().place({0.5f, 0.5f}, at, {230, 230});
    prompts::picture(sign, "video", "emoji/video", {0, 0}, {150, 150});
    // The ring fills the 230 by 230 sign, so the slash below, 230 long and turned by 45 degrees
    // about the centre, spans its full diameter.
    Node& ring = sign.addChild("ring");
    ring.rect().stretch();
    look::image(ring, "ui/ring", engine::paletteColor("danger"), false, false);
    Node& slash = sign.addChild("slash");
    slash.rect().place({0.5f, 0.5f}, {0, 0}, {230, 22});
    slash.rect().setLocalRotation(45);
    look::image(slash, "ui/line", engine::paletteColor("danger"), true, false);
}

void buildRemoveAds(Node& root) {
    auto& panel = root.addBehaviour<RemoveAds>();
    look::panelFrame(root, {860, 980}, "");
    noVideoSign(root, {0, 300});
    panel.Adim = engine::Ref<engine::Image>(&offer_look::noAdsBadge(root, {0, 115}));
    // Must stay in the order German, French, Spanish, because languagePicture() picks by position.
    panel.Adspr = {"ADS-1-1", "ADS-2-1", "ADS-4-1"};
    // Pack 0 is the same index that RemoveAds::product() returns. Change both together, or the
    // dialog would show the coins of one pack and sell another.
    const int coins = TesselInAppsIntegration::kCoinPacks[0].coins;
    offer_look::coins(root, std::to_string(coins), {0, -40});
    // The text is written once, while the template is built; the same coin count appears here and
    // in the coin row above.
    prompts::message(root, {0, -185}, {760, 110}, 42)
        .setText(withNumber(LanguageService::Instance().GetStringByKey("RemoveAdsContent"), coins));
    panel.btnText = engine::Ref<engine::Text>(&offer_look::buyButton(root, panel, {0, -360}));
    offer_look::closeButton(root, panel);
}

}  // namespace

// The names must match those given to Dialog::Creat and Dialog::Available in the openers, as the
// dialogs are looked up by these strings.
void registerPurchaseTemplates(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "PurchaseFailTanChuang", buildPurchaseFailed);
    PreLoading::addTemplate(templates, "RemoveAds", buildRemoveAds);
}

}  // namespace game
