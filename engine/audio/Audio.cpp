#include "engine/audio/Audio.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {
Audio* gCurrent = nullptr;

Audio& fallback() {
    static Audio silent(std::make_unique<SilentAudioBackend>(), "");
    return silent;
}
}  // namespace

bool SilentAudioBackend::load(const std::string&, const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

Audio::Audio(std::unique_ptr<AudioBackend> backend, std::string soundDir)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()),
      soundDir_(std::move(soundDir)) {}

Audio& Audio::current() {
    return gCurrent ? *gCurrent : fallback();
}

void Audio::setCurrent(Audio* audio) {
    gCurrent = audio;
}

std::unique_ptr<Audio> Audio::create(const std::string& soundDir, bool headless) {
    std::unique_ptr<AudioBackend> backend;
    if (!headless) backend = makeMixerAudioBackend();
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    return std::make_unique<Audio>(std::move(backend), soundDir);
}

bool Audio::ensureLoaded(const std::string& name) {
    if (loaded_.count(name)) return true;
    if (missing_.count(name)) return false;
    // Clip names come from our own code, but keep them inside the sound folder all the same.
    bool safe = !name.empty() && name.find("..") == std::string::npos &&
                name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
    if (safe) {
        for (const char* ext : {".ogg", ".wav"}) {
            std::string path = (std::filesystem::path(soundDir_) / (name + ext)).string();
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec) && backend_->load(name, path)) {
                loaded_.insert(name);
                return true;
            }
        }
    }
    missing_.insert(name);
    logWarning("sound \"" + name + "\" not found in " + soundDir_ + "; it stays silent");
    return false;
}

bool Audio::hasClip(const std::string& name) {
    return ensureLoaded(name);
}

void Audio::playOneShot(const std::string& name, float volume) {
    if (!ensureLoaded(name)) return;
    backend_->playOneShot(name, std::clamp(volume, 0.0f, 1.0f));
}

void Audio::playMusic(const std::string& name, bool loop) {
    if (!ensureLoaded(name)) return;
    music_ = name;
    musicPlaying_ = true;
    backend_->setMusicVolume(musicVolume_);
    backend_->playMusic(name, loop);
}

void Audio::stopMusic() {
    fadeLeft_ = 0;
    musicPlaying_ = false;
    backend_->stopMusic();
}

void Audio::setMusicVolume(float volume) {
    fadeLeft_ = 0;
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_);
}

void Audio::fadeMusic(float target, float seconds, bool stopAtEnd) {
    fadeFrom_ = musicVolume_;
    fadeTo_ = std::clamp(target, 0.0f, 1.0f);
    fadeStops_ = stopAtEnd;
    if (seconds <= 0) {
        fadeLeft_ = 0;
        fadeLength_ = 0;
        completeFade();
        return;
    }
    fadeLength_ = fadeLeft_ = seconds;
}

void Audio::completeFade() {
    bool stops = fadeStops_;
    fadeLeft_ = 0;
    fadeStops_ = false;
    musicVolume_ = fadeTo_;
    backend_->setMusicVolume(musicVolume_);
    if (stops) stopMusic();
}

void Audio::update(float deltaSeconds) {
    if (fadeLeft_ <= 0) return;
    fadeLeft_ -= deltaSeconds;
    if (fadeLeft_ <= 0) {
        completeFade();
        return;
    }
    float t = 1 - fadeLeft_ / fadeLength_;
    musicVolume_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    backend_->setMusicVolume(musicVolume_);
}

void Audio::resetStatics() {
    gCurrent = nullptr;
    fallback() = Audio(std::make_unique<SilentAudioBackend>(), "");
}

}  // namespace engine
