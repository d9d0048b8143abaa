#include "game/home/giftPanl.h"

#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "game/home/Daily.h"
#include "game/home/HomeDates.h"
#include "game/home/HomeLinks.h"

namespace game::home {
namespace {

void advance() {
    if (const auto& planner = HomeLinks::get().advanceGiftDate)
        planner();
    else
        giftPanl::moveGiftDate(HomeLinks::kGiftDays);
}

}  // namespace

void giftPanl::moveGiftDate(int days) {
    const auto target = engine::io::addDays(engine::io::today(), days);
    const auto stored = storedDate("giftday");
    if (engine::io::Preferences::shared().hasKey("giftday") && (!stored || *stored < target))
        storeDate("giftday", target);
}

bool giftPanl::giftday() {
    startcoin = false;
    if (!Dialog::Available("GiftPanl")) return false;
    const auto today = engine::io::today();
    if (engine::io::Preferences::shared().hasKey("giftday")) {
        const auto due = storedDate("giftday");
        if (due && *due > today) return false;
        advance();
        Daily::dailytype = 0;
    } else {
        storeDate("giftday", today);
        startcoin = true;
        advance();
    }
    return Dialog::Creat("GiftPanl", 0, true) != nullptr;
}

void giftPanl::resetStatics() {
    startcoin = false;
}

}  // namespace game::home
