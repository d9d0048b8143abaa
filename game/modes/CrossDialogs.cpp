/*
 * Builds the crossword mode's three dialogs in code and handles their buttons.
 * registerCrossTemplates ties each dialog name to a builder, which adds the dialog's behaviour to
 * the root, lays out the frame and connects the buttons to its methods; the opening functions then
 * create a dialog by that name. Ordinary closing goes through Hide and ends in AfterHide. The
 * buttons that leave for another scene close the curtain first and load after a delay. The sound
 * and music switches live in the preferences, and the pause menu reads them when it starts.
 */
#include "game/modes/CrossDialogs.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/PlaySound.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/ShareClass.h"
#include "game/modes/CrossGame.h"
#include "game/services/Prompts.h"

namespace game::modes {
namespace {

using engine::Node;

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

std::string text(std::string_view key) {
    return LanguageService::Instance().GetStringByKey(key);
}

void closeCurtain() {
    // Without a curtain nothing is drawn over the change, but the callers' delayed scene load
    // still runs.
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Gather();
}

// A little crossword: WORD across and GRID down, crossing at the shared R, in the board's colours.
void gridPicture(Node& root, engine::Vec2 at) {
    Node& picture = root.addChild("grid");
    picture.rect().place({0.5f, 0.5f}, at, {300, 300});
    // Boxes of 62 on a step of 68 leave a gap of 6 between neighbours.
    constexpr float kCell = 62, kStep = 68;
    auto cell = [&](const std::string& name, float x, float y, char letter, bool filled) {
        Node& box = picture.addChild(name);
        box.rect().place({0.5f, 0.5f}, {x, y}, {kCell, kCell});
        look::image(box, "ui/card", engine::paletteColor(filled ? "primary" : "paperDim"), true, false);
        // An open cell stops here: it gets the pale box, and the letter passed for it is not
        // drawn.
        if (!filled) return;
        Node& t = box.addChild("letter");
        t.rect().stretch();
        look::label(t, std::string(1, letter), 38, engine::Color{1, 1, 1, 1});
    };
    const char* across = "WORD";
    const char* down = "GRID";
    // The row lies at y 34 with its cells at x -102, -34, 34 and 102. W, O and R are filled in and
    // the last cell stays open.
    for (int i = 0; i < 4; ++i)
        cell("a" + std::to_string(i), (i - 1.5f) * kStep, kStep / 2, across[i], i < 3);
    for (int i = 0; i < 4; ++i)
        if (i != 1) cell("d" + std::to_string(i), 0.5f * kStep, (1.5f - i) * kStep, down[i], i == 0);
}

void buildGuide(Node& root) {
    auto& panel = root.addBehaviour<CrossGuide>();
    look::panelFrame(root, {880, 980}, text("Crossword"));
    gridPicture(root, {0, 190});
    prompts::message(root, {0, -110}, {760, 220}).setText(text("CrossGuideContent"));
    prompts::onPress(prompts::button(root, "GoBtn", text("Go"), {0, -355}, {420, 140}, "ui/button_green"),
                     panel, &CrossGuide::OnGoBtnClick);
    prompts::onPress(look::closeButton(root), panel, &CrossGuide::guanbtn);
}

void buildHelp(Node& root) {
    auto& panel = root.addBehaviour<CrossHp>();
    look::panelFrame(root, {880, 1080}, text("How to Play"));
    gridPicture(root, {0, 235});
    prompts::message(root, {0, -110}, {760, 330}, 42).setText(text("CrossHelpContent"));
    prompts::onPress(prompts::button(root, "OkBtn", text("OK"), {0, -410}, {380, 130}, "ui/button_green"),
                     panel, &CrossHp::guanbtn);
    prompts::onPress(look::closeButton(root), panel, &CrossHp::guanbtn);
}

// A round toggle with its state image, and its caption below it.
engine::Image& toggle(Node& root, CrossPause& panel, const std::string& name, engine::Vec2 at,
                      const std::string& caption, void (CrossPause::*action)()) {
    Node& n = root.addChild(name);
    n.rect().place({0.5f, 0.5f}, at, {170, 170});
    look::image(n, "ui/circleShadow");
    auto& button = n.addBehaviour<engine::Button>();
    Node& icon = n.addChild("icon");
    icon.rect().place({0.5f, 0.5f}, {0, 0}, {100, 100});
    // Only a first sprite: CrossPause::start replaces it with the one for the stored setting.
    auto& image = look::image(icon, "emoji/sound", {1, 1, 1, 1}, false, false);
    Node& label = root.addChild(name + "Caption");
    // The caption hangs under the root, not under the button. The button reaches 85 below its
    // centre and the caption begins at 95, which leaves a gap of 10.
    label.rect().place({0.5f, 0.5f}, {at.x, at.y - 125}, {300, 60});
    look::label(label, caption, 40, engine::paletteColor("ink"));
    prompts::onPress(button, panel, action);
    return image;
}

void buildPause(Node& root) {
    auto& panel = root.addBehaviour<CrossPause>();
    // Until the level list exists the menu offers no way into it.
    const bool levelList = engine::Engine::current().scenes().hasScene(std::string(scenes::Guan2));
    // Counts the full-width buttons, which set the panel's height: 1060 with the level list, 920
    // without it.
    const float rows = levelList ? 3 : 2;
    constexpr float kRow = 140;
    const float height = 640 + rows * kRow;
    look::panelFrame(root, {880, height}, text("Pause"));
    // Laid out from the top edge down.
    const float top = height / 2 - 225;
    // The two icons are kept in the panel so that its start() and the switches can change their
    // sprites.
    panel.soundIm = engine::Ref<engine::Image>(
        &toggle(root, panel, "Sound", {-170, top}, text("Sound"), &CrossPause::sound));
    panel.musicIm = engine::Ref<engine::Image>(
        &toggle(root, panel, "Music", {170, top}, text("Music"), &CrossPause::music));
    // With three rows `top` is 305, so Help sits at 15, Home at -125 and the level list at -265.
    float y = top - 290;
    prompts::onPress(
        prompts::button(root, "Help", text("How to Play"), {0, y}, {560, 120}, "ui/button_orange"), panel,
        &CrossPause::helpbtn);
    y -= kRow;
    prompts::onPress(prompts::button(root, "Home", text("Home"), {0, y}, {560, 120}, "ui/button_green"),
                     panel, &CrossPause::quit);
    if (levelList) {
        y -= kRow;
        prompts::onPress(prompts::button(root, "LevelList", text("Level List"), {0, y}, {560, 120}), panel,
                         &CrossPause::chapter);
    }
    // The pair at the bottom gets 20 units of extra space above it. It ends up at -425 in the tall
    // panel and -355 in the short one, in both cases 105 above the lower edge, so a change to the
    // height or to a step must keep these sums in line.
    y -= kRow + 20;
    prompts::onPress(prompts::button(root, "Rate", text("Rate Us"), {-180, y}, {340, 110}), panel,
                     &CrossPause::rate);
    prompts::onPress(prompts::button(root, "Contact", text("Contact Us"), {180, y}, {340, 110}), panel,
                     &CrossPause::Connect);
    prompts::onPress(look::closeButton(root), panel, &CrossPause::guan);
}

}  // namespace

// Offered once, on the first home entry with at least 10 finished connect levels in a language
// that has the crossword, to a player of the test group that meets the new modes on the home screen.
bool CrossGuide::Open() {
    // The marker counts by its presence, whatever value it holds. Nine finished levels still
    // return false here, ten pass.
    if (!ShareClass::isAllowCross() || prefs().getInt("MiniUnlockHomeUser") == 0 ||
        prefs().hasKey("Cross_Guide") || prefs().getInt(ShareClass::FINISHNUM()) < 10)
        return false;
    // Tested before the marker is written, so a dialog that is not available does not use up the
    // single offer.
    if (!Dialog::Available("CrossGuide")) return false;
    // Stored first: closing it without Go never brings it back.
    prefs().setInt("Cross_Guide", 1);
    return Dialog::Creat("CrossGuide", 0, true) != nullptr;
}

// Does not hide the dialog itself but goes straight to the crossword's own entry.
void CrossGuide::OnGoBtnClick() {
    PlaySound::Play("ButtonClick");
    CrossGame::enter();
}

void CrossGuide::guanbtn() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void CrossGuide::AfterHide() {
    prompts::finishHide(*this);
}

void CrossHp::Open() {
    // Seen once here, the daily puzzle no longer opens its help by itself.
    prefs().setInt("dailyhelp4_7", 1);
    Dialog::Creat("CrossHp", 0, true);
}

void CrossHp::guanbtn() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void CrossHp::AfterHide() {
    prompts::finishHide(*this);
}

void CrossPause::openbtn() {
    Dialog::Creat("CrossPause", 0, true);
}

void CrossPause::start() {
    // Only a stored 1 means on; every other value reads as off. Both fields index the two-entry
    // sprite arrays, so they must stay 0 or 1.
    type = prefs().getInt("Sound") == 1 ? 1 : 0;
    musicType = prefs().getInt("Music") == 1 ? 1 : 0;
    if (soundIm) soundIm->setSprite(soundspr[static_cast<std::size_t>(type)]);
    if (musicIm) musicIm->setSprite(musicspr[static_cast<std::size_t>(musicType)]);
}

void CrossPause::sound() {
    // Field, icon and stored value change together, so the menu shows the right state when it is
    // opened again.
    type = type == 1 ? 0 : 1;
    if (soundIm) soundIm->setSprite(soundspr[static_cast<std::size_t>(type)]);
    prefs().setInt("Sound", type);
    // After the change, so the click sounds only when sound is now on.
    PlaySound::Play("ButtonClick");
}

void CrossPause::music() {
    // There may be no player; the setting and the icon change all the same, and only the music
    // itself is left alone.
    PlaySound* player = PlaySound::Psound.get();
    if (musicType == 1) {
        musicType = 0;
        prefs().setInt("Music", 0);
        if (player) player->StopBgmImmediate();
    } else {
        musicType = 1;
        prefs().setInt("Music", 1);
        if (player) player->PlayBgm();
    }
    if (musicIm) musicIm->setSprite(musicspr[static_cast<std::size_t>(musicType)]);
    PlaySound::Play("ButtonClick");
}

void CrossPause::rate() {
    PlaySound::Play("ButtonClick");
    ShareClass::rate();
}

void CrossPause::Connect() {
    PlaySound::Play("ButtonClick");
    // Gone at once, without its closing animation or after-hide step.
    Dialog::Remove(*this);
    node().destroy();
    ShareClass::zhepanlset(false);
    ShareClass::Email();
}

void CrossPause::quit() {
    PlaySound::Play("ButtonClick");
    closeCurtain();
    // The scene is loaded only after the curtain's delay. The menu is not hidden in the meantime,
    // and the callback captures `this`, so the dialog has to last until then.
    invoke(
        "LoadStart", [this] { LoadStart(); }, TransitionCtrl::LoadDelay);
}

// Takes the same path as quit. Its button exists only when buildPause found the level list scene,
// so the load has a target.
void CrossPause::chapter() {
    PlaySound::Play("ButtonClick");
    closeCurtain();
    invoke(
        "LoadLevelSelect", [this] { LoadLevelSelect(); }, TransitionCtrl::LoadDelay);
}

void CrossPause::LoadStart() {
    PreLoading::loadScene(scenes::Start2);
}

void CrossPause::LoadLevelSelect() {
    PreLoading::loadScene(scenes::Guan2);
}

void CrossPause::helpbtn() {
    // The help is not opened here: the mark makes AfterHide open it once this menu has closed, so
    // the two dialogs do not lie on top of each other. Closing the menu any other way leaves
    // `backtype` at 0 and opens nothing.
    backtype = 1;
    guan();
}

void CrossPause::guan() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void CrossPause::AfterHide() {
    prompts::finishHide(*this);
    if (backtype == 1) CrossHp::Open();
}

void registerCrossTemplates(engine::Templates& templates) {
    // The names must match those passed to Dialog::Creat above, or the dialogs cannot be found.
    PreLoading::addTemplate(templates, "CrossGuide", buildGuide);
    PreLoading::addTemplate(templates, "CrossHp", buildHelp);
    PreLoading::addTemplate(templates, "CrossPause", buildPause);
}

}  // namespace game::modes
