/*
 * Shows a localised toast whenever the "GameTip" event fires. ShowAuto first sizes the box to its
 * text through Auto, then ShowTip puts it up at full alpha and starts the fade; KeepTip shows it
 * without a fade and HideTip takes it down at once. They share one fade handle, which each of the
 * three kills before touching the box.
 */
#include "game/core/dialogs/GameTip.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageService.h"
#include "game/core/runtime/EventManager.h"

namespace game {
namespace {
constexpr float kFadeSeconds = 2;
}

void GameTip::awake() {
    EventManager::StartListening("GameTip", this, &GameTip::ShowAuto);
    listening_ = true;
}

void GameTip::onDestroy() {
    if (listening_) EventManager::StopListening("GameTip", this, &GameTip::ShowAuto);
    listening_ = false;
}

void GameTip::ShowAuto(const std::string& key) {
    Auto(key);
    ShowTip();
}

void GameTip::Auto(std::string_view key) {
    engine::Text* label = text.get();
    engine::Node* box = rt.get();
    if (label == nullptr || box == nullptr) return;
    label->setText(LanguageService::Instance().GetStringByKey(key));
    const float w = label->preferredWidth();
    // Up to 800 units the box is the line plus 150 of padding, so 500 gives 650; a longer line
    // gets a fixed 900 and its height is measured wrapped at that width.
    const engine::Vec2 size = boxFor(w, [label](float width) { return label->preferredHeightAt(width); });
    box->rect().setSize(size);
}

void GameTip::ShowTip() {
    engine::Node* box = rt.get();
    engine::CanvasGroup* group = cg.get();
    if (box == nullptr || group == nullptr) return;
    // A fade still running from the previous tip would keep lowering the alpha of this one.
    fade_.kill();
    box->setActive(true);
    group->setAlpha(1);
    engine::Ref<engine::Node> shown(box);
    // InCubic keeps the text readable for most of the fade: halfway, at 1 s, alpha is still 0.875.
    fade_ = engine::tween::fade(*group, 0, kFadeSeconds).setEase(engine::Ease::InCubic).onComplete([shown] {
        if (engine::Node* n = shown.get()) n->setActive(false);
    });
}

void GameTip::KeepTip() {
    fade_.kill();
    if (engine::Node* box = rt.get()) box->setActive(true);
    if (engine::CanvasGroup* group = cg.get()) group->setAlpha(1);
}

void GameTip::HideTip() {
    fade_.kill();
    if (engine::Node* box = rt.get()) box->setActive(false);
}

GameTip& GameTip::build(engine::Node& parent) {
    engine::Node& holder = parent.addChild("GameTip");
    holder.rect().stretch();
    engine::Node& box = holder.addChild("tip");
    box.rect().place({0.5f, 0.5f}, {0, 0}, {600, 140});
    auto& back = box.addBehaviour<engine::Image>();
    back.setSprite("ui/pill");
    back.setType(engine::Image::Type::Sliced);
    back.setColor(engine::Color{0.1f, 0.13f, 0.22f, 0.88f});
    back.setRaycastTarget(false);
    auto& group = box.addBehaviour<engine::CanvasGroup>();
    group.setBlocksRaycasts(false);
    engine::Node& line = box.addChild("Text");
    line.rect().stretch();
    // Full width: a long text wraps at the box's own 900 units, as its height was measured.
    line.rect().setOffsetMin({0, GameTip::kPadY / 2});
    line.rect().setOffsetMax({0, -GameTip::kPadY / 2});
    auto& label = line.addBehaviour<engine::Text>();
    label.setFontSize(48);
    label.setAlignment(engine::TextAnchor::MiddleCenter);
    label.setColor(engine::Color{1, 1, 1, 1});
    look::fitToBox(label);
    auto& tip = holder.addBehaviour<GameTip>();
    tip.rt = engine::Ref<engine::Node>(&box);
    tip.cg = engine::Ref<engine::CanvasGroup>(&group);
    tip.text = engine::Ref<engine::Text>(&label);
    box.setActive(false);
    return tip;
}

}  // namespace game
