#include "engine/io/Dates.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace engine::io {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;

sys_days toSysDays(Date d) {
    return sys_days{std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
                    std::chrono::day{static_cast<unsigned>(d.day)}};
}

Date fromSysDays(sys_days s) {
    const std::chrono::year_month_day ymd{s};
    return Date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Ticks of the wall-clock reading, ignoring the offset, counted from 0001-01-01 00:00.
std::int64_t localTicks(const DateTime& t) {
    const std::int64_t day = (toSysDays(t.date) - toSysDays(Date{1, 1, 1})).count();
    const std::int64_t seconds = day * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
    return seconds * kTicksPerSecond + t.ticks;
}

std::int64_t utcTicks(const DateTime& t) {
    return localTicks(t) - static_cast<std::int64_t>(t.utcOffsetMinutes) * 60 * kTicksPerSecond;
}

DateTime fromLocalTicks(std::int64_t ticks, int offsetMinutes) {
    std::int64_t seconds = ticks / kTicksPerSecond;
    std::int64_t fraction = ticks % kTicksPerSecond;
    if (fraction < 0) {
        fraction += kTicksPerSecond;
        --seconds;
    }
    std::int64_t day = seconds / kSecondsPerDay;
    std::int64_t inDay = seconds % kSecondsPerDay;
    if (inDay < 0) {
        inDay += kSecondsPerDay;
        --day;
    }
    DateTime t;
    t.date = fromSysDays(toSysDays(Date{1, 1, 1}) + days{day});
    t.hour = static_cast<int>(inDay / 3600);
    t.minute = static_cast<int>(inDay / 60 % 60);
    t.second = static_cast<int>(inDay % 60);
    t.ticks = static_cast<std::int32_t>(fraction);
    t.utcOffsetMinutes = offsetMinutes;
    return t;
}

// The device's offset for a wall-clock reading without one.
int localOffsetFor(const DateTime& t) {
    std::tm tm{};
    tm.tm_year = t.date.year - 1900;
    tm.tm_mon = t.date.month - 1;
    tm.tm_mday = t.date.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    const std::time_t when = std::mktime(&tm);
    std::tm local{};
    if (when == static_cast<std::time_t>(-1) || localtime_r(&when, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

class Scanner {
  public:
    explicit Scanner(std::string_view s) : s_(s) {}

    bool atEnd() const { return i_ >= s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[i_]; }
    bool take(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }
    void skipBlanks() {
        while (!atEnd() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    // Reads minDigits to maxDigits digits; -1 when fewer are there.
    int number(int minDigits, int maxDigits, int* count = nullptr) {
        int value = 0;
        int n = 0;
        while (n < maxDigits && !atEnd() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            value = value * 10 + (s_[i_++] - '0');
            ++n;
        }
        if (count != nullptr) *count = n;
        return n >= minDigits ? value : -1;
    }
    bool takeWord(std::string_view word) {
        if (s_.size() - i_ < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (std::toupper(static_cast<unsigned char>(s_[i_ + k])) != word[k]) return false;
        }
        i_ += word.size();
        return true;
    }
    std::size_t position() const { return i_; }
    void rewind(std::size_t to) { i_ = to; }

  private:
    std::string_view s_;
    std::size_t i_ = 0;
};

bool parseDatePart(Scanner& in, Date& date) {
    const std::size_t start = in.position();
    int digits = 0;
    const int first = in.number(1, 4, &digits);
    if (first < 0) return false;
    if (digits == 4) {
        const char separator = in.peek();
        if (separator != '-' && separator != '/' && separator != '.') return false;
        in.take(separator);
        const int month = in.number(1, 2);
        if (month < 0 || !in.take(separator)) return false;
        const int day = in.number(1, 2);
        if (day < 0) return false;
        date = Date{first, month, day};
        return true;
    }
    if (digits > 2 || !in.take('/')) {
        in.rewind(start);
        return false;
    }
    const int day = in.number(1, 2);
    if (day < 0 || !in.take('/')) return false;
    const int year = in.number(4, 4);
    if (year < 0) return false;
    date = Date{year, first, day};
    return true;
}

bool parseTimePart(Scanner& in, DateTime& t) {
    t.hour = in.number(1, 2);
    if (t.hour < 0 || !in.take(':')) return false;
    t.minute = in.number(1, 2);
    if (t.minute < 0) return false;
    if (in.take(':')) {
        t.second = in.number(1, 2);
        if (t.second < 0) return false;
        if (in.take('.')) {
            int digits = 0;
            std::int32_t fraction = 0;
            while (std::isdigit(static_cast<unsigned char>(in.peek()))) {
                const int d = in.peek() - '0';
                in.take(in.peek());
                if (digits < 7) fraction = fraction * 10 + d;
                ++digits;
            }
            if (digits == 0) return false;
            for (int k = digits; k < 7; ++k) fraction *= 10;
            t.ticks = fraction;
        }
    }
    const std::size_t beforeMeridiem = in.position();
    in.skipBlanks();
    const bool am = in.takeWord("AM");
    const bool pm = !am && in.takeWord("PM");
    if (am || pm) {
        if (t.hour < 1 || t.hour > 12) return false;
        t.hour = t.hour % 12 + (pm ? 12 : 0);
    } else {
        in.rewind(beforeMeridiem);
    }
    return t.hour <= 23 && t.minute <= 59 && t.second <= 59;
}

}  // namespace

bool Date::isValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

std::strong_ordering DateTime::operator<=>(const DateTime& other) const {
    return utcTicks(*this) <=> utcTicks(other);
}

Clock::TimePoint DateTime::toTimePoint() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    using Duration = Clock::TimePoint::duration;
    // Every date of years 1 to 9999 fits in ticks; the clock's finer steps hold fewer years.
    constexpr std::int64_t earliest = std::chrono::duration_cast<Ticks>(Duration::min()).count();
    constexpr std::int64_t latest = std::chrono::duration_cast<Ticks>(Duration::max()).count();
    const std::int64_t fromEpoch = utcTicks(*this) - localTicks(DateTime{Date{1970, 1, 1}});
    if (fromEpoch < earliest) return Clock::TimePoint::min();
    if (fromEpoch > latest) return Clock::TimePoint::max();
    return Clock::TimePoint(std::chrono::duration_cast<Duration>(Ticks(fromEpoch)));
}

DateTime localDateTime(Clock::TimePoint t) {
    const auto whole = std::chrono::floor<std::chrono::seconds>(t);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(whole));
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime out;
    out.date = Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.ticks = static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(t -
                                                                                                        whole)
            .count());
    out.utcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    return out;
}

DateTime localNow() {
    return localDateTime(Clock::now());
}
Date today() {
    return localNow().date;
}

Date addDays(Date date, int n) {
    return fromSysDays(toSysDays(date) + days{n});
}
int daysBetween(Date from, Date to) {
    return static_cast<int>((toSysDays(to) - toSysDays(from)).count());
}
int dayOfWeek(Date date) {
    return static_cast<int>(std::chrono::weekday{toSysDays(date)}.c_encoding());
}
bool isLeapYear(int year) {
    return std::chrono::year{year}.is_leap();
}

int daysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto last =
        std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

DateTime addSeconds(const DateTime& t, std::int64_t seconds) {
    return fromLocalTicks(localTicks(t) + seconds * kTicksPerSecond, t.utcOffsetMinutes);
}

double secondsBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(utcTicks(to) - utcTicks(from)) / static_cast<double>(kTicksPerSecond);
}

std::string formatShortDate(Date d) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", d.month, d.day, d.year);
    return buffer;
}

std::string formatDateTime(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.date.year, t.date.month,
                  t.date.day, t.hour, t.minute, t.second);
    return buffer;
}

std::string formatIso8601(const DateTime& t) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.date.year, t.date.month,
                  t.date.day, t.hour, t.minute, t.second);
    std::string out = buffer;
    if (t.ticks > 0) {
        std::snprintf(buffer, sizeof buffer, ".%07d", t.ticks);
        std::string fraction = buffer;
        while (fraction.back() == '0') fraction.pop_back();
        out += fraction;
    }
    const int offset = t.utcOffsetMinutes < 0 ? -t.utcOffsetMinutes : t.utcOffsetMinutes;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return out + buffer;
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    Scanner in(text);
    in.skipBlanks();
    DateTime t;
    if (!parseDatePart(in, t.date) || !t.date.isValid()) return std::nullopt;
    const std::size_t afterDate = in.position();
    bool hasTime = false;
    if (in.take('T')) {
        if (!parseTimePart(in, t)) return std::nullopt;
        hasTime = true;
    } else {
        in.skipBlanks();
        if (std::isdigit(static_cast<unsigned char>(in.peek()))) {
            if (!parseTimePart(in, t)) return std::nullopt;
            hasTime = true;
        } else {
            in.rewind(afterDate);
        }
    }
    bool hasOffset = false;
    if (hasTime) {
        in.skipBlanks();
        if (in.take('Z')) {
            hasOffset = true;
            t.utcOffsetMinutes = 0;
        } else if (in.peek() == '+' || in.peek() == '-') {
            const bool negative = in.peek() == '-';
            in.take(in.peek());
            const int hours = in.number(2, 2);
            int minutes = 0;
            if (hours < 0 || hours > 14) return std::nullopt;
            if (in.take(':') || std::isdigit(static_cast<unsigned char>(in.peek()))) {
                minutes = in.number(2, 2);
                if (minutes < 0 || minutes > 59) return std::nullopt;
            }
            t.utcOffsetMinutes = (negative ? -1 : 1) * (hours * 60 + minutes);
            hasOffset = true;
        }
    }
    in.skipBlanks();
    if (!in.atEnd()) return std::nullopt;
    if (!hasOffset) t.utcOffsetMinutes = localOffsetFor(t);
    return t;
}

std::optional<Date> parseDate(std::string_view text) {
    const auto t = parseDateTime(text);
    if (!t) return std::nullopt;
    return t->date;
}

}  // namespace engine::io
