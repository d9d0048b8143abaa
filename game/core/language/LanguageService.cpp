/*
 * Loads the text tables of one language at a time and answers lookups from them. The constructor
 * reads the list of languages and hands its choice to setLanguage, which rebuilds the per-file
 * tables and the merged table together through readFolder. Lookups read those tables and fall back
 * to the caller's text, recording each miss until the next language change. ReadMerged uses the
 * same folder reader but leaves the shared state alone.
 */
#include "game/core/language/LanguageService.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace game {
namespace {

constexpr std::string_view kConfigResource = "LocalizationConfig";
constexpr std::string_view kFolder = "Localization/";

struct LoadedFile {
    std::string name;
    LanguageService::Table table;
};

// Keeps what follows the last slash, so "Localization/German/Menu" gives "Menu"; a path without a
// slash comes back whole.
std::string fileNameOf(const std::string& resourcePath) {
    const auto slash = resourcePath.find_last_of('/');
    return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

// The files of a language folder in the order the resource loader lists them. A file that is not a
// JSON object is skipped with a log line; members that are not strings are ignored.
std::vector<LoadedFile> readFolder(std::string_view languageName) {
    std::vector<LoadedFile> files;
    const std::string folder = std::string(kFolder) + std::string(languageName);
    for (const std::string& path : engine::io::Resources::list(folder)) {
        const auto bytes = engine::io::Resources::read(path);
        // An unreadable resource becomes an empty document here, so it takes the same skip path as
        // text that does not parse.
        const auto doc = bytes ? engine::io::json::parseOrdered(*bytes) : std::nullopt;
        if (!doc || !doc->is_object()) {
            engine::logWarning("localisation: " + path + " is not a JSON object; skipped");
            continue;
        }
        LoadedFile file{fileNameOf(path), {}};
        for (const auto& [key, value] : doc->items())
            if (value.is_string()) file.table.emplace(key, value.get<std::string>());
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace

const LanguageInfo LanguageInfo::English{"English"};

LanguageService& LanguageService::Instance() {
    // Token is private to the class, so outside code cannot name it, yet make_unique can still
    // call the public constructor.
    if (!_instance) _instance = std::make_unique<LanguageService>(Token{});
    return *_instance;
}

LanguageService::LanguageService(Token) {
    // English is listed before the config is read, so Languages is never empty. With "Default":
    // "German" and a second entry "French", Languages holds English, German, French, while
    // LanguageNames holds only German and French.
    Languages.push_back(LanguageInfo::English);
    _language = LanguageInfo::English;
    LanguageInfo chosen = LanguageInfo::English;
    const auto bytes = engine::io::Resources::read(kConfigResource);
    const auto doc = bytes ? engine::io::json::parseOrdered(*bytes) : std::nullopt;
    if (!doc || !doc->is_object()) {
        engine::logWarning("localisation: no readable \"LocalizationConfig\"; English only");
    } else {
        for (const auto& [key, value] : doc->items()) {
            if (!value.is_string()) continue;
            LanguageInfo info{value.get<std::string>()};
            LanguageNames.push_back(info.Name);
            Languages.push_back(info);
            // Only the entry whose key is "Default" changes the choice; without one, English stays
            // chosen.
            if (key == "Default") chosen = info;
        }
    }
    setLanguage(chosen);
}

void LanguageService::noteMissing(std::string name) const {
    // insert reports true only for a new name, which keeps a text asked for every frame from
    // flooding the log.
    if (_missing.insert(name).second)
        engine::logWarning("localisation: \"" + _language.Name + "\" has no text \"" + name + "\"");
}

std::string LanguageService::GetStringByKey(std::string_view key, std::string_view fallback) const {
    const auto it = Strings.find(key);
    if (it != Strings.end()) return it->second;
    noteMissing(std::string(key));
    return std::string(fallback);
}

std::string LanguageService::GetFromFile(std::string_view file, std::string_view key,
                                         std::string_view fallback) const {
    const auto table = StringsByFile.find(file);
    const auto it = table == StringsByFile.end() ? Table::const_iterator{} : table->second.find(key);
    // The file test must come first: without a table, the iterator is a default one that must not
    // be compared.
    if (table != StringsByFile.end() && it != table->second.end()) return it->second;
    noteMissing(std::string(file) + "/" + std::string(key));
    return std::string(fallback);
}

void LanguageService::setLanguage(const LanguageInfo& info) {
    _language = info;
    _missing.clear();
    Files.clear();
    StringsByFile.clear();
    Strings.clear();
    for (LoadedFile& file : readFolder(info.Name)) {
        Files.push_back(file.name);
        for (const auto& [key, text] : file.table) Strings.emplace(key, text);  // first file wins
        // The move empties the loaded table, so it has to follow the copy into Strings.
        StringsByFile[file.name] = std::move(file.table);
    }
    if (Files.empty()) engine::logWarning("localisation: no texts for \"" + info.Name + "\"");
}

bool LanguageService::HasLanguage(const LanguageInfo& info) const {
    for (const LanguageInfo& l : Languages)
        if (l == info) return true;
    return false;
}

LanguageService::Table LanguageService::ReadMerged(std::string_view languageName) {
    Table merged;
    // Follows the same precedence as setLanguage: emplace leaves a key alone once an earlier file
    // has supplied it.
    for (const LoadedFile& file : readFolder(languageName))
        for (const auto& [key, text] : file.table) merged.emplace(key, text);
    return merged;
}

// References obtained from Instance() dangle after this, so holders must ask for the service
// again.
void LanguageService::resetStatics() {
    _instance.reset();
}

}  // namespace game
