/*
 * Keeps the weekly card's subscription as one record in memory, backed by JSON text in the
 * preferences. The first config() call loads the record and works out day; Init() then derives
 * subscribed from its two dates, and startMembership() overwrites both and saves. Changes made
 * through config() stay in memory until Save() runs.
 */
#include "game/home/WeeklyManager.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"

namespace game::home {
namespace {

constexpr const char* kKey = "WeeklyData";

engine::io::DateTime readTime(engine::io::json::RecordReader& r, const char* field) {
    std::string text;
    r.read(field, text);
    return engine::io::parseDateTime(text).value_or(engine::io::DateTime{});
}

// Whole seconds from `from` to `to`, as the record's times are compared.
long long wholeSeconds(const engine::io::DateTime& from, const engine::io::DateTime& to) {
    // The cast drops any fraction toward zero, so 0.9 s and -0.9 s both count as 0, and less than
    // a second before expiry already passes Init()'s expired test.
    return static_cast<long long>(engine::io::secondsBetween(from, to));
}

}  // namespace

std::optional<WeeklyConfig>& WeeklyManager::cached() {
    static std::optional<WeeklyConfig> record;
    return record;
}

WeeklyConfig& WeeklyManager::config() {
    auto& record = cached();
    if (!record) {
        // Created before parsing, so a missing or unreadable text leaves the defaults in place and
        // is not parsed again on the next call.
        record.emplace();
        auto& prefs = engine::io::Preferences::shared();
        if (prefs.hasKey(kKey)) {
            const auto document = engine::io::json::parse(prefs.getString(kKey));
            if (document && document->is_object()) {
                engine::io::json::RecordReader r(*document);
                record->membershipExpireDate = readTime(r, "membershipExpireDate");
                record->userPurchaseTime = readTime(r, "userPurchaseTime");
                r.read("hasRecord", record->hasRecord);
                r.read("dailyRewardRecord", record->dailyRewardRecord);
                r.read("expireTip", record->expireTip);
            } else {
                engine::logWarning("WeeklyData is not a weekly-card record; an empty one is used");
            }
        }
        const long long since = wholeSeconds(record->userPurchaseTime, engine::io::localNow());
        // Full days since the purchase, worked out once per load: 3 days 5 hours are 277200 s, and
        // 277200 / 86400 gives 3. It does not advance while the record stays cached.
        day = static_cast<int>(since / 86400);
    }
    return *record;
}

void WeeklyManager::Init() {
    // Without a stored record there is nothing to derive, and subscribed and day are left as they
    // are.
    if (!engine::io::Preferences::shared().hasKey(kKey)) return;
    WeeklyConfig& record = config();
    const auto now = engine::io::localNow();
    const bool started = wholeSeconds(record.userPurchaseTime, now) >= 0;
    const bool expired = wholeSeconds(now, record.membershipExpireDate) <= 0;
    if (expired) {
        record.expireTip = true;
        subscribed = false;
    } else {
        subscribed = started;
    }
}

void WeeklyManager::startMembership() {
    constexpr long long kWeekSeconds = 7LL * 86400;
    WeeklyConfig& record = config();
    const auto now = engine::io::localNow();
    record.membershipExpireDate = engine::io::addSeconds(now, kWeekSeconds);
    record.userPurchaseTime = now;
    record.hasRecord = true;
    record.dailyRewardRecord = 0;
    subscribed = true;
    // Set after config(), whose first load computes day from the old purchase time.
    day = 0;
    Save();
}

void WeeklyManager::Save() {
    if (!cached()) return;
    const WeeklyConfig& r = *cached();
    engine::io::json::OrderedJson doc;
    doc["membershipExpireDate"] = engine::io::formatIso8601(r.membershipExpireDate);
    doc["userPurchaseTime"] = engine::io::formatIso8601(r.userPurchaseTime);
    doc["hasRecord"] = r.hasRecord;
    doc["dailyRewardRecord"] = r.dailyRewardRecord;
    doc["expireTip"] = r.expireTip;
    engine::io::Preferences::shared().setString(kKey, engine::io::json::toCompactText(doc));
}

void WeeklyManager::resetStatics() {
    cached().reset();
    subscribed = false;
    day = 0;
}

}  // namespace game::home
