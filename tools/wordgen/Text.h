#pragma once
// Small text helpers of the word pipeline: UTF-8 <-> UTF-32, legacy encodings, case mapping.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordgen {

using Word = std::u32string;

// Decodes UTF-8; returns nothing for a malformed sequence so that bad dictionary lines are dropped.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t cp);

// Converts text in a legacy encoding ("ISO-8859-1", "ISO-8859-2", "EUC-JP", ...) to UTF-8 through iconv.
// Undecodable bytes are skipped, so one bad line never loses a whole dictionary.
std::string toUtf8(std::string_view bytes, const char* encoding);

// Simple per-letter case mapping (ICU). "ß" has no single-letter capital in the simple mapping, so
// upper() writes the capital sharp s U+1E9E: the game upper-cases again with the full mapping, which keeps
// U+1E9E as one letter where "ß" would become the two letters "SS".
char32_t upper(char32_t cp);
char32_t lower(char32_t cp);
std::u32string upper(std::u32string_view text);
bool isLowerOrCaseless(char32_t cp);
// Canonical composition (NFC): dictionaries that store "e" plus a combining accent give one letter "é".
std::u32string composed(std::u32string_view text);
// The letters without their accents ("MÊME" -> "MEME"), for matching spellings that lost them.
std::u32string withoutAccents(std::u32string_view text);

// Cuts text into lines at every CR and LF, dropping empty lines (the game's reader does the same).
std::vector<std::string_view> splitLines(std::string_view text);
// Cuts at every occurrence of sep; empty parts are kept.
std::vector<std::string_view> split(std::string_view text, char sep);

std::string readFile(const std::string& path);

}  // namespace wordgen
