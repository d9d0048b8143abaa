#include "engine/ui/UIRuntime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

struct Context {
    float alpha = 1;
    bool blocks = true;
    std::optional<ClipRect> clip;
    Canvas* canvas = nullptr;
};

struct Batch {
    Canvas* canvas;
    Context ctx;
    std::size_t sequence;
};

ClipRect toClip(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

void visit(Node& node, Context ctx, Canvas* batchRoot, int order, std::vector<UIRuntime::DrawItem>& items,
           std::vector<Batch>& nested, std::size_t& sequence) {
    if (!node.activeInHierarchy()) return;
    if (Canvas* c = node.component<Canvas>(); c && c->enabled()) {
        if (c != batchRoot && c->overrideSorting()) {
            nested.push_back({c, ctx, sequence++});
            return;
        }
        ctx.canvas = c;
    }
    if (const CanvasGroup* g = node.component<CanvasGroup>(); g && g->enabled()) {
        if (g->ignoreParentGroups()) {
            ctx.alpha = g->alpha();
            ctx.blocks = g->blocksRaycasts();
        } else {
            ctx.alpha *= g->alpha();
            ctx.blocks = ctx.blocks && g->blocksRaycasts();
        }
    }
    for (const auto& b : node.behaviours())
        if (auto* graphic = dynamic_cast<Graphic*>(b.get()); graphic && b->isActiveAndEnabled())
            items.push_back({graphic, ctx.canvas, ctx.alpha, ctx.clip, ctx.blocks, order});
    if (const RectMask* m = node.component<RectMask>(); m && m->enabled()) {
        ClipRect r = toClip(node.rect().worldRect());
        ctx.clip = ctx.clip ? ctx.clip->intersect(r) : r;
    }
    for (const auto& child : node.children()) visit(*child, ctx, batchRoot, order, items, nested, sequence);
}

bool clipContains(const std::optional<ClipRect>& c, Vec2 p) {
    return !c || (p.x >= c->x && p.y >= c->y && p.x <= c->x + c->w && p.y <= c->y + c->h);
}

}  // namespace

UIRuntime::UIRuntime(Engine& engine) : engine_(engine) {
    pointerConnection_ = engine_.pointerPhase.connect([this] { processPointer(); });
    drawConnection_ = engine_.drawPhase.connect([this] { draw(); });
}

UIRuntime::~UIRuntime() {
    engine_.pointerPhase.disconnect(pointerConnection_);
    engine_.drawPhase.disconnect(drawConnection_);
}

UIRuntime* UIRuntime::find() {
    return Engine::hasCurrent() ? &Engine::current().extension<UIRuntime>() : nullptr;
}

const SpriteAtlas* UIRuntime::atlasOrNull() {
    UIRuntime* ui = find();
    return ui ? ui->atlas_ : nullptr;
}

void UIRuntime::setRenderer(Renderer* renderer) {
    if (renderer == renderer_) return;
    textCache_.reset();
    renderer_ = renderer;
    redraw_ = true;
    lastDrawn_ = false;
    if (renderer_) textCache_ = std::make_unique<TextCache>(*renderer_, FontLibrary::shared());
}

std::size_t UIRuntime::cachedTextRuns() const {
    return textCache_ ? textCache_->size() : 0;
}

void UIRuntime::registerCanvas(Canvas& c) {
    for (const auto& r : canvases_)
        if (r.get() == &c) return;
    canvases_.emplace_back(c);
}

void UIRuntime::unregisterCanvas(Canvas& c) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) { return !r || r.get() == &c; });
}

void UIRuntime::prepare() {
    Vec2 screen = engine_.screenSize();
    for (const auto& ref : canvases_) {
        Canvas* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        if (const CanvasScaler* s = c->node().component<CanvasScaler>(); s && s->enabled())
            c->setScaleFactor(s->scaleFactorFor(screen));
        c->fitToScreen(screen);
        Layout::apply(c->node());
    }
}

std::vector<UIRuntime::DrawItem> UIRuntime::collect() {
    std::vector<Batch> batches;
    std::size_t sequence = 0;
    for (const auto& ref : canvases_) {
        Canvas* c = ref.get();
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) batches.push_back({c, {}, sequence++});
    }
    // Each layer collects its graphics; nested layers found on the way join the queue.
    std::vector<std::pair<Batch, std::vector<DrawItem>>> layers;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        Batch b = batches[i];
        std::vector<DrawItem> items;
        std::vector<Batch> nested;
        visit(b.canvas->node(), b.ctx, b.canvas, b.canvas->sortingOrder(), items, nested, sequence);
        for (Batch& n : nested) batches.push_back(n);
        layers.emplace_back(b, std::move(items));
    }
    std::stable_sort(layers.begin(), layers.end(), [](const auto& a, const auto& b) {
        if (a.first.canvas->sortingOrder() != b.first.canvas->sortingOrder())
            return a.first.canvas->sortingOrder() < b.first.canvas->sortingOrder();
        return a.first.sequence < b.first.sequence;
    });
    std::vector<DrawItem> out;
    for (auto& [batch, items] : layers) out.insert(out.end(), items.begin(), items.end());
    return out;
}

std::vector<Graphic*> UIRuntime::raycastAll(Vec2 p) {
    std::vector<Graphic*> hits;
    std::vector<DrawItem> items = collect();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget() || !it->blocksRaycasts || !it->canvas) continue;
        const GraphicRaycaster* caster = it->canvas->node().component<GraphicRaycaster>();
        if (!caster || !caster->enabled()) continue;
        if (!clipContains(it->clip, p) || !it->graphic->raycast(p)) continue;
        hits.push_back(it->graphic);
    }
    return hits;
}

Node* UIRuntime::raycast(Vec2 p) {
    std::vector<Graphic*> hits = raycastAll(p);
    return hits.empty() ? nullptr : &hits.front()->node();
}

void UIRuntime::processPointer() {
    EventSystem* es = EventSystem::current();
    const auto& events = engine_.input().pointerEvents();
    if (!es || events.empty()) return;
    // Touches are matched against this frame's layout, not the one drawn last frame.
    prepare();
    for (const PointerEvent& e : events) es->process(e);
}

void UIRuntime::buildDrawList(DrawList& out) {
    out.clear();
    std::vector<DrawItem> items = collect();
    lastGraphics_ = items.size();
    UIDrawContext ctx{atlas_, textCache_.get(), 1};
    std::optional<ClipRect> active;
    std::vector<Vertex> verts;
    for (const DrawItem& item : items) {
        out.beginObject(item.graphic);
        if (item.alpha <= 0.001f) continue;
        if (item.clip && item.clip->empty()) continue;
        const RectTransform& rt = item.graphic->node().rect();
        Vec2 lossy = rt.lossyScale();
        ctx.pixelScale = std::max(std::abs(lossy.x), std::abs(lossy.y));
        if (ctx.pixelScale <= 1e-6f) continue;
        ctx.canvasScale = item.canvas ? item.canvas->scaleFactor() : 1;
        item.graphic->buildMesh(scratch_, ctx);
        if (scratch_.empty()) continue;
        if (item.clip != active) {
            if (active) out.popClip();
            if (item.clip) out.pushClip(*item.clip);
            active = item.clip;
        }
        Affine m = rt.localToWorld();
        verts.resize(scratch_.vertices.size());
        for (std::size_t i = 0; i < verts.size(); ++i) {
            const UIVertex& v = scratch_.vertices[i];
            Vec2 p = m.apply(v.position);
            Color32 c = v.color;
            if (item.alpha < 1) c.a = static_cast<std::uint8_t>(std::lround(c.a * item.alpha));
            verts[i] = {p.x, p.y, v.uv.x, v.uv.y, c};
        }
        const auto& runs = scratch_.runs();
        for (std::size_t r = 0; r < runs.size(); ++r) {
            std::size_t begin = runs[r].firstIndex;
            std::size_t end = r + 1 < runs.size() ? runs[r + 1].firstIndex : scratch_.indices.size();
            if (end <= begin) continue;
            out.addTriangles(runs[r].texture, verts,
                             std::span<const std::uint32_t>(scratch_.indices.data() + begin, end - begin));
        }
    }
    if (active) out.popClip();
}

void UIRuntime::draw() {
    prepare();
    lastDrawn_ = false;
    if (!renderer_) return;
    if (atlas_) atlas_->upload(*renderer_);
    buildDrawList(drawList_);
    const bool paired =
        !redraw_ && clearColor_ == shownClear_ && drawList_.changedRegions(shownList_, changed_);
    if (!paired || !changed_.empty()) {
        if (!paired) changed_.clear();  // all of it
        renderer_->limitNextFrame(changed_);
        renderer_->beginFrame(clearColor_);
        renderer_->draw(drawList_);
        renderer_->endFrame();
        std::swap(drawList_, shownList_);
        shownClear_ = clearColor_;
        redraw_ = false;
        lastDrawn_ = true;
    }
    if (textCache_) textCache_->endFrame();
}

}  // namespace engine
