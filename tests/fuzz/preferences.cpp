// The preferences store opened on any files: the database and its two side files (the write-ahead
// log "-wal" and its index "-shm"), as a crash or a damaged disk may leave them. Whatever it finds,
// the store opens, keeps what it reads, and what it then saves reads back after the next start.
//
// Input: two 4-byte little-endian lengths, then the database, the log and the index (the rest).
#include <fstream>
#include <string>

#include "engine/io/Preferences.h"
#include "tests/fuzz/FuzzSupport.h"

namespace fuzzing {

namespace {

std::uint32_t lengthAt(std::span<const std::uint8_t> data, std::size_t at) {
    if (data.size() < at + 4) return 0;
    return static_cast<std::uint32_t>(data[at]) | (static_cast<std::uint32_t>(data[at + 1]) << 8) |
           (static_cast<std::uint32_t>(data[at + 2]) << 16) |
           (static_cast<std::uint32_t>(data[at + 3]) << 24);
}

void writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;  // an absent side file, as after a clean close
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void setUp() {}

void run(std::span<const std::uint8_t> data) {
    const std::filesystem::path folder = scratchFolder();
    const std::filesystem::path file = folder / "preferences.db";
    std::span<const std::uint8_t> rest = data.subspan(std::min<std::size_t>(8, data.size()));
    const std::size_t dbSize = std::min<std::size_t>(lengthAt(data, 0), rest.size());
    const auto db = rest.first(dbSize);
    rest = rest.subspan(dbSize);
    const std::size_t walSize = std::min<std::size_t>(lengthAt(data, 4), rest.size());
    writeFile(file, db);
    writeFile(folder / "preferences.db-wal", rest.first(walSize));
    writeFile(folder / "preferences.db-shm", rest.subspan(walSize));

    {
        engine::io::Preferences store(file);
        // Whatever the old rows hold, they read as a value or as the fallback.
        store.getInt("Totalcoin", -1);
        store.getFloat("Sound", -1);
        store.getString("language", "none");
        store.hasKey("FinishWord");
        store.setInt("Totalcoin", 1234);
        store.setString("FinishWord", "RAT;A00,,000,");
        store.setFloat("Music", 0.5f);
        store.deleteKey("language");
        if (!store.save()) return;  // a store that cannot write (logged): nothing to read back
    }
    engine::io::Preferences reopened(file);
    check(reopened.getInt("Totalcoin") == 1234, "a saved int reads back");
    check(reopened.getString("FinishWord") == "RAT;A00,,000,", "a saved text reads back");
    check(reopened.getFloat("Music") == 0.5f, "a saved float reads back");
    check(!reopened.hasKey("language"), "a deleted key stays deleted");
}

}  // namespace fuzzing
