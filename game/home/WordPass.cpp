/*
 * Loads the word pass's levels from a JSON resource on first need and counts how many of them a
 * given experience reaches. GetLevel() triggers the load; resetStatics() drops the table so that
 * the next count reads it again.
 */
#include "game/home/WordPass.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace game::home {
namespace {

void readReward(engine::io::json::RecordReader& r, RewardConfig& out) {
    r.read("type", out.type);
    r.read("count", out.count);
}

void readLevel(engine::io::json::RecordReader& r, WordPassConfig& out) {
    r.read("exe", out.exe);
    r.readRecords("left", out.left, readReward);
    r.readRecords("right", out.right, readReward);
}

}  // namespace

void WordPass::LoadConfig() {
    // Set before reading, so a missing or malformed table is tried once and then counts as empty.
    configLoaded = true;
    config.clear();
    const auto text = engine::io::Resources::read("Config/WordPassRewardConfig");
    if (!text) {
        engine::logWarning("word-pass table Config/WordPassRewardConfig is missing");
        return;
    }
    const auto document = engine::io::json::parse(*text);
    if (!document || !document->is_array()) {
        engine::logWarning("word-pass table is not a JSON array of levels");
        return;
    }
    // RecordReader reads named fields, so the bare array is put under a name first.
    const engine::io::json::Json wrapped = {{"Items", *document}};
    engine::io::json::RecordReader reader(wrapped);
    reader.readRecords("Items", config, readLevel);
}

int WordPass::GetLevel(int exe) {
    if (!configLoaded) LoadConfig();
    // Counts the thresholds at or below exe, so the table need not be sorted: 0, 100 and 250 with
    // 120 points give 2.
    int level = 0;
    for (const auto& entry : config)
        if (entry.exe <= exe) ++level;
    return level;
}

bool WordPass::Open() {
    return Dialog::Creat("WordPass", 0, false) != nullptr;
}

void WordPass::resetStatics() {
    config.clear();
    configLoaded = false;
}

}  // namespace game::home
