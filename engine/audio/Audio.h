#pragma once
// Sounds by clip name from a folder (assets/Sound): one-shots with a volume, and one music source
// with play, stop, volume and fade. Clips are loaded on first use and kept.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/StaticState.h"

namespace engine {

class Audio {
  public:
    Audio(std::unique_ptr<AudioBackend> backend, std::string soundDir);

    // The live audio service (set by the app; a silent one exists before that).
    static Audio& current();
    static void setCurrent(Audio* audio);
    // No live service and a fresh silent one.
    static void resetStatics();

    // Silent unless `headless` is false and a sound device opens.
    static std::unique_ptr<Audio> create(const std::string& soundDir, bool headless);

    bool hasClip(const std::string& name);
    // Plays `name` once at `volume` (0..1); a missing clip is logged once and stays silent.
    void playOneShot(const std::string& name, float volume = 1);

    void playMusic(const std::string& name, bool loop = true);
    void stopMusic();
    bool musicPlaying() const { return musicPlaying_; }
    const std::string& music() const { return music_; }
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    // Moves the music volume to `target` over `seconds` (stepped by `update`); `stopAtEnd` stops the
    // music when it gets there. A new fade or a direct volume change replaces a running one.
    void fadeMusic(float target, float seconds, bool stopAtEnd = false);
    bool fading() const { return fadeLeft_ > 0; }
    // Ends a running fade at once at its target.
    void completeFade();
    void update(float deltaSeconds);
    void setPaused(bool paused) { backend_->setPaused(paused); }

    AudioBackend& backend() { return *backend_; }
    // The recording backend when this service is silent, else null.
    SilentAudioBackend* recorder() { return dynamic_cast<SilentAudioBackend*>(backend_.get()); }

  private:
    bool ensureLoaded(const std::string& name);

    std::unique_ptr<AudioBackend> backend_;
    std::string soundDir_;
    std::set<std::string> loaded_;
    std::set<std::string> missing_;
    std::string music_;
    bool musicPlaying_ = false;
    float musicVolume_ = 1;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeLength_ = 0, fadeLeft_ = 0;
    bool fadeStops_ = false;
};
WORDGAME_RESET_STATICS(Audio);

}  // namespace engine
