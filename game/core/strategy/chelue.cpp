/*
 * Counts days since installation and turns the day into today's coin offer. `teCelue` is the
 * entry: on a new day it runs `dayeach` and `TadayTeid`, on the same day it reloads the stored
 * offer, and either way it fills the price fields from the table row. `NewCelue` helps by adding
 * to a buyer's base offer and by clamping the row.
 */
#include "game/core/strategy/chelue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/StrategyLinks.h"

namespace game {

namespace {

// An unreadable install date is reported once a run.
bool installDateWarned = false;

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// The base offer and the weight tier of today's offer for a buyer, by the purchase flag.
struct BuyerOffer {
    int tier;
    int base;
};

BuyerOffer buyerOffer(int hsales) {
    switch (hsales) {
        case 2:
        case 11:
            return {3, 11};
        case 3:
        case 12:
            return {4, 12};
        case 4:
        case 13:
            return {5, 13};
        case 5:
        case 14:
            return {6, 14};
        case 6:
        case 7:
        case 8:
        case 15:
            return {7, 14};
        case 10:
        case 16:
        case 17:
            return {2, 11};
        default:
            return {1, 11};
    }
}

}  // namespace

int chelue::dayanz() {
    const std::string installed = prefs().getString("anzhuandate");
    const auto date = engine::io::parseDate(installed);
    if (!date) {
        if (!installDateWarned) {
            engine::logWarning("install date \"" + installed + "\" cannot be read; counting from today");
            installDateWarned = true;
        }
        // An unreadable date makes every day look like the install day.
        return 0;
    }
    // A clock set back before the install day counts as the install day.
    return std::max(0, engine::io::daysBetween(*date, engine::io::today()));
}

void chelue::teCelue() {
    const int day = dayanz();
    // Day 0 is a valid stored value, so the key's existence is checked as well.
    if (prefs().hasKey("drdata") && prefs().getInt("drdata") == day) {
        buyid = prefs().getInt("TodayspecialId");
        prefs().setInt("appOpen5_1", prefs().getInt("appOpen5_1") + 1);
    } else {
        dayeach();
        TadayTeid();
        prefs().setInt("appOpen5_1", 0);
    }
    // Ids below the table fall back to offer 10; 9 is the first valid one.
    if (buyid <= 8) buyid = 10;
    const int row = NewCelue::clampIndex("special offers", buyid - kFirstOffer, nowMarr.size());
    // The id is rebuilt from the clamped row so that it agrees with the prices: 16 is row 7, at
    // 1.99 instead of 4.39.
    buyid = row + kFirstOffer;
    nowM = nowMarr[row];
    oldM = oldMarr[row];
    Extr = Extrarr[row];
    constexpr int kOfferOf4_39 = 16;
    // The old price loses its cents before the multiplication: offer 10 has 3.99, so 3 * 250 + 250
    // gives 1000 coins. Offer 16 would come to 1250 and is set to 1100 instead.
    speCoinNum = buyid == kOfferOf4_39 ? 1100 : static_cast<int>(oldM) * 250 + 250;
}

void chelue::dayeach() {
    const int day = dayanz();
    // A whole day was missed: the 7-day box starts its streak again.
    if (day - prefs().getInt("drdata") > 1) prefs().deleteKey("serialday4_7");
    // Stored only after the gap was measured against the old value: from day 4 to 6 the streak
    // restarts, from 4 to 5 it goes on.
    prefs().setInt("drdata", day);
    if (StrategyLinks::get().reportCoinDayStay) StrategyLinks::get().reportCoinDayStay();
    if (StrategyLinks::get().reportDefinitionsUse) StrategyLinks::get().reportDefinitionsUse();
    prefs().setInt("jilibofangnum", 0);
}

void chelue::TadayTeid() {
    const int hsales = prefs().getInt("hsales");
    if (hsales == 0) {
        const int d = dayanz();
        const std::string country = prefs().getString("Contry");
        const bool cheapCountry = country == "nz" || country == "za" || country == "in";
        // Without a purchase the day decides: 18 on day 1, 9 from day 12, 19 from day 20, and 10
        // otherwise. The three countries above get 16 on days 2 and 3 and 17 on day 4.
        if (d >= 20) {
            buyid = 19;
        } else if (d >= 12) {
            buyid = 9;
        } else if (cheapCountry && d >= 2 && d <= 4) {
            buyid = d == 4 ? 17 : 16;
        } else {
            buyid = d == 1 ? 18 : 10;
        }
    } else {
        const BuyerOffer offer = buyerOffer(hsales);
        const int pick = NewCelue::single ? NewCelue::single->speAdd(offer.tier) : 0;
        // The base is the lowest offer of the tier, and `speAdd` moves up from it.
        buyid = offer.base + pick;
    }
    if (buyid > kLastOffer) {
        // Called only for its log entry; the id itself is limited on the next line.
        NewCelue::clampIndex("special offers", buyid - kFirstOffer, nowMarr.size());
        buyid = kLastOffer;
    }
    prefs().setInt("TodayspecialId", buyid);
}

void chelue::resetStatics() {
    usertype = false;
    freenumb = 12;
    freecoin = 20;
    buyid = 0;
    nowM = 0;
    oldM = 0;
    Extr.clear();
    speCoinNum = 0;
    installDateWarned = false;
}

}  // namespace game
