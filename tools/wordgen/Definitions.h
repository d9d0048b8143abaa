#pragma once
// English definitions for the level words, from WordNet: the archives "vellum" (connect and daily
// words) and "Cross" (crossword words).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/wordgen/Text.h"

namespace wordgen {

class WordNet {
  public:
    // dir: the WordNet database folder (Debian package wordnet-base: /usr/share/wordnet).
    explicit WordNet(const std::string& dir);

    struct Sense {
        std::string meaning;
        std::vector<std::string> examples;
    };
    struct Part {
        std::string type;  // "noun", "verb", "adjective", "adverb"
        std::vector<Sense> senses;
    };
    // Senses of a word (lower case): the written definition first where there is one, then the parts
    // of speech by how often WordNet's corpus met them, each in WordNet's order of senses; senses that
    // are names, places or abbreviations are left out, and so are examples not showing the word.
    // Inflected forms are traced to their base form (exception lists, then the usual suffix rules).
    // Written definitions of words WordNet leaves out (function words): tab-separated lines of word,
    // part of speech, meaning and an optional example; "#" starts a comment line.
    void addWritten(std::string_view tsv);
    std::vector<Part> lookup(std::string_view word, int maxSenses) const;

    // Words of the same sense (the first `senses` senses of each part of speech), single words only.
    std::vector<std::string> synonyms(std::string_view word, int senses) const;
    // Pairs of words WordNet marks as opposites, in database order.
    std::vector<std::pair<std::string, std::string>> antonyms() const;

  private:
    struct Pos {
        std::string type;
        std::string data;  // whole data file; synsets are addressed by byte offset
        std::unordered_map<std::string, std::vector<long>> index;
        std::unordered_map<std::string, std::vector<std::string>> exceptions;
        std::unordered_map<std::string, int> tagged;  // lemma -> senses tagged in WordNet's corpus
    };
    // Whether the sense names something (an instance, or the word written with capitals there).
    bool isName(const Pos& pos, long offset, const std::string& lemma) const;
    int tagged(const std::string& type, const std::string& word) const;
    std::vector<std::string> bases(const Pos& pos, const std::string& word) const;
    Sense sense(const Pos& pos, long offset) const;
    struct Synset {
        std::vector<std::string> words;
        struct Pointer {
            std::string symbol;
            long offset;
            char pos;
            int source, target;  // word numbers from 1; 0 for the whole synset
        };
        std::vector<Pointer> pointers;
    };
    static Synset synset(const Pos& pos, long offset);
    const Pos* posOf(char c) const;
    std::vector<Pos> pos_;
    std::unordered_map<std::string, Part> written_;
};

// {"item":[{"word":W,"meanPart":[{"type":T,"mean":[{"meanAndex":[meaning, example...]}]}]}]}
// Words without a definition are left out; `missing` receives them.
std::string vellumJson(const WordNet& wn, const std::vector<Word>& words, std::vector<Word>* missing);
// [{"Word":W,"PartOfSpeechMeanings":[{"PartOfSpeech":T,"MeaningList":[meaning...]}]}]
std::string crossDefinitionsJson(const WordNet& wn, const std::vector<Word>& words,
                                 std::vector<Word>* missing);

}  // namespace wordgen
