/*
 * Writes each event as one compact JSON line, opening and closing the file for every append.
 * append() builds the line before taking the mutex; the lock then covers the size check, the
 * rename and the write, so threads sharing one object cannot interleave lines or rotate twice.
 */
#include "platform/EventLogFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Dates.h"

namespace platform {

EventLogFile::EventLogFile(std::string sink, std::uintmax_t rotateBytes)
    : sink_(std::move(sink)), rotateBytes_(rotateBytes) {}

std::string EventLogFile::fileName() const {
    return "Analytics/" + sink_ + ".jsonl";
}

std::string EventLogFile::rotatedName() const {
    return "Analytics/" + sink_ + ".1.jsonl";
}

void EventLogFile::append(const engine::io::json::OrderedJson& fields) {
    engine::io::json::OrderedJson line;
    line["sink"] = sink_;
    line["time"] = engine::io::formatDateTime(engine::io::localNow());
    if (fields.is_object())
        for (const auto& [key, value] : fields.items()) line[key] = value;
    const std::string text = engine::io::json::toCompactText(line) + "\n";

    std::lock_guard lock(mutex_);
    const auto file = engine::io::DataFolder::resolve(fileName());
    const auto aside = engine::io::DataFolder::resolve(rotatedName());
    std::error_code ec;
    bool written = false;
    if (file && aside) {
        std::filesystem::create_directories(file->parent_path(), ec);
        const auto size = std::filesystem::file_size(*file, ec);
        // The size is checked before the write: with a limit of 1000, 950 bytes present and a line
        // of 60, the file moves aside and the line starts a new one. A file not there yet sets ec
        // and skips this.
        if (!ec && size > 0 && size + text.size() > rotateBytes_) std::filesystem::rename(*file, *aside, ec);
        std::ofstream out(*file, std::ios::binary | std::ios::app);
        out << text;
        written = static_cast<bool>(out.flush());
    }
    if (!written && !reportedFailure_) {
        engine::logWarning("analytics stand-in: cannot write " + fileName() + "; its events are lost");
        reportedFailure_ = true;
    }
}

}  // namespace platform
