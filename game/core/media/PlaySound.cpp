/*
 * Plays one-shot clips and the scene music through the shared audio service, with one live player
 * held in Psound. Every player that starts first writes its clip to bgm; a later one then destroys
 * itself, so PlayBgm on the survivor plays the newest scene's music. PlayBgm and StopBgm share
 * bgmTween, so each ends the other's fade before setting the volume.
 */
#include "game/core/media/PlaySound.h"

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kQuietClipVolume = 0.45f;
constexpr float kMusicFadeSeconds = 0.8f;

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

}  // namespace

engine::Audio& PlaySound::AS() {
    return engine::Audio::current();
}

void PlaySound::start() {
    bgm = bgmClip;
    // A player already being destroyed does not count as live, so this one may take its place.
    if (PlaySound* live = Psound.get(); live && live != this && !live->node().destroyPending()) {
        node().destroy();
        return;
    }
    Psound = engine::Ref<PlaySound>(this);
    if (node().parent() != nullptr) node().setParent(nullptr, true);
    node().keepAcrossScenes();
}

void PlaySound::onDestroy() {
    // A surplus player is destroyed too, and must not clear the handle of the live one.
    if (Psound.get() == this) Psound.reset();
}

void PlaySound::PlayOneShot(std::string_view name) {
    if (prefs().getInt("Sound") != 1) return;
    if (!sourceDic.contains(name)) {
        // A name without a clip is not recorded, so it is looked up again on the next call.
        if (!AS().hasClip(std::string(name))) return;  // logged once by the audio service
        sourceDic.emplace(std::string(name), "Sound/" + std::string(name));
    }
    const float scale = (name == "LevelWin" || name == "Right") ? kQuietClipVolume : 1.f;
    AS().playOneShot(std::string(name), scale);
}

void PlaySound::Play(std::string_view name) {
    if (PlaySound* live = Psound.get()) live->PlayOneShot(name);
}

void PlaySound::PlayBgm() {
    // The fade has to end before the volume is set, or it would go on pulling the music down to 0.
    bgmTween.complete();
    AS().setMusicVolume(1);
    if (!bgm.empty()) AS().playMusic(bgm);
}

void PlaySound::StopBgm() {
    bgmTween.kill();
    bgmTween = engine::tween::value(node(), AS().musicVolume(), 0.f, kMusicFadeSeconds,
                                    [](float v) { AS().setMusicVolume(v); });
}

void PlaySound::StopBgmImmediate() {
    AS().stopMusic();
}

void PlaySound::setValue(int n) {
    AS().setMusicVolume(static_cast<float>(n) / 100.f);
}

void PlaySound::testSound() {
    if (prefs().getInt("testSount") != 0) {
        if (!bgm.empty()) AS().playMusic(bgm);
        prefs().setInt("testSount", 0);
    } else {
        AS().stopMusic();
        prefs().setInt("testSount", 1);
    }
}

void PlaySound::resetStatics() {
    Psound.reset();
    bgm.clear();
}

}  // namespace game
