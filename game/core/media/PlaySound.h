#pragma once
// The sound player kept across scenes: one-shot clips by name (loaded on first use and kept), silent
// while the "Sound" setting is off, and the music operations on the one music source. The first
// player that starts stays; the players of later scenes only hand over their scene's music clip.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Audio;
}

namespace game {

class PlaySound final : public engine::Behaviour {
  public:
    static inline engine::Ref<PlaySound> Psound;
    // The music clip: the clip of the newest scene's player.
    static inline std::string bgm;
    static void resetStatics();

    // Clips loaded so far (name -> the clip's resource path).
    std::map<std::string, std::string, std::less<>> sourceDic;
    // This scene's music clip, set in the scene.
    std::string bgmClip;
    engine::TweenHandle bgmTween;

    // Plays `name` once, at 0.45 of full volume for "LevelWin" and "Right"; nothing unless "Sound" is 1.
    void PlayOneShot(std::string_view name);
    // The same on the live player; nothing when there is none.
    static void Play(std::string_view name);

    void PlayBgm();
    // Fades the music to silence over 0.8 s.
    void StopBgm();
    void StopBgmImmediate();
    // Music volume n / 100.
    void setValue(int n);
    void testSound();

    // The player's audio source: the game's audio service.
    static engine::Audio& AS();

  protected:
    void start() override;
    void onDestroy() override;
};
WORDGAME_RESET_STATICS(PlaySound);

}  // namespace game
