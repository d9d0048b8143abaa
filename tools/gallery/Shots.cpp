#include "tools/gallery/Shots.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/dialogs/mianbsz.h"
#include "game/core/language/Changelange.h"
#include "game/level/Feedback.h"
#include "game/level/Guides.h"
#include "game/level/finishparent.h"
#include "game/level/tishi.h"

namespace gallery {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// The panel background that grows in strips, at a height that takes both kinds of strip.
void stripPanel() {
    engine::Scene* scene = engine::Engine::current().scenes().activeScene();
    engine::Node* canvas = scene != nullptr ? scene->find("Canvas") : nullptr;
    if (canvas == nullptr) return;
    engine::Node& panel = canvas->addChild("StripPanel");
    panel.rect().place({0.5f, 0.5f}, {0, 0}, {960, 1290});
    panel.addBehaviour<game::mianbsz>().sc();
}

}  // namespace

const std::vector<Shot>& shots() {
    static const std::vector<Shot> list = {
        {"Splash", Place::Splash, {}, nullptr},
        // The first level opens its swipe guide by itself.
        {"huaciYd", Place::FirstLevel, {"huaciYd"}, nullptr},
        {"Start2", Place::Home, {}, nullptr},
        {"changelangue", Place::Home, {"changelangue"}, [] { game::Changelange::openbtn(); }},
        {"mianb", Place::Home, {"mianb", "big", "small"}, stripPanel},
        {"Game2", Place::Level, {}, nullptr},
        // The longest notice, before it fades.
        {"toast",
         Place::Level,
         {},
         [] {
             if (game::tishi* toast = game::tishi::single.get()) toast->setText(2);
         },
         0.5},
        {"finishpanl", Place::Level, {"finishpanl"}, [] { game::finishparent::NewOpen(); }},
        {"finishpanl_wordpass",
         Place::Level,
         {"finishpanl_wordpass"},
         [] {
             prefs().setInt("WordPassIntroduceGuide", 1);
             game::finishparent::NewOpen();
             prefs().deleteKey("WordPassIntroduceGuide");
         }},
        {"hintyd", Place::Level, {"hintyd"}, [] { game::hintyd::yd(0); }},
        // Due at a level chosen on the first check; the gallery opens it as that check would.
        {"buyKeyYd", Place::Level, {"buyKeyYd"}, [] { game::Dialog::Creat("buyKeyYd", 0, false); }},
        {"NewSkiplevel", Place::Level, {"NewSkiplevel"}, [] { game::NewSkipLevel::isopen(); }},
        {"Frogyd", Place::Level, {"Frogyd"}, [] { game::Frogyd::Open(); }},
        // Opened once by the first bonus word; without its conditions, as that opener does.
        {"BonusGuide", Place::Level, {"BonusGuide"}, [] { game::Dialog::Creat("BonusGuide", 0, true); }},
    };
    return list;
}

}  // namespace gallery
