#pragma once
// The settings-type dialogs: the home screen's settings "Setting" and the connect level's pause
// "Pause". Both switch sound and music, lead to the help, the cloud save and the language picker
// (the follow-up chosen by the last button and opened after the shrink-out), rate the game and
// open the privacy page and the support mail; the pause also leaves for the level list or home.
#include <array>
#include <string>
#include <vector>
#include "engine/core/StaticState.h"

#include "engine/core/Ref.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Image;
class Node;
class Templates;
class Text;
}  // namespace engine

namespace game::home {

class SettingP : public Dialog {
  public:
    // The follow-ups of `backtype`.
    static constexpr int kNothing = 0, kHelp = 1, kCloudSave = 2, kTheme = 3, kLanguage = 4;

    int type = 1;                        // sound: 1 on, 0 off
    int musicType = 1;                   // music: 1 on, 0 off
    std::vector<std::string> Contryspr;  // the language flags by language index
    int backtype = kNothing;
    // The settings-type dialog enabled last; a quick second open completes its animation first.
    static inline engine::Ref<engine::Node> tran;

    // The two switches and their sprites (0 off, 1 on).
    engine::Ref<engine::Image> soundIm;
    engine::Ref<engine::Image> MusicIm;
    std::array<std::string, 2> soundspr;

    // Plays the click and opens the settings-type dialog `name` with its pop-in.
    static bool Opentn(const std::string& name);

    void guan();
    void Help();
    void FBbtn();
    void Themebtn();
    void languebtn();
    void rate();
    void Policy();
    void Connect();
    void sound();
    void music();

    void OnESCClick() override { guan(); }
    void AfterHide() override;
    // Runs each time the dialog is enabled.
    virtual void init() {}

    static void resetStatics() { tran.reset(); }

  protected:
    void onEnable() override;
    void start() override;

  private:
    void close(int follow);
    void showSwitches();
};
WORDGAME_RESET_STATICS(SettingP);

class PauseParent : public SettingP {
  public:
    int y = 0;  // the panel's height while the daily challenge is offered
    engine::Ref<engine::Node> dailyobj;
    int sharetype = 0;

    void init() override;
};

// "Pause": the connect level's pause menu.
class theme_Pause : public PauseParent {
  public:
    engine::Ref<engine::Node> mianb;

    // To the level list of the pack, or home, behind the curtain.
    void quit();
    void Home();

  protected:
    void start() override;
};

// "Setting": the home screen's settings.
class theme_Setting : public SettingP {
  public:
    engine::Ref<engine::Text> fbtext;
    engine::Ref<engine::Node> fbobj;
    engine::Ref<engine::Image> langueIm;

    void init() override;

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void showLanguage();
    bool listening_ = false;
};

// The templates "Setting" and "Pause".
void registerSettingTemplates(engine::Templates& templates);

}  // namespace game::home
