#pragma once
// The game-state fixture plus a mask layer scene and stand-in panel templates, so the openers'
// dialogs really open.
#include "game/core/dialogs/DialogLook.h"
#include "game/home/Daily.h"
#include "game/home/WeeklyManager.h"
#include "game/home/taskInformation.h"
#include "tests/game/core/GameTestFixture.h"

namespace home_testing {

class HomeTest : public game_testing::GameTest {
  protected:
    HomeTest() {
        app.scenes().registerScene("Start2",
                                   [](engine::Scene& s) { game::look::maskLayer(s.createNode("Canvas")); });
        app.loadScene("Start2");
        testing_support::TestApp::setLocalTime(2024, 5, 10, 9, 0, 0);
    }
    // A plain panel for each name, so Creat succeeds and the stack shows what opened.
    void panels(std::initializer_list<const char*> names) {
        for (const char* name : names)
            game::PreLoading::addTemplate(app.engine().templates(), name,
                                          [](engine::Node& root) { root.addBehaviour<game::Dialog>(); });
    }
    std::string front() {
        game::Dialog* d = game::Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
};

}  // namespace home_testing
