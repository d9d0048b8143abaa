#include "game/level/tishi.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/level/LevelBridge.h"

namespace game {

void tishi::awake() {
    single = engine::Ref<tishi>(this);
    if (!tex)
        if (engine::Node* t = node().find("Text"))
            tex = engine::Ref<engine::Text>(t->component<engine::Text>());
    if (!Cangroup) Cangroup = engine::Ref<engine::CanvasGroup>(node().component<engine::CanvasGroup>());
    node().setActive(false);
}

void tishi::setText(int type) {
    if (type < 0 || type >= static_cast<int>(str.size())) return;
    fade_.kill();
    node().setActive(true);
    if (tex) tex->setText(level::localText(str[static_cast<std::size_t>(type)]));
    if (!Cangroup) return;
    engine::Ref<tishi> self(this);
    fade_ = engine::tween::sequence(&node());
    fade_.appendInterval(1.f).append(engine::tween::fade(*Cangroup, 0.f, 0.5f)).appendCallback([self] {
        if (!self) return;
        self->node().setActive(false);
        if (self->Cangroup) self->Cangroup->setAlpha(1);
    });
}

void tishi::oncomplete() {
    // Only the toast's own fade ends: other animations on screen keep running.
    if (node().activeSelf() && fade_.isActive()) fade_.complete();
}

void themeHint::start() {
    engine::Node& n = node();
    engine::tween::scale(n, size / 120.f, 0.5f);
    engine::tween::rotate(n, -720.f, 0.5f);
    engine::Node* target = im ? im.get() : &n;
    if (auto* img = target->component<engine::Image>()) img->setSprite(level::letterSprite(Value));
}

void tishi::resetStatics() {
    single.reset();
}

void themeHint::resetStatics() {
    size = 120;
    Value.clear();
}

}  // namespace game
