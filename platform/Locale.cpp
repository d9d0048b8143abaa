#include "platform/Locale.h"

#include <cstdlib>

#include "engine/io/Text.h"

namespace platform {
namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool isAlpha(std::string_view s) {
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return !s.empty();
}

}  // namespace

LocaleName parseLocaleName(std::string_view name) {
    name = trimmed(name);
    // The codeset and modifier say nothing about the language or the country.
    name = name.substr(0, name.find_first_of(".@"));
    const std::string whole = engine::io::toLowerInvariant(name);
    if (whole.empty() || whole == "c" || whole == "posix") return {};

    LocaleName out;
    std::string_view rest = whole;
    const auto cut = rest.find_first_of("_-");
    out.language = std::string(rest.substr(0, cut));
    rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
    // After the language may come a script ("hant") and then the country; numeric regions ("419")
    // are no country.
    while (!rest.empty() && out.territory.empty()) {
        const auto next = rest.find_first_of("_-");
        const std::string_view part = rest.substr(0, next);
        if (part.size() == 2 && isAlpha(part)) out.territory = std::string(part);
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    return out;
}

std::string systemLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        // The first one set decides, even when it is "C": a later one does not shine through.
        return parseLocaleName(value).language.empty() ? std::string() : std::string(trimmed(value));
    }
    return {};
}

}  // namespace platform
