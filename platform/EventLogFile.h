#pragma once
// An append-only file of one JSON object a line, "Analytics/<sink>.jsonl" in the data folder, each
// line led by the sink's name and the local time. Past the size limit the file moves aside to
// "<sink>.1.jsonl" (replacing the one there) and a new one starts, so a sink keeps at most two.
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/io/Json.h"

namespace platform {

class EventLogFile {
  public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    explicit EventLogFile(std::string sink, std::uintmax_t rotateBytes = kRotateBytes);

    // Appends `fields` (an object) after "sink" and "time"; a file that cannot be written is
    // logged once and the line is lost.
    void append(const engine::io::json::OrderedJson& fields);

    const std::string& sink() const { return sink_; }
    // Data-folder names of the current and the moved-aside file.
    std::string fileName() const;
    std::string rotatedName() const;

  private:
    std::string sink_;
    std::uintmax_t rotateBytes_;
    bool reportedFailure_ = false;
    std::mutex mutex_;  // the stand-ins may be called from a worker thread
};

}  // namespace platform
