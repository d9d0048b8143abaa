// The board line that scripts playing in a real window read: it names what they need to play.
#include "game/level/BoardReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Utf8.h"
#include "game/level/KeyParent.h"
#include "tests/game/level/LevelFixture.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// Compares the logged line as a whole with one built from the live keys, so any change to its
// layout shows here before it breaks a script that reads it.
class BoardReportTest : public level_testing::LevelTest {
  protected:
    BoardReportTest() {
        prefs().setInt("huaciyd", 1);
        level_testing::useLevels({{U"TRA", U"ART;RAT;TAR", U"", U""}, {U"TRA", U"ART;RAT;TAR", U"", U""}});
        game::ShareClass::level = 0;
    }
    testing_support::ScopedEnvironment env;
    testing_support::LogCapture log;

    // Gives the newest line that starts with "board: ", or an empty string when there is none;
    // rfind with position 0 matches only at the start of the text.
    std::string lastLine() const {
        std::string last;
        for (const auto& [level, text] : log.lines())
            if (text.rfind("board: ", 0) == 0) last = text;
        return last;
    }
    // Rounds to the nearest half and writes it without needless digits: 12.3 doubles to 24.6,
    // rounds to 25 and gives "12.5", while 540 gives "540".
    static std::string half(float v) {
        const long h = std::lround(v * 2);
        return std::to_string(h / 2) + (h % 2 ? ".5" : "");
    }
};

TEST_F(BoardReportTest, ASettledBoardLogsItsAnswersFoundWordsAndKeyCentres) {
    // Set before the board opens; the other test shows that without it the scene gets no reporter
    // at all.
    env.set("WORDGAME_REPORT_BOARD", "1");
    openBoard();
    ASSERT_TRUE(app.stepUntil([&] { return !lastLine().empty(); }, 3));
    std::string keys;
    for (const auto& k : board().keylist) {
        const engine::Vec2 at = testing_support::TestApp::centerOf(k->node());
        // Keys follow the order of keylist, separated by semicolons, each as letter, "@" and its
        // centre on the screen, for example "T@540,1200.5".
        keys += (keys.empty() ? "" : ";") + engine::io::utf32ToUtf8(k->tvalue()) + "@" + half(at.x) + "," +
                half(at.y);
    }
    EXPECT_EQ(lastLine(), "board: answers=ART,RAT,TAR found= keys=" + keys + " screen=1080x1920");
    EXPECT_EQ(log.count("board: "), 1u) << "a settled board is logged once";

    ASSERT_TRUE(swipeWord(U"RAT"));
    ASSERT_TRUE(app.stepUntil([&] { return lastLine().find(" found=RAT ") != std::string::npos; }, 3));
    // The found word changes the board, so exactly one more line is due.
    EXPECT_EQ(log.count("board: "), 2u);
}

TEST_F(BoardReportTest, WithoutTheVariableTheSceneHasNoReporter) {
    // The cast gives the list a single element type, since a bare nullptr beside string literals
    // would not compile. Null means unset, and an empty value and "0" must count as off too.
    for (const char* value : {static_cast<const char*>(nullptr), "", "0"}) {
        env.set("WORDGAME_REPORT_BOARD", value);
        openBoard();
        app.step(1);
        EXPECT_EQ(app.scenes().find("BoardReport"), nullptr) << (value ? value : "unset");
        EXPECT_TRUE(lastLine().empty());
    }
}

}  // namespace
