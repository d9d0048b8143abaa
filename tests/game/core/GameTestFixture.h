#pragma once
// A fresh run of the game state for each test: a headless app with its own data folder and store,
// and a fake phone with fake ad services (nothing loads until a test says so; UI-thread work runs at
// once). The harness puts the statics back at their program-start values around each test.
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "game/core/debug/testEvent.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/runtime/ApplicationManager.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "platform/FakeAds.h"
#include "platform/FakeDevice.h"
#include "tests/support/TestApp.h"

namespace game_testing {

class GameTest : public ::testing::Test {
  protected:
    // The app gives each test its own data folder, store and settings.
    explicit GameTest(engine::Vec2 screen = {1080, 1920}) : app(screen) {
        device = &platform::FakeDevice::install();
        ads = platform::FakeAdLibrary::install();
        googleAds = platform::FakeGoogleAds::install();
    }
    ~GameTest() override {
        // The ad client keeps its library until the app goes; held UI work must not hold it up.
        ads->holdUiThread(false);
        ads->runUiThread();
    }

    engine::io::Preferences& prefs() { return engine::io::Preferences::shared(); }

    testing_support::TestApp app;
    platform::FakeDevice* device = nullptr;
    std::shared_ptr<platform::FakeAdLibrary> ads;
    std::shared_ptr<platform::FakeGoogleAds> googleAds;
};

// Records what it hears, in order, for bus and mask tests.
struct Recorder {
    std::vector<std::string> heard;
    void none() { heard.push_back("none"); }
    void flag(bool b) { heard.push_back(b ? "true" : "false"); }
    void count(int n) { heard.push_back(std::to_string(n)); }
    void text(const std::string& s) { heard.push_back(s); }
};

}  // namespace game_testing
