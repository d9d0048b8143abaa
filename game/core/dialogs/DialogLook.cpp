#include "game/core/dialogs/DialogLook.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game::look {
namespace {

using engine::paletteColor;

// The mask: a navy veil over what lies behind the panels, reaching past the canvas so that a screen
// of another shape than the reference stays covered.
constexpr engine::Color kDim{0.06f, 0.09f, 0.18f, 0.62f};
constexpr float kMaskOverhang = 200;

// The panel title: a band under the card's top edge, clear of the close button in the corner on
// both sides so that it stays centred.
constexpr float kTitleInset = 40;
constexpr float kTitleMargin = 130;
constexpr float kTitleHeight = 90;
constexpr int kTitleFontSize = 56;

// Button captions, a step below the title.
constexpr int kButtonFontSize = 48;

// The close button: a round touch target set into the card's top-right corner.
constexpr engine::Vec2 kCloseInset{-24, -24};
constexpr engine::Vec2 kCloseSize{96, 96};
constexpr int kCloseFontSize = 52;

// The game's name over a scene, as wide as the reference canvas allows.
constexpr engine::Vec2 kGameTitleBox{1000, 200};
constexpr int kGameTitleFontSize = 120;

// Below this a label stops being readable on a phone.
constexpr int kSmallestText = 18;
// A caption keeps clear of its button's rounded ends and stays on one line.
constexpr engine::Vec2 kCaptionInset{28, 10};

}  // namespace

engine::Node& maskLayer(engine::Node& canvas) {
    engine::Node& layer = canvas.addChild("zhepanl");
    layer.rect().stretch();
    engine::Node& mask = layer.addChild("Mask");
    mask.rect().stretch();
    mask.rect().setOffsetMin({-kMaskOverhang, -kMaskOverhang});
    mask.rect().setOffsetMax({kMaskOverhang, kMaskOverhang});
    auto& dim = mask.addBehaviour<engine::Image>();
    dim.setColor(kDim);
    layer.setActive(false);
    return layer;
}

engine::Text* panelFrame(engine::Node& root, engine::Vec2 size, std::string_view title) {
    root.rect().place({0.5f, 0.5f}, {0, 0}, size);
    auto& card = root.addBehaviour<engine::Image>();
    card.setSprite("ui/panel");
    card.setType(engine::Image::Type::Sliced);
    card.setColor(paletteColor("paper"));
    if (title.empty()) return nullptr;
    engine::Node& heading = root.addChild("title");
    heading.rect().place({0.5f, 1}, {0, -kTitleInset}, {size.x - 2 * kTitleMargin, kTitleHeight});
    auto& text = heading.addBehaviour<engine::Text>();
    text.setText(std::string(title));
    text.setFontSize(kTitleFontSize);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(paletteColor("ink"));
    fitToBox(text);
    return &text;
}

engine::Button& textButton(engine::Node& parent, std::string_view name, std::string_view label,
                           engine::Vec2 position, engine::Vec2 size, engine::Color colour) {
    engine::Node& node = parent.addChild(std::string(name));
    node.rect().place({0.5f, 0.5f}, position, size);
    auto& image = node.addBehaviour<engine::Image>();
    image.setSprite("ui/button_blue");
    image.setType(engine::Image::Type::Sliced);
    image.setColor(colour);
    auto& button = node.addBehaviour<engine::Button>();
    engine::Node& caption = node.addChild("label");
    caption.rect().stretch();
    caption.rect().setOffsetMin(kCaptionInset);
    caption.rect().setOffsetMax({-kCaptionInset.x, -kCaptionInset.y});
    auto& text = caption.addBehaviour<engine::Text>();
    text.setText(std::string(label));
    text.setFontSize(kButtonFontSize);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(paletteColor("paper"));
    text.setWrap(false);
    fitToBox(text);
    return button;
}

engine::Button& closeButton(engine::Node& panel) {
    engine::Node& node = panel.addChild("close");
    node.rect().place({1, 1}, kCloseInset, kCloseSize);
    auto& round = node.addBehaviour<engine::Image>();
    round.setSprite("ui/circle");
    round.setColor(paletteColor("danger"));
    auto& button = node.addBehaviour<engine::Button>();
    engine::Node& cross = node.addChild("x");
    cross.rect().stretch();
    auto& text = cross.addBehaviour<engine::Text>();
    text.setText("✕");
    text.setFontSize(kCloseFontSize);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(paletteColor("paper"));
    fitToBox(text);
    return button;
}

engine::Image& image(engine::Node& node, std::string sprite, engine::Color colour, bool sliced,
                     bool takesTouches) {
    auto& img = node.addBehaviour<engine::Image>();
    img.setSprite(std::move(sprite));
    img.setColor(colour);
    img.setRaycastTarget(takesTouches);
    if (sliced) img.setType(engine::Image::Type::Sliced);
    return img;
}

void fitToBox(engine::Text& text) {
    text.setBestFit(std::max(kSmallestText, text.fontSize() / 2));
}

engine::Text& label(engine::Node& node, std::string text, int size, engine::Color colour) {
    auto& t = node.addBehaviour<engine::Text>();
    t.setText(std::move(text));
    t.setFontSize(size);
    t.setBold(true);
    t.setColor(colour);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    fitToBox(t);
    return t;
}

engine::Node& sparkles(engine::Node& parent, engine::Vec2 at, float rate) {
    engine::Node& n = parent.addChild("lizi");
    n.rect().place({0.5f, 0.5f}, at, {10, 10});
    auto& p = n.addBehaviour<engine::ParticleEmitter>();
    p.settings.rate = rate;
    p.settings.lifetime = 1.f;
    p.settings.speed = 80;
    p.settings.speedSpread = 50;
    p.settings.startSize = 30;
    p.settings.endSize = 5;
    p.settings.startColor = paletteColor("gold");
    p.settings.endColor = paletteColor("gold").withAlpha(0);
    p.settings.sprite = "ui/sparkle";
    return n;
}

engine::Node& gameTitle(engine::Node& canvas, std::string name, float y) {
    engine::Node& title = canvas.addChild(std::move(name));
    title.rect().place({0.5f, 0.5f}, {0, y}, kGameTitleBox);
    label(title, "Word Wheel", kGameTitleFontSize, {1, 1, 1, 1});
    return title;
}

}  // namespace game::look
