// The install-quality milestones: the table of level rows with their ad and level minimums, the
// counters that restart at each row, and the attribution event that goes out once per install.
#include <gtest/gtest.h>

#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::FlurryManager;
using game::GameData;
using game::ShareClass;
using platform::EventParameters;
using services_testing::RecordedEvent;

// Each case goes through finish(), which sets the shared level and counters and calls
// FlurryManager::AdjustReport(). The results are read back from the recorded Flurry events, the
// recorded Adjust tokens, the preferences and the two counters.
class MilestoneTest : public services_testing::ServicesTest {
  protected:
    MilestoneTest() { tokens(R"({"15": "tok015", "60": "tok060"})"); }
    ~MilestoneTest() override {
        // The file has to go before the reload: reloading first would read these tokens again and
        // leave them to whichever test runs next in the process.
        engine::io::DataFolder::remove("settings.json");
        engine::io::Settings::reload();
    }

    // The attribution tokens of this run's settings.
    static void tokens(const std::string& object) {
        // The object is spliced in as raw JSON, so it must carry its own braces; the two closing
        // ones end "analytics" and the root. A failed write returns from this helper only, leaving
        // the earlier settings loaded.
        ASSERT_TRUE(engine::io::DataFolder::write("settings.json",
                                                  R"({"analytics": {"milestoneTokens": )" + object + "}}"));
        engine::io::Settings::reload();
    }
    // A level finished at `level` with `ads` and `levels` counted since the last milestone.
    void finish(int level, int ads, int levels) {
        // Only the Flurry events are cleared. The Adjust tokens pile up over several calls, which
        // is what lets a test see that a second finish sent none.
        analytics.flurry->events.clear();
        // The level is a zero-based index while the rows count from one: 14 is the finish of level
        // 15, 59 that of level 60.
        ShareClass::level = level;
        GameData::setCompleteAdDisplayCount(ads);
        GameData::setCompleteLevelCount(levels);
        FlurryManager::AdjustReport();
    }
};

TEST_F(MilestoneTest, EachRowJudgesTheAdsAndLevelsSinceTheLastOne) {
    struct Case {
        int level, ads, levels;
        std::vector<RecordedEvent> events;
        std::vector<std::string> tokens;
    };
    // Row 15 passes with exactly 2 ads and 10 levels, and one less of either fails it, so both
    // minimums are inclusive. Row 60 refuses 4 ads even with 30 levels and accepts 5 ads with 20.
    // A failed row sends a second event naming what was short, and no token.
    const Case cases[] = {
        {14,
         1,
         12,
         {{"AdjustStatus", {{"levelcomplete15", "no"}}},
          {"MaybeCheat", {{"levelcomplete15", "adsnotenough"}}}},
         {}},
        {14,
         2,
         9,
         {{"AdjustStatus", {{"levelcomplete15", "no"}}},
          {"MaybeCheat", {{"levelcomplete15", "levelsnotenough"}}}},
         {}},
        {14,
         0,
         0,
         {{"AdjustStatus", {{"levelcomplete15", "no"}}},
          {"MaybeCheat", {{"levelcomplete15", "bothnotenough"}}}},
         {}},
        {59,
         4,
         30,
         {{"AdjustStatus", {{"levelcomplete60", "no"}}},
          {"MaybeCheat", {{"levelcomplete60", "adsnotenough"}}}},
         {}},
        {59, 5, 20, {{"AdjustStatus", {{"levelcomplete60", "yes"}}}}, {"tok060"}},
        {14, 2, 10, {{"AdjustStatus", {{"levelcomplete15", "yes"}}}}, {"tok015"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.ads) + " ads, " +
                     std::to_string(c.levels) + " levels");
        analytics.adjust->tokens.clear();
        // The marks of a sent token live in the preferences. Dropping them before each case keeps
        // the cases independent of their order.
        prefs().deleteKey("ADjust_Level_Complete_15");
        prefs().deleteKey("ADjust_Level_Complete_60");
        finish(c.level, c.ads, c.levels);
        EXPECT_EQ(analytics.flurry->events, c.events);
        EXPECT_EQ(analytics.adjust->tokens, c.tokens);
        EXPECT_EQ(GameData::CompleteAdDisplayCount(), 0) << "the counters restart at every row";
        EXPECT_EQ(GameData::CompleteLevelCount(), 0);
    }
}

TEST_F(MilestoneTest, TheAttributionEventGoesOutOncePerInstall) {
    finish(14, 2, 10);
    EXPECT_EQ(prefs().getInt("ADjust_Level_Complete_15"), 1);
    ShareClass::languenow = 1;  // the same level index in another language
    finish(14, 3, 11);
    // finish() cleared the events of the first call, so this "yes" belongs to the second. The
    // status event repeats, while the token list below still holds only the one from the first
    // call.
    EXPECT_EQ(analytics.flurry->events,
              (std::vector<RecordedEvent>{{"AdjustStatus", {{"levelcomplete15", "yes"}}}}));
    EXPECT_EQ(analytics.adjust->tokens, (std::vector<std::string>{"tok015"}));
}

TEST_F(MilestoneTest, ABuyerAndALevelOffTheTableLeaveTheCountersGrowing) {
    // Index 13 is level 14, which has no row: nothing is sent and the counters are not restarted.
    finish(13, 4, 13);
    EXPECT_TRUE(analytics.flurry->events.empty());
    EXPECT_EQ(GameData::CompleteLevelCount(), 13);
    // A nonzero "hsales" marks a buyer. Index 14 with 4 ads and 14 levels would pass row 15, so
    // the silence that follows comes from the purchase alone.
    prefs().setInt("hsales", 1);
    finish(14, 4, 14);
    EXPECT_TRUE(analytics.flurry->events.empty());
    EXPECT_TRUE(analytics.adjust->tokens.empty());
    EXPECT_EQ(GameData::CompleteAdDisplayCount(), 4);
    EXPECT_EQ(GameData::CompleteLevelCount(), 14);
}

TEST_F(MilestoneTest, AMilestoneWithoutItsTokenStaysDueUntilOneIsSet) {
    // The row's key is present but its token is empty, which must count as having none.
    tokens(R"({"30": ""})");
    testing_support::LogCapture log;
    finish(29, 2, 10);
    EXPECT_TRUE(log.contains("no attribution token for level milestone 30"));
    // The mark is written only when a token went out. Setting it here would lose the milestone for
    // good, as the later report would be taken for a repeat.
    EXPECT_FALSE(prefs().hasKey("ADjust_Level_Complete_30"));
    tokens(R"({"30": "tok030"})");
    // This call takes the level number itself, not the zero-based index that finish(29, ...) used.
    // 31 is no milestone, so it adds no second token.
    FlurryManager::ADjustLevelCompleteReport(30);
    FlurryManager::ADjustLevelCompleteReport(31);
    EXPECT_EQ(analytics.adjust->tokens, (std::vector<std::string>{"tok030"}));
}

}  // namespace
