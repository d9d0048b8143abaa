// The JSON parser and writer on any text, and the record reader mapping any document onto records of
// every field type, leniently and strictly.
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

namespace {

using engine::io::json::Json;
using engine::io::json::RecordReader;

// A record of every kind of field, nested through itself a few levels deep.
struct Record {
    bool flag = false;
    int number = 0;
    std::int64_t wide = 0;
    float single = 0;
    double real = 0;
    std::string name;
    std::vector<int> numbers;
    std::vector<std::string> names;
    std::vector<double> reals;
    std::vector<Record> children;
    std::vector<Record> child;  // at most one: readRecord's target
};

void readFields(RecordReader& r, Record& out, int depth) {
    // Every key of the document tried as each type: the keys are what the fuzzer writes.
    r.read("b", out.flag);
    r.read("i", out.number);
    r.read("l", out.wide);
    r.read("f", out.single);
    r.read("d", out.real);
    r.read("s", out.name);
    r.read("i", out.wide);
    r.read("d", out.number);
    r.readList("n", out.numbers);
    r.readList("t", out.names);
    r.readList("n", out.reals);
    r.has("x");
    if (depth == 0) return;
    const auto inner = [depth](RecordReader& in, Record& rec) { readFields(in, rec, depth - 1); };
    r.readRecords("c", out.children, inner);
    Record one;
    r.readRecord("r", one, inner);
    out.child.push_back(std::move(one));
}

void convertAll(const Json& value) {
    bool b;
    int i;
    std::int64_t l;
    float f;
    double d;
    std::string s;
    RecordReader::convert(value, b);
    RecordReader::convert(value, i);
    RecordReader::convert(value, l);
    RecordReader::convert(value, f);
    RecordReader::convert(value, d);
    RecordReader::convert(value, s);
}

}  // namespace

void setUp() {}

void run(std::span<const std::uint8_t> data) {
    namespace json = engine::io::json;
    const auto document = json::parse(text(data));
    const auto ordered = json::parseOrdered(text(data));
    check(document.has_value() == ordered.has_value(), "both parsers accept the same texts");
    if (!document) return;

    const std::string compact = json::toCompactText(*document);
    check(engine::io::isValidUtf8(compact), "the writer writes UTF-8");
    const auto again = json::parse(compact);
    check(again.has_value(), "the writer's text parses");
    check(json::toCompactText(*again) == compact, "writing what was read gives the same text");
    check(json::toCompactText(*ordered).size() == compact.size(), "key order changes no length");

    for (const auto rule : {RecordReader::TypeRule::Lenient, RecordReader::TypeRule::Strict}) {
        RecordReader reader(*document, rule);
        Record record;
        readFields(reader, record, 3);
        check(reader.ok() == (rule == RecordReader::TypeRule::Lenient || reader.mismatches().empty()),
              "only a strict reader rejects, and only for a mismatch");
        check(reader.error().empty() == reader.mismatches().empty(), "the error is the first mismatch");
    }
    convertAll(*document);
    if (document->is_structured()) {
        for (const auto& element : *document) convertAll(element);
    }
}

}  // namespace fuzzing
