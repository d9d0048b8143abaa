/*
 * Reads the document's lists, numbers and date ranges and gives the strategy its short ways to the
 * preferences. The list readers build on each other: `split` cuts and trims, `toInt` accepts or
 * refuses a part, `numbers` keeps the accepted ones and `listsNumber` searches them. Malformed
 * text ends as a missing value or a false answer, not as an error. Nothing is cached, so each call
 * parses its text again.
 */
#include "game/core/strategy/NewCelueSupport.h"

#include <algorithm>
#include <charconv>

#include "engine/io/Dates.h"
#include "engine/io/Text.h"
#include "game/core/language/Languages.h"
#include "game/core/state/ShareClass.h"

namespace game::newcelue {

namespace {

using engine::io::Date;

// "yyyyMMdd"
std::optional<Date> compactDate(std::string_view text) {
    // The fixed length lets the parts be cut by position: "20240131" gives 2024, 1 and 31.
    if (text.size() != 8) return std::nullopt;
    const auto y = toInt(text.substr(0, 4));
    const auto m = toInt(text.substr(4, 2));
    const auto d = toInt(text.substr(6, 2));
    if (!y || !m || !d) return std::nullopt;
    const Date date{*y, *m, *d};
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

int bucket() {
    return prefs().getInt("usertype4_0");
}

int finished() {
    return prefs().getInt(ShareClass::FINISHNUM());
}

int languageIndex() {
    // The result is used directly as an array index by the callers, hence the clamp.
    return std::clamp(ShareClass::languenow, 0, lang::kCount - 1);
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// There is always at least one part, and blank ones are kept, so "5,,9" gives three and positions
// in parallel lists stay aligned. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::optional<int> toInt(std::string_view text) {
    text = trim(text);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" is refused rather than read as 12.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::vector<int> numbers(std::string_view list) {
    std::vector<int> out;
    for (const auto part : split(list, ',')) {
        if (const auto n = toInt(part)) out.push_back(*n);
    }
    return out;
}

bool listsNumber(std::string_view list, int n) {
    // Entries are compared as numbers, so "07" matches 7.
    const auto all = numbers(list);
    return std::find(all.begin(), all.end(), n) != all.end();
}

std::string lower(std::string_view text) {
    return engine::io::toLowerInvariant(text);
}

bool todayWithin(std::string_view range) {
    // The dash separates the two days, so the dates themselves cannot contain one. A range whose
    // first day is after its last holds no day.
    const auto parts = split(range, '-');
    if (parts.size() != 2) return false;
    const auto first = compactDate(parts[0]);
    const auto last = compactDate(parts[1]);
    if (!first || !last) return false;
    const Date today = engine::io::today();
    return *first <= today && today <= *last;
}

bool testScheduleOn(std::string_view testCountry) {
    // Any text but "x", in either case, counts as on; it is not compared with the player's
    // country.
    return lower(testCountry) != "x";
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a `with` that contains `what` is not
    // replaced again. `what` must not be empty.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace game::newcelue
