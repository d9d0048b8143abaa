#pragma once
// One picture per language with all its shots side by side, to look over a language at a glance.
#include <filesystem>
#include <string>
#include <vector>

namespace gallery {

struct SheetRow {
    std::string title;                         // shown before the row ("1080x1920")
    std::vector<std::filesystem::path> shots;  // PNG files, each captioned with its file name
};

// Writes the rows, each shot scaled to one height, to `file`; false when nothing could be written.
bool writeContactSheet(const std::vector<SheetRow>& rows, const std::filesystem::path& file);

}  // namespace gallery
