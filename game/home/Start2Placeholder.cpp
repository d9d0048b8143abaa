/*
 * Assembles the home scene in code and leads from it into the level scene. buildScene puts the
 * screen behaviour on the canvas node itself, and start then opens the curtain and soon afterwards
 * begins loading the level scene in the background, held back from activating. A press on play
 * closes the curtain, reads the chapter table and lets enterLevel release that held load. The
 * shared state is async, which stays empty until the delayed step has run.
 */
#include "game/home/Start2Placeholder.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/Changelange.h"
#include "game/core/language/LanguageText.h"
#include "game/core/media/BgmController.h"
#include "game/core/media/PlaySound.h"
#include "game/core/startup/CanvasMatch.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/scjinbi.h"
#include "game/core/words/ReadChapter.h"
#include "game/home/HomePrompts.h"
#include "game/home/Theme_start.h"
#include "game/services/Special.h"

namespace game::home {

void Start2Placeholder::start() {
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Separat();
    // The load is asked for 0.02 s later, not in start itself, so async is still empty when start
    // returns.
    invoke(
        "PreloadGame",
        [this] {
            async = engine::Engine::current().scenes().loadAsync(std::string(scenes::Game2));
            // Without this hold the level scene would take over as soon as it had loaded, without
            // a press on play.
            async->setAllowActivation(false);
            // The behaviour sits on the canvas node, so its own rect gives the canvas size.
            GameMatch::canvasSize = node().rect().size();
        },
        0.02f);
    gengxpanl::ForcedUpdate();
}

void Start2Placeholder::update() {
    // The order of the tests matters: an open dialog gets the back key first, and the quit prompt
    // opens only when HandleBackKey reports that nothing took it.
    if (engine::Engine::current().input().backPressed() && !Dialog::HandleBackKey()) quitPanl::open();
}

void Start2Placeholder::play() {
    PlaySound::Play("ButtonClick");
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Gather();
    // The chapter table is read before the sequence starts, so it is in place when the level scene
    // activates.
    ReadChapter::read();
    startSequence(enterLevel());
}

engine::Task Start2Placeholder::enterLevel() {
    // Gives the curtain time to close before the scene changes, then lets one more frame pass.
    co_await engine::wait(TransitionCtrl::LoadDelay);
    co_await engine::nextFrame();
    // A press within the first 0.02 s comes before the background load was asked for.
    if (async)
        async->setAllowActivation(true);
    else
        PreLoading::loadScene(scenes::Game2);
}

void Start2Placeholder::buildScene(engine::Scene& scene) {
    engine::Node& canvas = scene.createNode("Canvas");
    canvas.addBehaviour<engine::Canvas>();
    canvas.addBehaviour<engine::CanvasScaler>();
    canvas.addBehaviour<engine::GraphicRaycaster>();
    canvas.addBehaviour<CanvasMatch>();
    scene.createNode("EventSystem").addBehaviour<engine::EventSystem>();
    BgmController::addToScene(scene, BgmController::kMusic);

    engine::Node& background = canvas.addChild("Background");
    background.rect().stretch();
    background.addBehaviour<engine::Image>().setSprite("ui/background");

    look::gameTitle(canvas, "title", 420);

    scjinbi::build(canvas);
    Special::build(canvas, {-400, 640});

    canvas.addBehaviour<Theme_start>();
    // The reference is kept because the play button below is connected to this instance.
    auto& screen = canvas.addBehaviour<Start2Placeholder>();
    engine::Button& playButton =
        look::textButton(canvas, "playbtn", "Play", {0, -200}, {420, 170}, engine::Color::rgb(0x4caf50));
    playButton.onClick.connect(screen, &Start2Placeholder::play);
    engine::Button& languageButton = look::textButton(canvas, "languagebtn", "Language", {0, -420},
                                                      {420, 130}, engine::Color::rgb(0x3f8fd8));
    languageButton.onClick.connect([] { Changelange::openbtn(); });
    // The home screen outlives a language switch: its captions follow it.
    if (engine::Node* caption = playButton.node().find("label"))
        Language::LanguageText::bind(*caption, "Common", "Play");
    if (engine::Node* caption = languageButton.node().find("label"))
        Language::LanguageText::bind(*caption, "Common", "Language");
    // Called last, when the buttons and counters are already on the canvas.
    look::maskLayer(canvas);
}

}  // namespace game::home
