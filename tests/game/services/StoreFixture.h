#pragma once
// A fresh run for the store and the offers: the services' fakes, a fake store, the game's own
// registration, a screen with the dialog layer, a bottom button that keeps clear of the banner,
// and the objects the splash keeps across scenes (the ad manager and the purchase handler), with
// the store ready unless a test says otherwise.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Dates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/RegisterGameScenes.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/SplashLinks.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/core/widgets/BtnInBottomAdjust.h"
#include "game/home/WeeklyManager.h"
#include "game/home/shangcParent.h"
#include "game/level/finishparent.h"
#include "game/modes/Dictionary.h"
#include "game/services/ServicesLinks.h"
#include "game/services/Special.h"
#include "game/services/SpecialOffers.h"
#include "game/services/TesselInAppsIntegration.h"
#include "platform/FakeStore.h"
#include "platform/StandinTexts.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_testing {

// What a purchase tells the screens, in order.
struct PurchaseEvents {
    std::vector<std::string> heard;
    void removeAd() { heard.push_back("RemoveAD"); }
    void success() { heard.push_back("PurchaseSuccess"); }
};

class StoreTest : public ServicesTest {
  protected:
    static constexpr const char* kScreen = "StoreScreen";

    StoreTest() {
        store = &platform::FakeStore::install();
        game::registerGameScenes(app.engine());
        prefs().setInt("Totalcoin", 100);
        startRun();
        store->answerInitialization();
        app.frame();
    }
    // The screen and the kept objects, as a run of the game has them; the purchase handler asks the
    // store to start.
    void startRun() {
        app.scenes().registerScene(kScreen, [](engine::Scene& s) {
            engine::Node& canvas = s.createNode("Canvas");
            canvas.addBehaviour<engine::Canvas>();
            canvas.addBehaviour<engine::CanvasScaler>();
            canvas.addBehaviour<engine::GraphicRaycaster>();
            s.createNode("EventSystem").addBehaviour<engine::EventSystem>();
            game::scjinbi::build(canvas);
            game::Special::build(canvas, {-400, 640});
            engine::Node& bottom = canvas.addChild("BottomButton");
            bottom.addBehaviour<game::BtnInBottomAdjust>();
            game::look::maskLayer(canvas);
        });
        app.loadScene(kScreen);
        game::SplashLinks::get().makeKeptObjects();
        app.frame();
        game::EventManager::StartListening("RemoveAD", &events, &PurchaseEvents::removeAd);
        game::EventManager::StartListening("PurchaseSuccess", &events, &PurchaseEvents::success);
    }

    // The next run of the game on the same data folder and the same store account, starting at the
    // wall-clock time the last one ended.
    void restartRun() {
        const engine::io::DateTime now = engine::io::localNow();
        app.restart();
        testing_support::TestApp::setLocalTime(now.date.year, now.date.month, now.date.day, now.hour,
                                               now.minute, now.second);
        game::registerGameScenes(app.engine());
        startRun();
    }

    // The player pays for whatever the game started; the grant reaches the frame.
    void payStarted() {
        store->payStarted();
        app.frame();
    }

    int coins() { return prefs().getInt("Totalcoin"); }
    float bottomButtonY() {
        engine::Node* button = app.scenes().find("Canvas/BottomButton");
        return button ? button->rect().anchoredPosition().y : -1;
    }
    std::string front() const {
        game::Dialog* d = game::Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
    bool maskUp() const { return game::ShareClass::zhepanl() && game::ShareClass::zhepanl()->activeSelf(); }
    // Presses the control at `path` in the front panel and lets the panels settle.
    void press(const std::string& path) {
        game::Dialog* d = game::Dialog::currentDialog();
        ASSERT_NE(d, nullptr) << "no panel to press " << path << " on";
        engine::Node* control = d->node().find(path);
        ASSERT_NE(control, nullptr) << path;
        app.tap(*control);
    }
    std::string textOf(const std::string& path) const {
        game::Dialog* d = game::Dialog::currentDialog();
        engine::Node* n = d ? d->node().find(path) : nullptr;
        auto* t = n ? n->component<engine::Text>() : nullptr;
        return t ? t->text() : "(none)";
    }

    platform::FakeStore* store = nullptr;
    PurchaseEvents events;
};

}  // namespace services_testing
