/*
 * Runs the settings and pause panels: the sound and music switches, and the buttons that lead
 * elsewhere. The switches live in the preferences under "Sound" and "Music"; `start` loads them
 * and each toggle writes them back. Buttons that open another panel do not open it directly:
 * `close` stores the choice in `backtype` and hides this panel, and `AfterHide` then acts on it.
 * `init` is called from `onEnable`, so what it sets is refreshed whenever a panel is enabled,
 * whereas `start` does the setup that is needed once.
 */
#include "game/home/SettingP.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/mianbsz.h"
#include "game/core/language/Changelange.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/PlaySound.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/home/helpParent.h"
#include "game/services/Myfb.h"
#include "game/services/Prompts.h"

namespace game::home {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// The other state of a switch: anything but on turns it on.
int flipped(int value) {
    return value == 1 ? 0 : 1;
}

}  // namespace

bool SettingP::Opentn(const std::string& name) {
    // `tran` is the panel enabled last; its running tweens are ended before the next one is
    // created.
    if (engine::Node* last = tran.get()) engine::tween::kill(*last, true);
    PlaySound::Play("ButtonClick");
    return Dialog::Creat(name, 0, true) != nullptr;
}

void SettingP::onEnable() {
    tran = engine::Ref<engine::Node>(&node());
    init();
}

void SettingP::start() {
    // Sound and music count as on until the player has switched them.
    type = prefs().getInt("Sound", 1);
    musicType = prefs().getInt("Music", 1);
    showSwitches();
}

void SettingP::showSwitches() {
    // Both switches share one pair of sprites, 1 for on and 0 for off. A stored value of 2 would
    // show as off, and `flipped` would then turn it on.
    if (engine::Image* im = soundIm.get()) im->setSprite(soundspr[type == 1 ? 1 : 0]);
    if (engine::Image* im = MusicIm.get()) im->setSprite(soundspr[musicType == 1 ? 1 : 0]);
}

void SettingP::sound() {
    type = flipped(type);
    showSwitches();
    prefs().setInt("Sound", type);
    // After the switch, so the click is heard only when the sound is on now.
    PlaySound::Play("ButtonClick");
}

void SettingP::music() {
    musicType = flipped(musicType);
    showSwitches();
    prefs().setInt("Music", musicType);
    PlaySound::Play("ButtonClick");
}

void SettingP::close(int follow) {
    PlaySound::Play("ButtonClick");
    // Has to be set before `Hide`, since `AfterHide` reads it to choose what follows.
    backtype = follow;
    Hide(0);
}

void SettingP::guan() {
    close(kNothing);
}

void SettingP::Help() {
    close(kHelp);
}

void SettingP::FBbtn() {
    close(kCloudSave);
}

void SettingP::Themebtn() {
    close(kTheme);
}

void SettingP::languebtn() {
    close(kLanguage);
}

void SettingP::rate() {
    ShareClass::rate();
}

void SettingP::Policy() {
    ShareClass::Policy();
}

void SettingP::Connect() {
    PlaySound::Play("ButtonClick");
    // The mail app comes over the game: the panel goes at once, without its shrink-out.
    Dialog::Remove(*this);
    node().setActive(false);
    // The mask is lifted only when `ExitOpenDialog` reports no other open dialog, which would
    // still need it.
    if (!ExitOpenDialog()) ShareClass::zhepanlset(false);
    ShareClass::Email();
}

void SettingP::AfterHide() {
    // This panel's hiding is finished first, before another panel opens.
    prompts::finishHide(*this);
    switch (backtype) {
        case kHelp:
            helpParent::Helpbtn();
            break;
        case kCloudSave:
            FbSavepanl::open(Myfb::Fbislogin() ? FbSavepanl::kSignedIn : FbSavepanl::kInvite);
            break;
        case kLanguage:
            Changelange::openbtn();
            break;
        default:
            break;
    }
}

// ---- pause ----

void PauseParent::init() {
    const bool daily = ShareClass::DailyGame();
    if (engine::Node* entry = dailyobj.get()) entry->setActive(daily);
    // The daily entry needs a different panel height. A `y` of 0 or less keeps the height the
    // panel was built with.
    if (daily && y > 0) node().rect().setSize({node().rect().size().x, static_cast<float>(y)});
}

void theme_Pause::start() {
    SettingP::start();
    if (engine::Node* fitted = mianb.get())
        if (auto* fit = fitted->component<mianbsz>()) fit->sc();
}

void theme_Pause::quit() {
    // Leads to the level list, while `Home` below goes to the home scene; both pass through the
    // transition.
    PlaySound::Play("ButtonClick");
    TransitionCtrl::GatherAndLoad(*this, std::string(scenes::Guan2), "LoadLevelSelect");
}

void theme_Pause::Home() {
    PlaySound::Play("ButtonClick");
    TransitionCtrl::GatherAndLoad(*this, std::string(scenes::Start2), "LoadStart");
}

// ---- settings ----

void theme_Setting::init() {
    // The strategy object may not exist yet; the entry then stays hidden and its caption is left
    // alone.
    const bool cloud = NewCelue::single && NewCelue::single->fbactive();
    if (engine::Node* entry = fbobj.get()) entry->setActive(cloud);
    if (engine::Text* caption = fbtext.get(); caption && cloud)
        caption->setText(
            LanguageService::Instance().GetStringByKey(Myfb::Fbislogin() ? "SaveOut" : "Data Save"));
}

void theme_Setting::start() {
    SettingP::start();
    EventManager::StartListening("LanguageChange", this, &theme_Setting::showLanguage);
    listening_ = true;
    // The event reports later changes only, so the current language's flag is shown by hand once.
    showLanguage();
}

void theme_Setting::onDestroy() {
    // A panel destroyed before its `start` never subscribed; the flag keeps the two calls paired.
    if (listening_) EventManager::StopListening("LanguageChange", this, &theme_Setting::showLanguage);
    listening_ = false;
}

void theme_Setting::showLanguage() {
    const auto index = static_cast<std::size_t>(ShareClass::languenow);
    // The bounds check also catches a negative language, which the cast turns into a huge index;
    // the flag then stays unchanged.
    if (engine::Image* flag = langueIm.get(); flag && index < Contryspr.size())
        flag->setSprite(Contryspr[index]);
}

}  // namespace game::home
