/*
 * Reads a WordNet dictionary directory into memory and answers questions about words from it:
 * definitions with examples, synonyms and antonym pairs. The constructor builds one Pos per part
 * of speech, holding the raw data text plus maps from lemmas to byte offsets, and sense and synset
 * parse single lines of that text on demand. A lookup reduces the word to base forms, follows
 * their offsets, drops names and lets definitions from addWritten take precedence, so those must
 * be added before lookups that should see them. The two JSON writers at the end format lookup
 * results and report words that have none.
 */
#include "tools/wordgen/Definitions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "tools/wordgen/Validator.h"

namespace wordgen {
namespace {

constexpr int kMaxParts = 3;
constexpr int kMaxExamples = 1;

// Suffix rules of WordNet's morphology (inflected ending -> base ending), by part of speech.
const std::vector<std::pair<std::string, std::string>>& rules(const std::string& type) {
    // The order of the rules matters, since lookup settles on the first base form that has senses:
    // for "hoping" the verb rules try "hope" before "hop". The tables are static because the
    // function returns a reference.
    static const std::vector<std::pair<std::string, std::string>> kNoun = {
        {"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
        {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
    static const std::vector<std::pair<std::string, std::string>> kVerb = {
        {"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}};
    static const std::vector<std::pair<std::string, std::string>> kAdj = {
        {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    static const std::vector<std::pair<std::string, std::string>> kNone;
    if (type == "noun") return kNoun;
    if (type == "verb") return kVerb;
    if (type == "adjective") return kAdj;
    // Adverbs end up here, so only the word itself and the exception list apply to them.
    return kNone;
}

std::string lowerAscii(const Word& w) {
    std::string out = encodeUtf8(w);
    // Bytes of multi-byte UTF-8 characters lie outside A to Z, so accented letters pass through
    // unchanged.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

WordNet::WordNet(const std::string& dir) {
    // The order is relied on elsewhere: posOf uses these positions as indexes, and lookup keeps
    // this order on ties.
    const std::pair<const char*, const char*> kFiles[] = {
        {"noun", "noun"}, {"verb", "verb"}, {"adjective", "adj"}, {"adverb", "adv"}};
    for (const auto& [type, file] : kFiles) {
        Pos p;
        p.type = type;
        p.data = readFile(dir + "/data." + file);
        const std::string index = readFile(dir + "/index." + file);
        for (std::string_view line : splitLines(index)) {
            if (line.empty() || line.front() == ' ') continue;  // licence header
            const auto f = split(line, ' ');
            if (f.size() < 6) continue;
            // lemma pos synset_cnt p_cnt [ptr...] sense_cnt tagsense_cnt offsets...
            const int synsets = std::stoi(std::string(f[2]));
            const int pointers = std::stoi(std::string(f[3]));
            // Index of the first offset: four leading fields, the pointer symbols, then two
            // counts. With p_cnt 3 the symbols are fields 4 to 6, the counts 7 and 8, and the
            // offsets begin at 4 + 3 + 2 = 9, which puts tagsense_cnt at first - 1.
            const std::size_t first = 4 + static_cast<std::size_t>(pointers) + 2;
            if (first - 1 < f.size()) p.tagged[std::string(f[0])] = std::stoi(std::string(f[first - 1]));
            auto& offsets = p.index[std::string(f[0])];
            // Bounded by the synset count as well as the line length, so that nothing after the
            // offsets is parsed as a number. The file's order is kept, and lookup and synonyms
            // take senses from the front.
            for (int k = 0; k < synsets && first + static_cast<std::size_t>(k) < f.size(); ++k)
                offsets.push_back(std::stol(std::string(f[first + static_cast<std::size_t>(k)])));
        }
        const std::string exc = readFile(dir + "/" + file + ".exc");
        for (std::string_view line : splitLines(exc)) {
            // An exception line holds an inflected form followed by its base forms, such as "geese
            // goose".
            const auto f = split(line, ' ');
            for (std::size_t k = 1; k < f.size(); ++k)
                if (!f[k].empty()) p.exceptions[std::string(f[0])].emplace_back(f[k]);
        }
        pos_.push_back(std::move(p));
    }
}

std::vector<std::string> WordNet::bases(const Pos& pos, const std::string& word) const {
    // Candidates in order of preference: the word itself, its irregular bases, then the suffix
    // rules. Only lemmas present in the index are added, each once, so callers may use index.at on
    // the results.
    std::vector<std::string> out;
    const auto add = [&](const std::string& b) {
        if (pos.index.count(b) && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    };
    add(word);
    if (const auto it = pos.exceptions.find(word); it != pos.exceptions.end())
        for (const auto& b : it->second) add(b);
    // The length test leaves at least two letters before the suffix, so "is" is not cut to "i".
    // For the noun "boxes", "s" gives "boxe", which the index lacks, and "xes" gives "box".
    for (const auto& [suffix, ending] : rules(pos.type))
        if (word.size() > suffix.size() + 1 &&
            word.compare(word.size() - suffix.size(), suffix.size(), suffix) == 0)
            add(word.substr(0, word.size() - suffix.size()) + ending);
    return out;
}

WordNet::Sense WordNet::sense(const Pos& pos, long offset) const {
    Sense s;
    // An offset outside the data gives an empty meaning, which lookup discards.
    if (offset < 0 || static_cast<std::size_t>(offset) >= pos.data.size()) return s;
    // On a last line without a newline, end is npos; substr then clamps the length to the rest of
    // the text.
    const std::size_t end = pos.data.find('\n', static_cast<std::size_t>(offset));
    const std::string_view line = std::string_view(pos.data).substr(static_cast<std::size_t>(offset),
                                                                    end - static_cast<std::size_t>(offset));
    const auto bar = line.find(" | ");
    if (bar == std::string_view::npos) return s;
    std::string_view gloss = line.substr(bar + 3);
    while (!gloss.empty() && gloss.back() == ' ') gloss.remove_suffix(1);
    // "definition; definition; \"example\"; \"example\""
    std::string meaning;
    // Definition parts are joined again with "; " until the first example; unquoted parts after
    // that are ignored. This also handles a semicolon inside an example: "a; b" in quotes splits
    // in two, the first piece has no closing quote and is taken to its end, and the second is
    // dropped.
    for (std::string_view part : split(gloss, ';')) {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        if (part.size() >= 2 && part.front() == '"') {
            const auto close = part.find('"', 1);
            if (static_cast<int>(s.examples.size()) < kMaxExamples)
                s.examples.emplace_back(
                    part.substr(1, close == std::string_view::npos ? part.size() - 1 : close - 1));
        } else if (!part.empty() && s.examples.empty()) {
            if (!meaning.empty()) meaning += "; ";
            meaning += part;
        }
    }
    s.meaning = meaning;
    return s;
}

// Tab-separated fields: word, part of speech, meaning and an optional example. A word holds one
// written part, so a later line for the same word replaces the earlier one. Lines before a
// malformed one are already stored when it throws.
void WordNet::addWritten(std::string_view tsv) {
    for (std::string_view line : splitLines(tsv)) {
        if (line.front() == '#') continue;
        const auto f = split(line, '\t');
        if (f.size() < 3 || f[0].empty() || f[2].empty())
            throw std::runtime_error("bad definition line: " + std::string(line));
        // Keys are lowered in the same way as lowerAscii does, because lookup compares exactly.
        std::string key(f[0]);
        for (char& c : key)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        Sense s{std::string(f[2]), {}};
        if (f.size() > 3 && !f[3].empty()) s.examples.emplace_back(f[3]);
        written_[key] = Part{std::string(f[1]), {std::move(s)}};
    }
}

// Expects a word in lower case, as the JSON writers pass it. The limit maxSenses applies to each
// part of speech separately, and an empty result means that no definition was found.
std::vector<WordNet::Part> WordNet::lookup(std::string_view word, int maxSenses) const {
    std::vector<Part> parts;
    const std::string w(word);
    for (const Pos& pos : pos_) {
        Part part{pos.type, {}};
        for (const std::string& base : bases(pos, w)) {
            for (long off : pos.index.at(base)) {
                // Checked before the name test, so skipped names do not use up a place.
                if (static_cast<int>(part.senses.size()) >= maxSenses) break;
                if (isName(pos, off, base)) continue;
                Sense s = sense(pos, off);
                // Examples that do not show the word belong to another word of the synset.
                std::erase_if(s.examples, [&](const std::string& e) { return !exampleShowsWord(e, w); });
                if (!s.meaning.empty()) part.senses.push_back(std::move(s));
            }
            if (!part.senses.empty()) break;  // the first base form that has senses speaks for the word
        }
        if (!part.senses.empty()) parts.push_back(std::move(part));
    }
    // The part of speech readers meet most first (by WordNet's tagged sense counts), so "can" is not
    // first a noun; ties keep WordNet's order of nouns, verbs, adjectives, adverbs.
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const Part& a, const Part& b) { return tagged(a.type, w) > tagged(b.type, w); });
    // Written definitions (function words, modal verbs) speak first for their word.
    if (const auto it = written_.find(w); it != written_.end()) {
        // The written part replaces the WordNet part of the same type instead of standing beside
        // it.
        std::erase_if(parts, [&](const Part& p) { return p.type == it->second.type; });
        parts.insert(parts.begin(), it->second);
    }
    // Cut only after the written part is in front, so that part survives and counts towards the
    // limit.
    if (static_cast<int>(parts.size()) > kMaxParts) parts.resize(kMaxParts);
    return parts;
}

// Decides for one sense, not for the word as a whole: "china" is a name in the synset that spells
// it "China" and an ordinary word in the one that spells it "china".
bool WordNet::isName(const Pos& pos, long offset, const std::string& lemma) const {
    const Synset s = synset(pos, offset);
    for (const auto& p : s.pointers)
        if (p.symbol == "@i") return true;  // an instance: a person, a place, an event
    for (const std::string& word : s.words) {
        // Equal lengths also keep lemma[k] in range below.
        if (word.size() != lemma.size()) continue;
        bool same = true, capital = false;
        for (std::size_t k = 0; k < word.size() && same; ++k) {
            const char c = word[k];
            if (c >= 'A' && c <= 'Z') capital = true;
            same = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lemma[k];
        }
        if (same) return capital;  // written with a capital in this sense: a name or an abbreviation
    }
    return false;
}

// Takes the highest count over all base forms, so an inflected word is ranked by its best-attested
// base. A word without an entry counts as 0.
int WordNet::tagged(const std::string& type, const std::string& word) const {
    int best = 0;
    for (const Pos& pos : pos_) {
        if (pos.type != type) continue;
        for (const std::string& base : bases(pos, word))
            if (const auto it = pos.tagged.find(base); it != pos.tagged.end())
                best = std::max(best, it->second);
    }
    return best;
}

WordNet::Synset WordNet::synset(const Pos& pos, long offset) {
    Synset s;
    if (offset < 0 || static_cast<std::size_t>(offset) >= pos.data.size()) return s;
    const std::size_t end = pos.data.find('\n', static_cast<std::size_t>(offset));
    std::string_view line = std::string_view(pos.data).substr(static_cast<std::size_t>(offset),
                                                              end - static_cast<std::size_t>(offset));
    // The gloss is cut off first, so its words cannot be taken for fields.
    if (const auto bar = line.find(" | "); bar != std::string_view::npos) line = line.substr(0, bar);
    const auto f = split(line, ' ');
    // offset lex_filenum ss_type w_cnt(hex) [word lex_id]... p_cnt [symbol offset pos source/target]...
    if (f.size() < 4) return s;
    // This count is hexadecimal, so "0a" means 10 words; the pointer count further down is
    // decimal.
    const int words = std::stoi(std::string(f[3]), nullptr, 16);
    std::size_t k = 4;
    // Each word is followed by its lex_id, hence the step of two.
    for (int w = 0; w < words && k + 1 < f.size(); ++w, k += 2) {
        std::string word(f[k]);
        if (const auto paren = word.find('('); paren != std::string::npos)
            word.resize(paren);  // adjective markers
        s.words.push_back(std::move(word));
    }
    if (k >= f.size()) return s;
    const int pointers = std::stoi(std::string(f[k++]));
    // The last field packs two hexadecimal numbers: "0102" links word 1 of this synset to word 2
    // of the target, and "0000" links the synsets as wholes.
    for (int p = 0; p < pointers && k + 3 < f.size(); ++p, k += 4) {
        const std::string st(f[k + 3]);
        s.pointers.push_back({std::string(f[k]), std::stol(std::string(f[k + 1])),
                              f[k + 2].empty() ? ' ' : f[k + 2][0], std::stoi(st.substr(0, 2), nullptr, 16),
                              std::stoi(st.substr(2, 2), nullptr, 16)});
    }
    return s;
}

// Depends on the load order in the constructor. Satellite adjectives ('s') are stored in the
// adjective file, so they share its entry.
const WordNet::Pos* WordNet::posOf(char c) const {
    switch (c) {
        case 'n':
            return &pos_[0];
        case 'v':
            return &pos_[1];
        case 'a':
        case 's':
            return &pos_[2];
        case 'r':
            return &pos_[3];
        default:
            return nullptr;
    }
}

// Looks up the exact word without reducing it to a base form, and reads up to `senses` leading
// senses in each part of speech.
std::vector<std::string> WordNet::synonyms(std::string_view word, int senses) const {
    std::vector<std::string> out;
    const std::string w(word);
    for (const Pos& pos : pos_) {
        const auto it = pos.index.find(w);
        if (it == pos.index.end()) continue;
        for (int k = 0; k < senses && k < static_cast<int>(it->second.size()); ++k)
            for (const Synset s = synset(pos, it->second[static_cast<std::size_t>(k)]);
                 const std::string& other : s.words)
                if (other != w && other.find_first_of("_-'.") == std::string::npos &&
                    std::find(out.begin(), out.end(), other) == out.end())
                    out.push_back(other);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> WordNet::antonyms() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Pos& pos : pos_) {
        // Here at is both the scan position and the synset's offset, because WordNet identifies a
        // synset by the byte position of its line. Lines starting with a space belong to the
        // licence header.
        for (std::size_t at = 0; at < pos.data.size();) {
            const std::size_t end = pos.data.find('\n', at);
            if (pos.data[at] != ' ') {
                const Synset s = synset(pos, static_cast<long>(at));
                for (const auto& p : s.pointers) {
                    // Antonyms link single words, numbered from 1, so a 0 (whole synset) is
                    // skipped and the index below subtracts one.
                    if (p.symbol != "!" || p.source < 1 || p.source > static_cast<int>(s.words.size()))
                        continue;
                    const Pos* other = posOf(p.pos);
                    if (other == nullptr) continue;
                    const Synset t = synset(*other, p.offset);
                    if (p.target < 1 || p.target > static_cast<int>(t.words.size())) continue;
                    // Pairs are not deduplicated; one can appear again in the opposite direction.
                    out.emplace_back(s.words[static_cast<std::size_t>(p.source - 1)],
                                     t.words[static_cast<std::size_t>(p.target - 1)]);
                }
            }
            // Without this stop, npos + 1 would wrap to 0 and the scan would start over for ever.
            if (end == std::string::npos) break;
            at = end + 1;
        }
    }
    return out;
}

std::string vellumJson(const WordNet& wn, const std::vector<Word>& words, std::vector<Word>* missing) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Word& w : words) {
        // Looked up in lower case but written out below in its own spelling.
        const auto parts = wn.lookup(lowerAscii(w), 3);
        if (parts.empty()) {
            // Words without a definition are left out of the JSON; missing may be null when the
            // caller does not want the list.
            if (missing != nullptr) missing->push_back(w);
            continue;
        }
        nlohmann::ordered_json entry;
        entry["word"] = encodeUtf8(w);
        entry["meanPart"] = nlohmann::ordered_json::array();
        for (const auto& p : parts) {
            nlohmann::ordered_json mp;
            mp["type"] = p.type;
            mp["mean"] = nlohmann::ordered_json::array();
            for (const auto& s : p.senses) {
                nlohmann::ordered_json ma;
                // The meaning is the first element and the examples follow it, so readers tell
                // them apart by position.
                ma["meanAndex"] = nlohmann::ordered_json::array({s.meaning});
                for (const auto& e : s.examples) ma["meanAndex"].push_back(e);
                mp["mean"].push_back(std::move(ma));
            }
            entry["meanPart"].push_back(std::move(mp));
        }
        items.push_back(std::move(entry));
    }
    nlohmann::ordered_json doc;
    doc["item"] = std::move(items);
    // Compact output on one line with UTF-8 left unescaped. The library throws here if a string is
    // not valid UTF-8.
    return doc.dump(-1, ' ', false) + "\n";
}

std::string crossDefinitionsJson(const WordNet& wn, const std::vector<Word>& words,
                                 std::vector<Word>* missing) {
    // Unlike vellumJson, the array itself is the top level, and each meaning is a plain string
    // without examples.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const Word& w : words) {
        const auto parts = wn.lookup(lowerAscii(w), 3);
        if (parts.empty()) {
            if (missing != nullptr) missing->push_back(w);
            continue;
        }
        nlohmann::ordered_json entry;
        entry["Word"] = encodeUtf8(w);
        entry["PartOfSpeechMeanings"] = nlohmann::ordered_json::array();
        for (const auto& p : parts) {
            nlohmann::ordered_json mp;
            mp["PartOfSpeech"] = p.type;
            mp["MeaningList"] = nlohmann::ordered_json::array();
            for (const auto& s : p.senses) mp["MeaningList"].push_back(s.meaning);
            entry["PartOfSpeechMeanings"].push_back(std::move(mp));
        }
        items.push_back(std::move(entry));
    }
    return items.dump(-1, ' ', false) + "\n";
}

}  // namespace wordgen
