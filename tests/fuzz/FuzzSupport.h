#pragma once
// What every fuzz program shares: the entry points libFuzzer calls, quiet logging, a scratch folder,
// and a check that stops the run when a property of the parser does not hold.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace fuzzing {

// Each program defines these two; setUp runs once before the first input.
void setUp();
void run(std::span<const std::uint8_t> data);

// The bytes as text (any bytes, not necessarily UTF-8).
inline std::string_view text(std::span<const std::uint8_t> data) {
    return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// A fresh empty folder of this process, in memory where the system offers one; gone at exit.
std::filesystem::path scratchFolder();
// Removes the folder when the program ends (it is not removed after a crash, for a look inside).
void removeAtExit(std::filesystem::path folder);

// Stops the run with the message when `holds` is false: a property the parser promises was broken.
void check(bool holds, const char* what);

}  // namespace fuzzing
