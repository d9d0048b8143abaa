// The first-install draw of the test groups and reading them back.
#include "game/core/strategy/Strategy.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/core/startup/CoreLinks.h"
#include "tests/game/core/StrategyFixture.h"

namespace {

using namespace game;
using namespace game_testing;

// Repeats the first-install draw many times to check how players spread over the test groups, and
// then how stored groups are read back. Since a draw leaves its result in the preferences, draw()
// deletes the test keys before each run and afterwards looks for the one that was written. The
// link set in the constructor collects the reports, which must agree with the stored key. The
// shares are statistical, so the checks on them allow a margin.
class FirstInstall : public StrategyFixture {
  protected:
    FirstInstall() {
        StrategyLinks::get().reportTestGroup = [this](std::string_view key) { reports.emplace_back(key); };
    }

    // Draws `runs` first installs; counts the players of each test (and "" for none) and the values
    // drawn per test.
    void draw(int runs) {
        for (int i = 0; i < runs; ++i) {
            for (const auto key : Strategy::kTestKeys) prefs().deleteKey(key);
            reports.clear();
            Strategy::FirstInstallInit();
            // Stays empty when no key is found, so players in no test are counted under "".
            std::string joined;
            int found = 0;
            for (const auto key : Strategy::kTestKeys) {
                if (!prefs().hasKey(key)) continue;
                ++found;
                joined = std::string(key);
                values[joined].insert(prefs().getInt(key));
            }
            // Must hold before the counting below, since `joined` keeps just the last key found.
            ASSERT_LE(found, 1) << "a player is in one test at most";
            ++players[joined];
            // Each drawn test is reported once, after it is stored; no test, no report.
            if (found == 1) {
                EXPECT_EQ(reports, std::vector{joined});
            } else {
                EXPECT_TRUE(reports.empty());
            }
        }
    }

    std::vector<std::string> reports;
    std::map<std::string, int> players;
    std::map<std::string, std::set<int>> values;
};

TEST_F(FirstInstall, PutsPlayersOfListedCountriesInAtMostOneTest) {
    device->country = "gb";
    draw(4000);
    // Shares of the 4000 runs: 10% for each of four tests, 20% for the paid forecast, which leaves
    // 40% in none. Each margin is a little over four standard deviations; for 400 expected players
    // one deviation is about 19.
    EXPECT_NEAR(players["AutoGuideUser"], 400, 80);
    EXPECT_NEAR(players["MiniUnlockHomeUser"], 400, 80);
    EXPECT_NEAR(players["PaidForecastUser"], 800, 110);
    EXPECT_NEAR(players["WordPassUser"], 400, 80);
    EXPECT_NEAR(players["StorageTankUser"], 400, 80);
    EXPECT_NEAR(players[""], 1600, 140);
    EXPECT_EQ(values["AutoGuideUser"], (std::set{0, 1}));
    EXPECT_EQ(values["MiniUnlockHomeUser"], (std::set{0, 1, 2}));
    EXPECT_EQ(values["PaidForecastUser"], (std::set{0, 1, 2, 3}));
    EXPECT_EQ(values["WordPassUser"], (std::set{0, 1}));
    EXPECT_EQ(values["StorageTankUser"], (std::set{0, 1}));
    EXPECT_EQ(Strategy::iso, "gb");
}

TEST_F(FirstInstall, LeavesOtherCountriesOutOfThePaidForecastAndWordPass) {
    for (const char* country : {"br", "", "it", "US"}) {
        device->country = country;
        // Counts add up over calls to draw(), so players of the previous country would otherwise
        // be taken for this one's.
        players.clear();
        draw(600);
        const bool listed = std::string(country) == "US";
        // Asked with count(), because indexing the map would create the entry.
        EXPECT_EQ(players.count("PaidForecastUser") > 0, listed) << country;
        EXPECT_EQ(players.count("WordPassUser") > 0, listed) << country;
        EXPECT_GT(players["StorageTankUser"], 0) << country;
    }
    // The last country of the loop, kept in the spelling the device gave.
    EXPECT_EQ(Strategy::iso, "US");
    device->country = "";
    draw(1);
    EXPECT_EQ(Strategy::iso, "unknown");
}

TEST_F(FirstInstall, TestBuildsDrawEveryTestEverywhere) {
    ShareClass::TestMode = true;
    // Not a listed country, as the test above shows, so only test mode can let these players in.
    device->country = "br";
    draw(600);
    EXPECT_GT(players["PaidForecastUser"], 0);
    EXPECT_GT(players["WordPassUser"], 0);
}

TEST_F(FirstInstall, HappensOnlyBeforeTheWalletExists) {
    device->country = "gb";
    // Find a draw that joins a test, as a first start would.
    do {
        for (const auto key : Strategy::kTestKeys) prefs().deleteKey(key);
        reports.clear();
        Strategy::FirstInstallInit();
    } while (reports.empty());
    // A copy, because a further report would be appended to `reports` itself.
    const auto first = reports;
    const int value = prefs().getInt(first[0]);
    // A balance of 0 is enough: that the key exists marks the wallet, not its value.
    prefs().setInt("Totalcoin", 0);  // the first start writes the wallet
    // About six in ten draws join a test, so 50 unguarded calls would almost surely add a report.
    for (int restart = 0; restart < 50; ++restart) Strategy::FirstInstallInit();
    EXPECT_EQ(reports, first);
    int inTests = 0;
    for (const auto key : Strategy::kTestKeys) inTests += prefs().hasKey(key) ? 1 : 0;
    EXPECT_EQ(inTests, 1);
    EXPECT_EQ(prefs().getInt(first[0]), value);
}

struct PropertyCase {
    int paidForecast;
    int storageTank;
    bool group13;
    bool group23;
    bool tank;
};

class StrategyProperty : public StrategyFixture, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(StrategyProperty, ReadsTheStoredGroups) {
    const auto& c = GetParam();
    // Stored first, because GetProperty() copies the preferences into the static fields checked
    // below.
    prefs().setInt("PaidForecastUser", c.paidForecast);
    prefs().setInt("StorageTankUser", c.storageTank);
    Strategy::GetProperty();
    EXPECT_EQ(Strategy::PaidForecast, c.paidForecast);
    EXPECT_EQ(Strategy::PaidForecast13(), c.group13);
    EXPECT_EQ(Strategy::PaidForecast23(), c.group23);
    EXPECT_EQ(Strategy::StorageTank, c.tank);
}

// Value 3 belongs to both paid forecast groups, 1 and 2 to one each, and 0 to neither. The storage
// tank is on for exactly 1; the row with 2 shows that not every non-zero value turns it on.
INSTANTIATE_TEST_SUITE_P(Table, StrategyProperty,
                         ::testing::Values(PropertyCase{0, 0, false, false, false},
                                           PropertyCase{1, 1, true, false, true},
                                           PropertyCase{2, 2, false, true, false},
                                           PropertyCase{3, 0, true, true, false}));

}  // namespace
