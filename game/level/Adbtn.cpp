/*
 * Shows a button that plays a rewarded video and keeps it in step with events. buildAdbtn() makes
 * the nodes and hands them to the behaviour; jili() hides the button and starts the video; the
 * finish event counts the viewing and calls jilijiangli::Open(), and the success event shows the
 * button again if AD::Hascash(false) holds. AD::RewardType ties the start to the finish.
 */
#include "game/level/Adbtn.h"

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/strategy/chelue.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/services/AD.h"
#include "game/services/VideoWatch.h"

namespace game {

void Adbtn::awake() {
    EventManager::StartListening("RewardVideoSuccess", this, &Adbtn::ShareClass_AdbtnEvent);
    EventManager::StartListening("AdBtnClick", this, &Adbtn::ShareClass_AdBtnClick);
    EventManager::StartListening("RewardVideoFinish", this, &Adbtn::OnRewardFinish);
    EventManager::StartListening("RewardMoneyChange", this, &Adbtn::OnRewardMoneyChange);
    EventManager::StartListening("BlackMask", this, &Adbtn::OnBlackMaskChange);
    setVisible(AD::Hascash(false));
    OnRewardMoneyChange();
}

void Adbtn::onDestroy() {
    // Mirrors awake() name for name, so that no event is delivered to a destroyed Adbtn.
    EventManager::StopListening("RewardVideoSuccess", this, &Adbtn::ShareClass_AdbtnEvent);
    EventManager::StopListening("AdBtnClick", this, &Adbtn::ShareClass_AdBtnClick);
    EventManager::StopListening("RewardVideoFinish", this, &Adbtn::OnRewardFinish);
    EventManager::StopListening("RewardMoneyChange", this, &Adbtn::OnRewardMoneyChange);
    EventManager::StopListening("BlackMask", this, &Adbtn::OnBlackMaskChange);
}

void Adbtn::setVisible(bool visible) {
    // Hides the face, not the root that carries this behaviour. The null test covers calls before
    // buildAdbtn() has set the reference.
    if (engine::Node* b = button.get()) b->setActive(visible);
}

void Adbtn::ShareClass_AdbtnEvent() {
    setVisible(AD::Hascash(false));
}

void Adbtn::ShareClass_AdBtnClick() {
    setVisible(false);
}

void Adbtn::OnRewardMoneyChange() {
    if (engine::Text* t = text.get()) t->setText("+ " + std::to_string(chelue::freecoin));
}

void Adbtn::OnBlackMaskChange(bool maskShown) {
    if (engine::Node* p = lizi.get()) p->setActive(!maskShown);
}

void Adbtn::jili() {
    KeyParent::pruneKeys();
    // The tap is ignored while keys remain after pruning.
    if (!KeyParent::keys.empty()) return;
    // Set before the availability test, so the way through VideoWatch also carries the reward type
    // that OnRewardFinish() checks.
    AD::RewardType = RewardType::Diamond;
    if (!AD::Hascash(false)) {
        VideoWatch::Open();
        return;
    }
    level::playSound("ButtonClick");
    setVisible(false);
    AD::ShowRewardAD();
}

void Adbtn::OnRewardFinish() {
    // A finish under another reward type is neither counted nor rewarded here.
    if (AD::RewardType != RewardType::Diamond) return;
    auto& prefs = engine::io::Preferences::shared();
    prefs.setInt("jilibofangnum", prefs.getInt("jilibofangnum") + 1);
    jilijiangli::Open();
}

Adbtn& buildAdbtn(engine::Node& parent, engine::Vec2 position) {
    using engine::Node;
    Node& root = parent.addChild("adbtn");
    root.rect().place({0.5f, 0.5f}, position, {240, 100});
    auto& adbtn = root.addBehaviour<Adbtn>();
    Node& face = root.addChild("Button");
    face.rect().stretch();
    look::image(face, "ui/button_green", {1, 1, 1, 1}, true);
    face.addBehaviour<engine::Button>().onClick.connect(adbtn, &Adbtn::jili);
    Node& icon = face.addChild("video");
    icon.rect().place({0, 0.5f}, {48, 0}, {60, 60});
    look::image(icon, "emoji/video", {1, 1, 1, 1}, false, false);
    Node& amount = face.addChild("Text");
    // Beside the video icon, not over it.
    amount.rect().place({0, 0.5f}, {114, 0}, {116, 60});
    // Left empty here; OnRewardMoneyChange() writes the amount, such as "+ 20" for a freecoin of
    // 20.
    adbtn.text = engine::Ref<engine::Text>(&look::label(amount, "", 36, engine::paletteColor("paper")));
    Node& sparkle = look::sparkles(face, {0, 0}, 5);
    adbtn.button = engine::Ref<Node>(&face);
    adbtn.lizi = engine::Ref<Node>(&sparkle);
    return adbtn;
}

}  // namespace game
