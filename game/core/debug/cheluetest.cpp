#include "game/core/debug/cheluetest.h"

#if defined(WORDGAME_TEST_BUILD)

#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/core/strategy/Strategy.h"

namespace game {

namespace {

enum class Command { Level, Cross, Money, Enter, Prompt, Record, Unlock, Paid, Pass, Storage };

struct Pattern {
    const char* text;
    Command command;
};

// Each pattern is its word, a blank and the digits that follow (none at all is a match too).
constexpr std::array<Pattern, 10> kPatterns{{{"level ", Command::Level},
                                             {"cross ", Command::Cross},
                                             {"money ", Command::Money},
                                             {"enter ", Command::Enter},
                                             {"prompt ", Command::Prompt},
                                             {"record ", Command::Record},
                                             {"unlock ", Command::Unlock},
                                             {"paid ", Command::Paid},
                                             {"pass ", Command::Pass},
                                             {"storage ", Command::Storage}}};

// Puts the player into exactly one test group, as the first-install draw would have.
void joinTest(std::string_view key, int value) {
    auto& prefs = engine::io::Preferences::shared();
    for (const auto k : Strategy::kTestKeys) prefs.deleteKey(k);
    prefs.save();
    prefs.setInt(key, value);
    Strategy::GetProperty();
}

}  // namespace

void cheluetest::button() {
    run(input);
}

bool cheluetest::run(std::string_view command) {
    for (const auto& pattern : kPatterns) {
        const std::string_view word = pattern.text;
        const auto at = command.find(word);
        if (at == std::string_view::npos) continue;
        const auto from = at + word.size();
        auto to = from;
        while (to < command.size() && command[to] >= '0' && command[to] <= '9') ++to;
        const std::string digits(command.substr(from, to - from));
        int n = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
            if (!digits.empty()) engine::logWarning("developer command number out of range: " + digits);
            return false;
        }
        auto& prefs = engine::io::Preferences::shared();
        const int language = ShareClass::languenow;
        switch (pattern.command) {
            case Command::Level:
                prefs.setInt(ShareClass::FinishnumArr[language], n);
                prefs.setInt(ShareClass::NowlArr[language], n);
                return true;
            case Command::Cross:
                prefs.setInt(ShareClass::Cross_NowlArr[language], n);
                prefs.setInt(ShareClass::Cross_FinishnumArr[language], n);
                return true;
            case Command::Money:
                scjinbi::bucAddcoin(n);
                return true;
            case Command::Enter:
            case Command::Record:
                return false;
            case Command::Prompt:
                joinTest("AutoGuideUser", n);
                return true;
            case Command::Unlock:
                joinTest("MiniUnlockHomeUser", n);
                return true;
            case Command::Paid:
                joinTest("PaidForecastUser", n);
                return true;
            case Command::Pass:
                joinTest("WordPassUser", n);
                return true;
            case Command::Storage:
                joinTest("StorageTankUser", n);
                return true;
        }
    }
    return false;
}

}  // namespace game

#endif
