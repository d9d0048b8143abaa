#pragma once
// A game run with a screen-sized canvas that takes touches (canvas, scaler, raycaster, event system)
// and the shared dialog mask layer, for the tests of the UI effects and widgets.
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/dialogs/DialogLook.h"
#include "tests/game/core/GameTestFixture.h"

namespace game_testing {

class WidgetTest : public GameTest {
  protected:
    WidgetTest() {
        canvas = &app.loadEmptyScene();
        canvas->addBehaviour<engine::Canvas>();
        canvas->addBehaviour<engine::CanvasScaler>();
        canvas->addBehaviour<engine::GraphicRaycaster>();
        canvas->addChild("EventSystem").addBehaviour<engine::EventSystem>();
        mask = &game::look::maskLayer(*canvas);
        app.frame();
    }

    // A box of `size` centred at `pos` with an image, under `parent` (the canvas when null).
    engine::Node& box(const std::string& name, engine::Vec2 pos = {}, engine::Vec2 size = {200, 200},
                      engine::Node* parent = nullptr) {
        engine::Node& n = (parent ? *parent : *canvas).addChild(name);
        n.rect().place({0.5f, 0.5f}, pos, size);
        n.addBehaviour<engine::Image>();
        return n;
    }

    engine::Node* canvas = nullptr;
    engine::Node* mask = nullptr;
};

}  // namespace game_testing
