#include "tools/gallery/Checks.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"

namespace gallery {
namespace {

using engine::Rect;
using engine::Vec2;

// Screen pixels a text may poke out by: anti-aliasing and rounding, not a visible spill.
constexpr float kSlack = 1.5f;
// Below this a text or its box is not seen (faded out, scaled to nothing).
constexpr float kUnseenAlpha = 0.05f;
constexpr float kUnseenSize = 2;

Rect worldBounds(const engine::Node& node, const Rect& local) {
    const engine::Affine m = node.rect().localToWorld();
    const Vec2 corners[4] = {m.apply(local.min()), m.apply({local.x, local.y + local.height}),
                             m.apply(local.max()), m.apply({local.x + local.width, local.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool overlaps(const Rect& a, const engine::ClipRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.width && a.y < b.y + b.h && b.y < a.y + a.height;
}

std::string size(Vec2 s) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0fx%.0f", s.x, s.y);
    return buf;
}

bool intersect(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

bool isAncestor(const engine::Node& maybe, const engine::Node& node) {
    for (const engine::Node* p = node.parent(); p != nullptr; p = p->parent())
        if (p == &maybe) return true;
    return false;
}

// The little group a text belongs to: its parent, or the parent of its box when it sits on one (a
// badge on a button); never a whole canvas, whose parts are laid over each other on purpose.
const engine::Node* groupOf(const engine::Node& text, bool onBox) {
    const engine::Node* parent = text.parent();
    if (parent == nullptr) return nullptr;
    const engine::Node* group = onBox && parent->parent() != nullptr ? parent->parent() : parent;
    if (group->component<engine::Canvas>() != nullptr) group = parent;
    return group->component<engine::Canvas>() != nullptr ? nullptr : group;
}

// The ink of the lines: their widths, less the room above and below the letters in a line box.
Rect inkOf(engine::Text& text, const engine::Node& node) {
    Rect r = text.textBounds();
    const float air = text.layout().lineHeight * 0.2f;
    if (r.height > 2 * air) r = {r.x, r.y + air, r.width, r.height - 2 * air};
    return worldBounds(node, r);
}

bool seen(const engine::UIRuntime::DrawItem& item) {
    if (item.alpha * item.graphic->color().a < kUnseenAlpha) return false;
    const Rect box = item.graphic->node().rect().worldRect();
    if (box.width < kUnseenSize || box.height < kUnseenSize) return false;
    return !item.clip || overlaps(box, *item.clip);
}

// The visible image on the text's parent: the button, pill or card the text sits on.
const engine::Image* boxBehind(const engine::Node& node) {
    const engine::Node* parent = node.parent();
    if (parent == nullptr) return nullptr;
    const auto* image = parent->component<engine::Image>();
    if (image == nullptr || !image->isActiveAndEnabled() || image->color().a < kUnseenAlpha) return nullptr;
    return image;
}

}  // namespace

std::string nodePath(const engine::Node& node) {
    std::string path = node.name();
    for (const engine::Node* p = node.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::vector<std::string> textProblems(engine::UIRuntime& ui, float screenWidth, float screenHeight) {
    std::vector<std::string> problems;
    const std::vector<engine::UIRuntime::DrawItem> items = ui.collect();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::UIRuntime::DrawItem& item = items[i];
        auto* text = dynamic_cast<engine::Text*>(item.graphic);
        if (text == nullptr || text->text().empty() || !seen(item)) continue;
        const engine::Node& node = text->node();
        const Rect shown = worldBounds(node, text->textBounds());
        const std::string what = nodePath(node) + " \"" + text->text() + "\": ";
        if (text->overflows()) {
            const auto& lay = text->layout();
            problems.push_back(what + (lay.cutWord ? "a word is cut in two" : "does not fit") + " at size " +
                               std::to_string(text->shownFontSize()) + " (box " + size(node.rect().size()) +
                               ", text " + size({lay.width, lay.height}) + ")");
        } else if (const engine::Image* behind = boxBehind(node);
                   behind != nullptr && !inside(shown, behind->node().rect().worldRect())) {
            problems.push_back(what + "spills out of " + behind->node().name() + " (" +
                               size(behind->node().rect().size()) + ")");
        } else if (!inside(shown, {0, 0, screenWidth, screenHeight})) {
            problems.push_back(what + "runs off the screen");
        } else {
            const Rect ink = inkOf(*text, node);
            const engine::Image* box = boxBehind(node);
            const engine::Node* group = groupOf(node, box != nullptr);
            std::size_t boxIndex = 0;
            for (std::size_t j = 0; j < i; ++j)
                if (items[j].graphic == box) boxIndex = j;
            for (std::size_t j = 0; j < items.size() && group != nullptr; ++j) {
                const engine::Node& other = items[j].graphic->node();
                // The text's own children decorate it (a strike-through over an old price).
                if (j == i || !seen(items[j]) || &other == &node || isAncestor(other, node) ||
                    isAncestor(node, other) || !isAncestor(*group, other))
                    continue;
                const Rect area = other.rect().worldRect();
                // Something beside the text that cuts into it, over it or between it and its box;
                // what holds the whole text is a ground under it or a layer over it (a dimming mask).
                const bool over = j > i || box == nullptr || j > boxIndex;
                if (over && intersect(ink, area) && !inside(ink, area)) {
                    problems.push_back(what + "runs into " + nodePath(other));
                    break;
                }
            }
        }
    }
    return problems;
}

}  // namespace gallery
