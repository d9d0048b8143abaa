/*
 * Drives the calendar save, the dictionary purchase, the dictionary guide, the definition parsing
 * and the vocabulary cache through their static members. The fixture supplies bare dialog
 * templates, one scene and a fixed date, so an opened dialog is recognised by the name of the
 * current dialog's node. Because the state is static, some tests call resetStatics to imitate a
 * new run in which the stored data alone survives.
 */
#include <gtest/gtest.h>

#include "engine/io/DataFolder.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/modes/DailySave.h"
#include "game/modes/Dictionary.h"
#include "game/modes/DictionaryValue.h"
#include "game/modes/ModesLinks.h"
#include "game/modes/VocabularyCtrl.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using namespace game::modes;
using game::ShareClass;

class ModesTest : public game_testing::GameTest {
  protected:
    ModesTest() {
        // A root node with a Dialog behaviour is all these tests need of a panel, since they look
        // at its name and not at its contents.
        for (const char* name : {"DictionaryBuy", "DictionaryPanl", "Dicyd"})
            game::PreLoading::addTemplate(app.engine().templates(), name,
                                          [](engine::Node& root) { root.addBehaviour<game::Dialog>(); });
        app.scenes().registerScene("Game2",
                                   [](engine::Scene& s) { game::look::maskLayer(s.createNode("Canvas")); });
        app.loadScene("Game2");
        // The calendar expectations below, such as month 2025-3 and "03/15/2025", depend on this
        // date.
        testing_support::TestApp::setLocalTime(2025, 3, 15);
    }
    std::string front() {
        game::Dialog* d = game::Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
};

TEST_F(ModesTest, TheCalendarStartsWithTodaysMonthAndIsSavedCompact) {
    // The test never calls DailySave::init itself: with the links installed, switching the daily
    // game on has to leave cnow filled.
    installModesLinks();
    ShareClass::setDailyGame(true);
    ASSERT_TRUE(DailySave::cnow);
    EXPECT_EQ(DailySave::now, (YearMonth{2025, 3}));
    EXPECT_EQ(DailySave::Current, DailySave::now);
    DailySave::cnow->Years[0].Months[0].Days.push_back({15, 2});
    DailySave::Save();
    // The whole text is compared, so key order, the lack of spaces and the empty Getxing array are
    // part of the stored format.
    EXPECT_EQ(
        engine::io::DataFolder::read("CalendarJson").value_or(""),
        R"({"Years":[{"yearNum":2025,"Months":[{"MonthNum":3,"Days":[{"Day":15,"xing":2}],"Getxing":[]}]}],)"
        R"("NewestDate":"03/15/2025"})");
}

TEST_F(ModesTest, TheCalendarKeepsEarlierMonthsAndTheirWaitingChests) {
    // December 2024 still has entries in Getxing, which puts {2024, 12} into CoinMonth. The
    // current year is missing, so init appends 2025 as Years[1] and moves NewestDate to today.
    engine::io::DataFolder::write(
        "CalendarJson",
        R"({"Years":[{"yearNum":2024,"Months":[{"MonthNum":12,"Days":[{"Day":3,"xing":3}],"Getxing":[0,2]}]}],)"
        R"("NewestDate":"12/03/2024"})");
    DailySave::init();
    EXPECT_EQ(DailySave::CoinMonth, (std::vector<YearMonth>{{2024, 12}}));
    EXPECT_EQ(DailySave::first, (YearMonth{2024, 12}));
    ASSERT_EQ(DailySave::cnow->Years.size(), 2u);
    EXPECT_EQ(DailySave::cnow->Years[1].yearNum, 2025);
    EXPECT_EQ(DailySave::cnow->Years[0].Months[0].Days[0].xing, 3);
    EXPECT_EQ(DailySave::cnow->NewestDate, "03/15/2025");

    DailySave::resetStatics();  // a new run reads the damaged file
    engine::io::DataFolder::write("CalendarJson", R"({"Years":"broken"})");
    DailySave::init();
    // Years holds a string where an array belongs. The load falls back to a fresh calendar with
    // the current year instead of failing.
    ASSERT_EQ(DailySave::cnow->Years.size(), 1u);
    EXPECT_EQ(DailySave::cnow->Years[0].yearNum, 2025);
}

TEST_F(ModesTest, ADefinitionIsBoughtOnceAndThenOpensDirectly) {
    const std::vector<int> hidden{1, 3};
    // With a list and a word not yet owned, the buy dialog opens, and the word and hidden indexes
    // stay in statics for the next step.
    DictionaryBuy::Open("CAT", &hidden);
    EXPECT_EQ(front(), "Theme_DictionaryBuy");
    EXPECT_EQ(DictionaryBuy::word, "CAT");
    EXPECT_EQ(DictionaryBuy::finishnum, hidden);

    // The tap that closed the dictionary guide makes the word owned for free.
    DictionaryBuy::Open("CAT", nullptr);
    // Each purchase is stored with a comma before it, so the first one gives ",CAT". Read back,
    // that splits into an empty entry and "CAT", as hasbuy shows below.
    EXPECT_EQ(prefs().getString("en_wordbuy"), ",CAT");
    EXPECT_EQ(front(), "Theme_DictionaryPanl");
    EXPECT_EQ(DictionaryPanl::hidden, hidden);

    DictionaryBuy::resetStatics();  // a new run reads the stored list
    const std::vector<int> none;
    // The same kind of call that led to the buy dialog now goes straight to the definition, and
    // the new empty list replaces {1, 3}.
    DictionaryBuy::Open("CAT", &none);
    EXPECT_EQ(DictionaryPanl::word, "CAT");
    EXPECT_TRUE(DictionaryPanl::hidden.empty());
    EXPECT_EQ(DictionaryBuy::hasbuy, (std::vector<std::string>{"", "CAT"}));
}

TEST_F(ModesTest, TheDictionaryGuideComesOnceOnEnglishLevelTwelve) {
    ShareClass::level = 10;
    EXPECT_FALSE(Dicyd::isyd());
    Dicyd::Open();
    EXPECT_EQ(front(), "");
    ShareClass::level = 11;
    // isyd is more than a query: the call that returns true also stores -1 under huacipand4_3 and
    // activates the zhepanl node, so a second call returns false. Asking once too often uses the
    // guide up.
    EXPECT_TRUE(Dicyd::isyd());
    EXPECT_EQ(prefs().getInt("huacipand4_3"), -1);
    EXPECT_TRUE(ShareClass::zhepanl()->activeSelf());
    EXPECT_FALSE(Dicyd::isyd());
    Dicyd::Open();
    EXPECT_EQ(front(), "Theme_Dicyd");
}

TEST_F(ModesTest, DefinitionsAreReadFromBothDocuments) {
    // The two documents differ in shape and in keys: the first keeps "cat" as written, while the
    // second files "dog" under "DOG".
    DictionaryValue::fill(
        R"({"item":[{"word":"cat","meanPart":[{"type":"n.","mean":[{"meanAndex":["a small animal","The cat sat."]}]}]}]})",
        R"([{"Word":"dog","PartOfSpeechMeanings":[{"PartOfSpeech":"n.","MeaningList":["a loyal animal"]}]}])");
    ASSERT_TRUE(DictionaryValue::ConnectValue.contains("cat"));
    EXPECT_EQ(DictionaryValue::ConnectValue["cat"][0].mean[0].meanAndex[1], "The cat sat.");
    ASSERT_TRUE(DictionaryValue::CrossValue.contains("DOG"));
    EXPECT_EQ(DictionaryValue::CrossValue["DOG"].PartOfSpeechMeanings[0].MeaningList[0], "a loyal animal");

    testing_support::LogCapture log;
    DictionaryValue::init();  // reading the archives again loses nothing already read
    EXPECT_TRUE(DictionaryValue::ConnectValue.contains("cat"));
}

TEST(VocabularyTest, ListClearEmptiesTheCache) {
    VocabularyCtrl::wordList = {"CAT"};
    VocabularyCtrl::lastWordIndexList = {4};
    VocabularyCtrl::loadedLevelIndex = 12;
    VocabularyCtrl::ListClear();
    EXPECT_TRUE(VocabularyCtrl::wordList.empty());
    EXPECT_TRUE(VocabularyCtrl::lastWordIndexList.empty());
    EXPECT_EQ(VocabularyCtrl::loadedLevelIndex, 0);
}

}  // namespace
