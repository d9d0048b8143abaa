// The palette of the sprite recipes is the one place the look's colours are written: every name the
// code and the recipe files ask for is in it, and no source or recipe file writes one of its colours
// out again.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = WORDGAME_SOURCE_DIR;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "#rrggbb" or "#rrggbbaa" in lower case, by palette name.
std::map<std::string, std::string> shippedPalette() {
    std::map<std::string, std::string> colours;
    const auto doc = nlohmann::json::parse(readText(kRoot / "assets/Sprites/ui.json"));
    for (const auto& [name, value] : doc.at("palette").items())
        colours.emplace(name, lower(value.get<std::string>()));
    return colours;
}

// Every file below `folders` whose name ends in one of `extensions`.
std::vector<fs::path> filesUnder(std::initializer_list<const char*> folders,
                                 std::initializer_list<const char*> extensions) {
    std::vector<fs::path> out;
    for (const char* folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder))
            for (const char* ext : extensions)
                if (entry.is_regular_file() && entry.path().extension() == ext) out.push_back(entry.path());
    return out;
}

// What stands between each `opening` and the next `closing` in `text` (a plain scan: the regex
// library trips GCC 12's sanitizer build).
std::vector<std::string> between(const std::string& text, std::string_view opening, char closing) {
    std::vector<std::string> out;
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const std::size_t from = at + opening.size();
        const std::size_t to = text.find(closing, from);
        if (to == std::string::npos) break;
        out.push_back(text.substr(from, to - from));
    }
    return out;
}

// The six hex digits of each 0xRRGGBB literal in `text`, lower-cased.
std::vector<std::string> hexLiterals(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = text.find("0x"); at != std::string::npos; at = text.find("0x", at + 1)) {
        std::size_t end = at + 2;
        while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end - at - 2 == 6) out.push_back(lower(text.substr(at + 2, 6)));
    }
    return out;
}

TEST(Palette, EveryColourAskedForByNameIsInThePalette) {
    const auto palette = shippedPalette();
    ASSERT_GT(palette.size(), 10u);
    int asked = 0;
    for (const fs::path& file : filesUnder({"engine", "game"}, {".cpp", ".h"}))
        for (const std::string& name : between(readText(file), "paletteColor(\"", '"')) {
            ++asked;
            EXPECT_TRUE(palette.contains(name)) << file.filename() << " asks for \"" << name << "\"";
        }
    EXPECT_GT(asked, 20) << "the scan found the palette calls";
    for (const fs::path& file : filesUnder({"assets"}, {".json"}))
        for (const std::string& name : between(readText(file), "\"@", '"'))
            EXPECT_TRUE(palette.contains(name)) << file.filename() << " uses \"@" << name << "\"";
}

TEST(Palette, NoFileWritesAPaletteColourAgain) {
    const auto palette = shippedPalette();
    std::map<std::string, std::string> byHex;  // "rrggbb[aa]" and its "rrggbb" -> name
    for (const auto& [name, hex] : palette) {
        const std::string rgb = hex.substr(1, 6);
        if (rgb == "ffffff" || rgb == "000000") continue;  // plain white and black are no colours of the look
        byHex.emplace(hex.substr(1), name);
        byHex.emplace(rgb, name);
    }
    for (const fs::path& file : filesUnder({"engine", "game"}, {".cpp", ".h"}))
        for (const std::string& hex : hexLiterals(readText(file)))
            EXPECT_FALSE(byHex.contains(hex))
                << file.filename() << " writes 0x" << hex << ": ask for \"" << byHex[hex] << "\" by name";
    for (const fs::path& file : filesUnder({"assets"}, {".json"})) {
        const std::string text = readText(file);
        const std::size_t ownPalette = file.filename() == "ui.json" ? text.find("\"sprites\"") : 0;
        for (const std::string& hex : between(text.substr(ownPalette), "\"#", '"'))
            EXPECT_FALSE(byHex.contains(lower(hex)))
                << file.filename() << " writes #" << hex << ": use \"@" << byHex[lower(hex)] << "\"";
    }
}

}  // namespace
