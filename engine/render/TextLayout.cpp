#include "engine/render/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {

namespace {

// Offsets (in UTF-32 code points) after which a line may break.
std::vector<std::size_t> breakPoints(std::u32string_view text) {
    std::vector<std::size_t> points;
    UErrorCode status = U_ZERO_ERROR;
    thread_local std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    icu::UnicodeString u16 = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                           static_cast<int32_t>(text.size()));
    if (!it || U_FAILURE(status)) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == U' ') points.push_back(i + 1);
        points.push_back(text.size());
        return points;
    }
    it->setText(u16);
    for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) {
        points.push_back(static_cast<std::size_t>(u16.countChar32(0, b)));
    }
    return points;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

std::u32string_view trimRight(std::u32string_view s) {
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

void pushLine(FontLibrary& fonts, const TextLayoutOptions& o, std::u32string_view text,
              TextLayoutResult& out) {
    TextLine line;
    float x = 0;
    for (FontRun& run : fonts.splitRuns(text)) {
        line.runX.push_back(x);
        x += fonts.runWidth(run, o.size, o.bold);
        line.runs.push_back(std::move(run));
    }
    line.width = fonts.lineWidth(trimRight(text), o.size, o.bold);
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
}

// Greedy wrapping of one paragraph (no line feeds inside).
void wrapParagraph(FontLibrary& fonts, const TextLayoutOptions& o, std::u32string_view para,
                   TextLayoutResult& out) {
    if (o.wrapWidth <= 0 || para.empty()) {
        pushLine(fonts, o, para, out);
        return;
    }
    std::vector<std::size_t> points = breakPoints(para);
    std::size_t lineStart = 0;
    std::size_t lastFit = 0;  // last break point known to fit, 0 = none yet
    std::size_t p = 0;
    while (lineStart < para.size()) {
        if (p >= points.size()) {
            pushLine(fonts, o, para.substr(lineStart), out);
            break;
        }
        std::size_t candidate = points[p];
        auto piece = trimRight(para.substr(lineStart, candidate - lineStart));
        if (fonts.lineWidth(piece, o.size, o.bold) <= o.wrapWidth + 0.01f) {
            lastFit = candidate;
            ++p;
            if (candidate == para.size()) {
                pushLine(fonts, o, para.substr(lineStart), out);
                break;
            }
            continue;
        }
        if (lastFit > lineStart) {
            pushLine(fonts, o, para.substr(lineStart, lastFit - lineStart), out);
            lineStart = lastFit;
            continue;
        }
        // One unbreakable piece is wider than the box: cut it between characters (never
        // between a letter and its marks), at least one character per line.
        std::size_t end = lineStart + 1;
        while (end < candidate && isCombiningMark(para[end])) ++end;
        for (std::size_t next = end; next < candidate;) {
            std::size_t after = next + 1;
            while (after < candidate && isCombiningMark(para[after])) ++after;
            if (fonts.lineWidth(para.substr(lineStart, after - lineStart), o.size, o.bold) > o.wrapWidth)
                break;
            end = after;
            next = after;
        }
        pushLine(fonts, o, para.substr(lineStart, end - lineStart), out);
        out.cutWord = true;
        lineStart = end;
        lastFit = lineStart;
        if (end >= candidate) ++p;
    }
}

}  // namespace

TextLayoutResult layoutText(FontLibrary& fonts, std::u32string_view text, const TextLayoutOptions& options) {
    TextLayoutResult out;
    out.lineHeight = fonts.lineHeight(options.size, options.bold) * options.lineSpacing;
    out.ascent = fonts.ascent(options.size, options.bold);
    if (text.empty()) return out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t nl = text.find(U'\n', start);
        std::u32string_view para =
            text.substr(start, nl == std::u32string_view::npos ? text.npos : nl - start);
        if (!para.empty() && para.back() == U'\r') para.remove_suffix(1);
        wrapParagraph(fonts, options, para, out);
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}

}  // namespace engine
