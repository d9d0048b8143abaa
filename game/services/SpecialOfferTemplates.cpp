// The looks of the special offers: the language's offer banner over a money bag with its coins,
// the no-ads badge, a line of text and the buy button with the store's price; the day's offers
// carry the countdown of the special-offer button.
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/PreLoading.h"
#include "game/services/OfferLook.h"
#include "game/services/Prompts.h"
#include "game/services/SpecialOffers.h"
#include "game/services/TesselInAppsIntegration.h"

namespace game {
namespace {

using engine::Node;

// `SpesaleTwenty::start` and `NormalTwenty::start` put this picture on the image `bagOf` finds;
// their builders pass it on through `vspr`.
constexpr const char* kValueSprite = "emoji/moneybag";

// Replaces the first "{0}" of the language's line with the coins of the pack; a line without the
// placeholder comes back unchanged. `product` indexes `kCoinPacks` directly, so it has to be a
// valid pack number, as the `kProduct` constants passed here are meant to be.
std::string coinsText(int product) {
    std::string line = LanguageService::Instance().GetStringByKey("SpecialCoinsContent");
    const int coins = TesselInAppsIntegration::kCoinPacks[static_cast<std::size_t>(product)].coins;
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(coins));
    return line;
}

std::string coinCount(int product) {
    return std::to_string(TesselInAppsIntegration::kCoinPacks[static_cast<std::size_t>(product)].coins);
}

// Finds the image by node path, so the coins have to be built under `root` before this is called.
// Null when the node or its image is missing.
engine::Image* bagOf(Node& root) {
    Node* bag = root.find("coins/bag");
    return bag ? bag->component<engine::Image>() : nullptr;
}

// The texts are created empty and only their Refs are stored: `Spesale::start` and `onEnable` fill
// them once the dialog lives, because prices, language and the day's numbers are not known to the
// template. A Ref left out here would make `setText` skip that text without a sign.
void buildSpesale(Node& root) {
    auto& panel = root.addBehaviour<Spesale>();
    look::panelFrame(root, {880, 1120}, "");
    panel.lizi = engine::Ref<Node>(&offer_look::sparkles(root, {0, 400}, 300));
    panel.title = engine::Ref<engine::Image>(&offer_look::banner(root, 420));
    panel.timeText = engine::Ref<engine::Text>(&offer_look::clock(root, {0, 290}));
    panel.coin = engine::Ref<engine::Text>(&offer_look::coins(root, "", {0, 150}));
    Node& extra = root.addChild("youhui");
    extra.rect().place({0.5f, 0.5f}, {280, 230}, {200, 70});
    look::image(extra, "ui/pill", engine::paletteColor("danger"), true, false);
    Node& extraText = extra.addChild("text");
    extraText.rect().stretch();
    panel.youhui = engine::Ref<engine::Text>(&look::label(extraText, "", 38, engine::paletteColor("paper")));
    panel.adobj = engine::Ref<engine::Image>(&offer_look::noAdsBadge(root, {0, 10}));
    panel.tishi = engine::Ref<engine::Text>(&prompts::message(root, {0, -115}, {780, 110}, 40));
    Node& before = root.addChild("oldM");
    before.rect().place({0.5f, 0.5f}, {0, -235}, {360, 70});
    panel.oldM = engine::Ref<engine::Text>(&look::label(before, "", 46, engine::paletteColor("inkSoft")));
    // The line through the old price is a child of the price's node, so the two move and hide
    // together. At 260 it is narrower than the 360 of the price field.
    Node& strike = before.addChild("strike");
    strike.rect().place({0.5f, 0.5f}, {0, 0}, {260, 8});
    look::image(strike, "ui/line", engine::paletteColor("danger"), true, false);
    panel.nowM = engine::Ref<engine::Text>(&offer_look::buyButton(root, panel, {0, -385}));
    offer_look::closeButton(root, panel);
}

// What the offers of one fixed pack share: sparkles behind the banner, the pack's coins in a bag,
// the no-ads badge, a line and the buy button; `clock` makes room under the banner for the day's
// countdown and returns its text there.
struct PackOffer {
    // Plain pointers to parts that belong to `root`, meant for the builder that receives them,
    // which turns the ones it needs into Refs. `clock` stays null unless a countdown was asked
    // for.
    Node* lizi = nullptr;
    engine::Image* value = nullptr;
    engine::Image* badge = nullptr;
    engine::Text* caption = nullptr;
    engine::Text* clock = nullptr;
};

// Heights count from the panel's middle. Without a clock `drop` is 0 and `half` 500: a panel 1000
// high with the banner at 370 and the button at -330. With one, `drop` is 60 and `half` 530: 1060
// high, banner at 400, clock at 260, coins moved from 190 to 130, button at -360. The banner thus
// stays 130 below the upper edge and the button 170 above the lower one in both cases.
PackOffer packOffer(Node& root, OfferDialog& panel, int product, bool clock) {
    const float drop = clock ? 60 : 0;
    const float half = 500 + drop / 2;
    look::panelFrame(root, {860, 2 * half}, "");
    PackOffer parts;
    parts.lizi = &offer_look::sparkles(root, {0, half - 140}, 280);
    offer_look::banner(root, half - 130);
    if (clock) parts.clock = &offer_look::clock(root, {0, half - 270});
    offer_look::coins(root, coinCount(product), {0, 190 - drop});
    // Has to follow the `coins` call, which builds the node that `bagOf` looks up.
    parts.value = bagOf(root);
    parts.badge = &offer_look::noAdsBadge(root, {0, 30 - drop});
    prompts::message(root, {0, -115 - drop}, {760, 110}, 42).setText(coinsText(product));
    parts.caption = &offer_look::buyButton(root, panel, {0, -330 - drop / 2});
    offer_look::closeButton(root, panel);
    return parts;
}

void buildSpesaleTwenty(Node& root) {
    auto& panel = root.addBehaviour<SpesaleTwenty>();
    const PackOffer parts = packOffer(root, panel, SpesaleTwenty::kProduct, true);
    panel.lizi = engine::Ref<Node>(parts.lizi);
    // `packOffer` does not return its banner, so it is looked up by name here. This relies on
    // `offer_look::banner` building a node called "title" with an Image on it; renaming that node
    // means changing this line too.
    panel.title = engine::Ref<engine::Image>(root.find("title")->component<engine::Image>());
    panel.timeText = engine::Ref<engine::Text>(parts.clock);
    panel.valueim = engine::Ref<engine::Image>(parts.value);
    panel.vspr = kValueSprite;
    panel.adim = engine::Ref<engine::Image>(parts.badge);
    panel.btnText = engine::Ref<engine::Text>(parts.caption);
}

void buildLevelSpecial(Node& root) {
    auto& panel = root.addBehaviour<LevelSpecial>();
    const PackOffer parts = packOffer(root, panel, LevelSpecial::kProduct, false);
    panel.Adim = engine::Ref<engine::Image>(parts.badge);
    // `LevelSpecial::start` hands these names to `languagePicture` to choose one, unlike the other
    // offers, which compose the badge's name from the language number.
    panel.Adspr = {"ADS-1-1", "ADS-2-1", "ADS-4-1"};
    panel.btnText = engine::Ref<engine::Text>(parts.caption);
}

void buildNormalTwenty(Node& root) {
    auto& panel = root.addBehaviour<NormalTwenty>();
    const PackOffer parts = packOffer(root, panel, NormalTwenty::kProduct, false);
    panel.lizi = engine::Ref<Node>(parts.lizi);
    panel.valueim = engine::Ref<engine::Image>(parts.value);
    panel.vspr = kValueSprite;
    panel.adim = engine::Ref<engine::Image>(parts.badge);
    panel.btnText = engine::Ref<engine::Text>(parts.caption);
}

}  // namespace

// The names have to stay equal to the strings that `Spesale::open`, `LevelSpecial::Open` and
// `NormalTwenty::Open` pass to `Dialog::Creat`.
void registerSpecialOfferTemplates(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "Spesale", buildSpesale);
    PreLoading::addTemplate(templates, "SpesaleTwenty", buildSpesaleTwenty);
    PreLoading::addTemplate(templates, "LevelSpecial", buildLevelSpecial);
    PreLoading::addTemplate(templates, "NormalTwenty", buildNormalTwenty);
}

}  // namespace game
