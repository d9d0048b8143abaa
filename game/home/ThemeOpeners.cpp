/*
 * Decides whether each promotional or reward dialog is due and opens it. Every opener tests its
 * stored group, level or marker first and returns true only when Dialog::Creat really produced a
 * dialog. Notices meant to appear once pass through openOnce, which stores their marker. Some
 * openers also change shared state, such as the coin reward or the subscription record, and the
 * order of those steps matters.
 */
#include "game/home/ThemeOpeners.h"

#include "engine/io/Preferences.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/chelue.h"
#include "game/home/WeeklyManager.h"
#include "game/level/finishparent.h"
#include "game/services/AD.h"

namespace game::home {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// The paid-forecast test group ("PaidForecastUser") is 2 or 3.
bool paidForecast23() {
    const int group = prefs().getInt("PaidForecastUser");
    return group == 2 || group == 3;
}

// Opens a once-only notice; its marker is stored only when the panel really opened, so a notice
// whose panel could not be made is still due next time.
bool openOnce(const char* guideKey, Dialog* opened) {
    // The dialog is an argument, so it has already been created when this runs; callers must
    // finish their own tests before the call.
    if (opened == nullptr) return false;
    prefs().setInt(guideKey, 1);
    return true;
}

}  // namespace

bool Theme_BenefitEnd::Open() {
    // Due at level 9 exactly, not from level 9 on as in Theme_WeeklyBuy.
    if (ShareClass::level != 9 || !paidForecast23() || prefs().hasKey("BenefitEndTip")) return false;
    return openOnce("BenefitEndTip", Dialog::Creat("BenefitEnd", 0, true));
}

bool Theme_DoubleReawrd::Open() {
    if (prefs().getInt("PaidForecastUser") != 3 || prefs().getInt("PaidForecastType") != 1 ||
        prefs().hasKey("DoubleReawrdGuide"))
        return false;
    if (!openOnce("DoubleReawrdGuide", Dialog::Creat("DoubleReawrd", 0, true))) return false;
    // Doubled only after the panel opened; the marker stored with it keeps a later call from
    // doubling again. The event follows the change, so listeners read the new amount.
    chelue::freecoin *= 2;
    EventManager::TriggerEvent("RewardMoneyChange");
    return true;
}

bool Theme_WordPassIntroduce::Open() {
    // The first level that qualifies is 49.
    if (prefs().getInt("WordPassUser") != 1 || ShareClass::level <= 48 ||
        prefs().hasKey("WordPassIntroduceGuide"))
        return false;
    return openOnce("WordPassIntroduceGuide", Dialog::Creat("WordPassIntroduce", 0, true));
}

bool Theme_RecordAward::due() {
    // With a last showing at level 30 and an interval of 10, the next is due once level 40 is
    // finished. Nothing is due before 29 finished levels.
    const int maxFinished = prefs().getInt("MaxLevelFinish");
    return maxFinished > 28 && prefs().getInt("RecordAwardUser") != 0 &&
           maxFinished - prefs().getInt("RecordAwardShowLevel") >= prefs().getInt("RecordAwardInterval");
}

bool Theme_RecordAward::Open() {
    if (!due() || !AD::Hascash(false)) return false;
    return Dialog::Creat("RecordAward", 0, true) != nullptr;
}

bool Theme_WeeklyBuy::Open() {
    if (!paidForecast23() || ShareClass::level < 9 || prefs().hasKey("WeeklyBuyGuide")) return false;
    if (!openOnce("WeeklyBuyGuide", Dialog::Creat("WeeklyBuy", 0, true))) return false;
    // Set only when the dialog opened; AfterHide reads it to continue with the finish panel.
    beforFinish = true;
    return true;
}

void Theme_WeeklyBuy::AfterHide() {
    if (!ExitOpenDialog()) ShareClass::zhepanlset(false);
    if (beforFinish) finishparent::NewOpen();
}

void Theme_WeeklyBuy::resetStatics() {
    beforFinish = false;
}

bool Theme_Weekly::Open() {
    const WeeklyConfig& card = WeeklyManager::config();
    // Bit n of the record stands for day n: a record of 5 means days 0 and 2 are taken and day 1
    // is not. The range test comes first because shifting by a negative day is undefined; a day
    // outside 0 to 30 counts as not taken.
    const bool taken = WeeklyManager::day >= 0 && WeeklyManager::day < 31 &&
                       (card.dailyRewardRecord >> WeeklyManager::day & 1) != 0;
    if (!WeeklyManager::subscribed || taken) return false;
    return Dialog::Creat("Weekly", 0, true) != nullptr;
}

bool Theme_WeeklyRenew::OpenRenew() {
    if (!WeeklyManager::config().expireTip || !Dialog::Available("WeeklyRenew")) return false;
    // The reminder is cleared and saved before the dialog is created, so it is given once. The
    // availability test above leaves it pending while the dialog cannot be opened.
    WeeklyManager::config().expireTip = false;
    WeeklyManager::Save();
    return Dialog::Creat("WeeklyRenew", 0, true) != nullptr;
}

}  // namespace game::home
