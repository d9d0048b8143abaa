/*
 * Keeps the daily challenge's calendar in memory and moves it to and from its JSON file. init
 * loads the file through readjson and fromJson, makes sure the current month exists and sets the
 * date fields; Save writes cnow back through toJson. Changes stay in memory until Save is called,
 * and before init there is nothing to save.
 */
#include "game/modes/DailySave.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Dates.h"
#include "engine/io/Json.h"

namespace game::modes {
namespace {

using engine::io::json::OrderedJson;
using engine::io::json::RecordReader;

// The three readers mirror the nesting that toJson writes, year over month over day. A key renamed
// on one side must be renamed on the other, or saved calendars no longer load.
void readDay(RecordReader& r, DayBean& d) {
    r.read("Day", d.Day);
    r.read("xing", d.xing);
}

void readMonth(RecordReader& r, MonthBean& m) {
    r.read("MonthNum", m.MonthNum);
    r.readRecords("Days", m.Days, readDay);
    r.readList("Getxing", m.Getxing);
}

void readYear(RecordReader& r, YearBean& y) {
    r.read("yearNum", y.yearNum);
    r.readRecords("Months", y.Months, readMonth);
}

}  // namespace

std::string DailySave::toJson(const Calendar& calendar) {
    OrderedJson years = OrderedJson::array();
    for (const auto& y : calendar.Years) {
        OrderedJson months = OrderedJson::array();
        for (const auto& m : y.Months) {
            OrderedJson days = OrderedJson::array();
            for (const auto& d : m.Days) days.push_back(OrderedJson{{"Day", d.Day}, {"xing", d.xing}});
            months.push_back(OrderedJson{{"MonthNum", m.MonthNum}, {"Days", days}, {"Getxing", m.Getxing}});
        }
        years.push_back(OrderedJson{{"yearNum", y.yearNum}, {"Months", months}});
    }
    return engine::io::json::toCompactText(
        OrderedJson{{"Years", years}, {"NewestDate", calendar.NewestDate}});
}

// All or nothing: text that does not parse, a root that is no object, or a reader that is not ok
// gives nullopt, never a partly filled calendar.
std::optional<Calendar> DailySave::fromJson(const std::string& text) {
    const auto document = engine::io::json::parse(text);
    if (!document || !document->is_object()) return std::nullopt;
    Calendar c;
    RecordReader r(*document, RecordReader::TypeRule::Strict);
    r.readRecords("Years", c.Years, readYear);
    r.read("NewestDate", c.NewestDate);
    if (!r.ok()) return std::nullopt;
    return c;
}

void DailySave::readjson() {
    const auto text = engine::io::DataFolder::read(kFile);
    // A missing or empty file is normal on a first run, so it passes without a log line. cnow
    // stays as it was, and init creates an empty calendar if there is none.
    if (!text || text->empty()) return;
    if (auto parsed = fromJson(*text))
        cnow = std::move(*parsed);
    else
        engine::logWarning("CalendarJson is damaged; the calendar starts afresh");
}

// Finds the month's record or appends it, and needs cnow to hold a calendar. The returned
// reference points into a vector, so adding another month to that year, or another year, can
// invalidate it.
MonthBean& DailySave::currentadd(int year, int month) {
    auto& years = cnow->Years;
    YearBean* y = nullptr;
    for (auto& candidate : years)
        if (candidate.yearNum == year) y = &candidate;
    if (y == nullptr) y = &years.emplace_back(YearBean{year, {}});
    for (auto& m : y->Months)
        if (m.MonthNum == month) return m;
    return y->Months.emplace_back(MonthBean{month, {}, {}});
}

void DailySave::init() {
    readjson();
    if (!cnow) cnow.emplace();
    const auto today = engine::io::today();
    // Cleared first so that a second init does not list months twice. A month enters only with
    // chests still waiting: one with Getxing {1} is listed, one with an empty list is not.
    CoinMonth.clear();
    for (const auto& y : cnow->Years)
        for (const auto& m : y.Months)
            if (!m.Getxing.empty()) CoinMonth.push_back({y.yearNum, m.MonthNum});
    currentadd(today.year, today.month);
    cnow->NewestDate = engine::io::formatShortDate(today);
    now = Current = {today.year, today.month};
    // The earliest entry is simply the front one, as currentadd appends at the end. The test on
    // Months covers a stored first year that has no months; today's month is used then.
    first = cnow->Years.empty() || cnow->Years.front().Months.empty()
                ? now
                : YearMonth{cnow->Years.front().yearNum, cnow->Years.front().Months.front().MonthNum};
}

void DailySave::Save() {
    if (!cnow) return;
    // A failed write is only logged; the calendar stays in memory, and a later Save tries again
    // with the full content.
    if (!engine::io::DataFolder::write(kFile, toJson(*cnow)))
        engine::logWarning("could not save CalendarJson");
}

void DailySave::resetStatics() {
    cnow.reset();
    now = Current = first = {};
    CoinMonth.clear();
}

}  // namespace game::modes
