/*
 * Drives the static event bus by name: handlers go on with StartListening, TriggerEvent calls them
 * with a payload, and StopListening takes them off. Handlers append to a journal or a Recorder, so
 * a test compares the exact calls, their order and their payloads, while LogCapture holds the
 * warnings of a raise that went wrong. The bus is static and the tests reuse names such as "E" and
 * "BlackMask", so they rely on the GameTest fixture to begin each run with no subscriptions left.
 */
#include "game/core/runtime/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Node.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::EventManager;
using game_testing::GameTest;
using game_testing::Recorder;

class EventManagerTest : public GameTest {};

// Handlers that write their name into one shared journal.
struct Named {
    // Not owned. Handlers of one test point at the same vector, which is what makes the order
    // between different handlers visible.
    std::vector<std::string>* journal;
    std::string name;
    // Runs after the name is written, so a handler that throws or changes the bus here has still
    // left its entry. Empty means nothing more to do.
    std::function<void()> also;
    void on() {
        journal->push_back(name);
        if (also) also();
    }
    // Joins name and payload: "first" raised with 5 is written as "first:5".
    void onCount(int n) { journal->push_back(name + ":" + std::to_string(n)); }
};

TEST_F(EventManagerTest, CallsEveryHandlerInSubscriptionOrderWithThePayload) {
    std::vector<std::string> journal;
    Named first{&journal, "first", {}}, second{&journal, "second", {}};
    EventManager::StartListening("Prop1CountChange", &first, &Named::onCount);
    EventManager::StartListening("Prop1CountChange", &second, &Named::onCount);
    EventManager::TriggerEvent("Prop1CountChange", 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:5", "second:5"}));
}

TEST_F(EventManagerTest, DuplicatesRunTwiceAndUnsubscribingRemovesTheLastOccurrence) {
    std::vector<std::string> journal;
    Named a{&journal, "A", {}}, b{&journal, "B", {}};
    EventManager::StartListening("E", &a, &Named::on);
    EventManager::StartListening("E", &b, &Named::on);
    // Same object and same method a second time: the bus does not merge it with the first
    // subscription, so one raise calls A twice.
    EventManager::StartListening("E", &a, &Named::on);
    EventManager::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "A"}));

    // The later A goes: the chain is A, B (removing the first would leave B, A).
    journal.clear();
    EventManager::StopListening("E", &a, &Named::on);
    EventManager::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));

    // One A and one B are left, and taking both off must leave the name without listeners.
    EventManager::StopListening("E", &a, &Named::on);
    EventManager::StopListening("E", &b, &Named::on);
    EXPECT_FALSE(EventManager::HasListeners("E"));
}

TEST_F(EventManagerTest, UnknownNamesAndHandlersAreIgnored) {
    std::vector<std::string> journal;
    Named a{&journal, "A", {}}, stranger{&journal, "S", {}};
    EventManager::StopListening("Nobody", &a, &Named::on);
    EventManager::TriggerEvent("Nobody");
    EventManager::StartListening("E", &a, &Named::on);
    // The method matches but the object differs, and a subscription is found only by both
    // together, so A stays.
    EventManager::StopListening("E", &stranger, &Named::on);
    EventManager::StopListening("E", &a, &Named::onCount);  // another signature is not in the chain
    EXPECT_EQ(EventManager::ListenerCount("E"), 1u);
}

TEST_F(EventManagerTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    std::vector<std::string> journal;
    Named late{&journal, "late", {}}, added{&journal, "added", {}};
    // The lambda holds `late` and `added` by reference, so both are declared before this handler.
    // It runs in the middle of the raise, while `late` is still waiting for its turn.
    Named remover{&journal, "remover", [&] {
                      EventManager::StopListening("E", &late, &Named::on);
                      EventManager::StartListening("E", &added, &Named::on);
                  }};
    EventManager::StartListening("E", &remover, &Named::on);
    EventManager::StartListening("E", &late, &Named::on);

    EventManager::TriggerEvent("E");
    // The raise works through the chain as it was when it began: `late` is still called after its
    // removal, and `added` is not called yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"remover", "late"}));
    journal.clear();
    // Without this the second raise would subscribe `added` once more.
    remover.also = nullptr;
    EventManager::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"remover", "added"}));
}

// The exception must not leave TriggerEvent, or the test itself would fail. The second handler
// throws after writing its name, so the journal ends at "two" and the third handler is not
// reached.
TEST_F(EventManagerTest, AFailingHandlerEndsOnlyThatRaise) {
    testing_support::LogCapture log;
    std::vector<std::string> journal;
    bool fail = true;
    Named one{&journal, "one", {}}, three{&journal, "three", {}};
    Named two{&journal, "two", [&] {
                  if (fail) throw std::runtime_error("broken screen");
              }};
    // The order of this list is the order of the calls, which puts the failing handler between two
    // good ones.
    for (Named* h : {&one, &two, &three}) EventManager::StartListening("E", h, &Named::on);

    EventManager::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(log.count("事件类型转换无效，检查事件名是否正确:E:Action"), 1u);

    journal.clear();
    fail = false;
    EventManager::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"one", "two", "three"}));
    // A failure costs no handler its subscription, the thrower included.
    EXPECT_EQ(EventManager::ListenerCount("E"), 3u);
}

struct LetterListener {
    std::vector<std::string> heard;
    // The character is written as its code point number, so U'a' with state 1 becomes "97/1".
    void onLetter(char32_t c, int state) { heard.push_back(std::to_string(c) + "/" + std::to_string(state)); }
};

// A raise whose arguments do not fit the chain calls nobody and logs one warning. Raised without a
// payload, the text ends with the type of the chain, as in "Action<bool>"; raised with one, it
// ends with the payload, where a bool reads "True" and two arguments are numbered.
TEST_F(EventManagerTest, ASignatureMismatchCallsNothingAndLogsTheExactWarning) {
    Recorder r;
    LetterListener letters;
    EventManager::StartListening("BlackMask", &r, &Recorder::flag);
    EventManager::StartListening("Empty", &r, &Recorder::none);
    EventManager::StartListening("LetterCheck", &letters, &LetterListener::onLetter);

    struct Case {
        std::function<void()> raise;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {[] { EventManager::TriggerEvent("BlackMask"); },
         "事件类型转换无效，检查事件名是否正确:BlackMask:Action<bool>"},
        {[] { EventManager::TriggerEvent("Empty", 5); },
         "事件类型转换无效，检查事件名是否正确:Empty，参数:5"},
        {[] { EventManager::TriggerEvent("Empty", true); },
         "事件类型转换无效，检查事件名是否正确:Empty，参数:True"},
        {[] { EventManager::TriggerEvent("Empty", "GameTip_Key"); },
         "事件类型转换无效，检查事件名是否正确:Empty，参数:GameTip_Key"},
        {[] { EventManager::TriggerEvent("LetterCheck", U'é', true); },
         "事件类型转换无效，检查事件名是否正确:LetterCheck，参数1:é，参数2:True"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the single expected line can come only from this
        // raise.
        testing_support::LogCapture log;
        c.raise();
        ASSERT_EQ(log.lines().size(), 1u) << c.warning;
        EXPECT_EQ(log.lines()[0].first, engine::LogLevel::Warning);
        EXPECT_EQ(log.lines()[0].second, c.warning);
    }
    EXPECT_TRUE(r.heard.empty());
    EXPECT_TRUE(letters.heard.empty());

    // The counterpart to the last case: there the second argument was a bool and was refused, here
    // it is an int and arrives. A bool is therefore not converted to int, and the failed raises
    // have not removed the subscription.
    EventManager::TriggerEvent("LetterCheck", U'a', 1);
    EXPECT_EQ(letters.heard, (std::vector<std::string>{"97/1"}));
}

// The first subscription fixes the signature of a name. A later one that differs throws, unlike a
// mismatched raise, which only logs, and the chain keeps its one handler, which still works
// afterwards.
TEST_F(EventManagerTest, ASubscriptionOfAnotherSignatureIsRefused) {
    Recorder r;
    EventManager::StartListening("BlackMask", &r, &Recorder::flag);
    EXPECT_THROW(EventManager::StartListening("BlackMask", &r, &Recorder::count), game::EventSignatureError);
    EXPECT_THROW(EventManager::StartListening("BlackMask", &r, &Recorder::none), game::EventSignatureError);
    EXPECT_EQ(EventManager::ListenerCount("BlackMask"), 1u);
    EventManager::TriggerEvent("BlackMask", false);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"false"}));
}

// A plain function has no object to write into, so it counts in a global.
int gStaticCalls = 0;
void staticHandler() {
    ++gStaticCalls;
}

TEST_F(EventManagerTest, PlainFunctionsSubscribeAndUnsubscribe) {
    // The global outlives the test, so a repeated run in the same process would otherwise start
    // from the old count.
    gStaticCalls = 0;
    EventManager::StartListening("LanguageChange", &staticHandler);
    EventManager::TriggerEvent("LanguageChange");
    EventManager::StopListening("LanguageChange", &staticHandler);
    EventManager::TriggerEvent("LanguageChange");
    // The second raise comes after the unsubscribing and must add nothing, which shows that the
    // function pointer alone is enough to find the entry.
    EXPECT_EQ(gStaticCalls, 1);
}

// A screen that forgot to unsubscribe: once destroyed it is never called and its entry goes.
class ForgetfulScreen final : public engine::Behaviour {
  public:
    // Points at a counter in the test, because the count is read after the screen is gone.
    int* calls = nullptr;
    void onBlack(bool) { ++*calls; }
};

TEST_F(EventManagerTest, AHandlerOfADestroyedScreenIsSkippedAndDropped) {
    engine::Node& canvas = app.loadEmptyScene();
    int calls = 0;
    auto& screen = canvas.addChild("screen").addBehaviour<ForgetfulScreen>();
    screen.calls = &calls;
    EventManager::StartListening("BlackMask", &screen, &ForgetfulScreen::onBlack);
    EventManager::TriggerEvent("BlackMask", true);
    screen.node().destroy();
    // The frame lies between destroy() and the next raise, so that raise meets a screen that no
    // longer exists.
    app.frame();
    EventManager::TriggerEvent("BlackMask", true);
    EXPECT_EQ(calls, 1);
    // Nobody called StopListening: the entry has gone because its owner has. The count of 1 comes
    // from the raise before the destruction.
    EXPECT_FALSE(EventManager::HasListeners("BlackMask"));
}

}  // namespace
