#pragma once
// Fresh game runs with the board scene "Game2", and a player that plays it with the finger: swipe an
// answer across the wheel keys, wait for the level-complete panel and press Next.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/GameScene.h"
#include "tests/game/core/GameTestFixture.h"
#include "tests/game/core/SplashFixture.h"

namespace level_testing {

// Loads the shipped word data of `language`.
void useLanguage(int language);

// Connect levels written by the test: letters and ";"-separated answers, with bonus and star words
// by letters. The shipped data is loaded again by the next `useLanguage`.
struct TestLevel {
    std::u32string letters;
    std::u32string words;
    std::u32string bonus;
    std::u32string star;
};
void useLevels(const std::vector<TestLevel>& levels);

// Plays the board of the running app; records the clips played.
class BoardPlayer {
  public:
    explicit BoardPlayer(testing_support::TestApp& app);
    ~BoardPlayer();
    // Makes the recording sound service the live one (as the program's start does).
    void attachAudio();

    std::vector<std::string> played() const;
    void clearPlayed();
    int countPlayed(const std::string& clip) const;

    // Loads "Game2" (registering the game's scenes when nobody did) and waits until its keys have
    // landed.
    game::GameScene& openBoard();
    void waitForKeys();
    game::GameScene& board() const;

    // The keys spelling `word` (each key at most once), or none when the wheel cannot spell it.
    std::optional<std::vector<engine::Vec2>> keyPath(const std::u32string& word) const;
    // Presses the first key of `word`, moves over the others and lets go.
    bool swipeWord(const std::u32string& word);
    // Swipes every answer not found yet.
    void playAnswers();
    engine::Node* finishPanel() const;
    // The panel's Next button once it takes a press, else none.
    engine::Node* readyNextButton() const;
    // Waits for the panel's Next button to come up and presses it.
    bool pressNext();
    // Plays the current level to the start of the next one; returns the level that was played.
    int playLevel();
    // A level other than `level` has started on the board (its start has run).
    static bool playingAnotherLevel(int level);
    // One frame of a level's end as the player plays it: Next is pressed as soon as the panel takes
    // it, down in one frame and up in the next.
    void stepLevelEnd();

  private:
    testing_support::TestApp& app_;
    std::unique_ptr<engine::Audio> audio_;
    std::optional<engine::Vec2> nextPressedAt_;
};

class LevelTest : public game_testing::GameTest, public BoardPlayer {
  protected:
    LevelTest();
    // The app quits and starts again on the same store and phone (`TestApp::restart`), with the
    // game's wiring and the sound service set up again; the word data is the test's to load again.
    void restartApp();
};

// The whole program from its start-up scene, offline with the shipped strategy, played by the finger.
class FlowTest : public game_testing::SplashFixture, public BoardPlayer {
  protected:
    FlowTest();
    // A start of the app up to its first scene; the board's keys have landed when that is "Game2".
    std::string startApp();
    // A level of the loaded data, with `finished` levels behind the player.
    game::GameScene& openLevel(int finished);
};

}  // namespace level_testing
