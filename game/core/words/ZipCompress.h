#pragma once
// The reader of the word archives: a text resource whose bytes are a password-protected zip archive
// holding one UTF-8 text file. The password is the setting "archivePassword".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

class ZipCompress final {
  public:
    // Reads the archive resource at `path`. False for an empty path or a missing resource (logged).
    static bool UnzipFile(std::string_view path, std::string& text);
    // Reads an archive held in memory. False for no bytes; a wrong password, damaged data or an entry
    // without a recorded size logs "get file faild" and the reason (test-mode event log) and gives
    // false. On success `text` is the last entry with content, or stays as it was when none had any.
    static bool UnzipFile(std::span<const std::uint8_t> bytes, std::string& text);
};

}  // namespace game
