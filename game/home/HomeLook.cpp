#include "game/home/HomeLook.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageText.h"
#include "game/core/media/BgmController.h"
#include "game/core/startup/CanvasMatch.h"

namespace game::home::view {
namespace {

using engine::Node;
using engine::Vec2;

// Side buttons: the round icon over a caption pill, in a column slot of this size.
constexpr float kSideIcon = 132;
constexpr Vec2 kSideSlot{180, 200};
constexpr Vec2 kSideCaption{176, 50};
constexpr int kSideCaptionFont = 26;

}  // namespace

Node& place(Node& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Node& n = parent.addChild(name);
    n.rect().place(anchor, pos, size);
    return n;
}

Node& sceneCanvas(engine::Scene& scene) {
    Node& canvas = scene.createNode("Canvas");
    canvas.addBehaviour<engine::Canvas>();
    canvas.addBehaviour<engine::CanvasScaler>().setReferenceResolution({1080, 1920});
    canvas.addBehaviour<engine::GraphicRaycaster>();
    canvas.addBehaviour<CanvasMatch>();
    scene.createNode("EventSystem").addBehaviour<engine::EventSystem>();
    BgmController::addToScene(scene, BgmController::kMusic);
    Node& sky = canvas.addChild("Background");
    sky.rect().stretch();
    look::image(sky, "theme_shou/sky", {1, 1, 1, 1}, false, false);
    return canvas;
}

engine::Text& boundText(Node& node, const char* file, const char* key, int size, engine::Color colour) {
    engine::Text& text = look::label(node, "", size, colour);
    Language::LanguageText::bind(node, file, key);
    return text;
}

engine::Button& iconButton(Node& parent, const std::string& name, Vec2 anchor, Vec2 pos,
                           const std::string& icon, float size) {
    Node& n = place(parent, name, anchor, pos, {size, size});
    look::image(n, "theme_shou/sideButton");
    auto& button = n.addBehaviour<engine::Button>();
    look::image(place(n, "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.56f, size * 0.56f}), icon, {1, 1, 1, 1},
                false, false);
    return button;
}

engine::Button& sideButton(Node& column, const std::string& name, const std::string& icon, const char* file,
                           const char* captionKey) {
    Node& slot = column.addChild(name);
    slot.rect().setSizeDelta(kSideSlot);
    auto& element = slot.addBehaviour<engine::LayoutElement>();
    element.preferredWidth = kSideSlot.x;
    element.preferredHeight = kSideSlot.y;
    engine::Button& button = iconButton(slot, "Button", {0.5f, 1}, {0, 0}, icon, kSideIcon);
    Node& pill = place(slot, "Caption", {0.5f, 0}, {0, 0}, kSideCaption);
    look::image(pill, "ui/pill", engine::paletteColor("primaryDark"), true, false);
    Node& text = pill.addChild("Text");
    text.rect().stretch();
    boundText(text, file, captionKey, kSideCaptionFont, engine::paletteColor("paper"));
    return button;
}

engine::ParticleEmitter& sparkles(Node& parent, const std::string& name, Vec2 size, float rate) {
    Node& n = place(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    auto& fx = n.addBehaviour<engine::ParticleEmitter>();
    fx.settings.playOnEnable = false;
    fx.settings.rate = rate;
    fx.settings.lifetime = 1.6f;
    fx.settings.lifetimeSpread = 0.6f;
    fx.settings.speed = 40;
    fx.settings.speedSpread = 30;
    fx.settings.radius = size.x / 2;
    fx.settings.startSize = 34;
    fx.settings.endSize = 6;
    fx.settings.spin = 90;
    fx.settings.startColor = engine::paletteColor("gold");
    fx.settings.endColor = engine::paletteColor("gold").withAlpha(0);
    fx.settings.sprite = "ui/sparkle";
    return fx;
}

engine::Text& title(Node& node, int size) {
    engine::Text& text = look::label(node, "", size, engine::paletteColor("paper"));
    auto& shadow = node.addBehaviour<engine::Shadow>();
    shadow.effectColor = engine::paletteColor("shadow");
    shadow.effectDistance = {0, -4};
    return text;
}

}  // namespace game::home::view
