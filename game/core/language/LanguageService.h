#pragma once
// The localisation tables of the current language: key to text, merged from every JSON file of the
// language's folder "Localization/<name>/" (a key in several files takes the text of the first file
// loaded), and each file's own table for texts bound to a file. One shared instance, made on first use
// from the resource "LocalizationConfig".
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StaticState.h"

namespace game {

struct LanguageInfo {
    std::string Name;  // also the folder name under "Localization/"
    bool operator==(const LanguageInfo& other) const { return Name == other.Name; }
    static const LanguageInfo English;
};

class LanguageService {
  public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // The shared service; the first call reads "LocalizationConfig" and the default language.
    static LanguageService& Instance();
    static bool HasInstance() { return _instance != nullptr; }
    // Forgets the shared service; the next use makes it anew.
    static void resetStatics();

    // The text of `key` in the current language, or `fallback` when the key is missing.
    std::string GetStringByKey(std::string_view key, std::string_view fallback = {}) const;
    // The text of `key` in the table of `file`, or `fallback` when the file or the key is missing.
    std::string GetFromFile(std::string_view file, std::string_view key,
                            std::string_view fallback = {}) const;

    // Every key asked for that the current language lacks ("file/key" for a file's table), since
    // the language was set.
    const std::set<std::string>& MissingKeys() const { return _missing; }

    const LanguageInfo& Language() const { return _language; }
    // Selects a language (listed or not) and rebuilds the tables from its folder.
    void setLanguage(const LanguageInfo& info);
    bool HasLanguage(const LanguageInfo& info) const;

    // The merged table of a language's folder, read without switching to it.
    static Table ReadMerged(std::string_view languageName);

    std::vector<std::string> Files;
    std::map<std::string, Table, std::less<>> StringsByFile;
    Table Strings;
    std::vector<LanguageInfo> Languages;
    std::vector<std::string> LanguageNames;

  private:
    struct Token {
        explicit Token() = default;
    };

  public:
    explicit LanguageService(Token);

  private:
    static inline std::unique_ptr<LanguageService> _instance;
    LanguageInfo _language;
    // Logs a key the language lacks, once.
    void noteMissing(std::string name) const;
    mutable std::set<std::string> _missing;
};
WORDGAME_RESET_STATICS(LanguageService);

}  // namespace game
