#pragma once
// The part shared by the window and the off-screen backends: an SDL_Renderer fed with
// SDL_RenderGeometry, y flipped from our y-up screen space to SDL's y-down.
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
  public:
    ~SdlRenderer() override;

    TextureId createTexture(const PixelImage& image) override;
    void updateTexture(TextureId id, const PixelImage& image, int x, int y) override;
    void destroyTexture(TextureId id) override;
    int width() const override;
    int height() const override;
    void beginFrame(Color clearColor) override;
    void draw(const DrawList& list) override;
    void limitNextFrame(std::span<const ClipRect> regions) override;

    SDL_Renderer* sdl() const { return renderer_; }

  protected:
    // The subclass creates the SDL renderer and hands it over; textures die before it does.
    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }
    void releaseTextures();
    // Whether the target holds the last frame's picture, so a frame may redraw only where it changed.
    // SDL's software blits sample a clipped, scaled copy slightly differently from a whole one, so
    // only backends with exact clipping (the accelerated ones) should say so.
    virtual bool keepsPicture() const { return false; }

  private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Texture {
        std::unique_ptr<SDL_Texture, TextureDeleter> sdl;
        int width = 0, height = 0;
    };
    // Whether the two triangles at `index` form an upright, evenly coloured rectangle whose texture
    // is not flipped and sits on whole texels: then it is drawn as one copy or fill (the common case
    // in a UI, and many times faster on the software renderer than triangles).
    bool rectOf(const int* index, const Texture* texture, SDL_FRect& dst, SDL_Rect& src,
                SDL_Color& color) const;
    void drawRect(const Texture* texture, const SDL_FRect& dst, const SDL_Rect& src, SDL_Color color);
    // Draws the list's commands, all of them or only inside `region` (SDL pixels, y down).
    void drawCommands(const DrawList& list, const SDL_Rect* region);

    SDL_Renderer* renderer_ = nullptr;
    std::unordered_map<TextureId, Texture> textures_;
    std::vector<SDL_Vertex> scratchVertices_;
    std::vector<int> scratchIndices_;
    std::vector<SDL_Rect> regions_;  // this frame's redrawn regions; empty: the whole frame
};

}  // namespace engine
