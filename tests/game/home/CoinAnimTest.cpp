#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "game/home/Theme_CoinAnim.h"
#include "tests/support/TestApp.h"

namespace {

// The scatter tween belongs to the coin's node; the coin behaviour may go first (a screen clearing its
// animations) and the tween's end must then not call into it.
TEST(CoinAnim, ScatterEndingAfterTheCoinBehaviourWentCallsNothing) {
    testing_support::TestApp app;
    engine::Node& coin = app.loadEmptyScene().addChild("Coin");
    auto& anim = coin.addBehaviour<game::home::Theme_CoinAnim>();
    app.frame();
    anim.Scatter();
    anim.destroy();
    app.step(game::home::Theme_CoinAnim::kScatterSeconds + 0.2);
    EXPECT_FALSE(coin.destroyPending()) << "no flight was started for a coin that is gone";
    EXPECT_EQ(engine::TweenManager::current().activeCount(), 0u);
}

}  // namespace
