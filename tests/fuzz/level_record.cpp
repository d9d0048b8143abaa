// The level progress record on any text: read and written on its own, and restored on a live board
// as a level start restores it (GameScene::finishw). Whatever the record holds, the board keeps
// real cells and a found count within its answers, and the record the board then writes restores to
// the same board again.
#include <algorithm>

#include "engine/io/Preferences.h"
#include "engine/io/Utf8.h"
#include "game/RegisterGameScenes.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/GameScene.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelRecord.h"
#include "game/level/ValueParent.h"
#include "platform/FakeDevice.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestApp.h"

namespace fuzzing {

namespace {

using game::GameScene;
using game::ValueParent;

// Never destroyed: the engine's statics may go first at exit.
testing_support::TestApp* app = nullptr;
std::vector<std::vector<bool>> initialStars;

GameScene& board() {
    return *GameScene::single.get();
}

// The board as the level started: every cell open, the star marks as they were laid.
void resetBoard() {
    GameScene& b = board();
    for (std::size_t i = 0; i < b.valuearr.size(); ++i) {
        for (std::size_t j = 0; j < b.valuearr[i].size(); ++j) {
            ValueParent* cell = b.valuearr[i][j].get();
            cell->setValue(U"", ValueParent::kEmpty);
            cell->hasStar = initialStars[i][j];
        }
    }
    b.vstrF.clear();
    b.vfnum = 0;
}

std::string restore(const std::string& record) {
    resetBoard();
    board().finishw(record);
    const GameScene& b = board();
    check(b.vfnum == static_cast<int>(b.vstrF.size()), "the found count is the found list");
    check(b.vstrF.size() <= b.vstr.size(), "no more found answers than answers");
    for (std::size_t i = 0; i < b.valuearr.size(); ++i) {
        for (const auto& cell : b.valuearr[i]) {
            check(cell->Vtype == ValueParent::kEmpty || cell->Vtype == ValueParent::kPale ||
                      cell->Vtype == ValueParent::kFilled,
                  "a restored cell is open, hinted or filled");
            check(cell->Vtype == ValueParent::kEmpty || cell->value.size() == 1,
                  "a shown cell shows a letter");
        }
    }
    return b.progressRecord();
}

}  // namespace

void setUp() {
    app = new testing_support::TestApp();
    removeAtExit(app->dataFolder());
    platform::FakeDevice::install();
    game::registerGameScenes(app->engine());
    auto& prefs = engine::io::Preferences::shared();
    prefs.setInt("MaxEnglishLevels_5_3", 1915);
    prefs.setInt("huaciyd", 1);
    // One level: letters shared between answers, a letter outside ASCII, a star answer.
    using game::ReadPuzzle;
    ReadPuzzle::levelletter = {U"ÄRTS"};
    ReadPuzzle::levelword = {U"ÄRT;RÄT;TÄRS;STÄR"};
    ReadPuzzle::sDic[U"ÄRTS"] = U"RÄT";
    game::ShareClass::languenow = 0;
    game::ShareClass::level = 0;
    app->loadScene("Game2");
    app->stepUntil([] { return GameScene::single && !GameScene::single->keylist.empty(); }, 5);
    app->step(1);
    check(GameScene::single && board().valuearr.size() == 4, "the board opens with its four answers");
    for (const auto& row : board().valuearr) {
        initialStars.emplace_back();
        for (const auto& cell : row) initialStars.back().push_back(cell->hasStar);
    }
}

void run(std::span<const std::uint8_t> data) {
    const std::u32string wide = engine::io::utf8ToUtf32(text(data));
    const game::LevelRecord record = game::LevelRecord::read(wide);
    const std::u32string written = game::LevelRecord::write(record.found, board().vstr, {});
    check(game::LevelRecord::read(written).found == record.found, "written found answers read back");

    const std::string first = restore(std::string(text(data)));
    check(restore(first) == first, "the board's own record restores the same board");
}

}  // namespace fuzzing
