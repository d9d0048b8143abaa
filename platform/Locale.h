#pragma once
// Locale names as the system or a setting gives them: POSIX ("de_DE.UTF-8", "sr_RS@latin") or
// tag style ("pt-BR", "zh-Hant-TW"), or just a language ("de").
#include <string>
#include <string_view>

namespace platform {

struct LocaleName {
    std::string language;   // lower case, "" when none: "de"
    std::string territory;  // lower case two-letter country, "" when none: "de"
};

// Splits a locale name. "C", "POSIX" (with any codeset) and blank names give nothing. A language
// name ("German") comes back lower-cased as the language.
LocaleName parseLocaleName(std::string_view name);

// The locale the system's messages use: the first non-empty of LC_ALL, LC_MESSAGES and LANG, as the
// C library picks it; "" when none is set or it is the "C"/"POSIX" locale.
std::string systemLocaleName();

}  // namespace platform
