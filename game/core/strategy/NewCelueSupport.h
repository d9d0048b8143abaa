#pragma once
// Helpers shared by the sources of NewCelue: the store, the player's bucket and progress, and the
// readers of the document's comma-separated lists and date ranges.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Preferences.h"

namespace game::newcelue {

engine::io::Preferences& prefs();
// The bucket 0 to 9 drawn at the first run; feature gates compare it with the document.
int bucket();
// Finished levels of the current language and mode.
int finished();
// The current language index, kept inside the 17 languages.
int languageIndex();

std::string_view trim(std::string_view s);
std::vector<std::string_view> split(std::string_view text, char separator);
std::optional<int> toInt(std::string_view text);
// The numbers of a comma-separated list; blank or malformed entries are skipped.
std::vector<int> numbers(std::string_view list);
bool listsNumber(std::string_view list, int n);
std::string lower(std::string_view text);
// Whether today lies within "yyyyMMdd-yyyyMMdd", both days included. A range that cannot be read
// holds no day.
bool todayWithin(std::string_view range);
// "x" switches a test schedule off.
bool testScheduleOn(std::string_view testCountry);
void replaceAll(std::string& text, std::string_view what, std::string_view with);

}  // namespace game::newcelue
