#pragma once
// Reading and writing the password-protected single-text zip archives the word data ships in.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

struct ZipTextResult {
    bool ok;
    std::string text;
    std::string error;
};

// Reads the text of an archive held in memory. Entries are walked in archive order; entries with an
// empty name or no content are skipped and the last entry with content gives the text (archives made
// for the game hold one entry). Stored and deflated entries, plain or with traditional PKWARE
// encryption, are read. Fails (ok false, error set, text empty) on no bytes, a wrong password, damaged
// data, an entry whose uncompressed size is not recorded in its local header, is more than its data in
// the archive can hold or is over 64 MiB, or an entry with another encryption (strong encryption). An
// archive without any entry with content succeeds with empty text. Invalid UTF-8 in the text becomes
// U+FFFD.
// Nothing is logged here: the caller knows which resource it was and logs the error.
ZipTextResult readZipText(std::span<const std::uint8_t> archive, std::string_view password);

// Writes a standard archive with one entry holding `text`, sizes and CRC in the local header (no data
// descriptor), encrypted with traditional PKWARE encryption unless `password` is empty.
std::vector<std::uint8_t> writeZipText(std::string_view entryName, std::string_view text,
                                       std::string_view password, bool deflate = true);

}  // namespace engine::io
