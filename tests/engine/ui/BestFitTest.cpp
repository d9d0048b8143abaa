#include <gtest/gtest.h>

#include "engine/io/Utf8.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// The words of each laid-out line, as the reader sees them.
std::vector<std::string> lineTexts(Text& t) {
    std::vector<std::string> out;
    for (const TextLine& l : t.layout().lines) {
        std::string s;
        for (const FontRun& run : l.runs) s += run.text;
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out.push_back(s);
    }
    return out;
}

struct BestFit : UiFixture {
    void SetUp() override {
        if (!FontLibrary::shared().hasFonts()) GTEST_SKIP() << "no fonts installed";
        UiFixture::SetUp();
    }
    Text& label(Vec2 box, std::string text, int size, bool wrap, int minSize) {
        Node& n = root->addChild("Label");
        n.rect().place({0.5f, 0.5f}, {0, 0}, box);
        Text& t = n.addBehaviour<Text>();
        t.setFontSize(size);
        t.setBold(true);
        t.setWrap(wrap);
        t.setAlignment(TextAnchor::MiddleCenter);
        t.setText(std::move(text));
        t.setBestFit(minSize);
        return t;
    }
};

TEST_F(BestFit, ALabelShrinksUntilItFitsItsBoxAndNoFurther) {
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap;
    };
    const Case cases[] = {
        {"Skip Level", {180, 60}, false},                                       // English on a small pill
        {"Пропустить уровень", {364, 100}, true},                               // Russian on a button
        {"Überspringen", {200, 80}, true},                                      // one long German word
        {"\u0E02\u0E49\u0E32\u0E21\u0E14\u0E48\u0E32\u0E19", {150, 70}, true},  // Thai
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text& t = label(c.box, c.text, 48, c.wrap, 18);
        EXPECT_LT(t.shownFontSize(), 48);
        EXPECT_GE(t.shownFontSize(), 18);
        EXPECT_FALSE(t.overflows());
        EXPECT_LE(t.layout().width, c.box.x + 0.5f);
        EXPECT_LE(t.layout().height, c.box.y + 0.5f);
        EXPECT_FALSE(t.layout().cutWord);
        // One size more would not have fitted: the text is as large as the box allows.
        Text& larger = label(c.box, c.text, t.shownFontSize() + 1, c.wrap, 0);
        EXPECT_TRUE(larger.overflows());
    }
}

TEST_F(BestFit, LinesBreakBetweenWordsNeverInsideOne) {
    // Without best fit the long word is cut to stay inside the width: the fault players saw.
    Text& plain = label({230, 300}, "Пропустить уровень", 48, true, 0);
    EXPECT_TRUE(plain.layout().cutWord);
    EXPECT_TRUE(plain.overflows());
    Text& fitted = label({230, 300}, "Пропустить уровень", 48, true, 18);
    EXPECT_EQ(lineTexts(fitted), (std::vector<std::string>{"Пропустить", "уровень"}));
    // Japanese may break between any two characters: it wraps at its size.
    Text& japanese = label({230, 300}, "\u30EC\u30D9\u30EB\u3092\u30B9\u30AD\u30C3\u30D7", 48, true, 18);
    EXPECT_EQ(japanese.shownFontSize(), 48);
    EXPECT_GE(japanese.layout().lines.size(), 2u);
    EXPECT_FALSE(japanese.overflows());
}

TEST_F(BestFit, FollowsItsTextAndBoxAndStopsAtTheSmallestSize) {
    Text& t = label({300, 80}, "OK", 48, false, 20);
    EXPECT_EQ(t.shownFontSize(), 48);  // fits as it is
    t.setText("A much longer caption than fits");
    const int shrunk = t.shownFontSize();
    EXPECT_LT(shrunk, 48);
    t.node().rect().setSizeDelta({600, 80});
    EXPECT_GT(t.shownFontSize(), shrunk);
    t.setText("OK");
    EXPECT_EQ(t.shownFontSize(), 48);
    // Beyond the smallest size it overflows, and says so.
    t.setText("Supercalifragilisticexpialidocious and more");
    t.node().rect().setSizeDelta({100, 40});
    EXPECT_EQ(t.shownFontSize(), 20);
    EXPECT_TRUE(t.overflows());
    t.setBestFit(0);
    EXPECT_EQ(t.shownFontSize(), 48);
}

TEST_F(BestFit, TextBoundsFollowTheAlignment) {
    Text& t = label({400, 200}, "Hi", 40, false, 0);
    const Rect box = t.node().rect().rect();
    Rect b = t.textBounds();
    EXPECT_NEAR(b.center().x, box.center().x, 0.01f);
    EXPECT_NEAR(b.center().y, box.center().y, 0.01f);
    EXPECT_FLOAT_EQ(b.width, t.layout().width);
    t.setAlignment(TextAnchor::UpperLeft);
    b = t.textBounds();
    EXPECT_FLOAT_EQ(b.x, box.x);
    EXPECT_FLOAT_EQ(b.max().y, box.max().y);
    t.setAlignment(TextAnchor::LowerRight);
    b = t.textBounds();
    EXPECT_FLOAT_EQ(b.max().x, box.max().x);
    EXPECT_FLOAT_EQ(b.y, box.y);
}

}  // namespace
