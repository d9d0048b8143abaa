#pragma once
// The word definitions: "vellum" for the connect and daily modes (by the word as the levels write
// it) and "Cross" for the crossword (by the upper-cased word), read once at start-up.
#include <map>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"

namespace game::modes {

struct meanA {
    std::vector<std::string> meanAndex;  // [0] the meaning, then example sentences
};

struct meanP {
    std::string type;  // part of speech
    std::vector<meanA> mean;
};

struct PartOfSpeechMeaningBean {
    std::string PartOfSpeech;
    std::vector<std::string> MeaningList;
};

struct WordMeaningBean {
    std::string Word;
    std::vector<PartOfSpeechMeaningBean> PartOfSpeechMeanings;
};

class DictionaryValue {
  public:
    static inline std::map<std::string, std::vector<meanP>> ConnectValue;
    static inline std::map<std::string, WordMeaningBean> CrossValue;
    static void resetStatics();

    // Reads both archives through the game's zipped-text reader; one that is missing or damaged
    // gives no definitions (the reader logs why).
    static void init();
    // The two documents' texts (what the zip reader gave); damaged text leaves its map empty.
    static void fill(const std::string& vellum, const std::string& cross);
};
WORDGAME_RESET_STATICS(DictionaryValue);

}  // namespace game::modes
