#pragma once
// The start-up screen. It sets the app up in a fixed order, loads the home scene (the level scene on
// a first run) in the background with activation held, applies the strategy document (downloaded,
// else cached, else shipped), fills the progress bar, may wait up to 5 s for an app-open ad, and
// then lets the held scene activate.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "game/core/strategy/NewCelue.h"

namespace engine {
class Image;
class Scene;
}  // namespace engine

namespace game {

class Splash final : public engine::Behaviour {
  public:
    static constexpr std::string_view kSceneName = "Splash";
    static constexpr std::string_view kConfigPath = "/DoviVedazo/quillon_config.json";
    static constexpr std::string_view kTestConfigPath = "/DoviVedazo/quillon_test.json";
    static constexpr std::string_view kCacheFile = "quillon_config";
    static constexpr std::string_view kShippedConfig = "Config/BeanConfig";
    static constexpr float kWaitPoint = 0.6f;      // the bar waits here for the document
    static constexpr float kOpenAdMaxWait = 5.0f;  // seconds after the start step

    // The strategy object of this run, made by the main sequence (it registers as NewCelue.single).
    static inline std::unique_ptr<NewCelue> strategyObject;
    static void resetStatics();

    // Fields in the order the screen keeps them.
    engine::Ref<engine::Node> rect;  // the splash canvas; its size becomes GameMatch.canvasSize
    std::shared_ptr<engine::AsyncSceneLoad> async;
    engine::Ref<engine::Image> jinduBar;
    bool isUpdateFinish = false;
    float process = 0.1f;
    bool showOpenAd = false;
    bool openAdLoaded = false;
    bool sceneReady = false;

    // Reads `json` as the strategy document and applies it when it has both its "Update" and its
    // "Strategies" part; returns whether it did.
    bool SetUpdateConfig(std::string_view json);
    // "OpenAdLoaded".
    void OnOpenAdLoaded();
    // 5 s after the start step.
    void OpenAdMaxWait();
    // Finishes the bar, lets the held scene activate and shows the app-open ad when `ad` is set.
    engine::Task QuickAd(bool ad);

    // The scene to activate after start-up: "Game2" on a first run, else "Start2".
    const std::string& targetScene() const { return target_; }
    // Where the applied document came from: "download", "cache", "default", or "built-in".
    const std::string& configSource() const { return source_; }

    // The text of a downloaded document: without its UTF-8 byte-order mark when it has one.
    static std::string_view withoutByteOrderMark(std::string_view body);
    // Whether an install date text ("anzhuandate") lies after 2023-08-11 00:00.
    static bool installedAfterLogCutoff(std::string_view installDate);

    // The start-up scene: the kept services, the splash canvas with its bar, and this screen.
    static void buildScene(engine::Scene& scene);

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    engine::Task barCreep();
    engine::Task loadAnimationFrames();
    engine::Task mainSequence();
    engine::Task strategyDownload();
    void applyFallbacks();
    void showBar();

    std::string target_;
    std::string source_;
};
WORDGAME_RESET_STATICS(Splash);

}  // namespace game
