#include "game/core/dialogs/DialogLook.h"

#include <algorithm>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game::look {

namespace {
// Below this a label stops being readable on a phone.
constexpr int kSmallestText = 18;
// A caption keeps clear of its button's rounded ends and stays on one line.
constexpr engine::Vec2 kCaptionInset{28, 10};
// A title keeps clear of the close button in the panel's corner on both sides, and stays centred.
constexpr float kTitleMargin = 130;
}  // namespace

engine::Node& maskLayer(engine::Node& canvas) {
    engine::Node& layer = canvas.addChild("zhepanl");
    layer.rect().stretch();
    engine::Node& mask = layer.addChild("Mask");
    mask.rect().stretch();
    mask.rect().setOffsetMin({-200, -200});
    mask.rect().setOffsetMax({200, 200});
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
    card.setColor(kPaper);
    if (title.empty()) return nullptr;
    engine::Node& heading = root.addChild("title");
    heading.rect().place({0.5f, 1}, {0, -40}, {size.x - 2 * kTitleMargin, 90});
    auto& text = heading.addBehaviour<engine::Text>();
    text.setText(std::string(title));
    text.setFontSize(56);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(kInk);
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
    text.setFontSize(48);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(kPaper);
    text.setWrap(false);
    fitToBox(text);
    return button;
}

engine::Button& closeButton(engine::Node& panel) {
    engine::Node& node = panel.addChild("close");
    node.rect().place({1, 1}, {-24, -24}, {96, 96});
    auto& round = node.addBehaviour<engine::Image>();
    round.setSprite("ui/circle");
    round.setColor(engine::Color::rgb(0xef5b5b));
    auto& button = node.addBehaviour<engine::Button>();
    engine::Node& cross = node.addChild("x");
    cross.rect().stretch();
    auto& text = cross.addBehaviour<engine::Text>();
    text.setText("✕");
    text.setFontSize(52);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(kPaper);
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

engine::Node& gameTitle(engine::Node& canvas, std::string name, float y) {
    engine::Node& title = canvas.addChild(std::move(name));
    title.rect().place({0.5f, 0.5f}, {0, y}, {1000, 200});
    label(title, "Word Wheel", 120, {1, 1, 1, 1});
    return title;
}

}  // namespace game::look
