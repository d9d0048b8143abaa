/*
 * Draws a frame's command list through an SDL_Renderer, partly redrawn when the backend keeps its
 * picture. Textures sit in a map under ids handed out here, and commands name them by id. For a
 * limited frame the order is limitNextFrame, beginFrame, draw: the first stores merged pixel
 * regions, the second clears just those, the third draws inside them and forgets them. draw flips
 * the vertices into a scratch buffer, then drawCommands walks the commands, sending upright
 * rectangles to drawRect and the remaining triangles to SDL_RenderGeometry in batches.
 */
#include "engine/render/SdlRenderer.h"
#include "engine/render/LogFormat.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

// Counting starts at 1, so 0 is free to mean "no renderer yet", as SpriteAtlas uses it. The atomic
// keeps values distinct across threads.
std::uint64_t Renderer::nextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// One counter serves all renderers, so an id from one does not turn up again in another. 0 is left
// out because createTexture returns it on failure and a draw command uses it for "untextured".
TextureId Renderer::nextTextureId() {
    static std::atomic<TextureId> next{1};
    return next++;
}

SdlRenderer::~SdlRenderer() {
    releaseTextures();
}

// Clearing the map runs SDL_DestroyTexture on each texture. SDL_DestroyRenderer frees a renderer's
// textures too, so a subclass has to call this before destroying its renderer; the base destructor
// runs after the subclass's and would then hold dangling pointers.
void SdlRenderer::releaseTextures() {
    textures_.clear();
}

TextureId SdlRenderer::createTexture(const PixelImage& image) {
    if (!renderer_ || image.empty()) return 0;
    SDL_Texture* raw = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         image.width(), image.height());
    if (!raw) {
        logWarningf("texture %dx%d not created: %s", image.width(), image.height(), SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raw, SDL_ScaleModeLinear);
    // The last argument is the bytes per row: four per pixel, with no gap between rows.
    SDL_UpdateTexture(raw, nullptr, image.data(), image.width() * 4);
    TextureId id = nextTextureId();
    Texture& t = textures_[id];
    t.sdl.reset(raw);
    t.width = image.width();
    t.height = image.height();
    return id;
}

// An unknown id or an empty image is ignored. The image's size sets the size of the replaced area;
// x and y count from the texture's top-left.
void SdlRenderer::updateTexture(TextureId id, const PixelImage& image, int x, int y) {
    auto it = textures_.find(id);
    if (it == textures_.end() || image.empty()) return;
    SDL_Rect rect{x, y, image.width(), image.height()};
    SDL_UpdateTexture(it->second.sdl.get(), &rect, image.data(), image.width() * 4);
}

void SdlRenderer::destroyTexture(TextureId id) {
    textures_.erase(id);
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

namespace {

// Past this share of the target a frame is drawn whole: the regions would save little.
constexpr double kMostOfTheFrame = 0.5;
// Merged regions: each pass over the regions walks the whole list.
constexpr std::size_t kMaxRegions = 6;

long area(const SDL_Rect& r) {
    return static_cast<long>(r.w) * r.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Joins regions whose union costs no more than drawing both (overlapping or touching), then the
// cheapest pairs until few enough are left.
void mergeRegions(std::vector<SDL_Rect>& rects) {
    while (rects.size() > 1) {
        std::size_t bestI = 0, bestJ = 1;
        // The cost is the number of extra pixels the union would cover. Two 10x10 squares side by
        // side cost 200 - 100 - 100 = 0 and are joined; with a 5 pixel gap the union is 25x10 and
        // costs 50, so they stay apart unless the list is too long. Overlaps make it negative.
        long bestCost = area(unite(rects[0], rects[1])) - area(rects[0]) - area(rects[1]);
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const long cost = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        if (bestCost > 0 && rects.size() <= kMaxRegions) return;
        rects[bestI] = unite(rects[bestI], rects[bestJ]);
        // bestJ is greater than bestI, so erasing it leaves the united rectangle in place. The
        // list shrinks by one each pass, which ends the loop.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

}  // namespace

// Turns y-up regions into clipped SDL pixels for the next beginFrame and draw. An empty regions_
// afterwards means a whole frame, which is also the result without a renderer, without regions or
// on a backend that does not keep its picture.
void SdlRenderer::limitNextFrame(std::span<const ClipRect> regions) {
    regions_.clear();
    if (!renderer_ || regions.empty() || !keepsPicture()) return;
    const int w = width(), h = height();
    const SDL_Rect target{0, 0, w, h};
    for (const ClipRect& r : regions) {
        // Whole pixels in SDL's y-down space, one more each way for filtering at the edges.
        const int x0 = static_cast<int>(std::floor(r.x)) - 1;
        const int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 1;
        // The region's upper edge is y + h, which becomes the smaller y in SDL. With a target 100
        // high, y = 10 and h = 20 give top = 70 - 1 = 69 and bottom = 90 + 1 = 91.
        const int top = static_cast<int>(std::floor(static_cast<float>(h) - (r.y + r.h))) - 1;
        const int bottom = static_cast<int>(std::ceil(static_cast<float>(h) - r.y)) + 1;
        const SDL_Rect pixels{x0, top, x1 - x0, bottom - top};
        SDL_Rect inside;
        if (SDL_IntersectRect(&pixels, &target, &inside)) regions_.push_back(inside);
    }
    mergeRegions(regions_);
    long covered = 0;
    for (const SDL_Rect& r : regions_) covered += area(r);
    // Nothing left inside the target would draw nothing; let the frame be whole instead.
    if (regions_.empty() || static_cast<double>(covered) > kMostOfTheFrame * area(target)) regions_.clear();
}

void SdlRenderer::beginFrame(Color clearColor) {
    if (!renderer_) return;
    // Without last frame's pixels, everything outside the regions would be wrong, so the limit is
    // dropped here as well.
    if (!keepsPicture()) regions_.clear();
    Color32 c = toBytes(clearColor);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (regions_.empty()) {
        SDL_RenderClear(renderer_);
        return;
    }
    // A clear ignores the clip rectangle: fill the regions instead.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // With blending off, the fill overwrites the old pixels as a clear would, even when the clear
    // colour is translucent.
    for (const SDL_Rect& r : regions_) SDL_RenderFillRect(renderer_, &r);
}

void SdlRenderer::draw(const DrawList& list) {
    if (!renderer_ || list.commands().empty()) {
        // The limit is used up even when there is nothing to draw; otherwise it would leak into a
        // later frame.
        regions_.clear();
        return;
    }
    const float targetHeight = static_cast<float>(height());
    scratchVertices_.resize(list.vertices().size());
    for (std::size_t i = 0; i < list.vertices().size(); ++i) {
        const Vertex& v = list.vertices()[i];
        scratchVertices_[i] = {
            {v.x, targetHeight - v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}};
    }
    // SDL_RenderGeometry is given int indices, so the list's indices are converted once and shared
    // by all commands and regions.
    scratchIndices_.assign(list.indices().begin(), list.indices().end());
    // Untextured triangles blend with the renderer's draw mode, which starts as "none".
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (regions_.empty()) {
        drawCommands(list, nullptr);
    } else {
        // The whole list is replayed once per region, which is why the number of regions is kept
        // small.
        for (const SDL_Rect& r : regions_) drawCommands(list, &r);
    }
    regions_.clear();  // a limit holds for one frame
}

void SdlRenderer::drawCommands(const DrawList& list, const SDL_Rect* region) {
    const float targetHeight = static_cast<float>(height());
    // Whether the triangles idx[from, to) may touch the region.
    auto reaches = [&](const int* idx, int from, int to) {
        if (!region) return true;
        // Compares the bounding box of the triangles with the region. It may say yes for triangles
        // that just miss, which costs a wasted call, but it does not drop one that touches.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int k = from; k < to; ++k) {
            const SDL_FPoint& p = scratchVertices_[static_cast<std::size_t>(idx[k])].position;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        return x1 >= static_cast<float>(region->x) && x0 <= static_cast<float>(region->x + region->w) &&
               y1 >= static_cast<float>(region->y) && y0 <= static_cast<float>(region->y + region->h);
    };
    for (const DrawCommand& cmd : list.commands()) {
        if (cmd.indexCount == 0) continue;
        if (cmd.clip) {
            // Round outwards to whole pixels in SDL's y-down space.
            int x0 = static_cast<int>(std::floor(cmd.clip->x));
            int x1 = static_cast<int>(std::ceil(cmd.clip->x + cmd.clip->w));
            int top = static_cast<int>(std::floor(targetHeight - (cmd.clip->y + cmd.clip->h)));
            int bottom = static_cast<int>(std::ceil(targetHeight - cmd.clip->y));
            SDL_Rect r{x0, top, x1 - x0, bottom - top};
            // Clip and region both have to hold, so their intersection becomes the clip rectangle;
            // an empty one skips the command.
            if (region && !SDL_IntersectRect(&r, region, &r)) continue;
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            // A null region switches clipping off, so the previous command's clip does not carry
            // over.
            SDL_RenderSetClipRect(renderer_, region);
        }
        const Texture* texture = nullptr;
        if (cmd.texture != 0) {
            auto it = textures_.find(cmd.texture);
            // A command whose texture has been destroyed is skipped, not drawn untextured.
            if (it == textures_.end()) continue;
            texture = &it->second;
        }
        const int* idx = scratchIndices_.data() + cmd.firstIndex;
        const int count = static_cast<int>(cmd.indexCount);
        int pending = 0;  // first index not yet drawn
        // Draws the triangles gathered since the last rectangle. It leaves pending alone; the
        // caller moves it on. Indices count from the start of the vertex buffer, so the whole
        // buffer is passed each time.
        auto flush = [&](int upTo) {
            if (upTo > pending && reaches(idx, pending, upTo))
                SDL_RenderGeometry(renderer_, texture ? texture->sdl.get() : nullptr, scratchVertices_.data(),
                                   static_cast<int>(scratchVertices_.size()), idx + pending, upTo - pending);
        };
        // A failed match moves on by one triangle, so a rectangle is found after an odd triangle
        // too. With 9 indices, a lone triangle then a rectangle: i = 0 fails, i = 3 matches,
        // flush(3) draws the triangle first to keep the painting order, and pending becomes 9.
        for (int i = 0; i + 6 <= count;) {
            SDL_FRect dst;
            SDL_Rect src;
            SDL_Color color;
            if (rectOf(idx + i, texture, dst, src, color)) {
                flush(i);
                if (reaches(idx, i, i + 6)) drawRect(texture, dst, src, color);
                i += 6;
                pending = i;
            } else {
                i += 3;
            }
        }
        flush(count);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool SdlRenderer::rectOf(const int* index, const Texture* texture, SDL_FRect& dst, SDL_Rect& src,
                         SDL_Color& color) const {
    const int* a = index;
    const int* b = index + 3;
    // The expected index pattern is 0,1,2 and 2,3,0: the second triangle starts at the first one's
    // end and closes at its start. Other orders are drawn as triangles.
    if (b[0] != a[2] || b[2] != a[0]) return false;
    const SDL_Vertex* v[4] = {&scratchVertices_[a[0]], &scratchVertices_[a[1]], &scratchVertices_[a[2]],
                              &scratchVertices_[b[1]]};
    auto sameColor = [](const SDL_Color& p, const SDL_Color& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    for (int k = 1; k < 4; ++k)
        if (!sameColor(v[k]->color, v[0]->color)) return false;
    float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
    for (const SDL_Vertex* p : v) {
        x0 = std::min(x0, p->position.x), x1 = std::max(x1, p->position.x);
        y0 = std::min(y0, p->position.y), y1 = std::max(y1, p->position.y);
    }
    constexpr float kEps = 0.01f;
    auto near = [](float p, float q) { return std::abs(p - q) < kEps; };
    int corners = 0;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    for (const SDL_Vertex* p : v) {
        bool left = near(p->position.x, x0), top = near(p->position.y, y0);
        if (!left && !near(p->position.x, x1)) return false;
        if (!top && !near(p->position.y, y1)) return false;
        // Each vertex sets the bit of its corner: 1 top-left, 2 top-right, 4 bottom-left, 8
        // bottom-right. The sum is 0xF when all four are taken, so two vertices on one corner are
        // refused.
        corners |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
        (left ? u0 : u1) = p->tex_coord.x;
        (top ? v0 : v1) = p->tex_coord.y;
    }
    if (corners != 0xF || x1 - x0 < kEps || y1 - y0 < kEps) return false;
    // Whole pixels: SDL cuts a copy's place and size down separately, which would open a pixel's gap
    // between a slice and its neighbour; snapping both edges keeps shared edges shared.
    const float px0 = std::round(x0), px1 = std::round(x1), py0 = std::round(y0), py1 = std::round(y1);
    // Every vertex on an edge must share that edge's texture coordinate.
    for (const SDL_Vertex* p : v) {
        // The factor 1000 tightens the tolerance of 0.01 to 0.00001 in texture coordinates, about
        // 0.02 texel on a 2048 pixel page.
        if (!near(p->tex_coord.x * 1000, (near(p->position.x, x0) ? u0 : u1) * 1000)) return false;
        if (!near(p->tex_coord.y * 1000, (near(p->position.y, y0) ? v0 : v1) * 1000)) return false;
    }
    // A sliver that rounds to no pixels goes back to the triangle path.
    if (px1 <= px0 || py1 <= py0) return false;
    dst = {px0, py0, px1 - px0, py1 - py0};
    color = v[0]->color;
    // An untextured fill leaves src unset; drawRect does not read it then.
    if (!texture) return true;
    if (u1 <= u0 || v1 <= v0) return false;
    float sx = u0 * texture->width, sy = v0 * texture->height;
    float sw = (u1 - u0) * texture->width, sh = (v1 - v0) * texture->height;
    auto whole = [](float f) { return std::abs(f - std::round(f)) < 0.02f; };
    // The copy takes an integer source rectangle. On a 64 pixel wide texture u from 0.25 to 0.5
    // gives 16 and 16 and passes; starting at 0.26 gives 16.64 and stays with the triangles.
    if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh)) return false;
    src = {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
           static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    return src.w > 0 && src.h > 0;
}

void SdlRenderer::drawRect(const Texture* texture, const SDL_FRect& dst, const SDL_Rect& src,
                           SDL_Color color) {
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_Texture* t = texture->sdl.get();
    // The modulation multiplies the texels by the vertex colour. It is state of the texture, not
    // of the call, so it has to be undone after the copy.
    SDL_SetTextureColorMod(t, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t, color.a);
    SDL_RenderCopyF(renderer_, t, &src, &dst);
    // Triangles of the same texture carry their own colours: leave the texture unmodulated.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
}

}  // namespace engine
