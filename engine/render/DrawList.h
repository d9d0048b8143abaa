#pragma once
// One frame's drawing as textured, coloured triangles in screen pixels (y up, origin bottom-left),
// batched by texture and clip rectangle. The UI fills it; a backend draws it.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A backend's texture handle; 0 means "no texture" (plain colour).
using TextureId = std::uint32_t;

struct Vertex {
    float x = 0, y = 0;  // screen pixels, y up
    float u = 0, v = 0;  // texture coordinates, v = 0 at the top row of the texture
    Color32 color;
};

// Clip rectangle in screen pixels, y up.
struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ClipRect&) const = default;
    ClipRect intersect(const ClipRect& o) const;
    bool empty() const { return w <= 0 || h <= 0; }
};

struct DrawCommand {
    TextureId texture = 0;
    std::optional<ClipRect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool operator==(const DrawCommand&) const = default;
};

class DrawList {
  public:
    void clear();

    // Clips nest: each push intersects with the one around it.
    void pushClip(const ClipRect& rect);
    void popClip();
    std::optional<ClipRect> currentClip() const;

    // Starts the triangles of one drawn object (a graphic); `key` names it from frame to frame.
    // Triangles added before any object belong to an unnamed one.
    void beginObject(const void* key);

    // Indices are relative to `vertices`.
    void addTriangles(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void addQuad(TextureId texture, const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

    // Where this list's picture differs from `shown`'s, as screen rectangles (y up): the old and the
    // new bounds of each object whose triangles, textures or clips changed at all, bit for bit. Texture
    // ids are never reused, so a texture drawn with new content has a new id. Empty: the same picture.
    // False when the lists do not pair up object for object (one appeared, went or changed places):
    // then the whole picture changed.
    bool changedRegions(const DrawList& shown, std::vector<ClipRect>& out) const;

  private:
    // One addTriangles call: its vertices and indices are contiguous.
    struct Part {
        TextureId texture = 0;
        std::optional<ClipRect> clip;
        std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    struct Object {
        const void* key = nullptr;
        std::uint32_t firstPart = 0, partCount = 0;
    };

    DrawCommand& commandFor(TextureId texture);
    bool samePart(const Part& mine, const DrawList& other, const Part& theirs) const;
    void addBounds(const Object& object, std::vector<ClipRect>& out) const;

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<ClipRect> clipStack_;
    std::vector<Part> parts_;
    std::vector<Object> objects_;
};

}  // namespace engine
