#include "game/core/words/LevelBean.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Utf8.h"

namespace game {

namespace {

using Json = engine::io::json::Json;

// Fills the records straight from the parser's events. The crossword list of a language is over a
// megabyte, and a document tree of it costs most of the start-up reading; the rules stay those of
// the tolerant record reader: unknown fields are skipped, a field of the wrong type keeps its default,
// an element of a record list that is not an object becomes a default record, and a key given twice
// takes its last value.
class LevelListReader final : public nlohmann::json_sax<Json> {
  public:
    std::vector<LevelBean> levels;

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t v) override { return scalar(static_cast<double>(v), fitsInt(v)); }
    bool number_unsigned(number_unsigned_t v) override {
        return scalar(static_cast<double>(v),
                      v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
    }
    bool number_float(number_float_t v, const string_t&) override {
        return scalar(v, std::trunc(v) == v && v >= std::numeric_limits<int>::min() &&
                             v <= std::numeric_limits<int>::max());
    }
    bool string(string_t& v) override { return scalar(0, false, &v); }
    bool binary(binary_t&) override { return scalar(); }

    bool key(string_t& k) override {
        State& top = stack_.back();
        top.key = k;
        // A repeated key replaces what the earlier one gave.
        if (top.frame == Frame::Root && k == "item") levels.clear();
        if (top.frame == Frame::Item && k == "LevelItems") levels.clear();
        if (top.frame == Frame::Level) resetLevelField(levels.back(), k);
        if (top.frame == Frame::Puzzle) resetPuzzleField(levels.back().PuzzleItems.back(), k);
        return true;
    }

    bool start_object(std::size_t) override {
        if (stack_.empty()) return push(Frame::Root);
        const State& top = stack_.back();
        switch (top.frame) {
            case Frame::Root:
                return push(top.key == "item" ? Frame::Item : Frame::Skip);
            case Frame::LevelList:
                levels.emplace_back();
                return push(Frame::Level);
            case Frame::PuzzleList:
                levels.back().PuzzleItems.emplace_back();
                return push(Frame::Puzzle);
            default:
                return push(Frame::Skip);
        }
    }

    bool start_array(std::size_t) override {
        if (stack_.empty()) return push(Frame::Skip);
        const State& top = stack_.back();
        switch (top.frame) {
            case Frame::Item:
                return push(top.key == "LevelItems" ? Frame::LevelList : Frame::Skip);
            case Frame::Level:
                return push(top.key == "PuzzleItems" ? Frame::PuzzleList : Frame::Skip);
            case Frame::LevelList:
                levels.emplace_back();
                return push(Frame::Skip);
            case Frame::PuzzleList:
                levels.back().PuzzleItems.emplace_back();
                return push(Frame::Skip);
            default:
                return push(Frame::Skip);
        }
    }

    bool end_object() override { return pop(); }
    bool end_array() override { return pop(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    enum class Frame { Root, Item, LevelList, Level, PuzzleList, Puzzle, Skip };
    struct State {
        Frame frame;
        std::string key;
    };

    static bool fitsInt(std::int64_t v) {
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }

    static void resetLevelField(LevelBean& level, const std::string& k) {
        if (k == "columnLength") level.columnLength = 0;
        if (k == "rowLength") level.rowLength = 0;
        if (k == "words") level.words.clear();
        if (k == "PuzzleItems") level.PuzzleItems.clear();
    }
    static void resetPuzzleField(PuzzleItemsBean& item, const std::string& k) {
        if (k == "row") item.row = 0;
        if (k == "column") item.column = 0;
        if (k == "direction") item.direction = 0;
        if (k == "puzzle") item.puzzle.clear();
    }

    bool push(Frame frame) {
        stack_.push_back({frame, {}});
        return true;
    }
    bool pop() {
        stack_.pop_back();
        return true;
    }

    // One plain value: a field of the record being read, or a non-object element of a record list.
    bool scalar(double number = 0, bool isInt = false, const std::string* text = nullptr) {
        const State& top = stack_.back();
        const auto asInt = [&](int& field) {
            if (isInt) field = static_cast<int>(number);
        };
        switch (top.frame) {
            case Frame::LevelList:
                levels.emplace_back();
                break;
            case Frame::PuzzleList:
                levels.back().PuzzleItems.emplace_back();
                break;
            case Frame::Level: {
                LevelBean& level = levels.back();
                if (top.key == "columnLength") asInt(level.columnLength);
                if (top.key == "rowLength") asInt(level.rowLength);
                if (top.key == "words" && text) level.words = engine::io::utf8ToUtf32(*text);
                break;
            }
            case Frame::Puzzle: {
                PuzzleItemsBean& item = levels.back().PuzzleItems.back();
                if (top.key == "row") asInt(item.row);
                if (top.key == "column") asInt(item.column);
                if (top.key == "direction") asInt(item.direction);
                if (top.key == "puzzle" && text) item.puzzle = engine::io::utf8ToUtf32(*text);
                break;
            }
            default:
                break;
        }
        return true;
    }

    std::vector<State> stack_;
};

}  // namespace

std::vector<LevelBean> parseLevelList(std::string_view text, std::string_view resourceName) {
    if (text.empty()) return {};
    // The file holds the bare list object; it is read as the "item" of a wrapper, so the text must be
    // exactly one JSON value.
    const std::string wrapped = "{\"item\":" + std::string(text) + "}";
    LevelListReader reader;
    if (!Json::sax_parse(wrapped, &reader)) {
        engine::logWarning(std::string(resourceName) + ": level list is not valid JSON; no levels");
        return {};
    }
    if (reader.levels.empty()) {
        engine::logWarning(std::string(resourceName) + ": level list has no \"LevelItems\"; no levels");
    }
    return std::move(reader.levels);
}

}  // namespace game
