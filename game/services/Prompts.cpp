/*
 * Supplies the building blocks that prompt dialogs share: text, pictures, buttons and a star row,
 * plus the common last step of hiding. The builders add child nodes to the root they are given and
 * keep no state.
 */
#include "game/services/Prompts.h"
#include "engine/ui/Palette.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/state/ShareClass.h"

namespace game::prompts {

// Switches the dialog's node off, then clears the ShareClass flag only if ExitOpenDialog returns
// false; on true the flag is left alone.
void finishHide(Dialog& dialog) {
    dialog.node().setActive(false);
    if (!Dialog::ExitOpenDialog()) ShareClass::zhepanlset(false);
}

// Returns an empty, wrapping text for the caller to fill, so longer messages break within `size`.
engine::Text& message(engine::Node& root, engine::Vec2 at, engine::Vec2 size, int fontSize) {
    engine::Node& n = root.addChild("content");
    n.rect().place({0.5f, 0.5f}, at, size);
    auto& text = look::label(n, "", fontSize, engine::paletteColor("ink"));
    text.setBold(false);
    text.setWrap(true);
    return text;
}

engine::Node& picture(engine::Node& root, const std::string& name, const std::string& sprite, engine::Vec2 at,
                      engine::Vec2 size) {
    engine::Node& n = root.addChild(name);
    n.rect().place({0.5f, 0.5f}, at, size);
    look::image(n, sprite, {1, 1, 1, 1}, false, false).setPreserveAspect(true);
    return n;
}

engine::Button& button(engine::Node& root, const std::string& name, const std::string& label, engine::Vec2 at,
                       engine::Vec2 size, const std::string& sprite) {
    // The helper's own look is replaced below; a button without an Image on its node simply keeps
    // it.
    engine::Button& made = look::textButton(root, name, label, at, size);
    // The art carries its own colour: no tint over it.
    if (auto* art = made.node().component<engine::Image>()) {
        art->setSprite(sprite);
        art->setColor({1, 1, 1, 1});
    }
    return made;
}

void starRow(engine::Node& root, float y) {
    constexpr float kStep = 120;
    for (int i = 0; i < 5; ++i) {
        engine::Node& star = root.addChild("star" + std::to_string(i));
        // Subtracting 2 centres the five stars: x runs -240, -120, 0, 120, 240, leaving gaps of 16
        // between stars 104 wide.
        star.rect().place({0.5f, 0.5f}, {(i - 2) * kStep, y}, {104, 104});
        look::image(star, "ui/star", engine::paletteColor("gold"), false, false);
    }
}

}  // namespace game::prompts
