#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {

ClipRect ClipRect::intersect(const ClipRect& o) const {
    float x0 = std::max(x, o.x);
    float y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w);
    float y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool DrawList::sameAs(const DrawList& other) const {
    // Bytes, not floats: any change counts, and a NaN is equal to itself.
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Color32), "Vertex has padding");
    return vertices_.size() == other.vertices_.size() && indices_ == other.indices_ &&
           commands_ == other.commands_ &&
           (vertices_.empty() ||
            std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clipStack_.clear();
}

void DrawList::pushClip(const ClipRect& rect) {
    clipStack_.push_back(clipStack_.empty() ? rect : clipStack_.back().intersect(rect));
}

void DrawList::popClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
}

std::optional<ClipRect> DrawList::currentClip() const {
    if (clipStack_.empty()) return std::nullopt;
    return clipStack_.back();
}

DrawCommand& DrawList::commandFor(TextureId texture) {
    auto clip = currentClip();
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().clip != clip) {
        commands_.push_back({texture, clip, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    return commands_.back();
}

void DrawList::addTriangles(TextureId texture, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    // Fully clipped-away geometry never reaches the backend.
    if (auto clip = currentClip(); clip && clip->empty()) return;
    DrawCommand& cmd = commandFor(texture);
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) indices_.push_back(base + indices[i]);
    cmd.indexCount += static_cast<std::uint32_t>(whole);
}

void DrawList::addQuad(TextureId texture, const Vertex& bl, const Vertex& tl, const Vertex& tr,
                       const Vertex& br) {
    const Vertex verts[4] = {bl, tl, tr, br};
    static constexpr std::uint32_t kIdx[6] = {0, 1, 2, 2, 3, 0};
    addTriangles(texture, verts, kIdx);
}

}  // namespace engine
