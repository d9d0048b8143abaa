#pragma once
// Reads a JSON array of records. The reader fills the shape {"Items": [...]}; a bare array is wrapped
// into it first when asked.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace game {

class JSONHelper {
  public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // `readFields(RecordReader&, T&)` reads one record. Text that is not such a document gives no
    // records and a log line.
    template <class T, class ReadFields>
    static std::vector<T> FromJson(std::string_view json, bool jsonStrNeedWrapper, ReadFields readFields) {
        const std::string text =
            jsonStrNeedWrapper ? "{\"Items\":" + std::string(json) + "}" : std::string(json);
        const auto document = engine::io::json::parse(text);
        if (!document || !document->is_object()) {
            engine::logWarning("JSONHelper: not a JSON document of records");
            return {};
        }
        Wrapper<T> wrapper;
        engine::io::json::RecordReader reader(*document);
        reader.readRecords("Items", wrapper.Items, readFields);
        return std::move(wrapper.Items);
    }
};

}  // namespace game
