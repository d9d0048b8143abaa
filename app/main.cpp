// The game's entry point: picks a backend, builds the first scene and runs the frame loop.
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/StoreHooks.h"
#include "engine/app/AppRunner.h"
#include "engine/app/DemoScene.h"
#include "game/RegisterGameScenes.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = engine::RunOptions::parse(argc, argv, error);
    if (!error.empty()) {
        std::fprintf(stderr, "wordgame: %s\n", error.c_str());
        return 2;
    }
    engine::Engine engine;
    engine::io::attachStoreToEngine(engine);
    engine::AppRunner runner(engine);  // declared after the engine, so it goes first
    engine::registerDemoScene(engine.scenes());
    game::registerGameScenes(engine);
    return runner.run(options, "Splash");
}
