/*
 * Composes a one-line text picture of the level board each frame and logs it once it has stood
 * unchanged for the settle time and differs from the last line logged. `describe` builds the line
 * through `GameScene::single`, and `update` compares it with `pending_` and `reported_`.
 */
#include "game/level/BoardReport.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Utf8.h"
#include "game/level/GameScene.h"
#include "game/level/KeyParent.h"

namespace game {
namespace {

// A board whose line holds this long (keys flown in, fills landed) counts as settled.
constexpr double kSettleSeconds = 0.4;

// Rounds to the nearest half without float noise in the log: 310.4 doubles and rounds to 621
// halves, which prints as "310.5".
std::string number(float v) {
    // Half pixels are enough to aim at a key.
    const long halves = std::lround(v * 2);
    return std::to_string(halves / 2) + (halves % 2 ? ".5" : "");
}

std::string joined(const std::vector<std::u32string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : ",") + engine::io::utf32ToUtf8(w);
    return out;
}

}  // namespace

void BoardReport::addIfAsked(engine::Scene& scene) {
    const char* asked = std::getenv("WORDGAME_REPORT_BOARD");
    if (asked == nullptr || *asked == '\0' || std::string(asked) == "0") return;
    scene.createNode("BoardReport").addBehaviour<BoardReport>();
}

// Keys that are inactive in the hierarchy are skipped, and a board without one visible key gives
// an empty line, which `update` ignores.
std::string BoardReport::describe() {
    const GameScene* board = GameScene::single.get();
    if (board == nullptr || board->LevelWord().empty()) return {};
    std::string keys;
    for (const auto& key : board->getkeylist()) {
        if (!key || !key->node().activeInHierarchy()) continue;
        const engine::RectTransform& r = key->node().rect();
        const engine::Vec2 at = r.localToWorld().apply(r.rect().center());
        keys += (keys.empty() ? "" : ";") + engine::io::utf32ToUtf8(key->tvalue()) + "@" + number(at.x) +
                "," + number(at.y);
    }
    if (keys.empty()) return {};
    const engine::Vec2 screen = engine::Engine::current().screenSize();
    return "board: answers=" + joined(board->LevelWord()) + " found=" + joined(board->WordFinish()) +
           " keys=" + keys + " screen=" + std::to_string(std::lround(screen.x)) + "x" +
           std::to_string(std::lround(screen.y));
}

void BoardReport::update() {
    const std::string line = describe();
    if (line.empty() || line == reported_) return;
    const double now = engine::Time::state().unscaledTime;
    // A changed line restarts the clock, so a key still moving keeps the report back until its
    // position holds.
    if (line != pending_) {
        pending_ = line;
        pendingSince_ = now;
    }
    if (now - pendingSince_ >= kSettleSeconds) {
        engine::logInfo(line);
        reported_ = line;
        return;
    }
    // Asks for another update within the settle time, so a board that no longer changes still gets
    // its line compared again and logged.
    engine::Engine::current().wakeWithin(kSettleSeconds);
}

}  // namespace game
