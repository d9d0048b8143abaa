// The sprite service: key letters through the Thai and Russian maps, merging sets and key bundles
// without replacing names, the language bundles (shipped ones and one written here), and key images
// for every letter of the shipped word data.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/io/Resources.h"
#include "engine/io/Utf8.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/ui/UIRuntime.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/media/MySprite.h"
#include "game/core/words/ReadPuzzle.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

namespace fs = std::filesystem;
using game::MySprite;
using game::ShareClass;

// Images are looked up through the atlas set on the UI extension. Each case starts with an empty
// one, so it finds only what it has drawn itself or had loaded.
class MySpriteTest : public game_testing::GameTest {
  protected:
    MySpriteTest() { app.engine().extension<engine::UIRuntime>().setAtlas(&atlas); }
    void recipes(const std::string& json) {
        engine::SpriteRecipes::loadDocument(json, "", atlas, engine::FontLibrary::shared());
    }
    engine::SpriteAtlas atlas;
};

TEST_F(MySpriteTest, ThaiLettersFindTheirNumberedImages) {
    // A bundle is a named set in the atlas, so the images have to be listed under "sets" as well
    // as drawn; the merge goes by the set's list.
    recipes(R"({"sprites": [{"name": "Key_th60", "kind": "circle", "size": 8},
                            {"name": "Key_th00", "kind": "circle", "size": 8}],
               "sets": {"key_th": ["Key_th60", "Key_th00"]}})");
    MySprite::initKeySpritesFromAssetBundle("KEY_TH");  // bundle names are lower-cased
    // The field is set directly, without the language switch that setLanguageNow performs. The
    // letter lookup reads only this index.
    ShareClass::languenow = game::lang::Thai;
    EXPECT_EQ(MySprite::GetScenSprite("ก"), "Key_th60");
    // The letter is written as an escape because U+0E4E is a combining mark, which is hard to see
    // and edit on its own.
    EXPECT_EQ(MySprite::GetScenSprite("\u0E4E"), "Key_th00");
    EXPECT_EQ(MySprite::GetScenSprite("Key_th00"), "Key_th00");  // longer names are used as given
    EXPECT_EQ(MySprite::GetScenSprite("ข"), "");                 // mapped, but no image of that number
}

TEST_F(MySpriteTest, RussianLookAlikesUseLatinImagesOnlyInRussian) {
    recipes(
        R"({"sprites": [{"name": "P", "kind": "circle", "size": 8}, {"name": "Ж", "kind": "circle", "size": 8}],
               "sets": {"key": ["P", "Ж"]}})");
    MySprite::initKeySpritesFromAssetBundle("key");
    ShareClass::languenow = game::lang::Russian;
    // The bundle holds the Latin P, a different code point from the Cyrillic letter asked for, so
    // this succeeds only through the Russian map.
    EXPECT_EQ(MySprite::GetScenSprite("Р"), "P");  // Cyrillic Er
    // This letter has no Latin twin and is found under its own name, so letters outside the map
    // must pass through unchanged.
    EXPECT_EQ(MySprite::GetScenSprite("Ж"), "Ж");
    EXPECT_EQ(MySprite::GetScenSprite("Б"), "");
    ShareClass::languenow = game::lang::English;
    // The same Cyrillic letter now finds nothing, which shows that the map depends on the current
    // language and not on the letter.
    EXPECT_EQ(MySprite::GetScenSprite("Р"), "");
    EXPECT_EQ(MySprite::GetScenSprite("P"), "P");
}

TEST_F(MySpriteTest, MergingAddsOnlyNamesNotYetPresent) {
    recipes(R"({"sprites": [{"name": "Key_th01", "kind": "circle", "size": 8},
                            {"name": "a", "kind": "circle", "size": 8},
                            {"name": "B", "kind": "circle", "size": 8},
                            {"name": "theme/A", "kind": "circle", "size": 8}],
               "sets": {"key_th": ["Key_th01"], "key": ["a", "B", "B"], "Sprite/theme": ["theme/A"]}})");
    // Puts an entry in place before any merge. The "key" set then offers B twice, and neither may
    // replace this value.
    MySprite::ScenSpritedir["B"] = "from the scene";
    MySprite::initKeySpritesFromAssetBundle("key_th");
    MySprite::initKeySpritesFromAssetBundle("key");
    EXPECT_EQ(MySprite::ScenSpritedir.at("Key_th01"), "Key_th01");
    EXPECT_EQ(MySprite::ScenSpritedir.at("A"), "a");  // stored under its name upper-cased
    EXPECT_EQ(MySprite::ScenSpritedir.at("B"), "from the scene");
    // The argument is the part of the set name after "Sprite/", so "theme" reads the set
    // "Sprite/theme".
    MySprite::initScenSprite("theme");
    EXPECT_EQ(MySprite::ScenSpritedir.at("theme/A"), "theme/A");
    // The four entries are B from the scene, Key_th01, A and theme/A. The repeated B adds nothing.
    EXPECT_EQ(MySprite::ScenSpritedir.size(), 4u);

    testing_support::LogCapture log;
    // An unknown bundle is reported in the log and leaves the dictionary as it was, and an unknown
    // scene set leaves it unchanged too.
    MySprite::initKeySpritesFromAssetBundle("key_xx");
    MySprite::initScenSprite("nothing");
    EXPECT_EQ(MySprite::ScenSpritedir.size(), 4u);
    EXPECT_TRUE(log.contains("key_xx"));
}

TEST_F(MySpriteTest, TheLanguageBundleFollowsTheLanguage) {
    EXPECT_EQ(MySprite::GetLanguesprite("jiangli1-0"), "");  // none before the first language
    ShareClass::setLanguageNow(game::lang::English);
    // The caller's name already ends in the language index, and the result adds the bundle's
    // prefix: "jiangli1-0" becomes "L10N/0/jiangli1-0".
    EXPECT_EQ(MySprite::GetLanguesprite("jiangli1-0"), "L10N/0/jiangli1-0");
    EXPECT_EQ(MySprite::GetLanguesprite("game-finishtitle1-0"), "L10N/0/game-finishtitle1-0");
    EXPECT_NE(atlas.find("L10N/0/jiangli6-0"), nullptr);
    ShareClass::setLanguageNow(1);
    // After the switch the English names no longer resolve, although their images stay in the
    // atlas. Callers therefore have to build the name from the current index.
    EXPECT_EQ(MySprite::GetLanguesprite("jiangli1-0"), "");
    EXPECT_EQ(MySprite::GetLanguesprite("jiangli1-1"), "L10N/1/jiangli1-1");
    // Coming back uses what the atlas already drew.
    const std::size_t drawn = atlas.size();
    ShareClass::setLanguageNow(game::lang::English);
    // An unchanged size means the return to English added no image under a new name.
    EXPECT_EQ(atlas.size(), drawn);
    EXPECT_EQ(MySprite::GetLanguesprite("shouye-play0-1"), "L10N/0/shouye-play0-1");
}

TEST_F(MySpriteTest, EveryShippedBundleHasTheImagesThePanelsAskFor) {
    for (int i = 0; i < ShareClass::kLanguageCount; ++i) {
        const fs::path folder = engine::io::Resources::root() / MySprite::languageBundlePath(i);
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        // A new atlas for each language keeps an image of one bundle from hiding its absence in
        // another.
        engine::SpriteAtlas own;
        const std::string n = std::to_string(i);
        // Only the presence of the images is checked, so no text lookup is passed.
        MySprite::loadBundleFolder(folder, "", own, engine::FontLibrary::shared(), nullptr);
        // The index is not in the same place in every name. For language 3 the list asks for
        // "jiangli1-3", but for "ADS-3-0" and "shouye-play3-1", where a variant number follows.
        for (const std::string& name :
             {"jiangli1-" + n, "jiangli6-" + n, "Game-bonus-" + n, "game-guanFinish-" + n,
              "game-pagefinish-" + n, "game-finishtitle0-" + n, "game-finishtitle1-" + n,
              "special-title-" + n, "ADS-" + n + "-0", "ADS-" + n + "-1", "shouye-play" + n + "-0",
              "shouye-play" + n + "-1", "shop-most-" + n, "shop-best-" + n, "shop-special-" + n})
            EXPECT_NE(own.find(name), nullptr) << name;
    }
}

TEST_F(MySpriteTest, ABundleFolderTakesItsTextsFromTheTablesAndPrefixesItsNames) {
    std::string pattern = (fs::temp_directory_path() / "wordgame-bundle-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the folder is loaded.
    std::ofstream(folder / "t.json") << R"({"sprites": [
        {"name": "title", "kind": "glyph", "textKey": "Title", "fit": true, "size": [64, 32], "fontSize": 40},
        {"name": "plain", "kind": "glyph", "textKey": "Missing", "text": "x", "size": 32},
        {"name": "frame%d", "kind": "frames", "count": 2, "set": "anim", "recipe": {"kind": "circle", "size": 8}}],
        "sets": {"mine": ["title"]}})";
    // An empty subfolder sits beside the document, so the loader must cope with folder entries
    // that are not recipe files.
    fs::create_directories(folder / "sub");
    std::vector<std::string> asked;
    // The lookup notes each key it is asked for and has a text only for "Title". "Missing" gets an
    // empty answer, and its image must be made all the same.
    const int made = MySprite::loadBundleFolder(
        folder, "b/", atlas, engine::FontLibrary::shared(), [&](std::string_view key) {
            asked.emplace_back(key);
            return key == "Title" ? std::string("A rather long title") : "";
        });
    // One image each for title and plain, and two from the frames recipe with count 2, make four.
    EXPECT_EQ(made, 4);
    // Each key is asked for once, in document order, and "plain" is looked up even though its
    // recipe carries a text of its own.
    EXPECT_EQ(asked, (std::vector<std::string>{"Title", "Missing"}));
    for (const char* name : {"b/title", "b/plain", "b/frame0", "b/frame1"})
        EXPECT_NE(atlas.find(name), nullptr);
    // The prefix goes on set names as well, both for the set that the frames recipe makes and for
    // the one under "sets", and on the members listed in them.
    ASSERT_NE(atlas.set("b/anim"), nullptr);
    EXPECT_EQ(*atlas.set("b/mine"), (std::vector<std::string>{"b/title"}));
    std::error_code ec;
    fs::remove_all(folder, ec);
}

// The shipped sprites, drawn once for the key-coverage cases.
class ShippedKeys : public game_testing::GameTest, public ::testing::WithParamInterface<int> {
  protected:
    // Runs once for the whole suite, so the shipped sprites are not drawn again for each language.
    static void SetUpTestSuite() {
        shipped_ = std::make_unique<engine::SpriteAtlas>();
        const fs::path assets = engine::io::Resources::root();
        engine::SpriteRecipes::loadFolder((assets / "Sprites").string(), assets.string(), *shipped_,
                                          engine::FontLibrary::shared());
    }
    // Frees the atlas when the suite ends and does not leave it to the destruction of static
    // objects at program exit.
    static void TearDownTestSuite() { shipped_.reset(); }
    static inline std::unique_ptr<engine::SpriteAtlas> shipped_;
};

// Each letter of each level, asked the way the keys and cells ask for it.
TEST_P(ShippedKeys, EveryLetterOfTheWordDataHasAKeyImage) {
    const int language = GetParam();
    // Replaces the atlas the game looks in with the shared one; the cases only read from it.
    app.engine().extension<engine::UIRuntime>().setAtlas(shipped_.get());
    ShareClass::languenow = language;
    game::ReadPuzzle::initLanguage(language);
    std::set<char32_t> letters;
    // Letters come from the wheels and, below, from the crossword words, because keys and cells
    // both ask for images. The set leaves each letter to be checked once.
    for (const std::u32string& wheel : game::ReadPuzzle::levelletter)
        letters.insert(wheel.begin(), wheel.end());
    for (const auto& level : game::ReadPuzzle::germancrosslevel)
        letters.insert(level.words.begin(), level.words.end());
    // Word data that failed to load would leave nothing to check and let the loop below pass.
    ASSERT_GT(letters.size(), 10u);
    // Thai and Japanese have key bundles of their own, and all other languages share "key". Only
    // the matching bundle is merged, so an image found only in another bundle does not count.
    MySprite::initKeySpritesFromAssetBundle(language == game::lang::Thai       ? "key_th"
                                            : language == game::lang::Japanese ? "key_jp"
                                                                               : "key");
    for (char32_t c : letters) {
        const std::string letter = engine::io::utf32ToUtf8(std::u32string(1, c));
        EXPECT_NE(MySprite::GetScenSprite(letter), "") << "language " << language << ": " << letter;
    }
}

// Range leaves out its upper end, so the languages run from 0 to kCount - 1.
INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedKeys, ::testing::Range(0, game::lang::kCount));

TEST(ShippedKeyBundles, HoldEveryKeyImageOfTheRecipes) {
    engine::SpriteAtlas atlas;
    const fs::path assets = engine::io::Resources::root();
    engine::SpriteRecipes::loadFolder((assets / "Sprites").string(), assets.string(), atlas,
                                      engine::FontLibrary::shared());
    std::set<std::string> inBundles;
    for (const char* bundle : {"key", "key_th", "key_jp"}) {
        const auto* names = atlas.set(bundle);
        // This has to be an ASSERT, since the loop below dereferences the pointer.
        ASSERT_NE(names, nullptr) << bundle;
        for (const std::string& n : *names) {
            // A set is only a list of names, so a listed name may have no drawn image behind it;
            // this check finds such names.
            EXPECT_NE(atlas.find(n), nullptr) << bundle << ": " << n;
            inBundles.insert(n);
        }
    }
    // These samples show that the bundles hold numbered Thai images, accented Latin letters and
    // the Japanese long-vowel mark.
    EXPECT_TRUE(inBundles.contains("Key_th72"));
    EXPECT_TRUE(inBundles.contains("Ý"));
    EXPECT_TRUE(inBundles.contains("ー"));
    for (const char* set : {"Sprite/KeyLeaf", "Sprite/Coin", "Sprite/AnimationSprites", "Sprite/shu",
                            "Sprite/theme_shou", "Sprite/logoAnim"}) {
        ASSERT_NE(atlas.set(set), nullptr) << set;
        EXPECT_FALSE(atlas.set(set)->empty()) << set;
    }
    // The exact count fails both when a frame is lost and when one is added, so it has to change
    // together with the recipes.
    EXPECT_EQ(atlas.set("Sprite/shu")->size(), 19u);
    for (int i = 0; i < game::lang::kCount; ++i) EXPECT_NE(atlas.find("lang/" + std::to_string(i)), nullptr);
    EXPECT_NE(atlas.find("fx/flowlight"), nullptr);
}

}  // namespace
