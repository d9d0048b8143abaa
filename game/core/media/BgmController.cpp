#include "game/core/media/BgmController.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "game/core/media/PlaySound.h"

namespace game {
namespace {

int musicSetting() {
    return engine::io::Preferences::shared().getInt("Music");
}

}  // namespace

void BgmController::start() {
    clip_ = PlaySound::bgm;
    type = musicSetting();
    if (type == 1)
        play();
    else
        stop();
}

void BgmController::update() {
    const int now = musicSetting();
    if (now == type) return;
    if (now == 1) {
        play();
        type = 1;
    } else {
        stop();
        type = 0;
    }
}

void BgmController::play() {
    if (clip_.empty()) return;
    // Scenes that share the loop hand it on without starting it over.
    engine::Audio& audio = PlaySound::AS();
    if (audio.musicPlaying() && audio.music() == clip_) return;
    audio.playMusic(clip_);
}

void BgmController::addToScene(engine::Scene& scene, std::string_view musicClip) {
    // The sound player starts first: it hands the scene's clip to the controller.
    scene.createNode("PlaySound").addBehaviour<PlaySound>().bgmClip = std::string(musicClip);
    scene.createNode("BgmController").addBehaviour<BgmController>();
}

void BgmController::stop() {
    PlaySound::AS().stopMusic();
}

}  // namespace game
