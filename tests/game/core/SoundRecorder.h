#pragma once
// The clips the game plays, heard as the program plays them: through its sound player (`PlaySound`,
// kept across scenes) on a recording audio service, with the "Sound" setting on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "game/core/media/PlaySound.h"
#include "tests/support/TestApp.h"

namespace game_testing {

class SoundRecorder {
  public:
    explicit SoundRecorder(testing_support::TestApp& app)
        : audio_(engine::Audio::create((engine::io::Resources::root() / "Sound").string(), true)) {
        engine::Audio::setCurrent(audio_.get());
        engine::io::Preferences::shared().setInt("Sound", 1);
        app.scenes().keptScene().createNode("PlaySound").addBehaviour<game::PlaySound>();
        app.frame();  // the player takes its place when it starts
        EXPECT_TRUE(game::PlaySound::Psound) << "the sound player started";
    }
    ~SoundRecorder() { engine::Audio::setCurrent(nullptr); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    std::vector<std::string> clips() const {
        std::vector<std::string> names;
        for (const auto& p : audio_->recorder()->played()) names.push_back(p.clip);
        return names;
    }

  private:
    std::unique_ptr<engine::Audio> audio_;
};

}  // namespace game_testing
