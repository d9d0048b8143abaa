#include "tools/gallery/Walk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "engine/app/AppRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/io/StoreHooks.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/UIRuntime.h"
#include "game/RegisterGameScenes.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/ShareClass.h"
#include "game/level/GameScene.h"
#include "game/level/KeyParent.h"
#include "tools/gallery/Checks.h"
#include "tools/gallery/Shots.h"

namespace gallery {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
// Game time for a screen to come in and settle (the curtain, the level's deal).
constexpr double kSettle = 1.6;
// Moves of the finger from one key to the next.
constexpr int kSwipeSteps = 4;
// Six digits, the widest of them.
constexpr int kWidestCoins = 888888;
// Longest wait for a scene the game moves to by itself.
constexpr double kSceneTimeout = 30;

// Whether a panel made from template `panel` is up: panels are named "Theme_" + their template, the
// parts of a panel keep the template's name.
bool isUp(const engine::Node& node, const std::string& panel) {
    if (!node.activeInHierarchy()) return false;
    if (node.name() == "Theme_" + panel || node.name() == game::PreLoading::templatePath(panel)) return true;
    for (const auto& child : node.children())
        if (isUp(*child, panel)) return true;
    return false;
}

class Walker final : public Stage {
  public:
    explicit Walker(const WalkOptions& options)
        : options_(options),
          engine_({static_cast<float>(options.width), static_cast<float>(options.height)}),
          runner_(engine_),
          renderer_(options.width, options.height) {
        engine::io::attachStoreToEngine(engine_);
        game::registerGameScenes(engine_);
        audio_ = engine::Audio::create(runner_.assetsDir() + "/Sound", true);
        engine::Audio::setCurrent(audio_.get());
    }

    ~Walker() {
        engine_.extension<engine::UIRuntime>().setRenderer(nullptr);
        engine::Audio::setCurrent(nullptr);
    }

    std::vector<Finding> run() {
        if (!renderer_.ok()) return {{"(gallery)", "the off-screen renderer did not start"}};
        checkCoverage();
        const auto& list = shots();
        for (std::size_t i = 0; i < list.size(); ++i) take(i, list[i]);
        return std::move(findings_);
    }

  private:
    void note(const std::string& shot, std::string what) { findings_.push_back({shot, std::move(what)}); }

    // Every scene and every panel template of the game has its shot.
    void checkCoverage() {
        std::set<std::string> scenes, panels;
        for (const Shot& s : shots()) {
            if (s.panels.empty()) scenes.insert(s.name);
            panels.insert(s.panels.begin(), s.panels.end());
        }
        for (const std::string& name : engine_.scenes().sceneNames())
            if (!scenes.contains(name)) note("(gallery)", "scene \"" + name + "\" has no shot");
        const std::string prefix = game::PreLoading::templatePath("");
        for (const std::string& name : engine_.templates().names()) {
            if (!name.starts_with(prefix)) continue;
            const std::string panel = name.substr(prefix.size());
            if (!panels.contains(panel)) note("(gallery)", "panel template \"" + panel + "\" has no shot");
        }
    }

    void step(double seconds) override {
        for (double t = 0; t < seconds; t += kFrame) frame();
    }

    bool swipe(const std::u32string& letters) override {
        game::GameScene* board = game::GameScene::single.get();
        if (board == nullptr || letters.empty()) return false;
        std::vector<engine::Vec2> path;
        std::set<const game::KeyParent*> used;
        for (char32_t letter : letters) {
            const auto key = std::find_if(board->keylist.begin(), board->keylist.end(), [&](const auto& k) {
                return k && !used.contains(k.get()) && k->tvalue() == std::u32string(1, letter);
            });
            if (key == board->keylist.end()) return false;
            used.insert(key->get());
            const engine::RectTransform& r = (*key)->node().rect();
            path.push_back(r.localToWorld().apply(r.rect().center()));
        }
        using Kind = engine::PointerEvent::Kind;
        auto finger = [this](Kind kind, engine::Vec2 at) {
            engine_.input().pushPointer({kind, at});
            frame();
        };
        finger(Kind::Down, path.front());
        for (std::size_t i = 1; i < path.size(); ++i)
            for (int s = 1; s <= kSwipeSteps; ++s)
                finger(Kind::Move, engine::lerp(path[i - 1], path[i], static_cast<float>(s) / kSwipeSteps));
        finger(Kind::Up, path.back());
        return true;
    }

    void frame() {
        engine_.frame(kFrame);
        audio_->update(static_cast<float>(kFrame));
    }

    bool stepUntil(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }

    engine::Scene* active() { return engine_.scenes().activeScene(); }
    bool activeIs(const std::string& name) { return active() != nullptr && active()->name() == name; }

    // Loads `name` afresh (the scene it replaces goes, with any panel open on it).
    bool reload(const std::string& name) {
        const engine::Scene* before = active();
        engine_.scenes().load(name);
        return stepUntil([&] { return active() != before && activeIs(name); }, kSceneTimeout);
    }

    bool waitFor(const std::string& name) {
        return stepUntil([&] { return activeIs(name); }, kSceneTimeout);
    }

    // The store of a player who has finished a few levels, met the first level's guide and saved up
    // the widest coin count the counter is made for.
    void season() {
        auto& prefs = engine::io::Preferences::shared();
        prefs.setInt("Totalcoin", kWidestCoins);
        prefs.setInt(game::ShareClass::FINISHNUM(), kSeasonedLevels);
        prefs.setInt(game::ShareClass::NOWL(), kSeasonedLevels);
        prefs.setInt("huaciyd", 1);
        prefs.setInt("hintyd", 1);     // met the hint guide too: a miss shows the miss itself
        game::ShareClass::level = -1;  // the level scene picks the stored level
        seasoned_ = true;
    }

    bool enter(Place place) {
        switch (place) {
            case Place::Splash:
                engine_.scenes().load("Splash");
                if (!waitFor("Splash")) return false;
                step(0.1);
                return true;
            case Place::FirstLevel:
                // A new player's start-up goes straight into the first level.
                if (activeIs("Splash") ? !waitFor("Game2") : !reload("Game2")) return false;
                break;
            case Place::Home:
            case Place::Level:
                if (!seasoned_) season();
                if (!reload(place == Place::Home ? "Start2" : "Game2")) return false;
                break;
        }
        step(kSettle);
        return true;
    }

    void take(std::size_t index, const Shot& shot) {
        if (!enter(shot.place)) {
            note(shot.name, "its scene did not come up");
            return;
        }
        if (shot.open) {
            shot.open(*this);
            step(shot.settle);
        }
        for (const std::string& panel : shot.panels)
            if (!isUp(active()->root(), panel)) note(shot.name, "panel \"" + panel + "\" did not open");
        engine::UIRuntime& ui = engine_.extension<engine::UIRuntime>();
        ui.setRenderer(&renderer_);
        frame();
        ui.setRenderer(nullptr);
        for (std::string& problem :
             textProblems(ui, static_cast<float>(options_.width), static_cast<float>(options_.height)))
            note(shot.name, "text " + problem);
        for (const std::string& name : runner_.atlas().missingNames())
            if (spritesSeen_.insert(name).second) note(shot.name, "sprite \"" + name + "\" is missing");
        if (game::LanguageService::HasInstance())
            for (const std::string& key : game::LanguageService::Instance().MissingKeys())
                if (keysSeen_.insert(key).second) note(shot.name, "text key \"" + key + "\" is missing");
        if (!options_.folder.empty()) {
            const fs::path file = options_.folder / shotFileName(index, shot.name);
            if (!renderer_.savePng(file.string())) note(shot.name, "cannot write " + file.string());
        }
    }

    WalkOptions options_;
    engine::Engine engine_;
    engine::AppRunner runner_;  // after the engine, so it goes first
    engine::OffscreenRenderer renderer_;
    std::unique_ptr<engine::Audio> audio_;
    std::vector<Finding> findings_;
    std::set<std::string> spritesSeen_, keysSeen_;
    bool seasoned_ = false;
};

}  // namespace

std::string shotFileName(std::size_t index, const std::string& shot) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02zu-", index + 1);
    return prefix + shot + ".png";
}

std::vector<Finding> walk(const WalkOptions& options) {
    // A new player on this device: a data folder of its own, the device's language, no sound card.
    std::string data = (fs::temp_directory_path() / "wordgame-gallery-XXXXXX").string();
    if (mkdtemp(data.data()) == nullptr) return {{"(gallery)", "cannot make a data folder"}};
    setenv("WORDGAME_DATA", data.c_str(), 1);
    setenv("WORDGAME_DEVICE_LANGUAGE", options.language.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::io::Settings::reload();
    if (!options.folder.empty()) {
        std::error_code ec;
        fs::remove_all(options.folder, ec);  // no shots left over from an earlier run
        fs::create_directories(options.folder);
    }
    std::vector<Finding> findings;
    {
        Walker walker(options);
        findings = walker.run();
    }
    engine::io::Preferences::closeShared();
    std::error_code ec;
    fs::remove_all(data, ec);
    return findings;
}

}  // namespace gallery
