// The services as the whole program reaches them: start-up starts the event agent and the Firebase
// check and reports the network, a finished level sends its milestone and test-group reports, a
// listed level asks for a rating at its start, and a trip to the background writes the reminders.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/Settings.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/state/GameData.h"
#include "tests/game/level/LevelFixture.h"
#include "tests/game/services/ServiceFakes.h"

namespace {

using game::ShareClass;
using platform::RecordedEvent;

// The fakes come first, so they outlive the app and hear its last steps too.
class ServicesFlowTest : public services_testing::ServiceFakes, public level_testing::FlowTest {
  protected:
    ServicesFlowTest() {
        device->language = "English";
        device->country = "us";
        EXPECT_EQ(startApp(), "Game2");
    }
    const RecordedEvent* agentEvent(const std::string& name) const {
        const auto& events = analytics.flurry->events;
        const auto it =
            std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
        return it == events.end() ? nullptr : &*it;
    }
    std::string front() const {
        game::Dialog* d = game::Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
};

TEST_F(ServicesFlowTest, StartUpStartsTheAgentAndTheFirebaseCheckAndReportsTheNetwork) {
    EXPECT_EQ(analytics.flurry->startedWith, engine::io::Settings::current().analytics.flurryApiKey);
    EXPECT_EQ(analytics.firebase->checks, 1);
    ASSERT_NE(agentEvent("NetworkConnect"), nullptr);
    const RecordedEvent* usable = agentEvent("NetworkUseable");
    ASSERT_NE(usable, nullptr);
    EXPECT_EQ(usable->parameters, (platform::EventParameters{{"state", "off"}})) << "offline: no probe";
    EXPECT_TRUE(game::FlurryManager::log) << "a first run installs today, after the cutoff";
    EXPECT_TRUE(game::StasticsReporter::EVENT_NAME_AD_IMPRESSION.has_value())
        << "read at the strategy set-up";
}

TEST_F(ServicesFlowTest, TheFifteenthLevelSendsItsMilestoneAndTestGroupReports) {
    prefs().setInt("WordPassUser", 1);
    prefs().setInt(ShareClass::HASOPENCROSS(), 1);
    prefs().setInt("rted", 1);  // no rating question in the way
    analytics.firebase->answer(platform::DependencyStatus::Available);
    openLevel(14);
    game::GameData::setCompleteAdDisplayCount(2);
    game::GameData::setCompleteLevelCount(9);
    analytics.flurry->events.clear();
    EXPECT_EQ(playLevel(), 14);
    const RecordedEvent* status = agentEvent("AdjustStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->parameters, (platform::EventParameters{{"levelcomplete15", "yes"}}));
    EXPECT_EQ(analytics.adjust->tokens,
              (std::vector<std::string>{engine::io::Settings::current().analytics.milestoneTokens.at("15")}));
    const RecordedEvent* passed = agentEvent("TestWordPassLevelPassed");
    ASSERT_NE(passed, nullptr);
    EXPECT_EQ(passed->parameters, (platform::EventParameters{{"wordPass_3.9", "14"}}));
    const RecordedEvent* mode = agentEvent("GameModePassed");
    ASSERT_NE(mode, nullptr) << "the level-complete panel reports the mode";
    EXPECT_EQ(mode->parameters, (platform::EventParameters{{"English", "connect"}}));
    EXPECT_FALSE(analytics.firebase->events.empty()) << "Firebase gets them once ready";
    EXPECT_EQ(game::GameData::CompleteLevelCount(), 0);
}

TEST_F(ServicesFlowTest, AListedLevelAsksForARatingAtItsStart) {
    openLevel(14);  // level 15 asks players of the first review group
    app.step(1);
    EXPECT_EQ(front(), "Theme_DoYouLike");
    EXPECT_TRUE(game::rate::willrate);
}

TEST_F(ServicesFlowTest, GoingToTheBackgroundWritesTheRemindersOfTheShippedPlan) {
    app.pause(true);
    EXPECT_EQ(notifications->cancels, 1);
    EXPECT_FALSE(notifications->pending.empty());
    for (const auto& n : notifications->pending) EXPECT_FALSE(n.text.empty());
}

}  // namespace
