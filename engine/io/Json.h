#pragma once
// JSON through nlohmann, plus a tolerant reader that maps a document onto plain records.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io::json {

using Json = nlohmann::json;
// Keeps members in insertion order: for formats whose key order is fixed.
using OrderedJson = nlohmann::ordered_json;

// Parses a whole document; nothing for text that is not JSON (never throws). A leading UTF-8
// byte-order mark is skipped.
std::optional<Json> parse(std::string_view text);
std::optional<OrderedJson> parseOrdered(std::string_view text);

// Compact text (no blanks, no line breaks); invalid UTF-8 in strings is written as U+FFFD.
std::string toCompactText(const Json& value);
std::string toCompactText(const OrderedJson& value);

// Reads fields of one JSON object into a record: a missing field leaves the record's value (its
// default), unknown fields are ignored. A field of the wrong type is left at its default too and
// its path is noted in mismatches(), so a tolerant caller can say what it skipped; with
// TypeRule::Strict a mismatch also marks the document as rejected (ok() false) for callers that must
// refuse such documents as a whole. A value that is not an object reads as an object without fields
// (and is a mismatch).
class RecordReader {
  public:
    enum class TypeRule { Lenient, Strict };

    explicit RecordReader(const Json& value, TypeRule rule = TypeRule::Lenient);

    bool has(std::string_view key) const;
    void read(std::string_view key, bool& out);
    void read(std::string_view key, int& out);
    void read(std::string_view key, std::int64_t& out);
    void read(std::string_view key, float& out);
    void read(std::string_view key, double& out);
    void read(std::string_view key, std::string& out);
    // A list of plain values; an element of the wrong type rejects the list (it keeps its default).
    template <class T>
    void readList(std::string_view key, std::vector<T>& out);
    // A nested record, read by `readFields(RecordReader&, T&)`; a missing or null field leaves it.
    template <class T, class ReadFields>
    void readRecord(std::string_view key, T& out, ReadFields readFields);
    // A list of records, each read by `readFields(RecordReader&, T&)` into a default T.
    template <class T, class ReadFields>
    void readRecords(std::string_view key, std::vector<T>& out, ReadFields readFields);

    // False when a field had the wrong type under TypeRule::Strict; error() names the first one.
    bool ok() const { return rule_ == TypeRule::Lenient || mismatches_.empty(); }
    std::string error() const { return mismatches_.empty() ? std::string() : mismatches_.front(); }
    // Every field of the wrong type, in reading order, as "path: expected what" (nested records
    // give "Outer.inner", list elements "List[2].field").
    const std::vector<std::string>& mismatches() const { return mismatches_; }

    // Converts one plain value; false (out unchanged) for a value of another type or out of range.
    static bool convert(const Json& value, bool& out);
    static bool convert(const Json& value, int& out);
    static bool convert(const Json& value, std::int64_t& out);
    static bool convert(const Json& value, float& out);
    static bool convert(const Json& value, double& out);
    static bool convert(const Json& value, std::string& out);

  private:
    const Json* field(std::string_view key) const;
    void mismatch(std::string_view key, const char* expected);
    void adoptMismatches(const std::string& prefix, const RecordReader& inner);
    template <class T>
    void readPlain(std::string_view key, T& out, const char* expected);

    const Json* object_;
    TypeRule rule_;
    std::vector<std::string> mismatches_;
};

template <class T>
void RecordReader::readPlain(std::string_view key, T& out, const char* expected) {
    const Json* v = field(key);
    if (v == nullptr || v->is_null()) return;
    if (!convert(*v, out)) mismatch(key, expected);
}

template <class T>
void RecordReader::readList(std::string_view key, std::vector<T>& out) {
    const Json* v = field(key);
    if (v == nullptr || v->is_null()) return;
    if (!v->is_array()) return mismatch(key, "array");
    std::vector<T> items;
    items.reserve(v->size());
    for (const auto& element : *v) {
        T item{};
        if (!convert(element, item)) return mismatch(key, "array of plain values");
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

template <class T, class ReadFields>
void RecordReader::readRecord(std::string_view key, T& out, ReadFields readFields) {
    const Json* v = field(key);
    if (v == nullptr || v->is_null()) return;
    if (!v->is_object()) return mismatch(key, "object");
    RecordReader inner(*v, rule_);
    readFields(inner, out);
    if (!inner.mismatches_.empty()) adoptMismatches(std::string(key) + ".", inner);
}

template <class T, class ReadFields>
void RecordReader::readRecords(std::string_view key, std::vector<T>& out, ReadFields readFields) {
    const Json* v = field(key);
    if (v == nullptr || v->is_null()) return;
    if (!v->is_array()) return mismatch(key, "array");
    std::vector<T> items;
    items.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i) {
        const Json& element = (*v)[i];
        T item{};
        if (!element.is_null()) {
            if (!element.is_object()) {
                mismatch(std::string(key) + "[" + std::to_string(i) + "]", "object");
            } else {
                RecordReader inner(element, rule_);
                readFields(inner, item);
                // The path is built only for a bad element: big documents read many good ones.
                if (!inner.mismatches_.empty()) {
                    adoptMismatches(std::string(key) + "[" + std::to_string(i) + "].", inner);
                }
            }
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
}

}  // namespace engine::io::json
