#pragma once
// The UI's part of the frame: before pointer events and before drawing it fits the top-level
// canvases to the screen and runs the layouts; it feeds pointer events to the live event system,
// finds what a point touches, and draws every canvas in sort order into the renderer. A frame whose
// picture is the one on screen already is not drawn again; one that changes only parts of it tells
// the renderer where.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;
class SpriteAtlas;
class TextCache;

class UIRuntime final : public EngineExtension {
  public:
    explicit UIRuntime(Engine& engine);
    ~UIRuntime() override;

    // The runtime of the current engine, if it has one yet.
    static UIRuntime* find();
    // The sprites of the current engine's UI, or null.
    static const SpriteAtlas* atlasOrNull();

    void setAtlas(SpriteAtlas* atlas) { atlas_ = atlas; }
    SpriteAtlas* atlas() const { return atlas_; }
    // Where frames are drawn; null draws nothing (layout and events still run).
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }
    void setClearColor(Color c) { clearColor_ = c; }

    // One graphic in draw order, with what its ancestors do to it.
    struct DrawItem {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;  // nearest canvas (its raycaster decides about touches)
        float alpha = 1;
        std::optional<ClipRect> clip;  // screen rectangle of the masks above
        bool blocksRaycasts = true;
        int sortingOrder = 0;
    };

    // Fits top-level canvases and runs the layouts.
    void prepare();
    // Every active graphic in draw order (back to front).
    std::vector<DrawItem> collect();
    // The node of the topmost raycast target at a screen point, or null.
    Node* raycast(Vec2 screenPoint);
    // Every raycast target at the point, topmost first.
    std::vector<Graphic*> raycastAll(Vec2 screenPoint);
    // Builds the frame's triangles (the draw step calls it; the benchmark too).
    void buildDrawList(DrawList& out);
    // The whole draw step: prepare, build and hand the frame to the renderer unless it shows what the
    // last one showed.
    void draw();
    // The next draw hands its frame over even when nothing changed (the window lost its contents).
    void requestRedraw() { redraw_ = true; }
    // Whether the last draw step handed a new picture to the renderer.
    bool lastFrameDrawn() const { return lastDrawn_; }
    // 0 while the picture changes from frame to frame (something animates), else no work.
    double secondsUntilWork() const override { return lastDrawn_ ? 0 : kNoWorkDue; }
    std::size_t lastGraphicCount() const { return lastGraphics_; }
    // Text runs held as textures for the current renderer.
    std::size_t cachedTextRuns() const;

    void registerCanvas(Canvas& c);
    void unregisterCanvas(Canvas& c);

  private:
    void processPointer();

    Engine& engine_;
    int pointerConnection_ = 0;
    int drawConnection_ = 0;
    SpriteAtlas* atlas_ = nullptr;
    Renderer* renderer_ = nullptr;
    std::unique_ptr<TextCache> textCache_;
    Color clearColor_{0.93f, 0.95f, 0.98f, 1};
    std::vector<Ref<Canvas>> canvases_;
    UIMesh scratch_;
    DrawList drawList_;
    DrawList shownList_;  // what the renderer shows
    std::vector<ClipRect> changed_;
    Color shownClear_;
    bool redraw_ = true;
    bool lastDrawn_ = false;
    std::size_t lastGraphics_ = 0;
};

}  // namespace engine
