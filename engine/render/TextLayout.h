#pragma once
// Lays text out in lines: explicit line breaks, and wrapping at the break points ICU allows
// (spaces for most scripts, between words for Thai, between characters for Japanese).
// All sizes are in the text's own units (pixels at scale 1).
#include <string_view>
#include <vector>

#include "engine/render/FontLibrary.h"

namespace engine {

struct TextLine {
    std::vector<FontRun> runs;
    std::vector<float> runX;  // left edge of each run from the line start
    float width = 0;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0;   // widest line
    float height = 0;  // lines x line height x spacing
    float lineHeight = 0;
    float ascent = 0;
    bool cutWord = false;  // a piece with no break point was wider than the wrap width and was cut
};

struct TextLayoutOptions {
    int size = 40;
    bool bold = false;
    float lineSpacing = 1;
    float wrapWidth = 0;  // 0 or less: no wrapping
};

TextLayoutResult layoutText(FontLibrary& fonts, std::u32string_view text, const TextLayoutOptions& options);

}  // namespace engine
