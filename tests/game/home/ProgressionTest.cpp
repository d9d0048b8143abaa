// Quests, weekly card, storage tank, word pass and the home theme's notices.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/Resources.h"
#include "game/core/strategy/ConfigClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/chelue.h"
#include "game/core/words/ReadChapter.h"
#include "game/home/HomeLinks.h"
#include "game/home/StorageTank.h"
#include "game/home/ThemeOpeners.h"
#include "game/home/WordPass.h"
#include "game/level/LevelTemplates.h"
#include "tests/game/home/HomeTestFixture.h"

namespace {

using game::ShareClass;
using game::home::taskInformation;
using game::home::WeeklyManager;

// questsOn leaves a raw pointer to strategy_ in NewCelue::single. The destructor clears it before
// the member is destroyed, so no later test meets a dangling strategy.
class ProgressionTest : public home_testing::HomeTest {
  protected:
    ~ProgressionTest() override { game::NewCelue::single = nullptr; }
    // The strategy as start-up applies it, with quests on for every player bucket.
    void questsOn() {
        strategy_ = std::make_unique<game::NewCelue>();
        strategy_->config =
            game::Server::Data::ConfigClass::parse(R"({"Update": {}, "Strategies": {"Quest_enable": 10}})");
        // A failed assertion only leaves this helper: single then stays unset and the calling test
        // goes on without a strategy.
        ASSERT_TRUE(strategy_->config.has_value());
        game::NewCelue::single = strategy_.get();
    }
    std::unique_ptr<game::NewCelue> strategy_;
};

TEST_F(ProgressionTest, QuestTotalsCountOnlyInEnglishWithQuestsOn) {
    game_testing::Recorder receive;
    game::EventManager::StartListening("TaskReceive", &receive, &game_testing::Recorder::none);
    prefs().setInt("coinscostnow_4_9", 1000);
    taskInformation::instance().setTotalCoinsCost(900);
    EXPECT_FALSE(prefs().hasKey("CoinsCostTotal_4_9"));  // quests off

    taskInformation::resetStatics();
    questsOn();
    auto& quests = taskInformation::instance();
    quests.setTotalCoinsCost(900);
    EXPECT_EQ(quests.TotalCoinsCost(), 900);
    EXPECT_TRUE(receive.heard.empty());
    // 900 was below the stored target of 1000 and stayed silent; reaching the target exactly is
    // enough for one TaskReceive and for the claim.
    quests.setTotalCoinsCost(1000);
    EXPECT_EQ(receive.heard.size(), 1u);
    EXPECT_TRUE(quests.claimable);

    // Language 1 is not English, so both calls are ignored. The final count of two events confirms
    // it: one came from the coins, one from the fifth frog.
    ShareClass::languenow = 1;
    quests.setFrogTotal(3);
    quests.setTotalLetter(3);
    EXPECT_EQ(quests.FrogTotal(), 0);
    ShareClass::languenow = 0;
    prefs().setInt("catchFrog_4_9", 5);
    quests.setFrogTotal(5);
    EXPECT_EQ(quests.FrogTotal(), 5);
    EXPECT_EQ(receive.heard.size(), 2u);
}

// A target lies above both arguments: 0 and 95 give 150, 2000 and 0 give 2600, and -1 means that
// the chain has ended. A coin value already reached does not count as the next one, so 4999 gives
// 5000 but 5000 gives 10000.
TEST_F(ProgressionTest, TargetsFollowTheirChains) {
    EXPECT_EQ(taskInformation::nextLevelTarget(0, 0), 30);
    EXPECT_EQ(taskInformation::nextLevelTarget(0, 95), 150);
    EXPECT_EQ(taskInformation::nextLevelTarget(2000, 0), 2600);
    EXPECT_EQ(taskInformation::nextLevelTarget(2600, 0), -1);
    EXPECT_EQ(taskInformation::nextTreeTarget(0, 200), 350);
    EXPECT_EQ(taskInformation::nextTreeTarget(20000, 0), 22000);
    EXPECT_EQ(taskInformation::nextTreeTarget(22000, 0), -1);
    EXPECT_EQ(taskInformation::nextCoinTarget(999), 1000);
    EXPECT_EQ(taskInformation::nextCoinTarget(4999), 5000);
    EXPECT_EQ(taskInformation::nextCoinTarget(5000), 10000);
    EXPECT_EQ(taskInformation::nextCoinTarget(23000), 30000);
}

TEST_F(ProgressionTest, ALoginRebuildsTheQuestBaselines) {
    game::home::installHomeLinks();
    prefs().setInt("finishnum", 95);
    // Both stored targets are already passed: 80 by the 95 finished levels, 150 by the 335 leaves.
    // The login moves them on to 150 and 350.
    prefs().setInt("Reachlevel_4_9", 80);
    prefs().setInt("CollectTree_4_9", 150);
    prefs().setInt("weekendquesttotal_4_9", 40);
    auto& quests = taskInformation::instance();
    // With weekflag set, the weekend baseline becomes the finished count less weeklevelforFb: 95 -
    // 12 = 83.
    quests.weekflag = true;
    quests.weeklevelforFb = 12;
    ShareClass::loginGx();
    EXPECT_EQ(prefs().getInt("Reachlevel_4_9"), 150);
    EXPECT_EQ(prefs().getInt("CollectTree_4_9"), 350) << "95 finished levels have earned 335 leaves";
    EXPECT_FALSE(prefs().hasKey("weekendquesttotal_4_9"));
    EXPECT_EQ(prefs().getInt("weekendquestlevel_4_9"), 83);

    game_testing::Recorder receive;
    game::EventManager::StartListening("TaskReceive", &receive, &game_testing::Recorder::none);
    prefs().setInt("finishnum", 150);
    quests.ReceiveForLevel();
    EXPECT_EQ(receive.heard.size(), 1u);
}

TEST_F(ProgressionTest, TheWeeklyCardIsRestoredFromItsRecord) {
    WeeklyManager::Init();  // no record: nothing changes
    EXPECT_FALSE(WeeklyManager::subscribed);

    // Stores a record and clears the loaded state, so that each case is judged by its own record
    // and not by the one before.
    auto write = [&](const char* bought, const char* expires) {
        prefs().setString("WeeklyData", std::string("{\"membershipExpireDate\":\"") + expires +
                                            "\",\"userPurchaseTime\":\"" + bought +
                                            "\",\"hasRecord\":true,\"dailyRewardRecord\":2}");
        WeeklyManager::resetStatics();
    };
    // The fixture's clock stands at 2024-05-10 09:00, three days and an hour after this purchase
    // and before its end, so the card runs and day is 3.
    write("2024-05-07T08:00:00", "2024-05-14T08:00:00");
    WeeklyManager::Init();
    EXPECT_TRUE(WeeklyManager::subscribed);
    EXPECT_EQ(WeeklyManager::day, 3);
    EXPECT_EQ(WeeklyManager::config().dailyRewardRecord, 2);

    // This card ended two days ago. It is off, and expireTip is raised in memory first and reaches
    // the stored record through Save.
    write("2024-05-01T08:00:00", "2024-05-08T08:00:00");
    WeeklyManager::Init();
    EXPECT_FALSE(WeeklyManager::subscribed);
    EXPECT_TRUE(WeeklyManager::config().expireTip);
    WeeklyManager::Save();
    EXPECT_NE(prefs().getString("WeeklyData").find("\"expireTip\":true"), std::string::npos);

    write("2024-05-12T08:00:00", "2024-05-19T08:00:00");  // bought "in the future"
    WeeklyManager::Init();
    EXPECT_FALSE(WeeklyManager::subscribed);

    prefs().setString("WeeklyData", "not json");
    WeeklyManager::resetStatics();
    EXPECT_FALSE(WeeklyManager::config().hasRecord);
}

// One opening comes from switching the test on, the other from the money reaching 1000, and first
// tells them apart. The repeated calls must not stack another panel, so the stack ends at 2.
TEST_F(ProgressionTest, TheStorageTankOpensFirstAndOnceWhenFull) {
    panels({"StorageTank"});
    using game::home::StorageTank;
    EXPECT_FALSE(StorageTank::Open());  // test off
    prefs().setInt("StorageTankUser", 1);
    EXPECT_TRUE(StorageTank::Open());
    EXPECT_TRUE(StorageTank::first);
    EXPECT_FALSE(StorageTank::Open());
    prefs().setInt("StorageTankMoney", 1000);
    EXPECT_TRUE(StorageTank::Open());
    EXPECT_FALSE(StorageTank::first);
    EXPECT_FALSE(StorageTank::Open());
    EXPECT_EQ(game::Dialog::OpeningDialogStack.size(), 2u);
}

TEST_F(ProgressionTest, WordPassLevelsCountTheReachedThresholds) {
    using game::home::WordPass;
    // GetLevel counts the thresholds that the points have reached: 24 passes 0 and 10 but not 25,
    // giving 2. An empty table has none to reach, so LoadConfig takes the same 100 points from 3
    // down to 0.
    WordPass::config = {{0, {}, {}}, {10, {}, {}}, {25, {}, {}}};
    WordPass::configLoaded = true;
    EXPECT_EQ(WordPass::GetLevel(0), 1);
    EXPECT_EQ(WordPass::GetLevel(24), 2);
    EXPECT_EQ(WordPass::GetLevel(100), 3);
    WordPass::LoadConfig();  // not shipped yet: an empty table, logged
    EXPECT_EQ(WordPass::GetLevel(100), 0);
}

TEST_F(ProgressionTest, NoticesOpenOnceUnderTheirConditions) {
    panels({"BenefitEnd", "DoubleReawrd", "WordPassIntroduce", "RecordAward"});
    using namespace game::home;
    ShareClass::level = 9;
    EXPECT_FALSE(Theme_BenefitEnd::Open());
    prefs().setInt("PaidForecastUser", 2);
    EXPECT_TRUE(Theme_BenefitEnd::Open());
    EXPECT_FALSE(Theme_BenefitEnd::Open());

    // Read before the notice opens, because opening it changes the static value itself. The second
    // call must neither double it again nor send another RewardMoneyChange.
    const int freeCoins = game::chelue::freecoin;
    game_testing::Recorder money;
    game::EventManager::StartListening("RewardMoneyChange", &money, &game_testing::Recorder::none);
    prefs().setInt("PaidForecastUser", 3);
    prefs().setInt("PaidForecastType", 1);
    EXPECT_TRUE(Theme_DoubleReawrd::Open());
    EXPECT_FALSE(Theme_DoubleReawrd::Open());
    EXPECT_EQ(game::chelue::freecoin, 2 * freeCoins) << "doubled once";
    EXPECT_EQ(money.heard.size(), 1u);

    prefs().setInt("WordPassUser", 1);
    ShareClass::level = 48;
    EXPECT_FALSE(Theme_WordPassIntroduce::Open());
    ShareClass::level = 49;
    EXPECT_TRUE(Theme_WordPassIntroduce::Open());

    // The interval counts from the show level: 30 + 10 = 40 is met by 40 finished levels, while an
    // interval of 11 would take 41. due() only tests the conditions, so Open can still refuse.
    prefs().setInt("MaxLevelFinish", 40);
    prefs().setInt("RecordAwardUser", 1);
    prefs().setInt("RecordAwardShowLevel", 30);
    prefs().setInt("RecordAwardInterval", 10);
    EXPECT_TRUE(Theme_RecordAward::due());
    EXPECT_FALSE(Theme_RecordAward::Open()) << "no rewarded video to offer in this build";
    prefs().setInt("RecordAwardInterval", 11);
    EXPECT_FALSE(Theme_RecordAward::due());
    prefs().setInt("RecordAwardInterval", 10);
    prefs().setInt("RecordAwardUser", 0);
    EXPECT_FALSE(Theme_RecordAward::due());
    prefs().setInt("RecordAwardUser", 1);
    // A show level of 0 puts the interval out of the way, as 0 + 10 is below 28. Only the minimum
    // of 29 can then hold the notice back.
    prefs().setInt("MaxLevelFinish", 28);
    prefs().setInt("RecordAwardShowLevel", 0);
    EXPECT_FALSE(Theme_RecordAward::due()) << "not before 29 finished levels";
}

TEST_F(ProgressionTest, TheWeeklyOfferLeadsToTheLevelCompletePanel) {
    // The offer needs its real behaviour here instead of a plain panel, since closing it is what
    // brings up the level-complete panel. The templates for both are registered before Open.
    game::PreLoading::addTemplate(app.engine().templates(), "WeeklyBuy", [](engine::Node& root) {
        root.addBehaviour<game::home::Theme_WeeklyBuy>();
    });
    game::level_templates::registerAll(app.engine().templates());
    prefs().setInt("PaidForecastUser", 3);
    ShareClass::level = 12;
    ASSERT_TRUE(game::home::Theme_WeeklyBuy::Open());
    EXPECT_TRUE(game::home::Theme_WeeklyBuy::beforFinish);
    game::Dialog::currentDialog()->Hide(0);
    app.step(0.4);
    EXPECT_EQ(front(), "Theme_finishpanl");
}

}  // namespace
