/*
 * Writes a node's anchored position once at start and again on each "RemoveAD" event; the
 * subscription taken in start is dropped in onDestroy.
 */
#include "game/core/widgets/BtnInBottomAdjust.h"

#include "engine/core/Node.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"

namespace game {
namespace {
constexpr float kLiftWithoutAds = 50;
}

void BtnInBottomAdjust::start() {
    if (!rt) rt = engine::Ref<engine::Node>(&node());
    Adjust();
    EventManager::StartListening("RemoveAD", this, &BtnInBottomAdjust::Adjust);
    listening_ = true;
}

void BtnInBottomAdjust::onDestroy() {
    if (listening_) EventManager::StopListening("RemoveAD", this, &BtnInBottomAdjust::Adjust);
    listening_ = false;
}

void BtnInBottomAdjust::Adjust() {
    engine::Node* target = rt.get();
    if (target == nullptr) return;
    const float lift = ShareClass::IsRemoveAD() ? kLiftWithoutAds : CoreLinks::bannerHeight();
    // x is written as 0 on each call; with `basePosY` 20 and ads removed the node lands at (0,
    // 70).
    target->rect().setAnchoredPosition({0, basePosY + lift});
}

}  // namespace game
