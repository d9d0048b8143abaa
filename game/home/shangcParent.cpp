/*
 * Opens the shop and counts why, and runs the clock of a one-hour sale. shangcbtn() keeps running
 * counts and marks a forecast reason when a limit is reached; timeSecond() derives the time left
 * from the stored start and starts a new sale when one is due, so asking for the time can write
 * preferences.
 */
#include "game/home/shangcParent.h"

#include <algorithm>

#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "game/core/language/Languages.h"
#include "game/core/media/PlaySound.h"
#include "game/core/state/ShareClass.h"
#include "game/home/HomeDates.h"

namespace game::home {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

void mark(const char* reason) {
    prefs().setInt("PaidForecastType", 1);
    // One reason is kept, so when several limits are met in one call the last mark() stands.
    prefs().setString("PaidForecast1Res", reason);
}

int addTo(const char* key) {
    const int value = prefs().getInt(key) + 1;
    prefs().setInt(key, value);
    return value;
}

}  // namespace

bool shangcParent::shangcbtn(int flag) {
    addTo("ShopCount");
    const int group = prefs().getInt("PaidForecastUser");
    if (flag == 1) {
        PlaySound::Play("ButtonClick");
    } else if (group == 1 || group == 3) {
        ++ShareClass::jumpOneLevel;
        ++ShareClass::jumpOneGame;
        if (addTo("JumpTotal") >= 100) mark("TotalStore");
        // The second counter grows only once jumpOneLevel is 3 or more, because && skips addTo()
        // before that.
        if (ShareClass::jumpOneLevel >= 3 && addTo("JumpOneGameGreater3") >= 10) mark("OneLevelStore");
        if (ShareClass::jumpOneGame >= 40) mark("OneGameStore");
    }
    addTo("Tosc");
    return Dialog::Creat("Shangc", 0, true) != nullptr;
}

int shangcParent::timeSecond() {
    const auto now = engine::io::localNow();
    int t = 0;
    const std::string started = prefs().getString("sctime");
    if (const auto start = engine::io::parseDateTime(started); prefs().hasKey("sctime") && start) {
        const double e = engine::io::secondsBetween(*start, now);
        if (e < 0) return 0;
        // 600 s after the start 3000 are left; past the hour a new sale waits for the date in
        // speDate.
        if (e <= SpecialOfferTotalTime) {
            t = static_cast<int>(SpecialOfferTotalTime - e);
        } else {
            const auto next = storedDate("speDate");
            t = next && *next <= now.date ? SpecialOfferTotalTime : 0;
        }
    } else {
        const auto language =
            static_cast<std::size_t>(std::clamp(ShareClass::languenow, 0, lang::kCount - 1));
        const int finished = prefs().getInt(ShareClass::FinishnumArr[language]);
        // No sale starts on the day of installation until four levels are finished.
        if (daysSinceInstall() == 0 && finished < 4) return 0;
        t = SpecialOfferTotalTime;
    }
    // The full hour stands for a starting sale: now becomes its start and tomorrow the earliest
    // date of the next one.
    if (t == SpecialOfferTotalTime) {
        storeDate("speDate", engine::io::addDays(now.date, 1));
        prefs().setString("sctime", engine::io::formatDateTime(now));
    }
    return t;
}

void shangcParent::resetStatics() {
    successBuyLevelDic = false;
}

}  // namespace game::home
