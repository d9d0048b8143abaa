// The link underline: underscores as wide as the link, halves rounding to even.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/widgets/UnderLine.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

using game::UnderLine;

// Checks the underscore count on plain numbers, then the component that uses it on real text
// nodes. The component puts its key's text in the link and fills the second text with underscores;
// the test works out the count again from measured widths and compares.
TEST(UnderLineCount, RoundsToTheNearestWithHalvesToEven) {
    // 0.4 would round to 0 but gives 1, the smallest count. The halves are exact in binary and
    // stay so times 8: 2.5 is 20 over 8 and gives 2, while 3.5 gives 4.
    const std::pair<float, int> cases[] = {{0.4f, 1}, {1.4f, 1}, {1.5f, 2}, {1.6f, 2},  {2.5f, 2},
                                           {2.6f, 3}, {3.5f, 4}, {4.5f, 4}, {10.2f, 10}};
    for (const auto& [ratio, n] : cases) EXPECT_EQ(UnderLine::underscoreCount(ratio * 8, 8), n) << ratio;
    // A zero underscore width leaves no usable ratio; the count is then 1.
    EXPECT_EQ(UnderLine::underscoreCount(50, 0), 1);
}

class UnderLineTest : public game_testing::WidgetTest {};

TEST_F(UnderLineTest, TheLinkShowsItsTextOverAMatchingRowOfUnderscores) {
    engine::Node& holder = canvas->addChild("link");
    // Inactive while it is built, so the component wakes with its fields already set.
    holder.setActive(false);
    auto text = [&](const char* name) -> engine::Text& {
        engine::Node& n = holder.addChild(name);
        n.rect().place({0.5f, 0.5f}, {}, {900, 80});
        auto& t = n.addBehaviour<engine::Text>();
        t.setFontSize(44);
        return t;
    };
    engine::Text& link = text("URL");
    engine::Text& line = text("line");
    auto& underline = holder.addBehaviour<UnderLine>();
    underline.URL = engine::Ref<engine::Text>(&link);
    underline.URL_UderLine = engine::Ref<engine::Text>(&line);
    underline.DicKey = "Privacy Policy";
    holder.setActive(true);
    EXPECT_EQ(link.text(), "Privacy Policy");
    // Same font size as the line, so its width is that of one underscore there.
    engine::Text& probe = text("probe");
    probe.setText("_");
    const int n = UnderLine::underscoreCount(link.preferredWidth(), probe.preferredWidth());
    // At least 2, so the minimum of 1 can't make the comparison pass by itself.
    ASSERT_GE(n, 2);
    EXPECT_EQ(line.text(), std::string(static_cast<std::size_t>(n), '_'));
}

}  // namespace
