/*
 * Builds a panel background from a base and a column of strips. stripsFor works out how many
 * strips a height needs, and sc makes them from cached templates under the base, then sets both
 * the panel and the base to the resulting height. The base is made once and kept, while the strips
 * are replaced on every call.
 */
#include "game/core/dialogs/mianbsz.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "game/core/startup/PreLoading.h"

namespace game {
namespace {

constexpr int kBase = 750;
constexpr int kGrowsAbove = 784;
constexpr int kBig = 200;
constexpr int kSmall = 70;
constexpr int kSmallRoundsUpAbove = 35;
constexpr float kFirstStripY = -430;
constexpr float kStripInset = 24;

engine::Node* place(const std::string& templateName, engine::Node& parent, engine::Vec2 at) {
    engine::Node* made = engine::Engine::current().templates().instantiate(templateName, &parent);
    if (made == nullptr) return nullptr;
    // First sibling, so the art is drawn behind what the parent already holds.
    made->setAsFirstSibling();
    made->rect().setLocalScale(1.f);
    made->rect().setAnchoredPosition(at);
    return made;
}

// A strip continues the base's paper below its fixed art, inset from the rounded edges.
void strip(engine::Node& root, float height) {
    root.rect().setAnchors({0, 1}, {1, 1});
    root.rect().setPivot({0.5f, 0.5f});
    // The anchors span the parent's width, so the negative delta makes a strip 48 units narrower
    // than the base: 912 on 960.
    root.rect().setSizeDelta({-kStripInset * 2, height});
    root.addBehaviour<engine::Image>().setColor(engine::paletteColor("paper"));
}

}  // namespace

// Big strips go first, small ones fill the rest, and a remainder above 35 earns one more small
// strip. For h = 1000 the excess is 250: one big, 50 left, one small, height 1020. For h = 1100 it
// is one big and two small, height 1090. At 784 or less the default stands: no strips, height 750.
mianbsz::Strips mianbsz::stripsFor(int h) {
    if (h <= kGrowsAbove) return {};
    Strips s;
    s.big = (h - kBase) / kBig;
    const int rest = (h - kBase) % kBig;
    s.small = rest / kSmall + (rest % kSmall > kSmallRoundsUpAbove ? 1 : 0);
    s.height = kBase + kBig * s.big + kSmall * s.small;
    return s;
}

void mianbsz::sc() {
    if (!self) self = engine::Ref<engine::Node>(&node());
    if (!ban) {
        PreLoading& cache = PreLoading::instance();
        bigtran = cache.gettranForname("big");
        smalltran = cache.gettranForname("small");
        mianb = cache.gettranForname("mianb");
        // Without a base template the panel keeps its size, and the next call looks the names up
        // again.
        if (mianb.empty()) return;
        ban = engine::Ref<engine::Node>(place(mianb, *self, {0, 0}));
        if (!ban) return;
    }
    const Strips s = stripsFor(static_cast<int>(self->rect().size().y));
    for (auto& old : garr)
        if (engine::Node* n = old.get()) n->destroy();
    garr.clear();
    // y runs on from the big loop into the small one: one big and two small strips sit at -430,
    // -630 and -700.
    float y = kFirstStripY;
    for (int i = 0; i < s.big && !bigtran.empty(); ++i, y -= kBig)
        if (engine::Node* n = place(bigtran, *ban, {0, y})) garr.emplace_back(n);
    for (int i = 0; i < s.small && !smalltran.empty(); ++i, y -= kSmall)
        if (engine::Node* n = place(smalltran, *ban, {0, y})) garr.emplace_back(n);
    const auto height = static_cast<float>(s.height);
    self->rect().setSize({self->rect().size().x, height});
    ban->rect().setSize({ban->rect().size().x, height});
}

void mianbsz::registerTemplates(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "big", [](engine::Node& root) { strip(root, kBig); });
    PreLoading::addTemplate(templates, "small", [](engine::Node& root) { strip(root, kSmall); });
    PreLoading::addTemplate(templates, "mianb", [](engine::Node& root) {
        root.rect().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        root.rect().setSizeDelta({960, static_cast<float>(kBase)});
        auto& image = root.addBehaviour<engine::Image>();
        image.setSprite("ui/panel");
        image.setType(engine::Image::Type::Sliced);
    });
}

}  // namespace game
