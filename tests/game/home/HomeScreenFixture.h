#pragma once
// The home screens as the game registers them, on a fresh run with the shipped strategy: the home
// scene, the chapter and level lists and the settings-type panels, played by the finger. The panels
// that the openers ask for and that this build lacks are read from the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "game/RegisterGameScenes.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/startup/SplashLinks.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbiLinks.h"
#include "game/core/words/ReadChapter.h"
#include "game/home/ChapterList.h"
#include "game/home/Daily.h"
#include "game/home/HomePrompts.h"
#include "game/home/HomeWidgets.h"
#include "game/home/LevelList.h"
#include "game/home/SettingP.h"
#include "game/home/Theme_CoinAnim.h"
#include "game/home/Theme_start.h"
#include "game/home/WeeklyManager.h"
#include "game/home/taskInformation.h"
#include "game/level/LevelLinks.h"
#include "game/level/suye.h"
#include "game/minigames/MiniGameUnlockTipPanel.h"
#include "game/modes/DailySave.h"
#include "game/services/Myfb.h"
#include "tests/game/core/StrategyFixture.h"
#include "tests/game/level/LevelFixture.h"

namespace home_testing {

class HomeScreenTest : public game_testing::StrategyFixture {
  protected:
    HomeScreenTest() {
        previousSink_ = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            noteMissingPanel(line);
            if (level != engine::LogLevel::Info) warnings.emplace_back(line);
        });
        audio_ = engine::Audio::create((engine::io::Resources::root() / "Sound").string(), true);
        engine::Audio::setCurrent(audio_.get());
        game::registerGameScenes(app.engine());
        // The curtain the start-up scene keeps across scenes.
        game::TransitionCtrl::create();
        apply(shippedDocument());
        prefs().setInt("Totalcoin", 40);
        prefs().setInt("Sound", 1);
        prefs().setInt("Music", 1);
    }
    ~HomeScreenTest() override {
        engine::Audio::setCurrent(nullptr);
        engine::setLogSink(previousSink_);
    }

    // Loads `scene` and lets it settle.
    engine::Scene& open(const std::string& scene, double seconds = 0.6) {
        engine::Scene& s = app.loadScene(scene);
        app.step(seconds);
        return s;
    }
    game::home::Theme_start& openHome(double seconds = 0.6) {
        open("Start2", seconds);
        return *home();
    }
    game::home::Theme_start* home() {
        engine::Node* canvas = find("Canvas");
        return canvas ? canvas->component<game::home::Theme_start>() : nullptr;
    }
    engine::Node* find(std::string_view path) {
        engine::Scene* scene = app.scenes().activeScene();
        return scene ? scene->find(path) : nullptr;
    }
    engine::Node& node(std::string_view path) {
        engine::Node* n = find(path);
        EXPECT_NE(n, nullptr) << path;
        if (n == nullptr) throw std::runtime_error(std::string(path));
        return *n;
    }
    bool shown(std::string_view path) {
        engine::Node* n = find(path);
        return n != nullptr && n->activeInHierarchy();
    }
    std::string active() { return app.scenes().activeScene()->name(); }
    bool curtainClosed() const {
        const game::TransitionCtrl* curtain = game::TransitionCtrl::instance.get();
        return curtain != nullptr && curtain->state;
    }
    std::string front() const {
        game::Dialog* d = game::Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
    bool maskUp() const { return game::ShareClass::zhepanl() && game::ShareClass::zhepanl()->activeSelf(); }
    // Taps a control of the front panel and lets the panels settle.
    void press(const std::string& name, double settle = 0.6) {
        game::Dialog* d = game::Dialog::currentDialog();
        ASSERT_NE(d, nullptr) << "no panel to press " << name << " on";
        engine::Node* control = d->node().find(name);
        ASSERT_NE(control, nullptr) << name;
        app.tap(*control);
        app.step(settle);
    }
    // Steps until the active scene is `scene`; the game time that took, or -1.
    double secondsUntil(const std::string& scene, double limit = 3) {
        double t = 0;
        while (active() != scene) {
            if (t > limit) return -1;
            app.frame();
            t += testing_support::TestApp::kDelta;
        }
        return t;
    }
    int countPlayed(const std::string& clip) const {
        int n = 0;
        if (auto* rec = audio_->recorder())
            for (const auto& p : rec->played()) n += p.clip == clip ? 1 : 0;
        return n;
    }
    // The finished and current level of the language's connect mode.
    void progress(int finished, int language = game::lang::English) {
        prefs().setInt(game::ShareClass::FinishnumArr[static_cast<std::size_t>(language)], finished);
        prefs().setInt(game::ShareClass::NowlArr[static_cast<std::size_t>(language)], finished);
    }

    // Panels asked for by name that this build does not have, in the order they were asked.
    std::vector<std::string> missingPanels;
    std::vector<std::string> warnings;

    // The recording sound service again, after a restart put the program's statics back.
    void attachAudio() { engine::Audio::setCurrent(audio_.get()); }

  private:
    void noteMissingPanel(std::string_view line) {
        static constexpr std::string_view kMissing = "no panel template \"";
        if (!line.starts_with(kMissing)) return;
        const std::string name(
            line.substr(kMissing.size(), line.find('"', kMissing.size()) - kMissing.size()));
        if (missingPanels.empty() || missingPanels.back() != name) missingPanels.push_back(name);
    }
    engine::LogSink previousSink_;
    std::unique_ptr<engine::Audio> audio_;
};

}  // namespace home_testing
