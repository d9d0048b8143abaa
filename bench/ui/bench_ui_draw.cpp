// Drawing a UI of 1,000 nodes at 1080 x 1920 with the software renderer: frames per second for the
// whole draw step, for building the triangles alone, and for a frame that finds nothing new to draw
// (the check every frame of a resting screen pays).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"

using namespace engine;

namespace {

// 25 columns x 40 rows of tiles: 1,000 nodes, every tile a sliced panel, every fourth also labelled.
struct Scene1000 {
    Engine engine{{1080, 1920}};
    SpriteAtlas atlas;
    OffscreenRenderer renderer{1080, 1920};
    UIRuntime& ui = engine.extension<UIRuntime>();

    Scene1000() {
        SpriteRecipes::loadFolder(WORDGAME_ASSETS_DIR "/Sprites", WORDGAME_ASSETS_DIR, atlas,
                                  FontLibrary::shared());
        ui.setAtlas(&atlas);
        engine.scenes().registerScene("Bench", [](Scene& s) {
            Node& root = s.createNode("Canvas");
            root.addBehaviour<Canvas>();
            root.addBehaviour<CanvasScaler>();
            int made = 1;
            for (int row = 0; row < 40 && made < 1000; ++row) {
                for (int col = 0; col < 25 && made < 1000; ++col, ++made) {
                    Node& tile = root.addChild("Tile");
                    tile.rect().place({0, 0}, {col * 43.0f + 4, row * 48.0f + 4}, {40, 44});
                    if ((row * 25 + col) % 4 == 0) {
                        Text& t = tile.addBehaviour<Text>();
                        t.setText(std::to_string(row * 25 + col));
                        t.setFontSize(20);
                        t.setColor({0.2f, 0.25f, 0.36f, 1});
                        t.setAlignment(TextAnchor::MiddleCenter);
                    } else {
                        Image& img = tile.addBehaviour<Image>();
                        img.setSprite(col % 3 == 0 ? "ui/button_blue" : "ui/panelFlat");
                        img.setType(Image::Type::Sliced);
                    }
                }
            }
        });
        engine.scenes().load("Bench");
        engine.frame(1.0 / 60);
        ui.setRenderer(&renderer);
        ui.draw();  // warm the text cache and the atlas upload
    }
};

void BM_DrawFrame1000Nodes(benchmark::State& state) {
    Scene1000 s;
    for (auto _ : state) {
        s.ui.requestRedraw();  // the same picture every time: drawn anyway
        s.ui.draw();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["graphics"] = static_cast<double>(s.ui.lastGraphicCount());
}
BENCHMARK(BM_DrawFrame1000Nodes)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList1000Nodes(benchmark::State& state) {
    Scene1000 s;
    DrawList list;
    for (auto _ : state) {
        s.ui.buildDrawList(list);
        benchmark::DoNotOptimize(list.triangleCount());
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = static_cast<double>(list.triangleCount());
}
BENCHMARK(BM_BuildDrawList1000Nodes)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame1000Nodes(benchmark::State& state) {
    Scene1000 s;
    for (auto _ : state) s.ui.draw();
    if (s.ui.lastFrameDrawn()) state.SkipWithError("an unchanged frame was drawn");
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UnchangedFrame1000Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
