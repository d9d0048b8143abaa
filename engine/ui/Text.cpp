#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/io/Utf8.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"

namespace engine {

namespace {
constexpr float kFitSlack = 0.5f;  // canvas units a line may exceed its box by (rounding)
}

const TextLayoutResult& Text::refresh(Cached& slot, float wrapWidth, int size) {
    if (slot.size != size || slot.bold != bold_ || slot.wrap != wrapWidth || slot.spacing != lineSpacing_ ||
        slot.text != text_) {
        TextLayoutOptions o;
        o.size = size;
        o.bold = bold_;
        o.lineSpacing = lineSpacing_;
        o.wrapWidth = wrapWidth;
        slot.result = layoutText(FontLibrary::shared(), io::utf8ToUtf32(text_), o);
        slot.text = text_;
        slot.size = size;
        slot.bold = bold_;
        slot.wrap = wrapWidth;
        slot.spacing = lineSpacing_;
    }
    return slot.result;
}

float Text::wrapWidth() const {
    return wrap_ ? std::max(rect().size().x, 0.001f) : 0;
}

bool Text::fitsRect(const TextLayoutResult& lay) const {
    const Vec2 box = rect().size();
    return !lay.cutWord && lay.width <= box.x + kFitSlack && lay.height <= box.y + kFitSlack;
}

int Text::shownFontSize() {
    if (minFontSize_ <= 0 || minFontSize_ >= fontSize_ || text_.empty()) return fontSize_;
    const Vec2 box = rect().size();
    if (fit_.size == fontSize_ && fit_.minSize == minFontSize_ && fit_.bold == bold_ && fit_.wrap == wrap_ &&
        fit_.spacing == lineSpacing_ && fit_.box.x == box.x && fit_.box.y == box.y && fit_.text == text_)
        return fit_.chosen;
    // The largest size that fits; sizes between fitting ones fit too, so halving finds it.
    int lo = minFontSize_, hi = fontSize_;
    Cached probe;
    if (fitsRect(refresh(probe, wrapWidth(), hi))) {
        lo = hi;
    } else {
        while (hi - lo > 1) {
            int mid = (lo + hi) / 2;
            (fitsRect(refresh(probe, wrapWidth(), mid)) ? lo : hi) = mid;
        }
    }
    fit_ = {text_, fontSize_, minFontSize_, bold_, wrap_, lineSpacing_, box, lo};
    return lo;
}

const TextLayoutResult& Text::layout() {
    return refresh(cache_, wrapWidth(), shownFontSize());
}

bool Text::overflows() {
    return !text_.empty() && !fitsRect(layout());
}

Rect Text::textBounds() {
    const TextLayoutResult& lay = layout();
    Rect r = rect().rect();
    int col = static_cast<int>(alignment_) % 3;
    int row = static_cast<int>(alignment_) / 3;
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + r.height / 2 + lay.height / 2 : r.y + lay.height;
    float left = col == 0 ? r.x : col == 1 ? r.x + (r.width - lay.width) / 2 : r.x + r.width - lay.width;
    return {left, top - lay.height, lay.width, lay.height};
}

const TextLayoutResult& Text::measured(float wrapWidth) {
    // Two slots: layouts ask for the unwrapped width and for the height at one width, every frame.
    return refresh(wrapWidth <= 0 ? unwrapped_ : measuredAt_, wrapWidth, fontSize_);
}

float Text::preferredWidth() {
    return measured(0).width;
}

float Text::preferredHeight() {
    return preferredHeightAt(wrap_ ? rect().size().x : 0);
}

float Text::preferredHeightAt(float width) {
    return measured(width).height;
}

void Text::populateMesh(UIMesh& mesh, const UIDrawContext& ctx) {
    if (text_.empty()) return;
    const TextLayoutResult& lay = layout();
    Rect r = rect().rect();
    int col = static_cast<int>(alignment_) % 3;
    float blockTop = textBounds().max().y;
    if (!ctx.text) return;  // nothing to draw with (headless)
    const float scale = ctx.canvasScale > 0 ? ctx.canvasScale : 1;
    int pixelSize = static_cast<int>(std::lround(shownFontSize() * scale));
    if (pixelSize < 1) return;
    FontLibrary& fonts = FontLibrary::shared();
    Color32 c = vertexColor();
    Color32 white{255, 255, 255, c.a};
    for (std::size_t i = 0; i < lay.lines.size(); ++i) {
        const TextLine& line = lay.lines[i];
        float top = blockTop - lay.lineHeight * static_cast<float>(i);
        if (truncate_ && top - lay.lineHeight < r.y - 0.5f) break;
        float baseline = top - lay.ascent;
        float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - line.width) / 2 : r.x + r.width - line.width;
        for (std::size_t k = 0; k < line.runs.size(); ++k) {
            const FontRun& run = line.runs[k];
            if (run.text.empty() || run.text == " ") continue;
            const TextCache::Entry& e = ctx.text->get(run, pixelSize, bold_);
            if (!e.texture) continue;
            float w = e.width / scale, h = e.height / scale;
            float runTop = baseline + e.ascent / scale;
            float x = x0 + line.runX[k];
            mesh.setTexture(e.texture);
            mesh.addRect({x, runTop - h}, {x + w, runTop}, {0, 1}, {1, 0},
                         fonts.isColorFace(run.face) ? white : c);
        }
    }
}

}  // namespace engine
