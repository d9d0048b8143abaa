#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "engine/io/StoreHooks.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/TestApp.h"

using engine::io::Preferences;

namespace {

// What another opener of the store file sees: only what was committed.
int committedInt(const std::string& key) {
    Preferences reader(Preferences::shared().file());
    return reader.getInt(key);
}

TEST(StoreHooks, ChangesAreCommittedAtTheEndOfTheFrameAndOnPause) {
    testing_support::TestApp app;
    app.loadEmptyScene();
    Preferences::shared().setInt("Totalcoin", 120);
    EXPECT_EQ(committedInt("Totalcoin"), 0);
    app.frame();
    EXPECT_EQ(committedInt("Totalcoin"), 120);

    // The pause commits at once, before the frame would.
    Preferences::shared().setInt("Totalcoin", 90);
    app.engine().pauseChanged.emit(true);
    EXPECT_EQ(committedInt("Totalcoin"), 90);
}

TEST(StoreHooks, ShuttingTheEngineDownCommitsTheLastChanges) {
    engine::io::TempFolder folder;
    engine::io::DataFolder::setPathForTests(folder.path());
    {
        engine::Engine engine;
        engine::io::attachStoreToEngine(engine);
        Preferences::shared().setInt("Totalcoin", 75);
    }
    EXPECT_EQ(committedInt("Totalcoin"), 75);
    Preferences::closeShared();  // before its folder goes
}

}  // namespace
