/*
 * Decides whether the gift panel opens now by comparing the stored date with today, and has the
 * planner move the date on before opening.
 */
#include "game/home/giftPanl.h"

#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "game/core/strategy/NewCelue.h"
#include "game/home/Daily.h"
#include "game/home/HomeDates.h"
#include "game/services/tuisong.h"

namespace game::home {
namespace {

// The reminder planner's gift date: today plus its gift days.
void advance() {
    tuisong::genxingGiftday();
}

}  // namespace

bool giftPanl::giftday() {
    startcoin = false;
    if (!Dialog::Available("GiftPanl")) return false;
    const auto today = engine::io::today();
    if (engine::io::Preferences::shared().hasKey("giftday")) {
        const auto due = storedDate("giftday");
        // A stored date that cannot be read counts as due, and so does one equal to today.
        if (due && *due > today) return false;
        advance();
        Daily::dailytype = 0;
    } else {
        // No date yet means the first gift, so it is due today and startcoin is raised.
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
