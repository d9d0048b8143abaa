// The date parser on any text, and the arithmetic and text forms of every date it accepts.
#include "engine/io/Dates.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

void setUp() {}

void run(std::span<const std::uint8_t> data) {
    using namespace engine::io;
    const auto t = parseDateTime(text(data));
    const auto d = parseDate(text(data));
    check(t.has_value() == d.has_value(), "date and date-time parsing accept the same texts");
    if (!t) return;
    check(t->date.isValid(), "an accepted date is a real date");
    check(t->hour >= 0 && t->hour <= 23 && t->minute >= 0 && t->minute <= 59 && t->second >= 0 &&
              t->second <= 59 && t->ticks >= 0 && t->ticks < 10'000'000,
          "an accepted time is a real time");
    check(*t == *t, "an instant equals itself");

    const auto again = parseDateTime(formatIso8601(*t));
    check(again && *again == *t && again->utcOffsetMinutes == t->utcOffsetMinutes,
          "the ISO form reads back to the same instant");
    const auto shortDate = parseDate(formatShortDate(t->date));
    check(shortDate && *shortDate == t->date, "the short date reads back");
    parseDateTime(formatDateTime(*t));

    t->toTimePoint();
    dayOfWeek(t->date);
    const Date next = addDays(t->date, 1);
    check(daysBetween(t->date, next) == 1, "the next day is one day later");
    const DateTime later = addSeconds(*t, 86'400);
    check(secondsBetween(*t, later) == 86'400, "a day is 86 400 seconds");
    check(daysBetween(Date{1, 1, 1}, t->date) >= 0, "no accepted date lies before year 1");
}

}  // namespace fuzzing
