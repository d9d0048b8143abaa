#pragma once
// A text in the node's rectangle: font size in canvas units, bold, colour, one of nine alignments,
// wrapping or overflowing, and the preferred sizes a layout or a screen may ask for.
// Layout is done at the nominal size, so sizes are the same on any screen and headless.
// With best fit the text shrinks, down to a smallest size, until it fits its rectangle with its lines
// broken only where the line-break rules allow (between words; between characters for Japanese).
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    Text() { setRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int s) { fontSize_ = s > 1 ? s : 1; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    // Wrap at the rectangle's width (true) or let lines run past it.
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    // Drop lines below the rectangle (true) or let them overflow.
    bool truncate() const { return truncate_; }
    void setTruncate(bool on) { truncate_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }
    // Best fit: shrink to fit the rectangle, at most down to `minSize` (0 or less: never shrink).
    void setBestFit(int minSize) { minFontSize_ = minSize > 0 ? minSize : 0; }
    bool bestFit() const { return minFontSize_ > 0; }
    int minFontSize() const { return minFontSize_; }
    // The size the text is drawn at: the font size, or less under best fit.
    int shownFontSize();
    // Whether the text, at the size it is drawn at, spills out of its rectangle or had a word cut.
    bool overflows();
    // The part of the rectangle (local units) the laid-out lines cover, placed by the alignment.
    Rect textBounds();

    // Width of the longest line without wrapping, in canvas units.
    float preferredWidth() override;
    // Height of all lines when wrapped at the rectangle's width (unwrapped when wrapping is off).
    float preferredHeight() override;
    float preferredHeightAt(float width);
    // The layout for the current rectangle, at the size the text is drawn at.
    const TextLayoutResult& layout();

  protected:
    void populateMesh(UIMesh& mesh, const UIDrawContext& ctx) override;

  private:
    // Sizes for a wrap width at the font size, remembered while the text and its style stay the same.
    const TextLayoutResult& measured(float wrapWidth);
    float wrapWidth() const;
    bool fitsRect(const TextLayoutResult& lay) const;

    std::string text_;
    int fontSize_ = 40;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool truncate_ = false;
    float lineSpacing_ = 1;
    int minFontSize_ = 0;

    struct Cached {
        std::string text;
        int size = -1;
        bool bold = false;
        float wrap = -1, spacing = 0;
        TextLayoutResult result;
    };
    // Lays the text out into `slot` unless it already holds this text, style, size and wrap width.
    const TextLayoutResult& refresh(Cached& slot, float wrapWidth, int size);

    Cached cache_;
    Cached unwrapped_, measuredAt_;
    // The size best fit chose, for this text, style and rectangle.
    struct Fit {
        std::string text;
        int size = -1, minSize = -1;
        bool bold = false, wrap = false;
        float spacing = 0;
        Vec2 box{-1, -1};
        int chosen = 0;
    };
    Fit fit_;
};

}  // namespace engine
