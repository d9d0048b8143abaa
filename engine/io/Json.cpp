#include "engine/io/Json.h"

#include <cmath>
#include <limits>

#include "engine/io/Utf8.h"

namespace engine::io::json {

namespace {

const Json& emptyObject() {
    static const Json empty = Json::object();
    return empty;
}

template <class J>
std::optional<J> parseAs(std::string_view text) {
    text = stripUtf8Bom(text);
    J value = J::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

template <class Integer>
bool toInteger(const Json& value, Integer& out) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) return false;
            out = static_cast<Integer>(u);
            return true;
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<Integer>::min() || i > std::numeric_limits<Integer>::max()) return false;
        out = static_cast<Integer>(i);
        return true;
    }
    // Writers of other platforms put whole numbers as 3.0 now and then. The range is checked against
    // powers of two, which doubles hold exactly: the largest 64-bit integer rounds up to 2^63, which
    // no 64-bit integer holds.
    if (value.is_number_float()) {
        const double d = value.get<double>();
        const double lowest = static_cast<double>(std::numeric_limits<Integer>::min());
        if (std::trunc(d) != d || d < lowest || d >= -lowest) return false;
        out = static_cast<Integer>(d);
        return true;
    }
    return false;
}

}  // namespace

std::optional<Json> parse(std::string_view text) {
    return parseAs<Json>(text);
}
std::optional<OrderedJson> parseOrdered(std::string_view text) {
    return parseAs<OrderedJson>(text);
}

std::string toCompactText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
std::string toCompactText(const OrderedJson& value) {
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

RecordReader::RecordReader(const Json& value, TypeRule rule) : object_(&value), rule_(rule) {
    if (!value.is_object()) {
        object_ = &emptyObject();
        mismatches_.push_back("document: expected object");
    }
}

bool RecordReader::has(std::string_view key) const {
    return field(key) != nullptr;
}

const Json* RecordReader::field(std::string_view key) const {
    const auto it = object_->find(key);
    return it == object_->end() ? nullptr : &*it;
}

void RecordReader::mismatch(std::string_view key, const char* expected) {
    mismatches_.push_back(std::string(key) + ": expected " + expected);
}

void RecordReader::adoptMismatches(const std::string& prefix, const RecordReader& inner) {
    for (const auto& m : inner.mismatches_) mismatches_.push_back(prefix + m);
}

void RecordReader::read(std::string_view key, bool& out) {
    readPlain(key, out, "bool");
}
void RecordReader::read(std::string_view key, int& out) {
    readPlain(key, out, "int");
}
void RecordReader::read(std::string_view key, std::int64_t& out) {
    readPlain(key, out, "integer");
}
void RecordReader::read(std::string_view key, float& out) {
    readPlain(key, out, "number");
}
void RecordReader::read(std::string_view key, double& out) {
    readPlain(key, out, "number");
}
void RecordReader::read(std::string_view key, std::string& out) {
    readPlain(key, out, "string");
}

bool RecordReader::convert(const Json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool RecordReader::convert(const Json& value, int& out) {
    return toInteger(value, out);
}
bool RecordReader::convert(const Json& value, std::int64_t& out) {
    return toInteger(value, out);
}

bool RecordReader::convert(const Json& value, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return true;
}

bool RecordReader::convert(const Json& value, float& out) {
    double d = 0;
    if (!convert(value, d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool RecordReader::convert(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

}  // namespace engine::io::json
