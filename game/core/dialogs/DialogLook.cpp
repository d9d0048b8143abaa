#include "game/core/dialogs/DialogLook.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game::look {
namespace {

using engine::paletteColor;

// The mask: a navy veil over what lies behind the panels.
constexpr engine::Color kDim{0.06f, 0.09f, 0.18f, 0.62f};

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
    card.setColor(paletteColor("paper"));
    if (title.empty()) return nullptr;
    engine::Node& heading = root.addChild("title");
    heading.rect().place({0.5f, 1}, {0, -40}, {size.x - 160, 90});
    auto& text = heading.addBehaviour<engine::Text>();
    text.setText(std::string(title));
    text.setFontSize(56);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(paletteColor("ink"));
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
    auto& text = caption.addBehaviour<engine::Text>();
    text.setText(std::string(label));
    text.setFontSize(48);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(paletteColor("paper"));
    return button;
}

engine::Button& closeButton(engine::Node& panel) {
    engine::Node& node = panel.addChild("close");
    node.rect().place({1, 1}, {-24, -24}, {96, 96});
    auto& round = node.addBehaviour<engine::Image>();
    round.setSprite("ui/circle");
    round.setColor(paletteColor("danger"));
    auto& button = node.addBehaviour<engine::Button>();
    engine::Node& cross = node.addChild("x");
    cross.rect().stretch();
    auto& text = cross.addBehaviour<engine::Text>();
    text.setText("✕");
    text.setFontSize(52);
    text.setBold(true);
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    text.setColor(paletteColor("paper"));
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

engine::Text& label(engine::Node& node, std::string text, int size, engine::Color colour) {
    auto& t = node.addBehaviour<engine::Text>();
    t.setText(std::move(text));
    t.setFontSize(size);
    t.setBold(true);
    t.setColor(colour);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    return t;
}

engine::Node& gameTitle(engine::Node& canvas, std::string name, float y) {
    engine::Node& title = canvas.addChild(std::move(name));
    title.rect().place({0.5f, 0.5f}, {0, y}, {1000, 200});
    label(title, "Word Wheel", 120, {1, 1, 1, 1});
    return title;
}

}  // namespace game::look
