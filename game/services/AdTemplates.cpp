// The looks of the ad manager's panels: the free-coin video offer, the free-coin panel and the cover
// shown for two seconds before an interstitial on the return to the app; every text from the
// localisation tables.
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/PreLoading.h"
#include "game/services/AD.h"
#include "game/services/Prompts.h"
#include "game/services/VideoWatch.h"

namespace game {
namespace {

using engine::Node;
using engine::paletteColor;

LanguageService& texts() {
    return LanguageService::Instance();
}

// A button whose art carries its own colour, with a video icon before its caption.
engine::Button& videoButton(Node& root, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                            engine::Text*& caption) {
    // The button is made with an empty caption; the caller sets the text through the caption
    // parameter or hands that component to its panel.
    engine::Button& b = prompts::button(root, name, "", at, size, "ui/button_green");
    Node& icon = b.node().addChild("video");
    icon.rect().place({0, 0.5f}, {70, 0}, {80, 80});
    look::image(icon, "emoji/video", {1, 1, 1, 1}, false, false);
    // The label is stretched over the button and then narrowed to clear the icon. With centred
    // pivots the icon covers 30 to 110 from the left edge. On a button 480 wide the label is 480 -
    // 120 = 360 wide and shifted right by 50, so it runs from 110 to 470. Changing the icon's size
    // or place means changing these two numbers as well.
    if (Node* label = b.node().find("label")) {
        label->rect().setAnchors({0, 0}, {1, 1});
        label->rect().setSizeDelta({-120, 0});
        label->rect().setAnchoredPosition({50, 0});
        // Written only when the button has a label node, so callers start with a null pointer and
        // must allow for it staying null.
        caption = label->component<engine::Text>();
    }
    return b;
}

void buildVideoWatch(Node& root) {
    auto& panel = root.addBehaviour<VideoWatch>();
    // The title is looked up when the panel is built and passed on as finished text; nothing in
    // this builder renews it if the language changes later.
    look::panelFrame(root, {860, 780}, texts().GetStringByKey("Free Coins"));
    prompts::picture(root, "coin", "ui/coin", {0, 110}, {200, 200});
    // The badge overlaps a corner of the coin: the coin spans -100 to 100 across, the badge 57 to
    // 153.
    Node& badge = prompts::picture(root, "ADIcon", "ads/videoIcon", {105, 55}, {96, 96});
    panel.ADIcon = engine::Ref<engine::Image>(badge.component<engine::Image>());
    panel.Adicons = {"ads/videoIcon", "ads/videoIcon_fr", "ads/videoIcon_es"};
    panel.content = engine::Ref<engine::Text>(&prompts::message(root, {0, -80}, {740, 150}));
    engine::Text* caption = nullptr;
    engine::Button& watch = videoButton(root, "watch", {0, -240}, {480, 130}, caption);
    panel.watch = engine::Ref<engine::Button>(&watch);
    // The watch button's text is not set in this builder; the panel receives the component, which
    // is null if the button had no label.
    panel.caption = engine::Ref<engine::Text>(caption);
    panel.lizi = engine::Ref<Node>(&look::sparkles(root, {0, 110}, 8));
    prompts::onPress(watch, panel, &VideoWatch::watchbtn);
    prompts::onPress(look::closeButton(root), panel, &VideoWatch::guan);
}

void buildFreeCoinPanel(Node& root) {
    auto& panel = root.addBehaviour<jilijiangli>();
    look::panelFrame(root, {860, 760}, texts().GetStringByKey("Free Coins"));
    Node& coin = prompts::picture(root, "coin", "ui/coin", {-90, 130}, {200, 200});
    panel.coinPos = engine::Ref<Node>(&coin);
    Node& amount = root.addChild("cointext");
    amount.rect().place({0.5f, 0.5f}, {100, 130}, {240, 140});
    panel.cointext = engine::Ref<engine::Text>(&look::label(amount, "", 84, paletteColor("ink")));
    // The sparkles share the coin's position, so the two have to be moved together.
    panel.lizi = engine::Ref<Node>(&look::sparkles(root, {-90, 130}, 8));
    engine::Button& claim =
        prompts::button(root, "btn", texts().GetStringByKey("Claim"), {0, -70}, {460, 130});
    panel.btn = engine::Ref<engine::Button>(&claim);
    engine::Text* caption = nullptr;
    engine::Button& watch = videoButton(root, "claimAndWatch", {0, -225}, {480, 130}, caption);
    // Unlike in the video offer, the caption is fixed here, and the panel gets no reference to it.
    if (caption) caption->setText(texts().GetStringByKey("Watch"));
    panel.claimAndWatch = engine::Ref<engine::Button>(&watch);
    prompts::onPress(claim, panel, &jilijiangli::getjilicoin);
    prompts::onPress(watch, panel, &jilijiangli::claimAndwatch);
    prompts::onPress(look::closeButton(root), panel, &jilijiangli::backbtn);
}

void buildCover(Node& root) {
    root.rect().stretch();
    look::image(root, "", paletteColor("dim"));  // takes every touch while it is up
    Node& ring = root.addChild("ring");
    ring.rect().place({0.5f, 0.5f}, {0, 60}, {150, 150});
    // The fill method and amount set below take effect only for an image of the Filled type.
    look::image(ring, "ui/ring", paletteColor("paper"), false, false).setType(engine::Image::Type::Filled);
    if (auto* img = ring.component<engine::Image>()) {
        img->setFillMethod(engine::Image::FillMethod::Radial360);
        // Three quarters of the ring are drawn; the open quarter is what makes the turning
        // visible.
        img->setFillAmount(0.75f);
    }
    // One full turn a second, repeated without end. Linear easing keeps the speed even, where
    // another ease would slow or jerk at each seam between turns.
    engine::tween::rotate(ring, -360.f, 1.f).setEase(engine::Ease::Linear).setLoops(-1);
    Node& caption = root.addChild("text");
    caption.rect().place({0.5f, 0.5f}, {0, -90}, {800, 90});
    look::label(caption, texts().GetStringByKey("AdLoading"), 50, paletteColor("paper"));
}

}  // namespace

void registerAdTemplates(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "VideoWatch", buildVideoWatch);
    PreLoading::addTemplate(templates, "jianglipanl", buildFreeCoinPanel);
    // The cover's name comes from the constant in AD, so the registration and the code that uses
    // that constant cannot drift apart.
    PreLoading::addTemplate(templates, AD::kCoverTemplate, buildCover);
}

}  // namespace game
