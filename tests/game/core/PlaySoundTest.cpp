// The sound player and the music controller on the recording audio backend: the "Sound" and
// "Music" settings, clip volumes, one player across scenes, and the music fade.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/io/Resources.h"
#include "game/core/media/BgmController.h"
#include "game/core/media/PlaySound.h"
#include "game/core/media/SoundKey.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::BgmController;
using game::PlaySound;

// Each test drives the player through this fixture and reads the outcome back from `rec`, the
// recorder of what was played. Both settings start at 1, so a test that wants silence has to
// switch one off itself.
class PlaySoundTest : public game_testing::GameTest {
  protected:
    // Members are initialised before this body runs, so `audio` already exists when it becomes the
    // current audio object.
    PlaySoundTest() {
        engine::Audio::setCurrent(audio.get());
        prefs().setInt("Sound", 1);
        prefs().setInt("Music", 1);
    }
    // Runs before the members are destroyed, so the global pointer is cleared while `audio` is
    // still alive.
    ~PlaySoundTest() override { engine::Audio::setCurrent(nullptr); }

    // A scene holding a player with `clip` as its music and, when asked, a music controller.
    // A player of a later scene removes itself, so the handle may read empty afterwards.
    engine::Ref<PlaySound> load(const std::string& name, const std::string& clip, bool withMusic = false) {
        engine::Ref<PlaySound> made;
        app.scenes().registerScene(name, [clip, withMusic, &made](engine::Scene& s) {
            auto& player = s.createNode("PlaySound").addBehaviour<PlaySound>();
            player.bgmClip = clip;
            made = engine::Ref<PlaySound>(&player);
            if (withMusic) s.createNode("Music").addBehaviour<BgmController>();
        });
        app.loadScene(name);
        app.frame();
        return made;
    }
    // Dereferences the handle, so it suits only a player that survives its first frame. A test
    // that loads a second player has to call `load` and check the handle.
    PlaySound& scene(const std::string& name, const std::string& clip, bool withMusic = false) {
        return *load(name, clip, withMusic);
    }

    std::unique_ptr<engine::Audio> audio =
        engine::Audio::create((engine::io::Resources::root() / "Sound").string(), true);
    // Refers into `audio`, so it has to stay declared after it: members are initialised in
    // declaration order.
    engine::SilentAudioBackend& rec = *audio->recorder();
};

// The setting changes after the player exists, so it has to be read at each play rather than once
// at start. The empty `sourceDic` shows that the check comes before the clip is looked up. The
// member and the static entry point are both covered.
TEST_F(PlaySoundTest, WithSoundOffNothingPlaysAndNoClipIsLoaded) {
    PlaySound& player = scene("Main", "Bgm");
    prefs().setInt("Sound", 0);
    player.PlayOneShot("ButtonClick");
    PlaySound::Play("Right");
    EXPECT_TRUE(rec.played().empty());
    EXPECT_TRUE(player.sourceDic.empty());
    prefs().setInt("Sound", 2);  // only 1 means on
    player.PlayOneShot("ButtonClick");
    EXPECT_TRUE(rec.played().empty());
}

// "Right" is listed twice on purpose: five calls give five recorded plays but only four entries in
// `sourceDic`. A clip that cannot be found is neither played nor stored.
TEST_F(PlaySoundTest, ClipsPlayAtTheirVolumeAndAreKeptAfterTheFirstLoad) {
    PlaySound& player = scene("Main", "Bgm");
    const std::vector<std::pair<std::string, float>> cases = {
        {"Right", 0.45f}, {"LevelWin", 0.45f}, {"ButtonClick", 1.f}, {"GetCoin", 1.f}, {"Right", 0.45f}};
    // No frame is run between the calls, so the plays are recorded at once and in call order,
    // which the index comparison below relies on.
    for (const auto& [clip, volume] : cases) PlaySound::Play(clip);
    ASSERT_EQ(rec.played().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rec.played()[i].clip, cases[i].first);
        EXPECT_FLOAT_EQ(rec.played()[i].volume, cases[i].second) << cases[i].first;
    }
    EXPECT_EQ(player.sourceDic.size(), 4u);
    EXPECT_EQ(player.sourceDic.at("Right"), "Sound/Right");
    for (std::string_view praise : game::SoundKey::Encourage) PlaySound::Play(praise);
    EXPECT_EQ(rec.played().size(), cases.size() + 6);  // every praise voice is shipped

    testing_support::LogCapture log;
    player.PlayOneShot("NoSuchClip");
    EXPECT_EQ(rec.played().size(), cases.size() + 6);
    EXPECT_FALSE(player.sourceDic.contains("NoSuchClip"));
}

// `Psound` keeps pointing at the player from "Home", while the static `bgm` takes the clip of the
// player that came last. The second scene goes through `load` because its handle is expected to be
// empty.
TEST_F(PlaySoundTest, TheFirstPlayerStaysAcrossScenesAndLaterOnesHandOverTheirMusic) {
    PlaySound& first = scene("Home", "Bgm");
    EXPECT_EQ(PlaySound::Psound.get(), &first);
    EXPECT_EQ(PlaySound::bgm, "Bgm");
    engine::Ref<PlaySound> second = load("Level", "LevelMusic");
    EXPECT_EQ(PlaySound::Psound.get(), &first);
    EXPECT_EQ(PlaySound::bgm, "LevelMusic");
    EXPECT_FALSE(second);  // the newcomer removed itself
}

TEST_F(PlaySoundTest, StopBgmFadesTheMusicOutAndPlayBgmBringsItBack) {
    PlaySound& player = scene("Main", "Bgm");
    player.PlayBgm();
    EXPECT_TRUE(rec.musicPlaying());
    EXPECT_EQ(rec.music(), "Bgm");
    player.StopBgm();
    // Part of the way through the fade: the volume has dropped but has not reached zero. The next
    // step brings the total to 0.85, by which time the fade is over.
    app.step(0.4);
    EXPECT_GT(rec.musicVolume(), 0.f);
    EXPECT_LT(rec.musicVolume(), 1.f);
    app.step(0.45);
    EXPECT_FLOAT_EQ(rec.musicVolume(), 0);
    player.StopBgm();
    player.PlayBgm();  // ends the fade at once and plays at full volume
    EXPECT_FLOAT_EQ(rec.musicVolume(), 1);
    // A fade still running would pull the volume below 1 during this step, so the second check
    // proves that `PlayBgm` really cancelled it.
    app.step(0.2);
    EXPECT_FLOAT_EQ(rec.musicVolume(), 1);
    // The argument is a percentage: 30 becomes a volume of 0.3.
    player.setValue(30);
    EXPECT_FLOAT_EQ(rec.musicVolume(), 0.3f);
    player.StopBgmImmediate();
    EXPECT_FALSE(rec.musicPlaying());
}

// A stored 1 starts the music and writes 0; a stored 0 stops it and writes 1. The key has to be
// spelled exactly as the player spells it.
TEST_F(PlaySoundTest, TheTestToggleAlternatesAndStoresItsState) {
    PlaySound& player = scene("Main", "Bgm");
    prefs().setInt("testSount", 1);
    player.testSound();
    EXPECT_TRUE(rec.musicPlaying());
    EXPECT_EQ(prefs().getInt("testSount"), 0);
    player.testSound();
    EXPECT_FALSE(rec.musicPlaying());
    EXPECT_EQ(prefs().getInt("testSount"), 1);
}

// Nothing here calls `PlayBgm`: the controller starts the music during the frame that `load` runs,
// and later picks up each change of the setting in one more frame.
TEST_F(PlaySoundTest, TheMusicFollowsTheMusicSettingOnTheNextFrame) {
    scene("Main", "Bgm", true);
    EXPECT_TRUE(rec.musicPlaying());
    EXPECT_EQ(rec.music(), "Bgm");
    prefs().setInt("Music", 0);
    app.frame();
    EXPECT_FALSE(rec.musicPlaying());
    prefs().setInt("Music", 1);
    app.frame();
    EXPECT_TRUE(rec.musicPlaying());
}

TEST_F(PlaySoundTest, WithMusicOffAtStartTheControllerStaysSilent) {
    // Has to come before the scene is loaded, because the controller already acts on the setting
    // in its first frame.
    prefs().setInt("Music", 0);
    scene("Main", "Bgm", true);
    EXPECT_FALSE(rec.musicPlaying());
    auto* controller = app.scenes().activeScene()->find("Music")->component<BgmController>();
    EXPECT_EQ(controller->type, 0);
}

}  // namespace
