#pragma once
// A fresh run of the strategy for each test: the game state's fresh store and fake phone, a seeded
// generator, a fixed wall clock, and documents built from the shipped default or from a few fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "game/core/strategy/ConfigClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/Strategy.h"
#include "game/core/strategy/StrategyLinks.h"
#include "game/core/strategy/chelue.h"
#include "tests/game/core/GameTestFixture.h"

namespace game_testing {

class StrategyFixture : public GameTest {
  protected:
    using Json = engine::io::json::Json;

    StrategyFixture() {
        engine::Random::shared().seed(1234);
        testing_support::TestApp::setLocalTime(2024, 3, 10);
        installedOn("03/10/2024");
    }

    ~StrategyFixture() override { celue.reset(); }

    void installedOn(const std::string& shortDate) { prefs().setString("anzhuandate", shortDate); }

    static Json document() { return Json{{"Update", Json::object()}, {"Strategies", Json::object()}}; }

    static Json shippedDocument() {
        const auto text = engine::io::Resources::read("Config/BeanConfig");
        EXPECT_TRUE(text.has_value()) << "Config/BeanConfig is not shipped";
        auto json = engine::io::json::parse(text.value_or("{}"));
        return json ? *json : Json::object();
    }

    // A strategy object holding `d` as its configuration, not yet initialised.
    game::NewCelue& load(const Json& d) {
        celue.reset();
        celue = std::make_unique<game::NewCelue>();
        auto config = game::Server::Data::ConfigClass::parse(d.dump());
        EXPECT_TRUE(config.has_value());
        celue->config = std::move(config);
        return *celue;
    }

    // As start-up applies a document: stored, then `init`.
    game::NewCelue& apply(const Json& d) {
        game::NewCelue& c = load(d);
        c.init();
        return c;
    }

    std::unique_ptr<game::NewCelue> celue;
};

}  // namespace game_testing
