/*
 * Turns two JSON texts into the maps that hold the word definitions. init unpacks both archives
 * and fill parses them independently, so trouble in one does not keep the other from loading. fill
 * adds to the maps without clearing them; if a word occurs twice, the later entry replaces the
 * earlier one.
 */
#include "game/modes/DictionaryValue.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Text.h"
#include "game/core/widgets/Generalfunction.h"
#include "game/core/words/JSONHelper.h"

namespace game::modes {
namespace {

using engine::io::json::RecordReader;

void readMeanA(RecordReader& r, meanA& m) {
    r.readList("meanAndex", m.meanAndex);
}

void readMeanP(RecordReader& r, meanP& m) {
    r.read("type", m.type);
    r.readRecords("mean", m.mean, readMeanA);
}

// One record as "vellum" writes it. Only fill needs this shape: the word becomes the map key and
// the parts become its value.
struct wordmean {
    std::string word;
    std::vector<meanP> meanPart;
};

void readWordmean(RecordReader& r, wordmean& w) {
    r.read("word", w.word);
    r.readRecords("meanPart", w.meanPart, readMeanP);
}

void readPart(RecordReader& r, PartOfSpeechMeaningBean& p) {
    r.read("PartOfSpeech", p.PartOfSpeech);
    r.readList("MeaningList", p.MeaningList);
}

void readMeaning(RecordReader& r, WordMeaningBean& w) {
    r.read("Word", w.Word);
    r.readRecords("PartOfSpeechMeanings", w.PartOfSpeechMeanings, readPart);
}

}  // namespace

void DictionaryValue::init() {
    // One after the other, so the log lines come in the archives' order.
    const std::string vellum = Generalfunction::readZipTxt("vellum");
    const std::string cross = Generalfunction::readZipTxt("Cross");
    fill(vellum, cross);
}

void DictionaryValue::fill(const std::string& vellum, const std::string& cross) {
    if (!vellum.empty()) {
        if (const auto document = engine::io::json::parse(vellum); document && document->is_object()) {
            std::vector<wordmean> items;
            // The reader's ok() is not asked, so whatever it placed in items goes into the map.
            RecordReader(*document).readRecords("item", items, readWordmean);
            for (auto& w : items) ConnectValue[w.word] = std::move(w.meanPart);
        } else {
            engine::logWarning("vellum is not a definitions document");
        }
    }
    if (!cross.empty()) {
        // The helper is given an object with an "Items" list, so the bare array from the archive
        // is wrapped: [a, b] becomes {"Items":[a, b]}. Keys are upper-cased, so "apple" is found
        // only as "APPLE". Moving w in the assignment is fine, because the key has been made from
        // w.Word before the contents move.
        for (auto& w : JSONHelper::FromJson<WordMeaningBean>("{\"Items\":" + cross + "}", false, readMeaning))
            CrossValue[engine::io::toUpperInvariant(w.Word)] = std::move(w);
    }
}

void DictionaryValue::resetStatics() {
    ConnectValue.clear();
    CrossValue.clear();
}

}  // namespace game::modes
