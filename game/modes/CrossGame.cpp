/*
 * Runs one crossword level on the board scene, from choosing the level to booking its end. enter
 * leaves ShareClass::level at -1, wakeinit turns that into the stored level, and start leads to
 * initGame, which sets up grid, wheel and saved progress in a fixed order. ShareClass::level and
 * the preferences are the shared state: NOWL names the level in play, FINISHNUM the finished
 * count, FINISHWORD the progress inside the level. success books whatever ShareClass::level says,
 * so the skip methods call it before they move that number.
 */
#include "game/modes/CrossGame.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/io/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/media/MySprite.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadChapter.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/Bonus.h"
#include "game/level/Feedback.h"
#include "game/level/GUIBezierPath.h"
#include "game/level/Game2Control.h"
#include "game/level/Guides.h"
#include "game/level/Hints.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/ValueParent.h"
#include "game/level/finishparent.h"
#include "game/level/tishi.h"

namespace game::modes {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// InitSkipLevel receives this key at level start, onDestroy stores LevelTime under it, and
// skiplevel sets it back to 0. Renaming it would drop the time players have already built up.
constexpr const char* kSkipRecord = "NewSkipTimeLevelRecordCross";

}  // namespace

void CrossGame::enter() {
    ShareClass::isCrossGame = true;
    ShareClass::isDayGame = false;
    // -1 means "not chosen yet": wakeinit replaces it with the stored level, while a level of 0 or
    // more is played as it stands.
    ShareClass::level = -1;
    PreLoading::loadScene(scenes::Game2);
}

void CrossGame::addToBoard(engine::Scene& scene) {
    // The scene is not active while it is built, so its nodes are looked up from the root.
    engine::Node* control = scene.root().find("GameCtrl");
    Game2Control* connect = control ? control->component<Game2Control>() : nullptr;
    if (connect == nullptr) {
        engine::logError("board scene without its controller: the crossword cannot run on it");
        return;
    }
    // The parts are taken over from the connect controller as they are at this moment, so it must
    // have its own set before this runs. corssTitleObj is not among them, which is why wakeinit
    // tests it before use.
    auto& cross = control->addBehaviour<CrossGame>();
    cross.AwakeZhePanel = connect->AwakeZhePanel;
    cross.BonusYing = connect->BonusYing;
    cross.ep = connect->ep;
    cross.vkarry = connect->vkarry;
    cross.xText = connect->xText;
    cross.title = connect->title;
    cross.gulisrc = connect->gulisrc;
    cross.buykeyobj = connect->buykeyobj;
    cross.buykprb = connect->buykprb;
    cross.keyNumBtn = connect->keyNumBtn;
    cross.SkipLevelBtn = connect->SkipLevelBtn;
}

// The smaller of the two numbers wins, so a valid level index is below both the language's level
// number and the size of the loaded list. With no levels loaded the result is at most 0, and
// callers that subtract 1 have to clamp.
int CrossGame::levelCount() {
    return std::min(ShareClass::Guannum(), static_cast<int>(ReadPuzzle::germancrosslevel.size()));
}

void CrossGame::wakeinit() {
    // Disabling also matters at the end: onDestroy stores the level time only for an enabled
    // controller, so one that stood aside cannot overwrite the record.
    if (!ShareClass::isCrossGame) {
        setEnabled(false);
        return;
    }
    ShareClass::PlayCombo = 0;
    ShareClass::isComboing = false;
    ShareClass::wordsWhenNoCombo = 0;
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Separat();
    single = engine::Ref<GameScene>(this);
    if (corssTitleObj) corssTitleObj->setActive(true);
    // A board opened without start-up (a tool, a screenshot) reads its language's levels itself.
    if (ReadPuzzle::germancrosslevel.empty() && ShareClass::isAllowCross()) ReadPuzzle::CrossInit();
    if (!prefs().hasKey(ShareClass::HASOPENCROSS())) prefs().setInt(ShareClass::HASOPENCROSS(), 1);
    // The levels must be loaded by now, because levelCount reads their list. With 50 levels a
    // stored 70 becomes 49; with none, levelCount() - 1 can give -1, and the max below lifts it to
    // 0.
    if (ShareClass::level == -1) {
        int level = prefs().getInt(ShareClass::NOWL());
        if (level >= levelCount()) level = levelCount() - 1;
        ShareClass::level = std::max(0, level);
        ReadChapter::packNow(ShareClass::level);
    }
}

void CrossGame::start() {
    const int language = ShareClass::languenow;
    MySprite::initKeySpritesFromAssetBundle(language == lang::Thai       ? "key_th"
                                            : language == lang::Japanese ? "key_jp"
                                                                         : "key");
    initGame();
}

// The order matters. initguanword fills vstr, valuearr and Vsize, which later steps read; GameReay
// reaches initvf, which resets the found words and restores saved ones. endRestoredLevel has to
// come last, because it compares the restored vfnum with the size of vstr.
void CrossGame::initGame() {
    GameScene::initGame();
    initguanword();
    InitSkipLevel(kSkipRecord);
    keyReady(240);
    themeHint::size = Vsize;
    GameReay();
    initkeySyNum();
    endRestoredLevel();
}

void CrossGame::initguanword() {
    const int level = ShareClass::level;
    if (title) title->setText(level::localText("Level") + std::to_string(level + 1));
    const auto data = ReadPuzzle::GetGermanCrossLevel(level);
    if (!data || !buildGrid(*data)) {
        engine::logWarning("crossword level " + std::to_string(level) +
                           " has no grid: back to the home screen");
        // initGame carries on after this return, so the lists are emptied: endRestoredLevel does
        // nothing on an empty vstr, and jiluJINdu writes no progress while valuearr is empty.
        vstr.clear();
        valuearr.clear();
        PreLoading::loadScene(scenes::Start2);
        return;
    }
    ReadPuzzle::readCrossGuan(level);
    // Builds the index of cells by column and row that showCrossValueKeys sweeps over, so the two
    // calls cannot be swapped.
    sortVakueKeys();
    showCrossValueKeys();
    wordLength.clear();
    for (const auto& word : vstr) wordLength.insert(static_cast<int>(word.size()));
    // The cell buttons lead to a word's definition, and they are made for English only.
    if (ShareClass::languenow == lang::English) makeCellButtons();
}

// Puts the level's letters on the wheel at radius R. A level without data gives an empty string,
// so no key is placed.
void CrossGame::keyReady(float R) {
    const auto data = ReadPuzzle::GetGermanCrossLevel(ShareClass::level);
    placeKeys(data ? data->words : std::u32string(), R);
    ReadPuzzle::readCrossbonus(ShareClass::level);
    if (ep) ep->init();
}

void CrossGame::GameReay() {
    HintBtn::clear();
    // These resets come before initSpecal and initvf, so that whatever those two set for the new
    // level is kept.
    sucflag = false;
    spWnum = -1;
    initSpecal();
    initGtj();
    initvf();
    level::doYouLikeOpen();
    hintPosition = point(0, 0);
    if (GUIBezierPath* path = GUIBezierPath::single.get()) path->SetLineMat();
}

void CrossGame::initSpecal() {
    const int level = ShareClass::level;
    // Level 0 never has star cells: the key reads 0 when absent and the level must be above it.
    if (level <= prefs().getInt(ShareClass::SPELEVEL())) return;
    // Levels already finished get no star word. With SPELEVEL 4 and FINISHNUM 8, level 4 stops at
    // the first test, level 6 at this one, and level 8 is marked.
    if (level < prefs().getInt(ShareClass::FINISHNUM())) return;
    markStarWord();
}

void CrossGame::initGtj() {
    Mulhint* letterHint = Mulhint::single.get();
    if (letterHint) letterHint->init(false);
    // startYd runs only when there is no letter hint or its Isyd says no, and init has to run
    // before Isyd is asked.
    if (!letterHint || !letterHint->Isyd()) buyKeyYd::startYd();
}

void CrossGame::initvf() {
    vfnum = 0;
    vstrF.clear();
    const int level = ShareClass::level;
    // The saved words are put back only if they belong to this level, which NOWL tells. A record
    // left by another level is ignored.
    if (prefs().hasKey(ShareClass::NOWL()) && prefs().getInt(ShareClass::NOWL()) == level &&
        prefs().hasKey(ShareClass::FINISHWORD()))
        finishw(prefs().getString(ShareClass::FINISHWORD()));
    // Must follow the test above: written earlier, NOWL would always equal the level, and another
    // level's words would be restored here.
    prefs().setInt(ShareClass::NOWL(), level);
}

void CrossGame::success(bool skip) {
    vstrFLevelDic.insert(vstrFLevelDic.end(), vstrF.begin(), vstrF.end());
    // Reversing puts the word found last at the front.
    std::reverse(vstrFLevelDic.begin(), vstrFLevelDic.end());
    // One commit, as in the connect mode: the record closes and the current level moves on with the
    // finished count, so a restart during the panel never replays the level just solved.
    const int level = ShareClass::level;
    prefs().deleteKey(ShareClass::FINISHWORD());
    // The stored level stays inside the data: of 20 levels, solving index 19 gives min(20, 19) =
    // 19, and with no levels the result is 0.
    prefs().setInt(ShareClass::NOWL(), std::min(level + 1, std::max(0, levelCount() - 1)));
    finishparent::pageFflag = false;
    // Only the level right at the finished count moves it on. With FINISHNUM 7, ending level 7
    // stores 8 and sets levelCflag; replaying level 3 leaves 7 and clears the flag.
    if (level == prefs().getInt(ShareClass::FINISHNUM())) {
        finishparent::levelCflag = true;
        prefs().setInt(ShareClass::FINISHNUM(), level + 1);
        if (prefs().getInt("MaxLevelFinish") < level + 1) prefs().setInt("MaxLevelFinish", level + 1);
    } else {
        finishparent::levelCflag = false;
    }
    if (ReadChapter::packFinish(level)) {
        finishparent::pageFflag = true;
        ShareClass::Pack += 1;
    }
    if (!skip) level::guangao();
}

void CrossGame::ADfinish() {
    finishparent::Open();
    LevelTime = 0;
}

void CrossGame::nextbtn() {
    // Skipping is allowed only if testcanf accepts each word of the level. An empty word refuses
    // it, while an empty list passes, since all_of is true for no elements.
    const bool spellable = std::all_of(vstr.begin(), vstr.end(),
                                       [this](const std::u32string& w) { return !w.empty() && testcanf(w); });
    if (spellable) skiplevel();
}

void CrossGame::skiplevel() {
    FrogAndUFO::DontPlay();
    // Books the level being left, so it has to run before ShareClass::level goes up.
    success(true);
    // The next level's skip wait starts afresh.
    LevelTime = 0;
    prefs().setInt(kSkipRecord, 0);
    ShareClass::level += 1;
    if (ShareClass::level >= levelCount()) {
        PreLoading::loadScene(scenes::Start2);
        return;
    }
    sucClear();
    prefs().setInt(ShareClass::NOWL(), ShareClass::level);
    finishparent::levelCflag = false;
}

void CrossGame::skip100level() {
    FrogAndUFO::DontPlay();
    // Stops at the last level the data holds.
    const int target = std::max(0, std::min(ShareClass::level + 100, levelCount() - 1));
    // Written before success so that its comparison normally fails and the count stays at the
    // target. From level 30 of 100 the target is min(130, 99) = 99. On level 99 itself the target
    // equals the level, so success moves the count to 100.
    prefs().setInt(ShareClass::FINISHNUM(), target);
    success(true);
    ShareClass::level = target;
    sucClear();
    // Replaces the level + 1 that success stored with the level really jumped to.
    prefs().setInt(ShareClass::NOWL(), ShareClass::level);
    finishparent::levelCflag = false;
}

void CrossGame::initkeySyNum() {
    // Remembered per crossword level under a key of its own; the daily puzzle's record is not touched.
    const bool bought = prefs().hasKey(kBoughtKey) && prefs().getInt(kBoughtKey) == ShareClass::level;
    // A purchase made for another level is forgotten here. The test needs hasKey as well, because
    // an absent key reads 0 and would look like a purchase on level 0.
    if (!bought) prefs().deleteKey(kBoughtKey);
    GameScene::initkeySyNum();
    keybuySet(bought, false);
}

void CrossGame::buykeybtn() {
    buyLetterCount();
}

void CrossGame::buykeySuccess() {
    // Stores the level number rather than a plain flag, so the aid lasts through restarts of this
    // level and ends when another one opens.
    prefs().setInt(kBoughtKey, ShareClass::level);
}

void CrossGame::afterbuyKey() {
    keybuySet(true, true);
}

void CrossGame::onDestroy() {
    // Only the controller that ran the board has a level time to keep.
    if (enabled()) prefs().setInt(kSkipRecord, LevelTime);
}

void CrossGame::resetStatics() {
    LevelTime = 0;
}

}  // namespace game::modes
