// The flying coins of the wallet's fly-in and the animated reward button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/home/Diamondbtn.h"
#include "game/home/Theme_CoinAnim.h"
#include "tests/game/home/HomeScreenFixture.h"
#include "tests/support/TestApp.h"

namespace {

using engine::Vec2;
using game::home::Theme_CoinAnim;

// A screen-filling canvas at the reference size: a world unit is 100 pixels from the centre.
class CoinTest : public ::testing::Test {
  protected:
    CoinTest() {
        // The image list and its flag are static and shared by all coins, so they are set before
        // the first coin exists. The fixed seed makes the random burst points the same on each
        // run.
        Theme_CoinAnim::resetStatics();
        Theme_CoinAnim::coinImgs = {"coin/a", "coin/b", "coin/c"};
        Theme_CoinAnim::coinHasInit = true;
        engine::Random::shared().seed(7);
        app.scenes().registerScene("Coins", [](engine::Scene& s) {
            engine::Node& canvas = s.createNode("Canvas");
            canvas.addBehaviour<engine::Canvas>();
            canvas.addBehaviour<engine::CanvasScaler>().setReferenceResolution({1080, 1920});
        });
        canvas = app.loadScene("Coins").rootNodes().front();
        app.frame();
    }
    // Statics outlive the test, so they are cleared again for whatever test runs next in the same
    // process.
    ~CoinTest() override { Theme_CoinAnim::resetStatics(); }

    // A coin at `units` from the screen's centre.
    Theme_CoinAnim& coinAt(Vec2 units) {
        engine::Node& n = canvas->addChild("coin");
        n.rect().place({0.5f, 0.5f}, {0, 0}, {80, 80});
        n.addBehaviour<engine::Image>();
        // Turns units from the centre into world pixels: (2, -3) becomes 540 + 200 = 740 across
        // and 960 - 300 = 660 up. units() does the reverse.
        n.rect().setWorldPosition({540 + units.x * 100, 960 + units.y * 100, 0});
        return n.addBehaviour<Theme_CoinAnim>();
    }
    static Vec2 units(const engine::Node& n) {
        const engine::Vec3 p = n.rect().worldPosition();
        return {(p.x - 540) / 100, (p.y - 960) / 100};
    }

    testing_support::TestApp app;
    engine::Node* canvas = nullptr;
};

TEST_F(CoinTest, BurstsGoToTheFourQuadrantsInTurnAcrossGrants) {
    const Vec2 signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<engine::Node*> coins;
    for (int grant = 0; grant < 2; ++grant)
        for (int i = 0; i < 10; ++i) {
            // Twenty coins are scattered in two grants of ten. The turn does not restart with a
            // grant: coin 10, the first of the second grant, belongs to quadrant 10 % 4 = 2, at
            // the lower left.
            Theme_CoinAnim& coin = coinAt({0, 0});
            app.frame();
            coin.Scatter();
            coin.delay = 100;  // a slow flight: the coin stays near its burst point
            coin.target = {540, 1900, 0};
            coins.push_back(&coin.node());
        }
    // Goes slightly past the end of the scatter, so each coin has reached its burst point and has
    // barely begun its flight.
    app.step(Theme_CoinAnim::kScatterSeconds + 0.02);
    for (std::size_t k = 0; k < coins.size(); ++k) {
        SCOPED_TRACE("coin " + std::to_string(k));
        const Vec2 at = units(*coins[k]);
        const Vec2 sign = signs[k % 4];
        // Multiplying by the quadrant's sign makes a coordinate positive when the coin is on the
        // right side. The small tolerances allow for the bit of flight already made towards the
        // target.
        EXPECT_GE(at.x * sign.x, -0.05f);
        EXPECT_GE(at.y * sign.y, -0.05f);
        EXPECT_LE(at.length(), Theme_CoinAnim::kRange + 0.1f);
    }
}

TEST(CoinPath, ItBendsRightAndUpFirstAndRisesStraightIntoATargetOnTheLeft) {
    const Vec2 from{2, -3}, to{-4, 6};
    const std::vector<Vec2> path = Theme_CoinAnim::flightPath(from, to);
    // The path has 27 points. The opening bend moves right and up even though this target lies to
    // the left, and the points from 19 on climb straight up at x = -4, from y = 6 - 4 = 2 to the
    // target's y = 6.
    ASSERT_EQ(path.size(), 27u);
    EXPECT_EQ(path.front(), from);
    for (int i = 1; i < Theme_CoinAnim::kBendSteps; ++i) {
        EXPECT_GT(path[i].x, path[i - 1].x) << "away to the right, whatever side the target is on";
        EXPECT_GT(path[i].y, path[i - 1].y);
    }
    for (std::size_t i = 19; i < path.size(); ++i) EXPECT_FLOAT_EQ(path[i].x, to.x) << i;
    EXPECT_FLOAT_EQ(path[19].y, to.y - 4);
    EXPECT_EQ(path.back(), to);
    // Progress 0 and 1 must give the two ends exactly, so a coin starts without a jump and
    // finishes right on its target.
    EXPECT_EQ(Theme_CoinAnim::along(path, 1), to);
    EXPECT_EQ(Theme_CoinAnim::along(path, 0), from);
}

TEST_F(CoinTest, TheSpinGoesOnBelowTheTopAndRestsOnItsFirstFrameAboveIt) {
    Theme_CoinAnim& low = coinAt({0, -6});
    Theme_CoinAnim& high = coinAt({0, 6});
    app.frame();
    for (Theme_CoinAnim* coin : {&low, &high}) {
        coin->Scatter();
        coin->delay = 100;
        // Aiming each coin at its own position, with a very slow flight, keeps one low and one
        // high on the screen for the whole test. Height is then what separates the two.
        coin->target = coin->node().rect().worldPosition();
    }
    app.step(2);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        app.frame();
        seen.insert(low.node().component<engine::Image>()->spriteName());
        EXPECT_EQ(high.node().component<engine::Image>()->spriteName(), "coin/a") << "at rest";
    }
    // All three sprites must turn up within the 30 frames, which proves that the low coin still
    // changes frames while the high one rests on "coin/a".
    EXPECT_EQ(seen.size(), 3u) << "still spinning";
    low.node().destroy();
    // Runs on after a coin was destroyed in the middle of its spin, so an animation that still
    // reached for the missing node would show up here.
    app.step(0.2);
}

// The counter's fly-in on the home screen: the ten coins land one after another, each raising the
// counter by a tenth, and the last one leaves the exact new balance.
class CoinLandingTest : public home_testing::HomeScreenTest {};

TEST_F(CoinLandingTest, TenCoinsLandOnTheCounterInTheOrderTheyLeft) {
    openHome(2);
    game::scjinbi& counter = *game::scjinbi::single;
    const int before = counter.coin();
    const int clinks = countPlayed("GetCoin");
    counter.newaddcoin(100, &node("Canvas/panel/playbtn"), 0);
    app.frame();
    std::vector<Theme_CoinAnim*> flying;
    node("Canvas").componentsInChildren(flying);
    ASSERT_EQ(flying.size(), 10u);
    // These references become empty when a coin's node is destroyed, which is how a landing is
    // noticed below. The raw pointers in `flying` must not be used after that.
    std::vector<engine::Ref<engine::Node>> coins;
    for (Theme_CoinAnim* c : flying) coins.emplace_back(&c->node());
    const engine::Vec3 counterAt = counter.jibitran->rect().worldPosition();

    std::vector<std::size_t> landed;
    std::vector<engine::Vec3> last(coins.size());
    std::vector<std::string> shown;
    // The limit of 300 frames ends the loop even if a coin never lands, and the size check after
    // it then reports the failure.
    for (int frame = 0; frame < 60 * 5 && landed.size() < coins.size(); ++frame) {
        // Positions are taken before the frame runs, because a coin that lands during the frame no
        // longer has a node to ask.
        for (std::size_t k = 0; k < coins.size(); ++k)
            if (engine::Node* c = coins[k].get()) last[k] = c->rect().worldPosition();
        app.frame();
        // A coin's index is added once, in the first frame that finds it gone. The list therefore
        // holds the landing order, and it is sorted only if coins land in the order they left.
        for (std::size_t k = 0; k < coins.size(); ++k)
            if (!coins[k] && std::find(landed.begin(), landed.end(), k) == landed.end()) landed.push_back(k);
        // Repeats of the same text are dropped, leaving the sequence of different numbers the
        // counter went through.
        const std::string text = counter.jinbitext->text();
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    ASSERT_EQ(landed.size(), 10u);
    EXPECT_TRUE(std::is_sorted(landed.begin(), landed.end())) << "in the order they left";
    // Each was seen last one frame before it reached the counter.
    for (const engine::Vec3& at : last) EXPECT_LT((at - counterAt).length(), 30.f) << "at the counter";
    EXPECT_EQ(countPlayed("GetCoin"), clinks + 10);
    app.step(1);
    EXPECT_EQ(counter.jinbitext->text(), std::to_string(before + 100));
    std::vector<std::string> steps;
    for (int v : game::scjinbi::burstValues(before, 100)) steps.push_back(std::to_string(v));
    // Drops the readings of the old balance taken before the first landing. If the first step
    // never appeared, everything is erased and the comparison below fails.
    shown.erase(shown.begin(), std::find(shown.begin(), shown.end(), steps.front()));
    EXPECT_EQ(shown, steps) << "a tenth at each landing";
}

// ---- the reward button ----

class DiamondTest : public home_testing::HomeScreenTest {
  protected:
    DiamondTest() {
        openHome();
        engine::Node& root = node("Canvas").addChild("Diamond");
        // The root stays inactive while the button's images, nodes and timings are filled in, and
        // is switched on only when they are complete.
        root.setActive(false);
        root.rect().place({0.5f, 0.5f}, {0, 0}, {300, 200});
        const auto image = [&root](const char* name) {
            engine::Node& n = root.addChild(name);
            n.rect().place({0.5f, 0.5f}, {0, 0}, {100, 100});
            return engine::Ref<engine::Image>(&n.addBehaviour<engine::Image>());
        };
        glow = image("glow");
        diamond = image("diamond");
        ad = image("ad");
        fx = engine::Ref<engine::Node>(&root.addChild("lizi"));
        sweep = engine::Ref<engine::Node>(&root.addChild("guan"));
        button = &root.addBehaviour<game::home::Diamondbtn>();
        button->beijingguangImg = glow;
        button->Diamondbtnim = diamond;
        button->AdIconimg = ad;
        button->lizi = fx;
        button->guan = sweep;
        button->Startposition = {-150, 0, 0};
        button->endposition = {150, 0, 0};
        button->delay = 0.5f;
        button->finishtime = 0.6f;
        root.setActive(true);
    }
    // The diamond pulses while the loop runs.
    bool pulses() {
        // Keeps the largest scale seen over 90 frames, so one peak is enough wherever in its cycle
        // the pulse stands. The call moves the clock forward as a side effect.
        float most = 1;
        for (int i = 0; i < 90; ++i) {
            app.frame();
            most = std::max(most, diamond->node().rect().localScale().x);
        }
        return most > 1.05f;
    }
    bool atRest() {
        // At rest means exactly the starting state: the diamond unscaled, and the sweep back at
        // the x of Startposition, -150.
        return diamond->node().rect().localScale().x == 1 && sweep->rect().localPosition().x == -150;
    }
    engine::Ref<engine::Image> glow, diamond, ad;
    engine::Ref<engine::Node> fx, sweep;
    game::home::Diamondbtn* button = nullptr;
};

TEST_F(DiamondTest, APanelsMaskPausesTheLoopAndHidesTheParticlesUntilTheLastPanelCloses) {
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(pulses());
    game::ShareClass::zhepanlset(true);
    EXPECT_FALSE(fx->activeSelf());
    // Checked before any frame has run, so the mask must reset the button at once. The second
    // check, after pulses() has run its frames, shows that the button stays that way.
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(pulses()) << "paused under the mask";
    EXPECT_TRUE(atRest());
    game::ShareClass::zhepanlset(false);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(pulses());
}

TEST_F(DiamondTest, PressedAndDisabledColoursAndADisabledButtonIgnoresTheMask) {
    button->Down();
    EXPECT_EQ(diamond->color(), button->c[0]) << "the diamond stays white while held";
    EXPECT_EQ(ad->color(), button->c[1]);
    // While the button is held the ad icon takes the second colour and the glow is fully
    // transparent. Up() undoes both.
    EXPECT_FLOAT_EQ(glow->color().a, 0);
    button->Up();
    EXPECT_EQ(ad->color(), button->c[0]);
    EXPECT_FLOAT_EQ(glow->color().a, 1);

    button->setEnable(false);
    EXPECT_EQ(diamond->color(), button->c[1]);
    EXPECT_EQ(ad->color(), button->c[1]);
    EXPECT_FALSE(fx->activeSelf());
    // Lifting the mask restarts the loop of an enabled button, so both directions are tried here:
    // neither may bring back the colours, the particles or the pulse of a disabled one.
    for (bool mask : {true, false}) {
        game::ShareClass::zhepanlset(mask);
        EXPECT_EQ(diamond->color(), button->c[1]);
        EXPECT_FALSE(fx->activeSelf());
        EXPECT_FALSE(pulses());
    }
    button->Down();
    EXPECT_EQ(ad->color(), button->c[1]) << "a disabled button takes no press";
    button->setEnable(true);
    EXPECT_EQ(diamond->color(), button->c[0]);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(pulses());
}

}  // namespace
