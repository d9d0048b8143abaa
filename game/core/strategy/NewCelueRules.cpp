// The gates, the rating and update prompts, the daily challenge and the notification plan.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Dates.h"
#include "engine/io/Text.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/NewCelueSupport.h"
#include "game/core/strategy/StrategyLinks.h"
#include "game/core/strategy/chelue.h"

namespace game {

using namespace newcelue;
using engine::io::Date;

// ---- gates ----

bool NewCelue::MulActive() const {
    // The bucket test is inclusive here and in the two frog gates, so a document value of 3 admits
    // buckets 0 to 3. The quest, Facebook and daily-challenge gates are strict, where 3 admits
    // only 0 to 2. The level whose number is stored in "mulhintLV" is shut out.
    return bucket() <= strategies().LetterHints_enable && ShareClass::level >= 30 &&
           ShareClass::level != prefs().getInt("mulhintLV");
}

bool NewCelue::frogQuest() const {
    // This gate reads the English list whatever the language. The emptiness test has to come
    // before `front()`, since a list without a readable number yields an empty vector.
    const auto levels = numbers(strategies().UFO_Levels.EN.SingleLevels);
    return bucket() <= strategies().UFO_Enable && !levels.empty() && finished() >= levels.front();
}

bool NewCelue::FrogActive() const {
    // A level below the finished count is a replay and gets no frog.
    if (bucket() > strategies().UFO_Enable || ShareClass::level < finished()) return false;
    const auto& item =
        languageIndex() == lang::English ? strategies().UFO_Levels.EN : strategies().UFO_Levels.Other;
    // `level` counts from 0 while the document counts from 1, so level 11 is looked up as 12.
    const int n = ShareClass::level + 1;
    const std::string written = std::to_string(n);
    // A level listed singly passes even when it lies before the regular start level. The
    // comparison is between texts, so an entry "07" does not match level 7.
    for (const auto single : split(item.SingleLevels, ',')) {
        if (single == written) return true;
    }
    const int start = item.Regular_StartLevel;
    if (n < start) return false;
    // An interval of 0 means the start level alone and must be caught before the remainder below
    // divides by it. With start 10 and interval 5 the frog comes at levels 10, 15, 20 and so on.
    if (item.Regular_LevelIntervel == 0) return n == start;
    return (n - start) % item.Regular_LevelIntervel == 0;
}

bool NewCelue::questActive() const {
    return bucket() < strategies().Quest_enable;
}

bool NewCelue::fbactive() const {
    return bucket() < strategies().Facebook_enable;
}

int NewCelue::GetMiniGameUnlockLevel(int index) const {
    const auto& levels = Unlock_Levels();
    // An index past the end takes the last entry's level, and an empty table gives 0.
    const int i = clampIndex("Unlock_Levels", index, levels.size());
    return i < 0 ? 0 : levels[i];
}

const std::vector<int>& NewCelue::Unlock_Levels() const {
    return strategies().Test_MiniGames.Unlock_Levels;
}

// Not a plain query: a true result is recorded in the preferences, so asking again at once gives a
// different answer. Call it only when the popup will be shown on true.
bool NewCelue::isRemoveAds() {
    const auto& rule = strategies().RemoveADS;
    if (prefs().getInt("hsales") != 0 || rule.PopupTimes < prefs().getInt("removePopTimes")) return false;
    // The test schedule needs both its switch and a date range holding today; otherwise the normal
    // one applies.
    const bool test = testScheduleOn(rule.TestCountry) && todayWithin(rule.TestDate);
    const auto& schedule = test ? rule.Test : rule.Nomal;
    const std::string& adsKey = ShareClass::AdsLArr[languageIndex()];
    const int level = ShareClass::level;
    // The level path comes first and does not touch the day path's counter. The stored level, kept
    // per language, stops the same level from raising the popup twice.
    if (prefs().getInt(adsKey) < level && listsNumber(schedule.Level, level + 1)) {
        prefs().setInt(adsKey, level);
        return true;
    }
    const int day = chelue::dayanz();
    if (prefs().getInt("RemAdsDay") == day) return false;
    ++numberGame;
    // The match is exact: with DayLevel 3 the first two calls that get this far return false, the
    // third goes on to the day list, and a fourth fails unless `numberGame` has been set back.
    if (numberGame != schedule.DayLevel) return false;
    if (!listsNumber(schedule.Day, day)) return false;
    prefs().setInt("RemAdsDay", day);
    return true;
}

// The return value is true only on the call that first creates "dailydate"; whether the challenge
// is on goes to `ShareClass::setDailyGame`. The first three exits leave that flag as it was.
bool NewCelue::IsDailychallenge(bool openDialog) {
    if (single == nullptr) return false;
    if (fbFlag && !prefs().hasKey("dailydate")) return false;
    if (bucket() >= single->strategies().DailyChallenge_enable) return false;
    if (languageIndex() != lang::English || finished() < 32) {
        ShareClass::setDailyGame(false);
        return false;
    }
    const Date today = engine::io::today();
    const std::string todayText = engine::io::formatShortDate(today);
    if (!prefs().hasKey("dailydate")) {
        // The date is stored before the introduction opens, so a further call made from there no
        // longer counts as the first.
        prefs().setString("dailydate", todayText);
        if (openDialog && StrategyLinks::get().openDailyIntroduction)
            StrategyLinks::get().openDailyIntroduction();
        ShareClass::setDailyGame(true);
        return true;
    }
    const auto stored = engine::io::parseDate(prefs().getString("dailydate"));
    if (!stored) engine::logWarning("the stored daily-challenge date cannot be read; a new day starts");
    // An unreadable date counts as a past one, so it is overwritten with today. A stored date in
    // the future causes no roll-over until today has passed it.
    if (!stored || *stored < today) {
        prefs().setString("dailydate", todayText);
        // The challenge moves on only if the previous day left a trace in either key, so an
        // untouched challenge is offered again. The test must precede the deletions below, which
        // clear that trace.
        if (prefs().hasKey("dailydatelevel") || prefs().hasKey("EnglishDailyFinishw")) {
            prefs().setInt("Englishdailylevel", prefs().getInt("Englishdailylevel") + 1);
        }
        prefs().deleteKey("dailydatelevel");
        prefs().deleteKey("EnglishDailyFinishw");
        prefs().deleteKey("EnglishBonusW");
        if (CoreLinks::get().loadDailyCalendar) CoreLinks::get().loadDailyCalendar();
        prefs().setInt("dailybtnclick", 0);
    }
    ShareClass::setDailyGame(true);
    return false;
}

// ---- rating, update and notifications ----

int NewCelue::getRtype() const {
    if (prefs().hasKey("rted")) return -1;
    const auto& groups = strategies().Review.TypeArr;
    const int g = clampIndex("TypeArr", Rtype, groups.size());
    if (g < 0) return -1;
    const auto levels = split(groups[g].Level, ',');
    const std::string written = std::to_string(ShareClass::level + 1);
    const auto at = std::find(levels.begin(), levels.end(), written);
    if (at == levels.end()) return -1;
    if (prefs().getInt(ShareClass::RateLArr[languageIndex()]) >= ShareClass::level) return -1;
    const auto types = split(groups[g].Type, ',');
    // A `Type` list shorter than `Level` repeats its last entry for the levels beyond it.
    const int t = clampIndex("TypeArr.Type", static_cast<int>(at - levels.begin()), types.size());
    if (t < 0) return -1;
    return toInt(types[t]).value_or(-1);
}

std::string NewCelue::getRcontent(int n) const {
    if (languageIndex() != lang::English) {
        return LanguageService::Instance().GetStringByKey("Ratetext" + std::to_string(n));
    }
    const auto& texts = strategies().Review.Content;
    const int i = clampIndex("Review.Content", n, texts.size());
    return i < 0 ? std::string() : texts[i];
}

int NewCelue::getRemindTimes() const {
    return getRemindTimes(ShareClass::kAppVersion);
}

int NewCelue::getRemindTimes(std::string_view appVersion) const {
    const auto& u = update();
    double version = 0;
    // Only the leading number is read, so "4.1.2" counts as 4.1. A text with no number leaves
    // `version` at 0 and the search goes on with that.
    const auto [end, ec] = std::from_chars(appVersion.data(), appVersion.data() + appVersion.size(), version);
    if (ec != std::errc())
        engine::logWarning("the app version \"" + std::string(appVersion) + "\" is not a number");
    // The document writes versions times ten, so "4.1" is compared as 41. Both comparisons allow a
    // tolerance because the product is a floating-point value.
    const double v = version * 10;
    if (std::abs(v - u.Current_Version) < 1e-6) prefs().deleteKey("remindversion4_0");
    for (const auto& entry : u.Type) {
        for (const auto part : split(entry.RemindVersion, ',')) {
            double listed = 0;
            const auto [e, err] = std::from_chars(part.data(), part.data() + part.size(), listed);
            if (err == std::errc() && e == part.data() + part.size() && !part.empty() &&
                std::abs(listed - v) < 0.1) {
                // The first entry listing the version wins, so the order of `Type` matters when
                // lists overlap.
                return entry.RemindTimes;
            }
        }
    }
    prefs().setInt("remindversion4_0", 0);
    return 0;
}

std::array<std::string, 3> NewCelue::getUpdateContent() const {
    const auto& popup = update().Popup;
    return {engine::io::toUpperInvariant(popup.Title.getValue()), popup.Content.getValue(),
            popup.Button.getValue()};
}

std::string NewCelue::GetAppid() const {
    return update().NewAppID;
}

void NewCelue::sentNotice() const {
    if (!config) return;
    const auto now = engine::io::localNow();
    // Seconds until 20:00 today; negative after it.
    const long long untilEight = 72000 - 3600LL * now.hour - 60LL * now.minute - now.second;
    for (const int day : numbers(strategies().Notification.BarDays)) {
        // At 21:30:00 `untilEight` is -5400, so day 1 gives 81000 seconds, which is 20:00
        // tomorrow.
        const long long delay = 86400LL * day + untilEight;
        // The text is built even when the slot is empty, because building it may also lower
        // `giftday`.
        const std::string text = getNoticeContent(day);
        if (StrategyLinks::get().scheduleNotice) StrategyLinks::get().scheduleNotice(day, delay, text);
    }
}

std::string NewCelue::getNoticeContent(int day) const {
    const auto& items = strategies().Notification.Content;
    std::size_t k = 0;
    while (k < items.size() && !listsNumber(items[k].Days, day)) ++k;
    if (k == items.size()) return {};
    std::string text = items[k].Sentence.getValue();
    // The entry's position decides its kind: first 0, second 1, and the third and later ones share
    // 2. The kind also picks the translation key below.
    int kind = static_cast<int>(std::min<std::size_t>(k, 2));
    // `giftday` ends up as the earliest day asked for with kind 2, and it is never raised here.
    if (kind == 2 && day < giftday) giftday = day;
    const auto word = StrategyLinks::get().noticeWord ? StrategyLinks::get().noticeWord() : std::nullopt;
    if (kind == 1 && !word) {
        // Without a word of the level the daily-bonus text stands in.
        text = items[0].Sentence.getValue();
        kind = 0;
    }
    // An "x" in the document asks for the translated text. This runs after the fallback above, so
    // the key matches the final kind.
    if (lower(text) == "x") {
        text = LanguageService::Instance().GetStringByKey("tuisong" + std::to_string(kind));
    }
    // The word goes in last so that a translated text gets it too. `word` holds a value here,
    // since kind 1 without one has become kind 0.
    if (kind == 1) replaceAll(text, "{0}", *word);
    return text;
}

}  // namespace game
