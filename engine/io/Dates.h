#pragma once
// Calendar dates and local date-times read from engine::Clock, with the culture-independent text
// forms the saved state uses.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace engine::io {

struct Date {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    auto operator<=>(const Date&) const = default;
    bool isValid() const;
};

// A local date and time: what a wall clock of the device shows, with its offset from UTC.
struct DateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int32_t ticks = 0;  // fraction of the second in 100 ns steps, 0 to 9 999 999
    int utcOffsetMinutes = 0;

    // Compares the instants (offsets taken into account).
    std::strong_ordering operator<=>(const DateTime& other) const;
    bool operator==(const DateTime& other) const { return (*this <=> other) == 0; }

    // The instant on the clock. The clock holds about 292 years either side of 1970; an instant
    // before or after that (years up to 1677, from 2262 on) comes out as its earliest or latest.
    Clock::TimePoint toTimePoint() const;
};

// Local time of the device's time zone.
DateTime localDateTime(Clock::TimePoint t);
DateTime localNow();  // from engine::Clock
Date today();         // the date part of localNow()

// Calendar arithmetic: months and years roll over, leap years counted.
Date addDays(Date date, int days);
// Whole days from `from` to `to` (negative when `to` is earlier).
int daysBetween(Date from, Date to);
int dayOfWeek(Date date);  // 0 Sunday to 6 Saturday
bool isLeapYear(int year);
int daysInMonth(int year, int month);
DateTime addSeconds(const DateTime& t, std::int64_t seconds);
// Seconds (with fraction) from `from` to `to`.
double secondsBetween(const DateTime& from, const DateTime& to);

// "MM/dd/yyyy": the short date of the culture-independent format.
std::string formatShortDate(Date date);
// "yyyy-MM-dd HH:mm:ss".
std::string formatDateTime(const DateTime& t);
// "yyyy-MM-ddTHH:mm:ss[.fffffff]+hh:mm", fraction without trailing zeros, as JSON writers keep
// local times.
std::string formatIso8601(const DateTime& t);

// Reads the date forms the culture-independent parser accepts: "M/d/yyyy" and "yyyy-M-d" (also
// with "/" or "." between the parts of the latter), each optionally followed by a time
// ("H:mm", "H:mm:ss", fractions, "AM"/"PM", "T" instead of the blank) and a "Z" or "+hh:mm" offset.
// A text without an offset is local time. Nothing for any other text or an impossible date.
std::optional<DateTime> parseDateTime(std::string_view text);
std::optional<Date> parseDate(std::string_view text);

}  // namespace engine::io
