/*
 * Maps the sprite names the game asks for to names in the engine's atlas, in two separate tables.
 * initLangue fills the language table, drawing that language's bundle into the atlas through
 * loadBundleFolder when the atlas has none of its images yet. initScenSprite and
 * initKeySpritesFromAssetBundle add to the scene table, which GetScenSprite searches after
 * translating Thai and Russian key names. Both getters return an empty string for an unknown name.
 */
#include "game/core/media/MySprite.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/io/Text.h"
#include "engine/io/Utf8.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/ui/UIRuntime.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/media/SpriteScriptableObject.h"
#include "game/core/state/ShareClass.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::io::json::Json;

// Text fitted into a bundle image keeps this share of the width free on each side.
constexpr float kFitMargin = 0.06f;

// Null both when no UI runtime exists and when the runtime has no atlas.
engine::SpriteAtlas* liveAtlas() {
    engine::UIRuntime* ui = engine::UIRuntime::find();
    return ui ? ui->atlas() : nullptr;
}

// A file that cannot be opened yields an empty string, not an error; binary mode keeps the bytes
// as stored.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> namesWithPrefix(const engine::SpriteAtlas& atlas, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& name : atlas.names())
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    return out;
}

// A glyph recipe's text, taken from the tables when it names a key, shrunk to fit when asked.
void prepareText(Json& recipe, engine::FontLibrary& fonts,
                 const std::function<std::string(std::string_view)>& text) {
    // The text is chosen in order: the table's entry for the key, then the recipe's own "text",
    // then the key itself, so a missing translation still draws something.
    if (recipe.contains("textKey") && recipe["textKey"].is_string()) {
        const std::string key = recipe["textKey"].get<std::string>();
        std::string value = text ? text(key) : std::string();
        if (value.empty()) value = recipe.value("text", key);
        recipe["text"] = value;
    }
    if (!recipe.value("fit", false) || !recipe.contains("text") || !fonts.hasFonts()) return;
    // The width to fit is 128 unless "size" gives one, either as a single number or as the first
    // element of an array.
    int width = 128;
    if (recipe.contains("size")) {
        const Json& size = recipe["size"];
        if (size.is_number()) width = size.get<int>();
        if (size.is_array() && !size.empty() && size[0].is_number()) width = size[0].get<int>();
    }
    const int fontSize = recipe.value("fontSize", 64);
    const bool bold = recipe.value("bold", true);
    const float used =
        fonts.lineWidth(engine::io::utf8ToUtf32(recipe["text"].get<std::string>()), fontSize, bold);
    // With width 128 the room is 128 * 0.88 = 112.64. A line measuring 200 at font size 64 is cut
    // to 64 * 112.64 / 200, truncated to 36. The size never drops below 8, even where the text
    // then stays wider than the room, and text that already fits keeps its size.
    const float room = static_cast<float>(width) * (1 - 2 * kFitMargin);
    if (used > room && used > 0)
        recipe["fontSize"] = std::max(8, static_cast<int>(static_cast<float>(fontSize) * room / used));
}

// Moves a recipe's output names under the bundle's prefix so that the same name in two languages
// does not collide in the atlas. A "glyphs" recipe names its images by a format, so the prefix
// goes in front of that: with "L10N/3/" the default "%s" becomes "L10N/3/%s".
void prefixRecipe(Json& recipe, const std::string& prefix) {
    const std::string kind = recipe.value("kind", std::string());
    if (kind == "glyphs") {
        recipe["nameFormat"] = prefix + recipe.value("nameFormat", std::string("%s"));
    } else if (recipe.contains("name") && recipe["name"].is_string()) {
        recipe["name"] = prefix + recipe["name"].get<std::string>();
    }
    if (recipe.contains("set") && recipe["set"].is_string())
        recipe["set"] = prefix + recipe["set"].get<std::string>();
}

// Scene sprites already reported missing: each is logged once a run.
std::set<std::string, std::less<>>& reportedMissing() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

}  // namespace

// Despite the extension, the result names a folder: initLangue checks it as a directory and walks
// its files.
std::string MySprite::languageBundlePath(int index) {
    return "L10N/" + std::to_string(index) + ".ln";
}

// Returns how many sprites were made; a missing folder gives 0 with a warning. Unreadable pictures
// and recipe documents are skipped one by one, so a bad file does not cost the rest of the bundle.
int MySprite::loadBundleFolder(const fs::path& folder, const std::string& prefix, engine::SpriteAtlas& atlas,
                               engine::FontLibrary& fonts,
                               const std::function<std::string(std::string_view)>& text) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        engine::logWarning("sprite bundle " + folder.string() + " not found");
        return 0;
    }
    std::vector<fs::path> recipes, pictures;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        if (it->path().extension() == ".json") recipes.push_back(it->path());
        if (it->path().extension() == ".png") pictures.push_back(it->path());
    }
    // Directory iteration has no specified order, so sorting makes the load order the same on
    // every run.
    std::sort(recipes.begin(), recipes.end());
    std::sort(pictures.begin(), pictures.end());
    int made = 0;
    for (const fs::path& p : pictures) {
        engine::PixelImage image = engine::PixelImage::loadPng(p.string());
        if (image.empty()) {
            engine::logWarning("sprite bundle: cannot read " + p.string() + "; skipped");
            continue;
        }
        // The sprite name is the path inside the bundle without its extension: "ui/title.png" with
        // prefix "L10N/3/" becomes "L10N/3/ui/title". generic_string keeps forward slashes on
        // every platform.
        atlas.add(prefix + fs::relative(p, folder, ec).replace_extension().generic_string(),
                  std::move(image));
        ++made;
    }
    const std::string assetsRoot = engine::io::Resources::root().string();
    for (const fs::path& p : recipes) {
        auto doc = engine::io::json::parse(readFile(p));
        if (!doc || !doc->is_object()) {
            engine::logWarning("sprite bundle: " + p.string() + " is not a recipe document; skipped");
            continue;
        }
        if (doc->contains("sprites") && (*doc)["sprites"].is_array())
            for (Json& recipe : (*doc)["sprites"]) {
                if (!recipe.is_object()) continue;
                prepareText(recipe, fonts, text);
                prefixRecipe(recipe, prefix);
            }
        if (doc->contains("sets") && (*doc)["sets"].is_object()) {
            // The set names are object keys and cannot be renamed in place, so the object is built
            // anew. Members get the same prefix as the sprites they refer to; a set whose value is
            // not an array ends up empty.
            Json sets = Json::object();
            for (auto& [name, list] : (*doc)["sets"].items()) {
                Json names = Json::array();
                if (list.is_array())
                    for (const Json& n : list)
                        if (n.is_string()) names.push_back(prefix + n.get<std::string>());
                sets[prefix + name] = names;
            }
            (*doc)["sets"] = sets;
        }
        // loadDocument takes text, so the edited document is written back to a string first.
        made +=
            engine::SpriteRecipes::loadDocument(doc->dump(), assetsRoot, atlas, fonts, p.filename().string());
    }
    return made;
}

void MySprite::initLangue() {
    // The previous bundle goes first, whatever happens to the new one.
    LangueSpritedir.reset();
    engine::SpriteAtlas* atlas = liveAtlas();
    if (atlas == nullptr) return;  // nothing draws (headless without sprites)
    // A language index outside the table falls back to 0.
    const int index = ShareClass::languenow >= 0 && ShareClass::languenow < ShareClass::kLanguageCount
                          ? ShareClass::languenow
                          : 0;
    // The closing slash matters for the prefix search: "L10N/1/" does not match the names of
    // language 12, as "L10N/1" would.
    const std::string prefix = "L10N/" + std::to_string(index) + "/";
    std::vector<std::string> names = namesWithPrefix(*atlas, prefix);
    if (names.empty()) {
        // The atlas keeps what it made, so each language's images are drawn once per run.
        const std::string language(ShareClass::languestr[static_cast<std::size_t>(index)]);
        // Declared outside the branches because strings may point to it, and the lambda below
        // reads through that pointer while the bundle loads.
        LanguageService::Table table;
        const LanguageService::Table* strings = &table;
        // HasInstance is asked first so that this check does not create the service. Its merged
        // table is reused only when it already holds this language; otherwise the folder is read
        // without switching the service.
        if (LanguageService::HasInstance() && LanguageService::Instance().Language().Name == language)
            strings = &LanguageService::Instance().Strings;
        else
            table = LanguageService::ReadMerged(language);
        auto text = [strings](std::string_view key) {
            const auto it = strings->find(key);
            // An empty result tells prepareText to use its fallbacks.
            return it == strings->end() ? std::string() : it->second;
        };
        const fs::path folder = engine::io::Resources::root() / languageBundlePath(index);
        if (!fs::is_directory(folder)) {
            engine::logWarning("language bundle " + folder.string() + " not found");
            // LangueSpritedir stays empty here, so GetLanguesprite finds nothing; the atlas gained
            // no names either, so the next call tries the folder again.
            return;
        }
        loadBundleFolder(folder, prefix, *atlas, engine::FontLibrary::shared(), text);
        names = namesWithPrefix(*atlas, prefix);
    }
    LanguageBundle bundle;
    bundle.index = index;
    // Callers use names without the language part: "title" leads to "L10N/3/title" when the index
    // is 3.
    for (const std::string& name : names) bundle.sprites.emplace(name.substr(prefix.size()), name);
    LangueSpritedir = std::move(bundle);
}

std::string MySprite::GetLanguesprite(std::string_view name) {
    if (!LangueSpritedir) return {};
    const auto it = LangueSpritedir->sprites.find(name);
    return it == LangueSpritedir->sprites.end() ? std::string() : it->second;
}

void MySprite::initScenSprite(std::string_view setName) {
    auto set = SpriteScriptableObject::Load("Sprite/" + std::string(setName));
    if (!set) return;
    set->Init();
    // emplace keeps an existing entry, so when several sets share a name the first one loaded
    // wins.
    for (const auto& [name, sprite] : set->nameSpriteDir) ScenSpritedir.emplace(name, sprite);
}

void MySprite::initKeySpritesFromAssetBundle(std::string_view bundleName) {
    const std::string bundle = engine::io::toLowerInvariant(bundleName);
    const engine::SpriteAtlas* atlas = engine::UIRuntime::atlasOrNull();
    // Without an atlas there is no set to find, so that case ends in the same warning as an
    // unknown bundle.
    const std::vector<std::string>* sprites = atlas ? atlas->set(bundle) : nullptr;
    if (sprites == nullptr) {
        engine::logWarning("key bundle \"" + bundle + "\" not found");
        return;
    }
    // Keys of other bundles are stored in upper case, so a sprite "a" is found as "A"; the
    // "key_th" names are stored unchanged.
    const bool keepNames = bundle == "key_th";
    for (const std::string& sprite : *sprites)
        ScenSpritedir.emplace(keepNames ? sprite : engine::io::toUpperInvariant(sprite), sprite);
}

std::string MySprite::GetScenSprite(std::string_view name) {
    std::string key(name);
    // The test counts code points, not bytes, since one Thai letter takes three bytes in UTF-8.
    // Longer names skip the Thai map, while the Russian map is tried for names of any length. A
    // name without an entry is looked up as it is.
    if (ShareClass::languenow == lang::Thai && engine::io::utf8ToUtf32(name).size() == 1) {
        if (auto it = SpriteScriptableObject::ThaikeyNumberMap.find(name);
            it != SpriteScriptableObject::ThaikeyNumberMap.end())
            key = it->second;
    } else if (ShareClass::languenow == lang::Russian) {
        if (auto it = SpriteScriptableObject::RussianKeyMap.find(name);
            it != SpriteScriptableObject::RussianKeyMap.end())
            key = it->second;
    }
    const auto it = ScenSpritedir.find(key);
    if (it != ScenSpritedir.end()) return it->second;
    // The key is recorded after translation, so the log shows the name that was really searched
    // for.
    if (reportedMissing().insert(key).second) engine::logWarning("scene sprite \"" + key + "\" not found");
    return {};
}

// The atlas keeps its images, so a later initLangue can rebuild its table from them without
// drawing again.
void MySprite::resetStatics() {
    ScenSpritedir.clear();
    LangueSpritedir.reset();
    reportedMissing().clear();
}

}  // namespace game
