#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "tests/engine/ui/UiFixture.h"
#include "tools/gallery/Checks.h"

using namespace engine;

namespace {

struct TextChecks : ui_test::UiFixture {
    Node* panel = nullptr;

    void SetUp() override {
        if (!FontLibrary::shared().hasFonts()) GTEST_SKIP() << "no fonts installed";
        UiFixture::SetUp();
        panel = &box(*root, "Panel", {0, 0}, {800, 600});
    }
    Text& text(Node& parent, const std::string& name, Vec2 pos, Vec2 size, std::string words, int fit = 0) {
        Node& n = parent.addChild(name);
        n.rect().place({0.5f, 0.5f}, pos, size);
        Text& t = n.addBehaviour<Text>();
        t.setFontSize(48);
        t.setAlignment(TextAnchor::MiddleCenter);
        t.setText(std::move(words));
        t.setBestFit(fit);
        return t;
    }
    std::vector<std::string> problems() {
        app.frame();
        return gallery::textProblems(app.engine().extension<UIRuntime>(), 1080, 1920);
    }
};

bool mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(TextChecks, AFittingCaptionOnItsButtonIsFine) {
    Node& button = box(*panel, "Button", {0, -200}, {420, 120});
    Node& caption = button.addChild("label");
    caption.rect().stretch();
    caption.addBehaviour<Text>().setText("Next");
    text(*panel, "title", {0, 240}, {600, 90}, "Level Complete!");
    EXPECT_TRUE(problems().empty());
}

TEST_F(TextChecks, TextThatDoesNotFitItsBoxIsReported) {
    text(*panel, "cut", {0, 0}, {120, 200}, "Überspringen");
    text(*panel, "tall", {0, 200}, {700, 30}, "Too tall");
    const auto found = problems();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(mentions(found, "Panel/cut \"Überspringen\": a word is cut in two"));
    EXPECT_TRUE(mentions(found, "Panel/tall \"Too tall\": does not fit"));
}

TEST_F(TextChecks, TextOutsideTheBoxBehindItIsReported) {
    Node& toast = box(*panel, "Toast", {0, 0}, {400, 60});
    text(toast, "message", {0, 0}, {700, 130}, "A message wider than its pill");
    EXPECT_TRUE(mentions(problems(), "Toast/message \"A message wider than its pill\": spills out of Toast"));
}

TEST_F(TextChecks, AButtonCuttingIntoATitleIsReportedAMaskOverItIsNot) {
    text(*panel, "title", {0, 240}, {700, 90}, "A title that is long");
    box(*panel, "close", {220, 250}, {96, 96});
    auto found = problems();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(mentions(found, "Panel/title \"A title that is long\": runs into Canvas/Panel/close"));
    panel->find("close")->destroy();
    box(*panel, "Mask", {0, 0}, {1080, 1920});  // dims everything below a dialog
    EXPECT_TRUE(problems().empty());
}

TEST_F(TextChecks, TextsNoOneSeesAreLeftAlone) {
    Text& faded = text(*panel, "faded", {0, 0}, {60, 30}, "Invisible but huge");
    faded.setAlpha(0);
    Node& hidden = panel->addChild("Badge");
    hidden.rect().place({0.5f, 0.5f}, {0, 0}, {58, 58});
    hidden.rect().setLocalScale(0.f);
    text(hidden, "count", {0, 0}, {58, 58}, "12345678");
    EXPECT_TRUE(problems().empty());
}

}  // namespace
