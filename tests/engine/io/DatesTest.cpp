#include "engine/io/Dates.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

namespace engine::io {
namespace {

// Dates in a fixed zone so that local time is the same on every machine.
class DatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }
    void TearDown() override {
        ::unsetenv("TZ");
        ::tzset();
    }
};

TEST_F(DatesTest, DayArithmeticAcrossMonthAndYearEnds) {
    struct Case {
        Date from;
        int days;
        Date to;
    };
    for (const Case& c : {Case{{2025, 1, 31}, 1, {2025, 2, 1}}, Case{{2024, 12, 31}, 1, {2025, 1, 1}},
                          Case{{2024, 2, 28}, 1, {2024, 2, 29}}, Case{{2023, 2, 28}, 1, {2023, 3, 1}},
                          Case{{2000, 2, 28}, 1, {2000, 2, 29}}, Case{{1900, 2, 28}, 1, {1900, 3, 1}},
                          Case{{2025, 3, 1}, -1, {2025, 2, 28}}, Case{{2025, 1, 1}, -1, {2024, 12, 31}},
                          Case{{2024, 1, 1}, 366, {2025, 1, 1}}, Case{{2025, 3, 14}, 0, {2025, 3, 14}}}) {
        EXPECT_EQ(addDays(c.from, c.days), c.to);
        EXPECT_EQ(daysBetween(c.from, c.to), c.days);
    }
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_FALSE((Date{2023, 2, 29}).isValid());
    EXPECT_EQ(dayOfWeek({2025, 3, 15}), 6);
}

TEST_F(DatesTest, ShortDateAndOtherFormats) {
    EXPECT_EQ(formatShortDate({2025, 3, 7}), "03/07/2025");
    DateTime t{{2025, 3, 14}, 9, 5, 7, 1230000, 60};
    EXPECT_EQ(formatDateTime(t), "2025-03-14 09:05:07");
    EXPECT_EQ(formatIso8601(t), "2025-03-14T09:05:07.123+01:00");
    t.ticks = 0;
    t.utcOffsetMinutes = -330;
    EXPECT_EQ(formatIso8601(t), "2025-03-14T09:05:07-05:30");
}

TEST_F(DatesTest, ParsesTheDateFormsOfSavedState) {
    struct Case {
        const char* text;
        Date date;
        int hour, minute, second;
    };
    for (const Case& c :
         {Case{"03/07/2025", {2025, 3, 7}, 0, 0, 0}, Case{"3/7/2025", {2025, 3, 7}, 0, 0, 0},
          Case{"2025-3-14", {2025, 3, 14}, 0, 0, 0}, Case{"2024/02/29", {2024, 2, 29}, 0, 0, 0},
          Case{"2025-03-14 21:04:05", {2025, 3, 14}, 21, 4, 5},
          Case{"3/14/2025 9:04:05 PM", {2025, 3, 14}, 21, 4, 5},
          Case{"3/14/2025 12:00 AM", {2025, 3, 14}, 0, 0, 0},
          Case{" 2025-03-14T21:04:05.5+01:00 ", {2025, 3, 14}, 21, 4, 5}}) {
        const auto t = parseDateTime(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->date, c.date) << c.text;
        EXPECT_EQ(t->hour, c.hour) << c.text;
        EXPECT_EQ(t->minute, c.minute) << c.text;
        EXPECT_EQ(t->second, c.second) << c.text;
    }
    for (const char* bad : {"", "02/29/2023", "13/01/2025", "2025-03-14 24:00:00", "14.03.2025", "yesterday",
                            "2025-03-14 10:00 junk", "3/14/25"}) {
        EXPECT_FALSE(parseDateTime(bad)) << bad;
    }
}

TEST_F(DatesTest, RoundTripsAndComparesInstants) {
    const DateTime t{{2025, 7, 1}, 23, 59, 59, 9999999, 120};
    const auto back = parseDateTime(formatIso8601(t));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks, t.ticks);
    EXPECT_EQ(back->utcOffsetMinutes, 120);
    EXPECT_EQ(*back, t);
    const auto sameInstantUtc = parseDateTime("2025-07-01T21:59:59.9999999Z");
    EXPECT_EQ(*sameInstantUtc, t);
    EXPECT_EQ(parseDate(formatShortDate({2024, 2, 29})), (Date{2024, 2, 29}));
    EXPECT_DOUBLE_EQ(secondsBetween(t, addSeconds(t, 86400 * 7)), 86400.0 * 7);
    EXPECT_EQ(addSeconds(t, 1).date, (Date{2025, 7, 2}));
    // The platform's minimum date stays comparable.
    EXPECT_LT(DateTime{}, t);
}

TEST_F(DatesTest, LocalTimeFollowsTheClock) {
    // 2024-12-31 23:30 UTC is already New Year's Day in Berlin.
    const auto t = parseDateTime("2024-12-31T23:30:00Z");
    Clock::set(t->toTimePoint());
    EXPECT_EQ(today(), (Date{2025, 1, 1}));
    EXPECT_EQ(localNow().hour, 0);
    EXPECT_EQ(localNow().utcOffsetMinutes, 60);
    Clock::advance(std::chrono::hours(24 * 181));
    EXPECT_EQ(localNow().utcOffsetMinutes, 120);  // summer time
    // A text without an offset is local time.
    const auto local = parseDateTime("2025-07-01 12:00:00");
    EXPECT_EQ(local->utcOffsetMinutes, 120);
}

TEST_F(DatesTest, InstantsBeyondTheClockComeOutAsItsEnds) {
    const auto earliest = Clock::TimePoint::min();
    const auto latest = Clock::TimePoint::max();
    struct Case {
        const char* text;
        bool clamped;
    };
    // Every year the parser accepts converts; the clock's ends hold what lies beyond them.
    for (const Case c : {Case{"0001-01-01", true}, Case{"1677-09-21", true},
                         Case{"2262-04-12T12:00:00Z", true}, Case{"9999-12-31T23:59:59.9999999+14:00", true},
                         Case{"1678-01-01T00:00:00Z", false}, Case{"2261-12-31T23:59:59Z", false}}) {
        SCOPED_TRACE(c.text);
        const auto t = parseDateTime(c.text);
        ASSERT_TRUE(t.has_value());
        const auto point = t->toTimePoint();
        EXPECT_EQ(point == earliest || point == latest, c.clamped);
        if (c.clamped) {
            EXPECT_EQ(point == earliest, t->date.year < 1970);
        }
    }
    const auto exact = parseDateTime("2261-12-31T23:59:59Z");
    EXPECT_EQ(exact->toTimePoint().time_since_epoch(), std::chrono::seconds(9'214'646'399));
}

}  // namespace
}  // namespace engine::io
