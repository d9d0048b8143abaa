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

    // Indices are relative to `vertices`.
    void addTriangles(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void addQuad(TextureId texture, const Vertex& bl, const Vertex& tl, const Vertex& tr, const Vertex& br);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

    // The same picture: the same triangles, bit for bit, with the same textures and clips. Texture ids
    // are never reused, so a texture drawn with new content always has a new id.
    bool sameAs(const DrawList& other) const;

  private:
    DrawCommand& commandFor(TextureId texture);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<ClipRect> clipStack_;
};

}  // namespace engine
