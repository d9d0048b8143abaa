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

void DrawList::beginObject(const void* key) {
    objects_.push_back({key, static_cast<std::uint32_t>(parts_.size()), 0});
}

bool DrawList::samePart(const Part& mine, const DrawList& other, const Part& theirs) const {
    if (mine.texture != theirs.texture || mine.clip != theirs.clip ||
        mine.vertexCount != theirs.vertexCount || mine.indexCount != theirs.indexCount)
        return false;
    // Bytes, not floats: any change counts, and a NaN equals itself.
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Color32), "Vertex has padding");
    if (std::memcmp(vertices_.data() + mine.firstVertex, other.vertices_.data() + theirs.firstVertex,
                    mine.vertexCount * sizeof(Vertex)) != 0)
        return false;
    for (std::uint32_t i = 0; i < mine.indexCount; ++i)
        if (indices_[mine.firstIndex + i] - mine.firstVertex !=
            other.indices_[theirs.firstIndex + i] - theirs.firstVertex)
            return false;
    return true;
}

void DrawList::addBounds(const Object& object, std::vector<ClipRect>& out) const {
    for (std::uint32_t p = object.firstPart; p < object.firstPart + object.partCount; ++p) {
        const Part& part = parts_[p];
        float x0 = vertices_[part.firstVertex].x, x1 = x0, y0 = vertices_[part.firstVertex].y, y1 = y0;
        for (std::uint32_t v = part.firstVertex; v < part.firstVertex + part.vertexCount; ++v) {
            x0 = std::min(x0, vertices_[v].x), x1 = std::max(x1, vertices_[v].x);
            y0 = std::min(y0, vertices_[v].y), y1 = std::max(y1, vertices_[v].y);
        }
        ClipRect bounds{x0, y0, x1 - x0, y1 - y0};
        if (part.clip) bounds = bounds.intersect(*part.clip);
        if (!bounds.empty()) out.push_back(bounds);
    }
}

bool DrawList::changedRegions(const DrawList& shown, std::vector<ClipRect>& out) const {
    out.clear();
    if (objects_.size() != shown.objects_.size()) return false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        const Object& mine = objects_[i];
        const Object& theirs = shown.objects_[i];
        if (mine.key != theirs.key) return false;
        bool same = mine.partCount == theirs.partCount;
        for (std::uint32_t p = 0; same && p < mine.partCount; ++p)
            same = samePart(parts_[mine.firstPart + p], shown, shown.parts_[theirs.firstPart + p]);
        if (same) continue;
        addBounds(mine, out);
        shown.addBounds(theirs, out);
    }
    return true;
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clipStack_.clear();
    parts_.clear();
    objects_.clear();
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
    auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < whole; ++i) indices_.push_back(base + indices[i]);
    cmd.indexCount += static_cast<std::uint32_t>(whole);
    if (objects_.empty()) beginObject(nullptr);
    parts_.push_back({texture, cmd.clip, base, static_cast<std::uint32_t>(vertices.size()), firstIndex,
                      static_cast<std::uint32_t>(whole)});
    ++objects_.back().partCount;
}

void DrawList::addQuad(TextureId texture, const Vertex& bl, const Vertex& tl, const Vertex& tr,
                       const Vertex& br) {
    const Vertex verts[4] = {bl, tl, tr, br};
    static constexpr std::uint32_t kIdx[6] = {0, 1, 2, 2, 3, 0};
    addTriangles(texture, verts, kIdx);
}

}  // namespace engine
