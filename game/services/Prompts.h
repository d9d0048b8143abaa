#pragma once
// What the prompt panels share: their closing step and the parts of their look beyond the common
// panel frame (a message, a picture, a row of stars).
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {
class Dialog;
}

namespace game::prompts {

// After a prompt shrank: the panel goes and the mask comes down unless another panel needs it.
void finishHide(Dialog& dialog);

// A wrapped message of the panel, centred at `at`.
engine::Text& message(engine::Node& root, engine::Vec2 at, engine::Vec2 size, int fontSize = 46);
// A picture that takes no touches, centred at `at`.
engine::Node& picture(engine::Node& root, const std::string& name, const std::string& sprite, engine::Vec2 at,
                      engine::Vec2 size);
// The common rounded button in the art of `sprite` ("ui/button_green", "ui/button_red", ...).
engine::Button& button(engine::Node& root, const std::string& name, const std::string& label, engine::Vec2 at,
                       engine::Vec2 size, const std::string& sprite = "ui/button_blue");
// Five gold stars in a row centred at height `y`.
void starRow(engine::Node& root, float y);

// A press of `button` calls `action` on the panel while the panel lives.
template <class Panel>
void onPress(engine::Button& button, Panel& panel, void (Panel::*action)()) {
    button.onClick.connect([ref = engine::Ref<Panel>(&panel), action] {
        if (Panel* p = ref.get()) (p->*action)();
    });
}

}  // namespace game::prompts
