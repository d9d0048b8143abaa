// The level progress record, its restore at level start, and the fill of found answers: parallel
// fills, the star word and a level that the restore completes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/io/Utf8.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/level/Game2Scene.h"
#include "game/level/GameScene.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelRecord.h"
#include "game/level/ValueParent.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::GameScene;
using game::LevelRecord;
using game::ShareClass;
using game::ValueParent;

TEST(LevelRecordTest, TheExampleRecordIsWrittenAndRead) {
    const std::vector<std::u32string> answers{U"ART", U"RAT", U"TAR"};
    const std::vector<std::vector<bool>> open{{false, true, true}, {false, false, false}, {true, true, true}};
    const std::u32string text = LevelRecord::write({U"RAT"}, answers, open);
    EXPECT_EQ(text, U"RAT;A00,,000,");
    EXPECT_EQ(text.size(), 13u);
    const LevelRecord r = LevelRecord::read(text);
    EXPECT_EQ(r.found, (std::vector<std::u32string>{U"RAT"}));
    EXPECT_EQ(r.entries, (std::vector<std::u32string>{U"A00", U"", U"000", U""}));
    EXPECT_EQ(LevelRecord::write({}, answers, {}), U";ART,RAT,TAR,");
}

TEST(LevelRecordTest, DamagedRecordsGiveWhatTheyHold) {
    struct Case {
        std::u32string text;
        std::vector<std::u32string> found, entries;
    };
    const Case cases[] = {
        {U"", {}, {}},
        {U"RAT", {U"RAT"}, {}},
        {U";", {}, {U""}},
        {U"RAT;A00", {U"RAT"}, {U"A00"}},
        {U"RAT,ART;,,0A0,;junk", {U"RAT", U"ART"}, {U"", U"", U"0A0", U""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::io::utf32ToUtf8(c.text));
        const LevelRecord r = LevelRecord::read(c.text);
        EXPECT_EQ(r.found, c.found);
        EXPECT_EQ(r.entries, c.entries);
    }
}

class ProgressTest : public level_testing::LevelTest {
  protected:
    ProgressTest() { prefs().setInt("huaciyd", 1); }

    void openWithRecord(const std::string& record, int storedLevel = 0) {
        prefs().setInt(ShareClass::NOWL(), storedLevel);
        prefs().setString(ShareClass::FINISHWORD(), record);
        ShareClass::level = 0;
        openBoard();
    }

    // The states of answer i's cells as digits, with the letters shown ("2A 0 0").
    std::string row(int i) const {
        std::string out;
        for (const auto& c : board().valuearr[static_cast<std::size_t>(i)]) {
            if (!out.empty()) out += ' ';
            out += std::to_string(c->Vtype);
            if (c->Vtype == ValueParent::kFilled || c->Vtype == ValueParent::kPale)
                out += engine::io::utf32ToUtf8(c->value);
        }
        return out;
    }

    static void countEnd() { ++ends; }
    static inline int ends = 0;

    // The app quits in the middle of level 0 and starts again from what its store saved, on the
    // same levels.
    void restart() {
        restartApp();
        level_testing::useLevels(levels_);
        ShareClass::level = 0;
        openBoard();
    }
    // A level whose answer ART (the first in the grid) is the star word `star`.
    void openStarLevel(const std::u32string& star, const std::string& record = "") {
        levels_ = {{U"ART", U"ART;RAT", U"", star}, {U"ART", U"ART;RAT", U"", U""}};
        level_testing::useLevels(levels_);
        openWithRecord(record);
        ASSERT_EQ(board().spWnum, 0);
    }
    void useHint() {
        game::GameData::setProp1(1);
        engine::Node* button = app.scenes().activeScene()->find("Canvas/KeyParent/WheelArea/Hint");
        ASSERT_NE(button, nullptr);
        app.tap(*button);
        app.step(0.6);
    }
    // Which cells of ART carry a star, and whether their marks show the same.
    std::string stars() const {
        std::string out;
        for (const auto& c : board().valuearr[0]) {
            out += c->hasStar ? '*' : '-';
            EXPECT_EQ(c->xingpanl->activeSelf(), c->hasStar);
        }
        return out;
    }
    int coins() { return prefs().getInt("Totalcoin"); }

  private:
    std::vector<level_testing::TestLevel> levels_;
};

TEST_F(ProgressTest, TheExampleRecordRestoresAndIsWrittenBackTheSame) {
    level_testing::useLevels({{U"ART", U"TAR;RAT;ART", U"", U""}});
    openWithRecord("RAT;A00,,000,");
    ASSERT_EQ(board().vstr, (std::vector<std::u32string>{U"ART", U"RAT", U"TAR"}));
    EXPECT_EQ(row(0), "1A 0 0");
    EXPECT_EQ(row(1), "2R 2A 2T");
    EXPECT_EQ(row(2), "0 0 0");
    EXPECT_EQ(board().vfnum, 1);
    EXPECT_EQ(board().vstrF, (std::vector<std::u32string>{U"RAT"}));
    EXPECT_EQ(board().progressRecord(), "RAT;A00,,000,");
}

TEST_F(ProgressTest, DamagedOrForeignRecordsRestoreWhatTheyCan) {
    struct Case {
        const char* record;
        int storedLevel;
        const char* art;
        const char* rat;
        const char* tar;
        int found;
    };
    const Case cases[] = {
        {"RAT;AR0T,,0A0,", 0, "1A 1R 0", "2R 2A 2T", "0 1A 0", 1},  // ART's entry runs past its answer
        {"RAT;A00", 0, "1A 0 0", "2R 2A 2T", "0 0 0", 1},           // entries missing
        {"CAT;X00,0A0,", 0, "0 0 0", "0 1A 0", "0 0 0", 0},         // no such answer, wrong letter
        {"RAT;A00,,000,", 1, "0 0 0", "0 0 0", "0 0 0", 0},         // stored for another level
        {"", 0, "0 0 0", "0 0 0", "0 0 0", 0},
    };
    level_testing::useLevels({{U"ART", U"ART;RAT;TAR", U"", U""}, {U"ART", U"ART;RAT;TAR", U"", U""}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        openWithRecord(c.record, c.storedLevel);
        EXPECT_EQ(row(0), c.art);
        EXPECT_EQ(row(1), c.rat);
        EXPECT_EQ(row(2), c.tar);
        EXPECT_EQ(board().vfnum, c.found);
        EXPECT_EQ(prefs().getInt(ShareClass::NOWL()), 0) << "the level opened becomes the current one";
    }
}

TEST_F(ProgressTest, TwoAnswersFillTogetherAndTheLevelEndsOnce) {
    level_testing::useLevels({{U"ART", U"ART;RAT", U"", U""}, {U"ART", U"ART;RAT", U"", U""}});
    ends = 0;
    game::EventManager::StartListening("NeedOpenFinishAfterInter", &ProgressTest::countEnd);
    ShareClass::level = 0;
    openBoard();
    ASSERT_TRUE(swipeWord(U"ART"));
    ASSERT_TRUE(swipeWord(U"RAT"));
    EXPECT_TRUE(board().sucflag);
    // Until the level's end is booked the record holds every answer and the level stays current.
    EXPECT_EQ(prefs().getString(ShareClass::FINISHWORD()), "ART,RAT;,,");
    EXPECT_EQ(prefs().getInt(ShareClass::NOWL()), 0);
    EXPECT_EQ(board().vfnum, 0);
    // Each fill ends 0.3 + 3 x 0.02 + 1.2 s after its answer.
    app.stepUntil([this] { return board().vfnum == 1; }, 3);
    EXPECT_EQ(ends, 0);
    app.stepUntil([this] { return board().vfnum == 2; }, 1);
    EXPECT_EQ(row(0), "2A 2R 2T");
    EXPECT_EQ(row(1), "2R 2A 2T");
    app.stepUntil([this] { return finishPanel() != nullptr; }, 3);
    app.step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 1);
    EXPECT_EQ(prefs().getInt(ShareClass::NOWL()), 1);
    EXPECT_FALSE(prefs().hasKey(ShareClass::FINISHWORD()));
}

// The test skip books the level and starts the next one in one step, so the frame's one commit holds
// the finished count, the current level and the closed record together; no interstitial, no panel.
TEST_F(ProgressTest, TheTestSkipBooksTheLevelAndStartsTheNextInOneCommit) {
    const level_testing::TestLevel art{U"ART", U"ART;RAT", U"", U""};
    level_testing::useLevels({art, art, art});
    ends = 0;
    game::EventManager::StartListening("NeedOpenFinishAfterInter", &ProgressTest::countEnd);
    ShareClass::level = 0;
    openBoard();
    ASSERT_TRUE(swipeWord(U"ART"));
    ASSERT_TRUE(prefs().hasKey(ShareClass::FINISHWORD()));
    board().nextbtn();
    app.frame();
    const engine::io::Preferences disk(prefs().file());
    EXPECT_EQ(disk.getInt(ShareClass::FINISHNUM()), 1);
    EXPECT_EQ(disk.getInt(ShareClass::NOWL()), 1);
    EXPECT_EQ(disk.getInt("MaxLevelFinish"), 1);
    EXPECT_EQ(disk.getInt("Complete_Level_Count"), 1);
    EXPECT_FALSE(disk.hasKey(ShareClass::FINISHWORD()));
    EXPECT_EQ(ShareClass::level, 1);
    EXPECT_FALSE(board().sucflag);
    EXPECT_TRUE(board().vstrF.empty());
    app.step(1);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(finishPanel(), nullptr);
}

TEST_F(ProgressTest, TheStarWordPaysEachStarOnceAndWaitsASecondMore) {
    using engine::io::json::Json;
    const Json doc{
        {"Update", Json::object()},
        {"Strategies", {{"SpecialWord", {{"Set", Json::array({{{"Level", 100}, {"Coins", 5}}})}}}}}};
    auto celue = std::make_unique<game::NewCelue>();
    celue->config = game::Server::Data::ConfigClass::parse(doc.dump());
    ASSERT_TRUE(celue->config.has_value());
    ASSERT_EQ(game::level::starWordCoin(), 5);
    level_testing::useLevels({{U"ART", U"ART;RAT", U"", U"raT"}, {U"ART", U"ART;RAT", U"", U""}});
    ShareClass::level = 0;
    openBoard();
    ASSERT_EQ(board().spWnum, 1);
    const auto& star = board().valuearr[1];
    EXPECT_TRUE(star[0]->hasStar && star[1]->hasStar);
    EXPECT_FALSE(star[2]->hasStar);
    EXPECT_TRUE(star[0]->xingpanl->activeSelf() && star[1]->xingpanl->activeSelf());
    const int before = game::level::coins();
    ASSERT_TRUE(swipeWord(U"RAT"));
    // 0.3 + 3 x 0.02 s to the letters, then 1 s for 10 coins (10 is not below 10), then 1.2 s.
    app.step(2.3);
    EXPECT_EQ(game::level::coins(), before + 10);
    EXPECT_EQ(board().vfnum, 0);
    app.step(0.4);
    EXPECT_EQ(board().vfnum, 1);
    EXPECT_EQ(prefs().getInt(ShareClass::SPELEVEL()), 0);
    EXPECT_FALSE(star[0]->hasStar || star[1]->hasStar);
}

// A hint onto a star cell pays that star; after a restart the cell shows its letter and no star, and
// the word's fill pays only the stars left. Then the level has no star any more.
TEST_F(ProgressTest, AStarShownByAHintPaysOnceAcrossARestart) {
    const int coin = game::level::starWordCoin();
    for (const auto& [star, count, left] :
         {std::tuple{std::u32string(U"aRT"), 1, "---"}, std::tuple{std::u32string(U"arT"), 2, "-*-"}}) {
        SCOPED_TRACE(engine::io::utf32ToUtf8(star));
        prefs().deleteKey(ShareClass::SPELEVEL());
        openStarLevel(star);
        const int before = coins();
        useHint();
        ASSERT_EQ(row(0), "1A 0 0");
        EXPECT_EQ(coins(), before + coin);
        restart();
        EXPECT_EQ(row(0), "1A 0 0");
        EXPECT_EQ(stars(), left);
        EXPECT_EQ(coins(), before + coin);
        ASSERT_TRUE(swipeWord(U"ART"));
        app.step(2.5);
        EXPECT_EQ(coins(), before + count * coin);
        EXPECT_EQ(prefs().getInt(ShareClass::SPELEVEL(), -1), 0);
        restart();
        EXPECT_EQ(stars(), "---");
        EXPECT_EQ(coins(), before + count * coin);
    }
}

// The fill of the star word pays every star; a restart in the level pays none again.
TEST_F(ProgressTest, AStarFilledByItsWordPaysOnceAcrossARestart) {
    openStarLevel(U"arT");
    EXPECT_EQ(stars(), "**-");
    const int before = coins();
    ASSERT_TRUE(swipeWord(U"ART"));
    app.step(2.5);
    EXPECT_EQ(coins(), before + 2 * game::level::starWordCoin());
    restart();
    EXPECT_EQ(row(0), "2A 2R 2T");
    EXPECT_EQ(stars(), "---");
    ASSERT_TRUE(swipeWord(U"RAT"));
    app.step(2.5);
    EXPECT_EQ(coins(), before + 2 * game::level::starWordCoin());
}

// A hint into the last open cell of the star word pays that cell's star; the fill it starts pays no
// more, and the letters a saved record already shows keep no star.
TEST_F(ProgressTest, AHintThatCompletesTheStarWordPaysItsStarOnce) {
    openStarLevel(U"arT", ";0RT,000,");
    EXPECT_EQ(stars(), "*--");
    const int before = coins();
    useHint();
    app.step(2.5);
    EXPECT_EQ(board().vfnum, 1);
    EXPECT_EQ(row(0), "2A 2R 2T");
    EXPECT_EQ(coins(), before + game::level::starWordCoin());
    EXPECT_EQ(prefs().getInt(ShareClass::SPELEVEL(), -1), 0);
    restart();
    EXPECT_EQ(coins(), before + game::level::starWordCoin());
}

// A restore that finds every answer ends the level a second after its start, and input is blocked
// from the start as after the last swipe: no swipe, no pause.
TEST_F(ProgressTest, ARestoredCompleteLevelBlocksInputAndEndsBySelf) {
    level_testing::useLevels({{U"ART", U"ART;RAT", U"", U""}, {U"ART", U"ART;RAT", U"", U""}});
    prefs().setInt(ShareClass::NOWL(), 0);
    prefs().setString(ShareClass::FINISHWORD(), "ART,RAT;,,");
    ShareClass::level = 0;
    app.loadScene("Game2");
    app.frame();  // the level starts
    EXPECT_TRUE(board().sucflag);
    engine::Node* mask = ShareClass::zhepanl();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->activeSelf());
    app.back();
    EXPECT_EQ(game::Dialog::currentDialog(), nullptr) << "no pause while the level ends";
    // The keys have landed just before the level's end begins; the swipe runs into the key burst.
    app.step(0.96);
    clearPlayed();
    swipeWord(U"ART");
    EXPECT_EQ(countPlayed("LetterSelect"), 0);
    EXPECT_TRUE(game::KeyParent::keys.empty());
    EXPECT_TRUE(pressNext());
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 1);
    app.step(1);
    EXPECT_EQ(ShareClass::level, 1);
    EXPECT_FALSE(board().sucflag);
    EXPECT_FALSE(ShareClass::zhepanl()->activeSelf());
}

}  // namespace
