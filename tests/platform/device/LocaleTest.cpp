/*
 * Feeds parseLocaleName() a table of locale names and compares the language and territory it
 * returns, both in lower case.
 */
#include "platform/Locale.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleName, LanguageAndTerritoryOfEveryFormThatTurnsUp) {
    struct Case {
        const char* name;
        const char* language;
        const char* territory;
    };
    // Encoding and modifier are cut off, and a script is passed over to reach the territory:
    // "zh-Hant-TW" gives "zh" and "tw". The C and POSIX locales name no language, so both parts
    // are empty, as for blank input.
    const Case cases[] = {
        {"de", "de", ""},
        {"de_DE.UTF-8", "de", "de"},
        {"EN_us", "en", "us"},
        {"  en_GB\n", "en", "gb"},
        {"pt-BR", "pt", "br"},
        {"zh-Hant", "zh", ""},  // a script is no country
        {"zh-Hant-TW", "zh", "tw"},
        {"sr_RS@latin", "sr", "rs"},
        {"ca_ES.UTF-8@valencia", "ca", "es"},
        {"es-419", "es", ""},  // a region of several countries
        {"German", "german", ""},
        {"C", "", ""},
        {"C.UTF-8", "", ""},
        {"c.utf8", "", ""},
        {"POSIX", "", ""},
        {"", "", ""},
        {" ", "", ""},
    };
    for (const auto& c : cases) {
        const platform::LocaleName parsed = platform::parseLocaleName(c.name);
        EXPECT_EQ(parsed.language, c.language) << '"' << c.name << '"';
        EXPECT_EQ(parsed.territory, c.territory) << '"' << c.name << '"';
    }
}

}  // namespace
