/*
 * Sets up level data and drives the board through pointer input as a player would. Opening the
 * board waits for the wheel keys to land, a word is turned into the centres of its keys and
 * swiped, and a solved level is followed through its panel to the next one. The board, the current
 * level and the word tables are statics of the game, so they are looked up afresh at each use.
 * Word data has to be loaded before the board opens, and the keys must be at rest before a path is
 * taken from them.
 */
#include "tests/game/level/LevelFixture.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "game/RegisterGameScenes.h"
#include "game/level/Game2Scene.h"
#include "game/level/KeyParent.h"
#include "game/level/finishparent.h"
#include "game/services/AD.h"

namespace level_testing {

// Words and letters are parallel lists, one entry per level index. Bonus and star words are keyed
// by the letters instead, so levels with the same letters share one entry and the last non-empty
// one wins.
void useLevels(const std::vector<TestLevel>& levels) {
    using game::ReadPuzzle;
    ReadPuzzle::levelword.clear();
    ReadPuzzle::levelletter.clear();
    ReadPuzzle::Dic.clear();
    ReadPuzzle::sDic.clear();
    for (const auto& l : levels) {
        ReadPuzzle::levelword.push_back(l.words);
        ReadPuzzle::levelletter.push_back(l.letters);
        if (!l.bonus.empty()) ReadPuzzle::Dic[l.letters] = l.bonus;
        if (!l.star.empty()) ReadPuzzle::sDic[l.letters] = l.star;
    }
}

// The index is 0 for English and 1 for German.
void useLanguage(int language) {
    game::ShareClass::languenow = language;
    game::ReadPuzzle::initLanguage(language);
}

// GameTest is listed before BoardPlayer among the bases, so app is already built when it is handed
// over here.
LevelTest::LevelTest() : BoardPlayer(app) {
    // The game's own wiring; a test replaces a part through the slot this fills.
    game::registerGameScenes(app.engine());
    // What the strategy's English level cap and the first-run settings leave on a first run.
    prefs().setInt("MaxEnglishLevels_5_3", 1915);
    prefs().setInt("Sound", 1);
    prefs().setInt("Music", 1);
    useLanguage(0);
}

void LevelTest::restartApp() {
    app.restart();
    game::registerGameScenes(app.engine());
    // The player's sound service is attached again, not made anew, and this method does not clear
    // the clips it recorded earlier.
    attachAudio();
}

BoardPlayer::BoardPlayer(testing_support::TestApp& app) : app_(app) {
    audio_ = engine::Audio::create((engine::io::Resources::root() / "Sound").string(), true);
    attachAudio();
}

void BoardPlayer::attachAudio() {
    engine::Audio::setCurrent(audio_.get());
}

// The body runs before the members are destroyed, so the global pointer is reset while audio_
// still lives and never points to a dead service.
BoardPlayer::~BoardPlayer() {
    engine::Audio::setCurrent(nullptr);
}

std::vector<std::string> BoardPlayer::played() const {
    std::vector<std::string> names;
    if (auto* rec = audio_->recorder())
        for (const auto& p : rec->played()) names.push_back(p.clip);
    return names;
}

void BoardPlayer::clearPlayed() {
    if (auto* rec = audio_->recorder()) rec->clearPlayed();
}

int BoardPlayer::countPlayed(const std::string& clip) const {
    const auto names = played();
    return static_cast<int>(std::count(names.begin(), names.end(), clip));
}

game::GameScene& BoardPlayer::openBoard() {
    if (!app_.scenes().hasScene("Game2")) game::registerGameScenes(app_.engine());
    app_.loadScene("Game2");
    waitForKeys();
    return board();
}

game::GameScene& BoardPlayer::board() const {
    game::GameScene* g = game::GameScene::single.get();
    EXPECT_NE(g, nullptr);
    return *g;
}

// The list must be checked for being empty, since all_of is true for an empty range and the wait
// would end before any key exists. Scale and shuffle matter because swipes aim at key centres,
// which still move until then.
void BoardPlayer::waitForKeys() {
    app_.stepUntil(
        [] {
            game::GameScene* g = game::GameScene::single.get();
            if (g == nullptr || g->keylist.empty()) return false;
            return std::all_of(g->keylist.begin(), g->keylist.end(), [](const auto& k) {
                return k && !k->shuffleflag && k->node().activeInHierarchy() &&
                       k->node().rect().localScale().x > 0.99f;
            });
        },
        5);
    app_.step(0.3);  // the tilt settles
}

// Takes the first unused key for each letter, in wheel order. "TAT" needs two T keys: with T, A, T
// on the wheel it uses each once, with a single T it yields nothing.
std::optional<std::vector<engine::Vec2>> BoardPlayer::keyPath(const std::u32string& word) const {
    std::vector<engine::Vec2> path;
    std::vector<const game::KeyParent*> used;
    for (char32_t letter : word) {
        const game::KeyParent* found = nullptr;
        for (const auto& k : board().keylist) {
            if (!k || k->tvalue() != std::u32string(1, letter)) continue;
            if (std::find(used.begin(), used.end(), k.get()) != used.end()) continue;
            found = k.get();
            break;
        }
        if (found == nullptr) return std::nullopt;
        used.push_back(found);
        path.push_back(testing_support::TestApp::centerOf(found->node()));
    }
    return path;
}

// True means that the wheel could spell the word and the swipe was made, not that the word was
// accepted.
bool BoardPlayer::swipeWord(const std::u32string& word) {
    auto path = keyPath(word);
    if (!path) return false;
    app_.swipe(*path, 3);
    return true;
}

void BoardPlayer::playAnswers() {
    // Works on a copy, so the loop does not depend on the board's own list while swipes change the
    // game. Answers already found are skipped because a repeat is judged as a miss.
    const std::vector<std::u32string> answers = board().vstr;
    for (const auto& answer : answers) {
        if (board().isFound(answer)) continue;
        EXPECT_TRUE(swipeWord(answer));
        app_.step(0.1);
    }
}

engine::Node* BoardPlayer::finishPanel() const {
    engine::Node* layer = game::ShareClass::zhepanl();
    return layer ? layer->find("Theme_finishpanl") : nullptr;
}

engine::Node* BoardPlayer::readyNextButton() const {
    engine::Node* panel = finishPanel();
    auto* finish = panel ? panel->component<game::finishparent>() : nullptr;
    return finish && finish->nextflag ? panel->find("Next") : nullptr;
}

// The panel is up before its button takes a press, hence two waits with a limit each.
bool BoardPlayer::pressNext() {
    if (!app_.stepUntil([this] { return finishPanel() != nullptr; }, 10)) return false;
    if (!app_.stepUntil([this] { return readyNextButton() != nullptr; }, 10)) return false;
    app_.tap(*readyNextButton());
    return true;
}

int BoardPlayer::playLevel() {
    // Kept from the start, as the static moves on to the next level during the wait below.
    const int level = game::ShareClass::level;
    playAnswers();
    EXPECT_TRUE(pressNext()) << "no level-complete panel after level " << level;
    app_.stepUntil([level] { return playingAnotherLevel(level); }, 5);
    waitForKeys();
    return level;
}

// The level number alone is not enough: a solved board with sucflag set does not count as a new
// start.
bool BoardPlayer::playingAnotherLevel(int level) {
    const game::GameScene* board = game::GameScene::single.get();
    return game::ShareClass::level != level && board != nullptr && !board->sucflag;
}

void BoardPlayer::stepLevelEnd() {
    // A pending press is released first, at the remembered point, so the release does not depend
    // on the button still being there.
    if (nextPressedAt_) {
        app_.pointerUp(*nextPressedAt_);
        nextPressedAt_.reset();
    } else if (const engine::Node* next = readyNextButton()) {
        nextPressedAt_ = testing_support::TestApp::centerOf(*next);
        app_.pointerDown(*nextPressedAt_);
    } else {
        app_.frame();
    }
}

FlowTest::FlowTest() : BoardPlayer(app) {
    // The program's own start: its scenes and every link, over the start-up fixture's stand-ins.
    game::registerGameScenes(app.engine());
}

std::string FlowTest::startApp() {
    // Emptied so that scenes recorded in an earlier run are not taken for this start's.
    activated.clear();
    startUp();
    runUntilActivated();
    if (activeScene() == "Game2") waitForKeys();
    return activeScene();
}

game::GameScene& FlowTest::openLevel(int finished) {
    using game::ShareClass;
    prefs().setInt(ShareClass::FINISHNUM(), finished);
    prefs().setInt(ShareClass::NOWL(), finished);
    prefs().setInt("MaxLevelFinish", finished);
    // With -1 no level is chosen, as when coming from the home screen, and the board takes it from
    // the stored progress: 30 finished opens index 30.
    ShareClass::level = -1;
    return openBoard();
}

}  // namespace level_testing
