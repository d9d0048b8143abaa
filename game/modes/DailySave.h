#pragma once
// The daily challenge's star calendar, kept in "CalendarJson" in the data folder: stars per day and
// the month's bonus chests waiting to be collected.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"

namespace game::modes {

struct DayBean {
    int Day = 0;
    int xing = 0;  // daily puzzles solved that day, 0 to 3
};

struct MonthBean {
    int MonthNum = 0;
    std::vector<DayBean> Days;
    std::vector<int> Getxing;  // chests reached and not yet collected
};

struct YearBean {
    int yearNum = 0;
    std::vector<MonthBean> Months;
};

struct Calendar {
    std::vector<YearBean> Years;
    std::string NewestDate;  // the challenge's today, short date
};

// A (year, month) pair.
struct YearMonth {
    int x = 0, y = 0;
    auto operator<=>(const YearMonth&) const = default;
};

class DailySave {
  public:
    static constexpr const char* kFile = "CalendarJson";

    static inline std::optional<Calendar> cnow;
    static inline YearMonth now, Current, first;
    static inline std::vector<YearMonth> CoinMonth;

    // Loads the file (a new calendar when it is missing or unreadable), adds the current year and month
    // when they are missing and places the store on today.
    static void init();
    static void Save();
    // A month chest waits to be collected.
    static bool haveCoinmonth() { return !CoinMonth.empty(); }

    static std::string toJson(const Calendar& calendar);
    static std::optional<Calendar> fromJson(const std::string& text);

    static void resetStatics();

  private:
    static void readjson();
    static MonthBean& currentadd(int year, int month);
};
WORDGAME_RESET_STATICS(DailySave);

}  // namespace game::modes
