#pragma once
// What every drawing backend offers: textures and the drawing of one frame's draw list.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual TextureId createTexture(const PixelImage& image) = 0;
    // Replaces the region of the texture whose top-left corner is (x, y) with `image`.
    virtual void updateTexture(TextureId id, const PixelImage& image, int x, int y) = 0;
    virtual void destroyTexture(TextureId id) = 0;

    // Size of the drawing target in pixels (the window's drawable area or the off-screen surface).
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void beginFrame(Color clearColor) = 0;
    virtual void draw(const DrawList& list) = 0;
    virtual void endFrame() = 0;
    // The next frame differs from the last one only inside `regions` (screen pixels, y up). A backend
    // that keeps its picture between frames may draw just there; the others draw the whole frame.
    virtual void limitNextFrame(std::span<const ClipRect> /*regions*/) {}

    // A process-wide counter, so ids of textures of different backends never collide in caches.
    static TextureId nextTextureId();
    // Unique per backend object, even when a new one takes the memory of an old one.
    std::uint64_t serial() const { return serial_; }

  private:
    std::uint64_t serial_ = nextSerial();
    static std::uint64_t nextSerial();
};

// Draws nothing; keeps texture ids valid and counts what it was given (headless runs and tests).
class NullRenderer final : public Renderer {
  public:
    NullRenderer(int width, int height) : width_(width), height_(height) {}

    TextureId createTexture(const PixelImage&) override {
        ++liveTextures_;
        return nextTextureId();
    }
    void updateTexture(TextureId, const PixelImage&, int, int) override {}
    void destroyTexture(TextureId) override { --liveTextures_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void beginFrame(Color) override {}
    void draw(const DrawList& list) override { lastTriangles_ = list.triangleCount(); }
    void endFrame() override { ++frames_; }

    void resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    std::size_t lastTriangleCount() const { return lastTriangles_; }
    int frames() const { return frames_; }
    int liveTextures() const { return liveTextures_; }

  private:
    int width_;
    int height_;
    std::size_t lastTriangles_ = 0;
    int frames_ = 0;
    int liveTextures_ = 0;
};

}  // namespace engine
