/*
 * Builds the parts of offer dialogs as child nodes under a given root, each centred on its anchor
 * and shifted by `at`. Functions that make changing text return it, so the caller can fill it in
 * later. The buttons are wired to the OfferDialog passed in, whose buy() and guan() do the work.
 * Pictures pick their sprite by the current language and share one fallback path.
 */
#include "game/services/OfferLook.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/media/MySprite.h"
#include "game/core/state/ShareClass.h"
#include "game/services/OfferDialog.h"
#include "game/services/Prompts.h"

namespace game::offer_look {
namespace {

std::string language() {
    return std::to_string(ShareClass::languenow);
}

}  // namespace

// An empty name from GetLanguesprite means there is no such sprite, and `fallback` is drawn
// instead. The aspect is preserved, so art of other proportions is not stretched to `size`.
engine::Image& languageImage(engine::Node& root, const std::string& name, const std::string& languageSprite,
                             const std::string& fallback, engine::Vec2 at, engine::Vec2 size) {
    engine::Node& n = root.addChild(name);
    n.rect().place({0.5f, 0.5f}, at, size);
    const std::string sprite = MySprite::GetLanguesprite(languageSprite);
    auto& image = look::image(n, sprite.empty() ? fallback : sprite, {1, 1, 1, 1}, false, false);
    image.setPreserveAspect(true);
    return image;
}

// The language number becomes part of the sprite name: 3 gives "special-title-3".
engine::Image& banner(engine::Node& root, float y) {
    return languageImage(root, "title", "special-title-" + language(), "ui/pill", {0, y}, {720, 150});
}

engine::Image& noAdsBadge(engine::Node& root, engine::Vec2 at) {
    return languageImage(root, "adobj", "ADS-" + language() + "-1", "ui/pill", at, {380, 120});
}

// Bag and count hang under one row node, so moving the row moves both.
engine::Text& coins(engine::Node& root, const std::string& amount, engine::Vec2 at) {
    engine::Node& row = root.addChild("coins");
    row.rect().place({0.5f, 0.5f}, at, {600, 180});
    prompts::picture(row, "bag", "emoji/moneybag", {-160, 0}, {170, 170});
    engine::Node& count = row.addChild("coin");
    count.rect().place({0.5f, 0.5f}, {100, 0}, {360, 120});
    auto& text = look::label(count, amount, 84, engine::paletteColor("goldDark"));
    return text;
}

engine::Text& clock(engine::Node& root, engine::Vec2 at) {
    engine::Node& pill = root.addChild("clock");
    pill.rect().place({0.5f, 0.5f}, at, {300, 76});
    look::image(pill, "ui/pill", engine::paletteColor("ink"), true, false);
    prompts::picture(pill, "icon", "emoji/clock", {-105, 0}, {56, 56});
    engine::Node& t = pill.addChild("timeText");
    t.rect().place({0.5f, 0.5f}, {30, 0}, {200, 70});
    // Starts empty; the time appears once the caller sets the returned text.
    return look::label(t, "", 42, engine::paletteColor("paper"));
}

engine::Text& buyButton(engine::Node& root, OfferDialog& panel, engine::Vec2 at, engine::Vec2 size) {
    // Made with an empty caption, which OfferDialog::showPrice can fill once the returned text is
    // assigned to btnText.
    engine::Button& button = prompts::button(root, "buy", "", at, size, "ui/button_green");
    prompts::onPress(button, panel, &OfferDialog::buy);
    // Relies on the button having a child named "label" with a Text on it; both pointers are
    // dereferenced unchecked, so renaming that child breaks this line.
    return *button.node().find("label")->component<engine::Text>();
}

void closeButton(engine::Node& root, OfferDialog& panel) {
    prompts::onPress(look::closeButton(root), panel, &OfferDialog::guan);
}

// The returned node is what a dialog can keep in `lizi`, so that closing it switches the effect
// off.
engine::Node& sparkles(engine::Node& root, engine::Vec2 at, float radius) {
    engine::Node& n = root.addChild("lizi");
    n.rect().place({0.5f, 0.5f}, at, {10, 10});
    auto& effect = n.addBehaviour<engine::ParticleEmitter>();
    effect.settings.rate = 10;
    effect.settings.lifetime = 1.4f;
    effect.settings.speed = 50;
    effect.settings.speedSpread = 30;
    effect.settings.radius = radius;
    effect.settings.startSize = 34;
    effect.settings.startColor = engine::paletteColor("gold");
    // Same gold with zero alpha, so a particle fades out without shifting its hue.
    effect.settings.endColor = engine::paletteColor("gold").withAlpha(0);
    effect.settings.sprite = "ui/sparkle";
    return n;
}

}  // namespace game::offer_look
