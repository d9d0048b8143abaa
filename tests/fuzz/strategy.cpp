// The strategy document on any text, applied as start-up applies it, and every getter asked at the
// levels, word lengths, tiers and days the game asks them: no document may break the arithmetic on
// its values, and the prices, waits and positions it gives stay in their ranges.
#include <climits>

#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/ConfigClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/Strategy.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

namespace {

using game::NewCelue;
using game::ShareClass;

constexpr int kLevels[] = {-1, 0, 4, 5, 19, 20, 29, 30, 31, 100, 1914, 1915, 3394, 999'999};

void askAtLevel(NewCelue& celue, int level) {
    ShareClass::level = level;
    celue.FrogActive();
    celue.frogQuest();
    celue.MulActive();
    celue.questActive();
    celue.fbactive();
    celue.getSpewCoin();
    celue.isRemoveAds();
    celue.getRtype();
    check(celue.GethintPrice() >= 0, "a hint costs no negative price");
    if (celue.SetSkipPriceAndTime()) {
        check(celue.GetSkipTime() >= 0, "the skip wait is not negative");
        check(celue.GetSkipPrice() >= 0, "the skip price is not negative");
    }
}

}  // namespace

void setUp() {
    engine::io::DataFolder::setPathForTests(scratchFolder() / "data");
}

void run(std::span<const std::uint8_t> data) {
    auto config = game::Server::Data::ConfigClass::parse(text(data));
    if (!config) return;
    // The groups of the first-install tests change which prices apply.
    game::Strategy::PaidForecast = static_cast<int>(data.size() % 4);
    NewCelue celue;
    celue.config = std::move(config);
    celue.init();
    for (const int level : kLevels) askAtLevel(celue, level);
    for (int n = -1; n <= 9; ++n) {
        celue.GetDefinition(n);
        celue.GetLetterHintsCoins(n);
        celue.GetMiniGameUnlockLevel(n);
        celue.getRcontent(n);
        ShareClass::Pack = n * 20;
        celue.GetPackageReward();
    }
    for (const bool largePayer : {false, true}) {
        if (largePayer) engine::io::Preferences::shared().setInt("buytypebig", 1);
        for (int tier = 0; tier <= 8; ++tier) {
            const int position = celue.speAdd(tier);
            check(position >= 0, "an offer position is not negative");
        }
    }
    engine::io::Preferences::shared().deleteKey("buytypebig");
    celue.getRemindTimes("4.1");
    celue.getRemindTimes("");
    celue.getUpdateContent();
    celue.GetAppid();
    celue.UfoCoin();
    celue.GetInitCoins();
    celue.GetKeyNumPrice();
    for (int day = -1; day <= 31; ++day) celue.getNoticeContent(day);
    celue.sentNotice();
    celue.ToSpecialCoin();
    NewCelue::IsDailychallenge(false);
    ShareClass::Guannum();
    ShareClass::Packnum();
}

}  // namespace fuzzing
