#include "tools/gallery/Shots.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/dialogs/mianbsz.h"
#include "game/core/language/Changelange.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/chelue.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/Bonus.h"
#include "game/level/Feedback.h"
#include "game/level/GameScene.h"
#include "game/level/Guides.h"
#include "game/level/KeyParent.h"
#include "game/level/finishparent.h"
#include "game/level/tishi.h"
#include "game/modes/CrossDialogs.h"
#include "game/modes/CrossGame.h"
#include "game/services/AD.h"
#include "game/services/RatePrompts.h"
#include "game/services/Special.h"
#include "game/services/SpecialOffers.h"
#include "game/services/VideoWatch.h"

namespace gallery {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// The panel background that grows in strips, at a height that takes both kinds of strip.
void stripPanel(Stage&) {
    engine::Scene* scene = engine::Engine::current().scenes().activeScene();
    engine::Node* canvas = scene != nullptr ? scene->find("Canvas") : nullptr;
    if (canvas == nullptr) return;
    engine::Node& panel = canvas->addChild("StripPanel");
    panel.rect().place({0.5f, 0.5f}, {0, 0}, {960, 1290});
    panel.addBehaviour<game::mianbsz>().sc();
}

// A swipe of the board's letters that is no answer and no bonus word: of an answer length (a wrong
// word) or of none (a wrong length); empty when the board has no such swipe.
std::u32string missFor(bool rightLength) {
    game::GameScene* board = game::GameScene::single.get();
    if (board == nullptr || board->vstr.empty()) return {};
    std::u32string letters;
    for (const auto& key : board->keylist)
        if (key && key->tvalue().size() == 1) letters += key->tvalue();
    std::sort(letters.begin(), letters.end());
    do {
        for (std::size_t n = 2; n <= letters.size(); ++n) {
            if (board->wordLength.contains(static_cast<int>(n)) != rightLength) continue;
            const std::u32string word = letters.substr(0, n);
            const bool known = std::find(board->vstr.begin(), board->vstr.end(), word) != board->vstr.end() ||
                               (board->ep && board->ep->containtype(word) != 0);
            if (!known) return word;
        }
    } while (std::next_permutation(letters.begin(), letters.end()));
    return {};
}

// Swipes a miss and waits `seconds` into its feedback.
std::function<void(Stage&)> miss(bool rightLength, double seconds) {
    return [rightLength, seconds](Stage& stage) {
        if (stage.swipe(missFor(rightLength))) stage.step(seconds);
    };
}

// Restarts the crossword board on the level whose grid has the most cells on its longer side.
void largestCrossword(Stage&) {
    const auto& levels = game::ReadPuzzle::germancrosslevel;
    int largest = -1, side = 0;
    for (std::size_t i = 0; i < levels.size() && static_cast<int>(i) < game::modes::CrossGame::levelCount();
         ++i) {
        const int s = std::max(levels[i].columnLength, levels[i].rowLength);
        if (s > side) {
            side = s;
            largest = static_cast<int>(i);
        }
    }
    game::GameScene* board = game::GameScene::single.get();
    if (largest < 0 || board == nullptr) return;
    game::ShareClass::level = largest;
    prefs().setInt("buykeyyd4_6", -1);  // the letter-count guide was met on an earlier level
    prefs().setInt("mulhintLV", -1);    // and the letter-hint guide: the shot is of the grid
    board->sucClear();
}

// The day's offer (or offer `buyid`) with its window just begun, as the button's press opens it.
std::function<void(Stage&)> dayOffer(int buyid) {
    return [buyid](Stage&) {
        if (buyid >= 0) game::chelue::buyid = buyid;
        prefs().setString("sctime", engine::io::formatDateTime(engine::io::localNow()));
        prefs().deleteKey("spetime");
        if (game::Special* button = game::Special::single.get()) button->isSpecial();
        game::Spesale::open(false);
    };
}

// The cover the ad manager lays over the screen for a moment when the player comes back.
void returnCover(Stage&) {
    engine::Engine& engine = engine::Engine::current();
    engine::Node* canvas = engine.scenes().find("Canvas");
    const std::string name = game::PreLoading::instance().gettranForname(game::AD::kCoverTemplate);
    if (canvas != nullptr && !name.empty()) engine.templates().instantiate(name, canvas);
}

}  // namespace

const std::vector<Shot>& shots() {
    static const std::vector<Shot> list = {
        {"Splash", Place::Splash, {}, nullptr},
        // The first level opens its swipe guide by itself.
        {"huaciYd", Place::FirstLevel, {"huaciYd"}, nullptr},
        {"Start2", Place::Home, {}, nullptr},
        {"changelangue", Place::Home, {"changelangue"}, [](Stage&) { game::Changelange::openbtn(); }},
        {"mianb", Place::Home, {"mianb", "big", "small"}, stripPanel},
        {"Game2", Place::Level, {}, nullptr},
        // The longest notice, before it fades.
        {"toast",
         Place::Level,
         {},
         [](Stage&) {
             if (game::tishi* toast = game::tishi::single.get()) toast->setText(2);
         },
         0.5},
        // The halo around the rows, and the red shaking row of a wrong word, in the middle of it.
        {"wrongLength", Place::Level, {}, miss(false, 0.5), 0},
        {"wrongWord", Place::Level, {}, miss(true, 0.12), 0},
        {"finishpanl", Place::Level, {"finishpanl"}, [](Stage&) { game::finishparent::NewOpen(); }},
        {"finishpanl_wordpass",
         Place::Level,
         {"finishpanl_wordpass"},
         [](Stage&) {
             prefs().setInt("WordPassIntroduceGuide", 1);
             game::finishparent::NewOpen();
             prefs().deleteKey("WordPassIntroduceGuide");
         }},
        {"hintyd", Place::Level, {"hintyd"}, [](Stage&) { game::hintyd::yd(0); }},
        // Due at a level chosen on the first check; the gallery opens it as that check would.
        {"buyKeyYd", Place::Level, {"buyKeyYd"}, [](Stage&) { game::Dialog::Creat("buyKeyYd", 0, false); }},
        {"NewSkiplevel", Place::Level, {"NewSkiplevel"}, [](Stage&) { game::NewSkipLevel::isopen(); }},
        {"Frogyd", Place::Level, {"Frogyd"}, [](Stage&) { game::Frogyd::Open(); }},
        // Opened once by the first bonus word; without its conditions, as that opener does.
        {"finishtishi",
         Place::Level,
         {"finishtishi"},
         [](Stage&) { game::Dialog::Creat("finishtishi", 0, true); }},
        {"BonusGuide",
         Place::Level,
         {"BonusGuide"},
         [](Stage&) { game::Dialog::Creat("BonusGuide", 0, true); }},
        // The chapter and level lists of the home player, and the panels of home and board.
        {"Page2", Place::Home, {}, [](Stage&) { game::PreLoading::loadScene(game::scenes::Page2); }},
        {"Guan2",
         Place::Home,
         {},
         [](Stage&) {
             game::ShareClass::Pack = 0;
             game::PreLoading::loadScene(game::scenes::Guan2);
         }},
        {"Setting", Place::Home, {"Setting"}, [](Stage&) { game::Dialog::Creat("Setting", 0, true); }},
        {"Help", Place::Home, {"Help"}, [](Stage&) { game::Dialog::Creat("Help", 0, true); }},
        {"Pause", Place::Level, {"Pause"}, [](Stage&) { game::Dialog::Creat("Pause", 0, true); }},
        // The store's dialogs and the special offers, opened as their openers do once they are due.
        {"RemoveAds", Place::Home, {"RemoveAds"}, [](Stage&) { game::Dialog::Creat("RemoveAds", 0, true); }},
        {"PurchaseFailTanChuang",
         Place::Home,
         {"PurchaseFailTanChuang"},
         [](Stage&) { game::Dialog::Creat("PurchaseFailTanChuang", 0, true); }},
        {"Spesale", Place::Home, {"Spesale"}, dayOffer(-1)},
        {"SpesaleTwenty", Place::Home, {"SpesaleTwenty"}, dayOffer(game::chelue::kLastOffer)},
        {"LevelSpecial",
         Place::Level,
         {"LevelSpecial"},
         [](Stage&) { game::Dialog::Creat("LevelSpecial", 0, true); }},
        {"NormalTwenty",
         Place::Level,
         {"NormalTwenty"},
         [](Stage&) { game::Dialog::Creat("NormalTwenty", 0, true); }},
        // The free-coin video offer (its opener asks for a loaded video first), the panel its video
        // pays on, and the cover over a return to the app.
        {"VideoWatch", Place::Level, {"VideoWatch"}, [](Stage&) { game::Dialog::Creat("VideoWatch", 0, true); }},
        {"jianglipanl", Place::Level, {"jianglipanl"}, [](Stage&) { game::jilijiangli::Open(); }},
        {"ADcover", Place::Level, {game::AD::kCoverTemplate}, returnCover},
        // The prompts, each as its caller opens it once its conditions hold.
        {"DoYouLike",
         Place::Level,
         {"DoYouLike"},
         [](Stage&) { game::Dialog::Creat("DoYouLike", 0, false); }},
        {"Rate",
         Place::Level,
         {"Rate"},
         [](Stage&) {
             game::rate::n = 0;  // the first of the strategy's rating texts, as the question leaves it
             game::Dialog::Creat("Rate", 0, false);
         }},
        {"FreePanl", Place::Home, {"FreePanl"}, [](Stage&) { game::Dialog::Creat("FreePanl", 0, false); }},
        {"gengxPanl", Place::Home, {"gengxPanl"}, [](Stage&) { game::Dialog::Creat("gengxPanl", 0, false); }},
        {"quit", Place::Home, {"quit"}, [](Stage&) { game::Dialog::Creat("quit", 0, false); }},
        // The crossword's panels, each as its caller opens it; the guide and the help open anywhere.
        {"CrossGuide",
         Place::Home,
         {"CrossGuide"},
         [](Stage&) { game::Dialog::Creat("CrossGuide", 0, false); }},
        {"CrossHp", Place::Level, {"CrossHp"}, [](Stage&) { game::modes::CrossHp::Open(); }},
        {"Game2Cross", Place::Crossword, {}, nullptr},
        {"CrossPause", Place::Crossword, {"CrossPause"}, [](Stage&) { game::modes::CrossPause::openbtn(); }},
        // The widest grid of the language, all revealed.
        {"Game2CrossLargest", Place::Crossword, {}, largestCrossword, 2.5},
    };
    return list;
}

}  // namespace gallery
