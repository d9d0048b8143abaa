#include "game/core/dialogs/Dialog.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/ShareClass.h"

namespace game {
namespace {

// Canvas height above the banner that a panel needs; on a shorter canvas the panel is lifted by the
// missing share, so the banner never covers its buttons.
constexpr float kPanelRoom = 1770.f;

// The pop-in overshoots, dips just under full size and settles: a soft bounce.
struct PopStep {
    float scale;
    float seconds;
};
constexpr std::array<PopStep, 3> kPopIn = {{{1.085f, 0.2f}, {0.9925f, 0.25f}, {1.f, 0.2f}}};
constexpr float kShrinkSeconds = 0.3f;

// The mask's place counted from the end of the layer: behind the panel just made (the last child),
// and behind the next panel while a leaving one still counts.
constexpr int kBehindNewPanel = 2;
constexpr int kBehindNextPanel = 3;

engine::Node* maskOf(engine::Node& layer) {
    return layer.find("Mask");
}

}  // namespace

Dialog* Dialog::Creat(const std::string& name, float delay, bool appaction) {
    const std::string templateName = PreLoading::instance().gettranForname(name);
    if (templateName.empty()) return nullptr;
    ShareClass::zhepanlset(true);
    engine::Node* layer = ShareClass::zhepanl();
    if (layer == nullptr)
        engine::logWarning("no dialog mask layer in this scene; \"" + name + "\" opens on top");
    engine::Node* panel = engine::Engine::current().templates().instantiate(templateName, layer);
    Dialog* dialog = panel ? panel->component<Dialog>() : nullptr;
    if (dialog == nullptr) {
        engine::logError("template \"" + name + "\" made no dialog");
        if (panel != nullptr) panel->destroy();
        // Nothing opened: the mask comes down unless another panel still needs it.
        if (!ExitOpenDialog()) ShareClass::zhepanlset(false);
        return nullptr;
    }
    panel->setName("Theme_" + name);
    if (layer != nullptr)
        if (engine::Node* mask = maskOf(*layer))
            mask->setSiblingIndex(std::max(0, static_cast<int>(layer->childCount()) - kBehindNewPanel));
    Push(*dialog);
    panel->rect().setLocalPosition({0, 0, 0});
    if (appaction) {
        panel->rect().setLocalScale(0.f);
        dialog->Show(delay);
    } else {
        panel->rect().setLocalScale(1.f);
        panel->setActive(true);
    }
    return dialog;
}

bool Dialog::Available(const std::string& name) {
    return !PreLoading::instance().gettranForname(name).empty();
}

float Dialog::liftFor(float canvasHeight, float bannerHeight, bool adsRemoved) {
    if (adsRemoved) return 0;
    const float h = canvasHeight;
    return (1 - engine::clamp01((h - bannerHeight) / kPanelRoom)) * h;
}

void Dialog::Show(float delay) {
    engine::Node& panel = node();
    engine::tween::kill(panel);
    panel.rect().setLocalScale(0.f);
    const float lift = liftFor(GameMatch::canvasSize.y, CoreLinks::bannerHeight(), ShareClass::IsRemoveAD());
    panel.rect().setAnchoredPosition({0, lift});
    auto pop = engine::tween::sequence(&panel);
    if (delay > 0) pop.appendInterval(delay);
    for (const PopStep& step : kPopIn) pop.append(engine::tween::scale(panel, step.scale, step.seconds));
}

void Dialog::Hide(float delay) {
    Remove(*this);
    engine::Node& panel = node();
    engine::tween::kill(panel);
    engine::Ref<Dialog> self(this);
    engine::tween::scale(panel, 0.f, kShrinkSeconds).setDelay(delay).onComplete([self] {
        if (Dialog* d = self.get()) d->AfterHide();
    });
}

void Dialog::DelayDestroy() {
    node().destroy();
}

bool Dialog::ExitOpenDialog() {
    return currentDialog() != nullptr;
}

Dialog* Dialog::currentDialog() {
    std::erase_if(OpeningDialogStack, [](const engine::Ref<Dialog>& d) { return !d; });
    return OpeningDialogStack.empty() ? nullptr : OpeningDialogStack.back().get();
}

void Dialog::Push(Dialog& dialog) {
    OpeningDialogStack.emplace_back(&dialog);
}

void Dialog::Remove(const Dialog& dialog) {
    std::erase_if(OpeningDialogStack, [&dialog](const engine::Ref<Dialog>& d) { return d.get() == &dialog; });
}

int Dialog::EmptyStackOnSceneChange(engine::SceneManager& scenes) {
    return scenes.activeSceneChanged.connect([](const std::string&, const std::string&) { ClearStack(); });
}

bool Dialog::HandleBackKey() {
    // While an ad's screen has the app in the background, the key is the ad's.
    if (CoreLinks::adCovering() || !engine::Engine::current().applicationFocused()) return true;
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get(); curtain && curtain->state) return true;
    if (!ExitOpenDialog()) return false;
    currentDialog()->OnESCClick();
    return true;
}

void Dialog::placeMaskBehindFront() {
    engine::Node* layer = ShareClass::zhepanl();
    // While the whole layer goes down its children are being walked; nothing to arrange then.
    if (layer == nullptr || !layer->activeInHierarchy()) return;
    engine::Node* mask = maskOf(*layer);
    Dialog* front = currentDialog();
    if (mask == nullptr || front == nullptr) return;
    engine::Node& panel = front->node();
    if (panel.parent() != layer) {
        mask->setSiblingIndex(std::max(0, static_cast<int>(layer->childCount()) - kBehindNextPanel));
        return;
    }
    const int at = panel.siblingIndex();
    mask->setSiblingIndex(mask->siblingIndex() < at ? at - 1 : at);
}

void Dialog::onDisable() {
    Remove(*this);
    placeMaskBehindFront();
    if (!clearflag) return;
    if (Dialog* front = currentDialog(); front && front->holdsClosedPanels()) {
        invoke(
            "DelayDestroy", [this] { DelayDestroy(); }, kDelayDestroySeconds);
    } else {
        node().destroy();
    }
}

void Dialog::resetStatics() {
    ClearStack();
}

}  // namespace game
