// Sprite sets by path and the two letter maps, checked against the shipped Thai key images.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/io/Utf8.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/ui/UIRuntime.h"
#include "game/core/media/SpriteScriptableObject.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::SpriteScriptableObject;

// Checks the tables that turn letters into key image names, and the loading of named sprite sets.
// The Thai table is tested twice: at chosen characters, and in full against the recipe the shipped
// images are drawn from, so table and images cannot drift apart unnoticed. The set tests replace
// the app's atlas with a small one built in the fixture, and they rely on Load() filling the list
// and Init() then building the map.
TEST(SpriteScriptableObjectMaps, ThaiKeysRunInTheImageOrder) {
    const auto& thai = SpriteScriptableObject::ThaikeyNumberMap;
    ASSERT_EQ(thai.size(), 73u);
    // The cases are the ends of runs in which the code point falls as the number rises. From
    // 0x0E39 to 0x0E01 is 56 steps down, and from 04 to 60 is 56 up.
    const std::vector<std::pair<char32_t, const char*>> cases = {
        {0x0E4E, "Key_th00"}, {0x0E46, "Key_th01"}, {0x0E45, "Key_th02"}, {0x0E3A, "Key_th03"},
        {0x0E39, "Key_th04"}, {0x0E01, "Key_th60"}, {0x0E44, "Key_th61"}, {0x0E40, "Key_th65"},
        {0x0E4D, "Key_th66"}, {0x0E4B, "Key_th67"}, {0x0E47, "Key_th71"}, {0x0E4C, "Key_th72"},
    };
    for (const auto& [c, name] : cases)
        EXPECT_EQ(thai.at(engine::io::utf32ToUtf8(std::u32string(1, c))), name)
            << std::hex << static_cast<unsigned>(c);
}

TEST(SpriteScriptableObjectMaps, RussianLookAlikesReuseLatinKeys) {
    const auto& ru = SpriteScriptableObject::RussianKeyMap;
    EXPECT_EQ(ru.size(), 10u);
    for (const auto& [cyrillic, latin] : ru) {
        EXPECT_EQ(engine::io::utf8ToUtf32(cyrillic).size(), 1u);
        ASSERT_EQ(latin.size(), 1u);
        EXPECT_TRUE(latin[0] >= 'A' && latin[0] <= 'Z');
        // The two look the same on screen but are different code points, so a key typed by mistake
        // as its Latin twin fails here.
        EXPECT_NE(cyrillic, latin);
    }
    EXPECT_EQ(ru.at("Р"), "P");
    EXPECT_EQ(ru.at("Н"), "H");
    EXPECT_FALSE(ru.contains("К"));  // looks like K, but has its own image
}

// The shipped Thai key images are drawn from their characters in the map's order.
TEST(SpriteScriptableObjectMaps, EveryThaiImageShowsTheCharacterThatMapsToIt) {
    std::ifstream in(engine::io::Resources::root() / "Sprites" / "keys.json", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const auto doc = engine::io::json::parse(ss.str());
    ASSERT_TRUE(doc);
    for (const auto& recipe : (*doc)["sprites"]) {
        // Recipes without a name format yield an empty string and are skipped too.
        if (recipe.value("nameFormat", std::string()) != "Key_th%02d") continue;
        const std::u32string chars = engine::io::utf8ToUtf32(recipe["chars"].get<std::string>());
        ASSERT_EQ(chars.size(), 73u);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            // Pads to two digits as the recipe's format does: 7 gives Key_th07 and 12 gives
            // Key_th12.
            const std::string name = (i < 10 ? "Key_th0" : "Key_th") + std::to_string(i);
            EXPECT_EQ(
                SpriteScriptableObject::ThaikeyNumberMap.at(engine::io::utf32ToUtf8(chars.substr(i, 1))),
                name);
        }
        return;
    }
    // Reached only when no recipe matched; without it the test would pass having compared nothing.
    FAIL() << "no Thai key recipe";
}

class SpriteSetTest : public game_testing::GameTest {
  protected:
    SpriteSetTest() {
        // "leaf/b" is listed twice and ahead of "leaf/a", so both a lost duplicate and a sorted
        // list would show.
        engine::SpriteRecipes::loadDocument(R"({"sprites": [
            {"name": "leaf/b", "kind": "circle", "size": 8}, {"name": "leaf/a", "kind": "circle", "size": 8}],
            "sets": {"Sprite/Leaves": ["leaf/b", "leaf/a", "leaf/b"], "Sprite/Empty": []}})",
                                            "", atlas, engine::FontLibrary::shared());
        app.engine().extension<engine::UIRuntime>().setAtlas(&atlas);
    }
    engine::SpriteAtlas atlas;
};

TEST_F(SpriteSetTest, ASetLoadsInOrderAndItsMapKeepsTheFirstOfEachName) {
    auto set = SpriteScriptableObject::Load("Sprite/Leaves");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->list, (std::vector<std::string>{"leaf/b", "leaf/a", "leaf/b"}));
    EXPECT_TRUE(set->nameSpriteDir.empty());
    set->Init();
    // Three entries but two names: the repeated one adds nothing to the map.
    EXPECT_EQ(set->nameSpriteDir.size(), 2u);
    EXPECT_EQ(set->nameSpriteDir.at("leaf/a"), "leaf/a");
    set->ReadData("anything");
    EXPECT_TRUE(set->list.empty());
}

TEST_F(SpriteSetTest, AnEmptySetGivesAnEmptyMapAndAMissingOneNothing) {
    auto empty = SpriteScriptableObject::Load("Sprite/Empty");
    ASSERT_TRUE(empty);
    empty->Init();
    EXPECT_TRUE(empty->nameSpriteDir.empty());
    // Set up before the failing load, whose message has to name the missing path.
    testing_support::LogCapture log;
    EXPECT_FALSE(SpriteScriptableObject::Load("Sprite/Nope"));
    EXPECT_TRUE(log.contains("Sprite/Nope"));
}

}  // namespace
