#pragma once
// Checks of the shipped word data, run by the generator after writing and by the tests on the
// committed archives.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/wordgen/Language.h"
#include "tools/wordgen/Rules.h"

namespace wordgen {

// Reads one resource by its path below assets/; zipped resources are opened with the archive password.
// Returns nothing when the resource is missing or cannot be opened.
using ResourceReader = std::function<std::optional<std::string>(const std::string& path, bool zipped)>;

struct Expectation {
    int connectLevels = 0;
    int crossLevels = 0;  // 0: the language has no crossword files
    bool chapters = true;
    const WordRules* rules = nullptr;  // the language's blocklist and abbreviations; null: not checked
};
// The counts the game's level tables give for the language.
Expectation shippedExpectation(const Language& lang);

constexpr int kMaxGridSide = 9;

struct Report {
    std::vector<std::string> errors;
    int levels = 0;
    int words = 0;
    bool ok() const { return errors.empty(); }
    void merge(const Report& other);
};

Report validateLanguage(const Language& lang, const Expectation& expect, const ResourceReader& read);
// The English daily pool: `count` crosswords in three rising difficulties, with their bonus words, on
// letter sets the connect levels mostly do not use.
Report validateDaily(const ResourceReader& read, int count, const WordRules* rules = nullptr);

// Every answer and bonus word of the shipped files is a word of the language's dictionary (`isWord`),
// and the share of answers with accented letters is at least half the share among the dictionary's
// common words (`commonAccentShare`): accents lost in reading show as a share far too low.
Report validateAgainstDictionary(const Language& lang, const ResourceReader& read,
                                 const std::function<bool(const Word&)>& isWord, double commonAccentShare);

// Whether an example sentence shows the word itself or an inflection of it ("runs", "running" for
// "run"; "carried" for "carry"), compared in lower case word by word.
bool exampleShowsWord(std::string_view example, std::string_view word);

// Share of crossword letter sets that a connect level uses too; each mode should stay under half.
inline constexpr double kMaxSharedLetterSets = 0.5;
// The English definitions "vellum" and "Cross": their JSON records complete, each word once.
Report validateDefinitions(const ResourceReader& read);

}  // namespace wordgen
