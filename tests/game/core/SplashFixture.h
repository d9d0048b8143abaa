#pragma once
// A fresh app run up to the start-up screen: the start-up scene and two stand-in target scenes, the
// local game server as the strategy source when a test asks for it, and what the ad, analytics and
// weekly-card slots were asked to do.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Settings.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/Splash.h"
#include "game/core/startup/SplashLinks.h"
#include "tests/game/core/StrategyFixture.h"
#include "tests/support/GameServer.h"

namespace game_testing {

// A strategy document the start-up accepts (both parts present), marked so a test can tell it apart.
inline std::string strategyDocument(int mark) {
    return R"({"Update":{},"Strategies":{"DailyChallenge_enable":)" + std::to_string(mark) + "}}";
}

// The mark of the document that was applied, -1 when none was.
inline int appliedMark() {
    const auto* c = game::NewCelue::single;
    if (!c || !c->config || !c->config->Strategies) return -1;
    return c->config->Strategies->DailyChallenge_enable;
}

class SplashFixture : public StrategyFixture {
  protected:
    using GameServer = testing_support::GameServer;

    SplashFixture() {
        auto& links = game::SplashLinks::get();
        links.loadOpenAd = [this] { calls.push_back("LoadOpenAd"); };
        links.showOpenAd = [this] { calls.push_back("ShowOpenAd"); };
        links.isShowingAd = [this] { return adShowing; };
        links.weeklyInit = [this] { calls.push_back("WeeklyManager.Init"); };
        links.networkConnect = [this] { calls.push_back("NetworkConnect"); };
        links.pingGoogle = [this] { calls.push_back("PingGoogle"); };
        links.subscribeWordCacheReset = [this] { calls.push_back("DataManager.Clear"); };
        links.setFlurryLog = [this](bool on) { flurryLog = on; };
        registerScenes();
    }

    ~SplashFixture() override {
        openGate();
        server.stop();
        unsetenv("WORDGAME_GAME_SERVER_URL");
    }

    // The game server of this run is the local one.
    void online() {
        ASSERT_TRUE(server.start());
        setenv("WORDGAME_GAME_SERVER_URL", server.baseUrl().c_str(), 1);
        engine::io::Settings::reload();
    }
    // Not the first run: the wallet exists.
    void laterRun() { prefs().setInt("Totalcoin", 40); }
    void cache(const std::string& text) {
        ASSERT_TRUE(engine::io::DataFolder::write("quillon_config", text));
    }

    // The start-up scene and the stand-ins, on the app's engine (again after `app.restart()`).
    void registerScenes() {
        app.scenes().registerScene(std::string(game::Splash::kSceneName), game::Splash::buildScene);
        for (const char* name : {"Start2", "Game2"})
            app.scenes().registerScene(name, [](engine::Scene& s) { s.createNode("Canvas"); });
        app.scenes().activeSceneChanged.connect(
            [this](const std::string&, const std::string& now) { activated.push_back(now); });
    }

    // Loads the start-up scene and runs the frame in which its screen starts.
    game::Splash& startUp() {
        app.loadScene(std::string(game::Splash::kSceneName));
        splash =
            engine::Ref<game::Splash>(app.scenes().activeScene()->find("Canvas")->component<game::Splash>());
        app.frame();
        return *splash;
    }

    // The strategy answer waits for openGate(); the server records when it went out.
    void gatedAnswer(const std::string& path, GameServer::Answer answer) {
        server.handle(path, [this, answer](const GameServer::Request&) {
            std::unique_lock lock(gateMutex);
            gateChanged.wait(lock, [this] { return gateOpen; });
            answered = true;
            gateChanged.notify_all();
            return answer;
        });
    }
    void openGate() {
        std::lock_guard lock(gateMutex);
        gateOpen = true;
        gateChanged.notify_all();
    }
    // Opens the gate and gives the answer time to arrive on the client, without stepping game time.
    void releaseAnswer() {
        openGate();
        std::unique_lock lock(gateMutex);
        ASSERT_TRUE(gateChanged.wait_for(lock, std::chrono::seconds(10), [this] { return answered; }));
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // For answers that go out at once: waits until the request was seen and answered.
    void awaitRequest() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.requests().empty() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }

    // Steps until a scene other than the start-up scene is active; the game time that took.
    double runUntilActivated(double limit = 12) {
        double t = 0;
        while (activated.size() < 2 && t < limit) {
            app.frame();
            t += testing_support::TestApp::kDelta;
        }
        return t;
    }
    const std::string activeScene() { return app.scenes().activeScene()->name(); }

    GameServer server;
    engine::Ref<game::Splash> splash;
    std::vector<std::string> calls;
    std::vector<std::string> activated;
    bool adShowing = false;
    bool flurryLog = false;

    std::mutex gateMutex;
    std::condition_variable gateChanged;
    bool gateOpen = false;
    bool answered = false;
};

}  // namespace game_testing
