// The test-mode log with its view, and the two generic helpers.
#include <gtest/gtest.h>

#include "engine/core/StaticState.h"
#include "engine/ui/Text.h"
#include "game/core/debug/testEvent.h"
#include "game/core/runtime/Singleton.h"
#include "game/core/words/JSONHelper.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::cheshiEvent;
using game::testEvent;

// Checks the path of a log line from the static list to the on-screen view, then JSON list reading
// and the lazily made single instance. Lines go into testEvent's static list only in test mode; a
// host added later builds a view from what the list holds, and later lines reach both. The list
// outlives the scene, while the view goes with it. The JSON and singleton tests stand apart and
// need no scene.
class TestLogTest : public game_testing::GameTest {
  protected:
    TestLogTest() {
        // The template is registered before a host exists, since the host's view is made from it.
        testEvent::registerLogViewTemplate(app.engine().templates());
        canvas = &app.loadEmptyScene();
    }
    testEvent& addHost() {
        auto& host = canvas->addChild("testobj").addBehaviour<testEvent>();
        // Gives the new host a frame to set itself up before a test looks at it.
        app.frame();
        return host;
    }
    engine::Node* canvas = nullptr;
};

TEST_F(TestLogTest, OutsideTestModeNothingIsKeptAndTheHostHidesItself) {
    testEvent::Gaevent("Get json");
    EXPECT_TRUE(testEvent::strlist.empty());
    testEvent& host = addHost();
    EXPECT_FALSE(host.node().activeSelf());
    EXPECT_FALSE(host.cs);
}

TEST_F(TestLogTest, TheViewShowsEarlierLinesAndAppendsNewOnes) {
    // Test mode goes on before the first line is logged; a line logged earlier would not be kept.
    game::ShareClass::TestMode = true;
    testEvent::Gaevent("Swedish");
    testEvent::Gaevent("Using cache");
    testEvent& host = addHost();
    ASSERT_TRUE(host.cs);
    cheshiEvent& view = *host.cs;
    EXPECT_EQ(view.text(), "Swedish\nUsing cache");
    EXPECT_EQ(view.content->text(), "Swedish\nUsing cache");

    testEvent::Gaevent("Flurry:level:1");
    EXPECT_EQ(view.text(), "Swedish\nUsing cache\nFlurry:level:1");
    // The view copies the lines and does not use them up: all three stay in the list.
    EXPECT_EQ(testEvent::strlist.size(), 3u);

    EXPECT_FALSE(view.panl->activeSelf());
    view.zhank();
    EXPECT_TRUE(view.panl->activeSelf());
    EXPECT_EQ(view.zk->text(), "关闭");
    view.zhank();
    EXPECT_FALSE(view.panl->activeSelf());
    EXPECT_EQ(view.zk->text(), "展开");

    // Lines logged after the host's scene is gone are kept for the next one.
    app.loadEmptyScene("Next");
    testEvent::Gaevent("after");
    EXPECT_EQ(testEvent::strlist.back(), "after");
}

// The break goes between lines, not after them, so the first line on an empty view gets none.
TEST_F(TestLogTest, SetStrStartsWithoutABreakOnAnEmptyView) {
    game::ShareClass::TestMode = true;
    cheshiEvent& view = *addHost().cs;
    view.setStr("one");
    view.setStr("two");
    EXPECT_EQ(view.text(), "one\ntwo");
}

struct Entry {
    std::string word;
    int count = 0;
};
// A key missing from the record leaves the field as it was, which is why DOG keeps the default
// count of 0.
void readEntry(engine::io::json::RecordReader& r, Entry& e) {
    r.read("word", e.word);
    r.read("count", e.count);
}

TEST(JSONHelperTest, ReadsABareArrayWhenAskedToWrapIt) {
    auto two =
        game::JSONHelper::FromJson<Entry>(R"([{"word":"CAT","count":2},{"word":"DOG"}])", true, readEntry);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].word, "CAT");
    EXPECT_EQ(two[0].count, 2);
    EXPECT_EQ(two[1].word, "DOG");
    EXPECT_EQ(two[1].count, 0);
    EXPECT_TRUE(game::JSONHelper::FromJson<Entry>("[]", true, readEntry).empty());
    // With false the text must already be an object with its list under "Items"; with true a bare
    // array is taken, as above.
    EXPECT_EQ(game::JSONHelper::FromJson<Entry>(R"({"Items":[{"word":"EMU"}]})", false, readEntry).size(),
              1u);
    // Text that is not JSON, such as an error page, gives an empty list and no exception.
    EXPECT_TRUE(game::JSONHelper::FromJson<Entry>("<html>", true, readEntry).empty());
}

struct Keyboard {
    // Numbers each object as it is built, so a test can tell a new instance from an old one even
    // at the same address.
    int made = ++instances;
    static inline int instances = 0;
};

TEST(SingletonTest, MakesOneInstanceOnFirstUseAndANewOneAfterAReset) {
    // Counted from the current value, as the counter is a plain static that the reset does not
    // touch. With before at 0, the first instance is number 1 and the one after the reset number
    // 2.
    const int before = Keyboard::instances;
    Keyboard& a = game::Singleton<Keyboard>::Instance();
    Keyboard& b = game::Singleton<Keyboard>::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Keyboard::instances, before + 1);
    engine::StaticState::resetAll();
    EXPECT_EQ(game::Singleton<Keyboard>::Instance().made, before + 2);
}

}  // namespace
