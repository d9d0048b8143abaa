#pragma once
// The crossword mode's three small dialogs: the one-time introduction offered by the home screen,
// the how-to-play help and the pause menu of the crossword board.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Image;
class Node;
class Templates;
}  // namespace engine

namespace game::modes {

// "CrossGuide": introduces the crossword once per installation; its Go button starts it.
class CrossGuide final : public Dialog {
  public:
    CrossGuide() { clearflag = true; }
    // Opens the introduction when its gate holds (see the .cpp); true when it opened.
    static bool Open();
    void OnGoBtnClick();
    void guanbtn();
    void OnESCClick() override { guanbtn(); }
    void AfterHide() override;
};

// "CrossHp": how to play the crossword.
class CrossHp final : public Dialog {
  public:
    CrossHp() { clearflag = true; }
    static void Open();
    void guanbtn();
    void OnESCClick() override { guanbtn(); }
    void AfterHide() override;
};

// "CrossPause": the crossword board's pause menu.
class CrossPause final : public Dialog {
  public:
    CrossPause() { clearflag = true; }
    engine::Ref<engine::Image> soundIm, musicIm;
    // Index 0 off, 1 on.
    std::array<std::string, 2> soundspr{"emoji/mute", "emoji/sound"};
    std::array<std::string, 2> musicspr{"emoji/mute", "emoji/music"};
    int type = 0;
    int musicType = 0;
    int backtype = 0;

    static void openbtn();
    void sound();
    void music();
    void rate();
    void Connect();
    void quit();
    void chapter();
    void helpbtn();
    void guan();
    void LoadStart();
    void LoadLevelSelect();
    void OnESCClick() override { guan(); }
    void AfterHide() override;

  protected:
    void start() override;
};

// The templates "CrossGuide", "CrossHp" and "CrossPause".
void registerCrossTemplates(engine::Templates& templates);

}  // namespace game::modes
