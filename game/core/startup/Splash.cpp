/*
 * Runs the start-up screen: it loads the next scene in the background but holds it back until a
 * strategy document has been applied and the progress bar is full. `start` launches the side
 * sequences and `mainSequence`, which gets the strategy from the server, the cache or the shipped
 * file. `QuickAd` then fills the bar and releases the scene. When an opening ad is expected, the
 * main sequence, the ad's load event and a timer decide between them who starts `QuickAd`, using
 * `sceneReady` and `openAdLoaded`.
 */
#include "game/core/startup/Splash.h"

#include <algorithm>
#include <array>
#include <locale>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Dates.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/io/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "game/core/debug/testEvent.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/media/PlaySound.h"
#include "game/core/media/SpriteScriptableObject.h"
#include "game/core/runtime/ApplicationManager.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/runtime/MonoBeahaviorUtil.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/SplashLinks.h"
#include "game/core/startup/SplashMatch.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/ConfigClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/Strategy.h"
#include "game/core/words/ReadChapter.h"
#include "game/core/words/ReadPuzzle.h"

namespace game {

namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// The frames of a named sprite set; a run without sprites (headless) has none to hand out.
std::vector<std::string> spriteSet(std::string_view name) {
    if (!engine::UIRuntime::atlasOrNull()) return {};
    auto set = SpriteScriptableObject::Load(name);
    if (!set) return {};
    set->Init();
    return set->list;
}

}  // namespace

std::string_view Splash::withoutByteOrderMark(std::string_view body) {
    // The server's document starts with a byte-order mark; one without it is read whole.
    return engine::io::stripUtf8Bom(body);
}

// A date that cannot be parsed counts as not after the cutoff, so a missing install date gives
// false.
bool Splash::installedAfterLogCutoff(std::string_view installDate) {
    const auto installed = engine::io::parseDateTime(installDate);
    if (!installed) return false;
    // Both are wall-clock times of the device, so they compare field by field.
    const auto& d = *installed;
    // Tuples compare from the left, so the time matters only on the cutoff day itself. An install
    // at exactly 2023-08-11 00:00:00 gives false; one second later gives true.
    const auto key = std::tuple(d.date, d.hour, d.minute, d.second, d.ticks);
    return key > std::tuple(engine::io::Date{2023, 8, 11}, 0, 0, 0, std::int32_t{0});
}

void Splash::awake() {
    // Numbers and dates are written by our own invariant code; the C++ global locale stays classic
    // so that no stream formatting follows the device. The engine has a single pointer and its
    // runners step 60 frames a second, so touch and frame-rate set-up need nothing more here.
    std::locale::global(std::locale::classic());
    // A missing "Totalcoin" key marks a first run. The flag has to be set by now because `start`
    // reads it to choose the scene.
    if (!prefs().hasKey("Totalcoin")) {
        ShareClass::FirstGame = true;
        Strategy::FirstInstallInit();
    }
    Strategy::GetProperty();
    showBar();
}

void Splash::start() {
    auto& links = SplashLinks::get();
    auto& scenes = engine::Engine::current().scenes();
    if (links.startFirebaseCheck) links.startFirebaseCheck();
    GameData::Start();
    ReadPuzzle::init();
    if (links.weeklyInit) links.weeklyInit();

    target_ = std::string(scenes::Start2);
    // A first run skips the home screen and opens a level at once, so the chapter data is read
    // here.
    if (ShareClass::FirstGame) {
        ReadChapter::read();
        target_ = std::string(scenes::Game2);
    }
    // Falls back to the home screen when the chosen scene is not part of this build, so that the
    // load below has a scene to open.
    if (!scenes.hasScene(target_)) {
        engine::logError("start-up: scene " + target_ + " is not built; opening " +
                         std::string(scenes::Start2));
        target_ = std::string(scenes::Start2);
    }
    async = scenes.loadAsync(target_);
    // Holds the loaded scene until `QuickAd` allows it; otherwise it could appear while the
    // strategy is still being downloaded.
    async->setAllowActivation(false);

    if (links.subscribeWordCacheReset) links.subscribeWordCacheReset();
    startSequence(barCreep());
    startSequence(loadAnimationFrames());
    startSequence(mainSequence());
    if (links.networkConnect) links.networkConnect();
    if (links.pingGoogle) links.pingGoogle();
    Dialog::EmptyStackOnSceneChange(scenes);

    showOpenAd = GameData::HaveShowInterstitial() && !ShareClass::IsRemoveAD();
    if (showOpenAd) {
        // The listener and the timer are set before the ad is requested, so an ad that reports
        // itself loaded straight away is not missed.
        EventManager::StartListening("OpenAdLoaded", this, &Splash::OnOpenAdLoaded);
        invoke(
            "OpenAdMaxWait", [this] { OpenAdMaxWait(); }, kOpenAdMaxWait);
        if (links.loadOpenAd) links.loadOpenAd();
    }
    if (links.setFlurryLog) links.setFlurryLog(installedAfterLogCutoff(prefs().getString("anzhuandate")));
}

void Splash::onDestroy() {
    // The subscription was made with this object's pointer and must end with it. This also runs
    // when `start` expected no ad and never subscribed.
    EventManager::StopListening("OpenAdLoaded", this, &Splash::OnOpenAdLoaded);
}

void Splash::showBar() {
    if (engine::Image* bar = jinduBar.get()) bar->setFillAmount(process);
}

// Shows progress during the download: 0.01 every 0.02 s, about half the bar a second at most. It
// stops at `kWaitPoint` or once a strategy is applied, and leaves the rest to `mainSequence` and
// `QuickAd`.
engine::Task Splash::barCreep() {
    while (true) {
        co_await engine::wait(0.02);
        if (process >= kWaitPoint || isUpdateFinish) break;
        process = std::min(process + 0.01f, kWaitPoint);
        showBar();
    }
}

engine::Task Splash::loadAnimationFrames() {
    static constexpr std::array<const char*, 3> kSets = {"Sprite/AnimationSprites", "Sprite/KeyLeaf",
                                                         "Sprite/Coin"};
    for (const char* set : kSets) {
        // The pause before each set spreads the sprite loading over several frames, so the bar can
        // keep moving.
        co_await engine::wait(0.01);
        const std::vector<std::string> frames = spriteSet(set);
        const auto& hand = SplashLinks::get().setAnimationFrames;
        if (!frames.empty() && hand) hand(set, frames);
    }
}

engine::Task Splash::mainSequence() {
    strategyObject = std::make_unique<NewCelue>();
    co_await strategyDownload();
    // `GameMatch` splits the level screen by this size, so it is recorded before this sequence
    // hands over to `QuickAd`.
    if (engine::Node* canvas = rect.get()) GameMatch::canvasSize = canvas->rect().size();
    if (process < kWaitPoint) {
        while (process < kWaitPoint) {
            co_await engine::wait(0.02);
            // Catches up five times faster than `barCreep` when the strategy came early; `min`
            // keeps the bar from passing the wait point.
            process = std::min(process + 0.05f, kWaitPoint);
            showBar();
        }
        co_await engine::wait(0.2);
    }
    // With no ad expected the scene is released now, and with an ad already loaded it is released
    // and the ad shown. Otherwise `sceneReady` leaves the start of `QuickAd` to whichever comes
    // first, the load event or the timer.
    if (!showOpenAd) {
        startSequence(QuickAd(false));
    } else if (openAdLoaded) {
        startSequence(QuickAd(true));
    } else {
        sceneReady = true;
    }
}

engine::Task Splash::strategyDownload() {
    const std::string& server = engine::io::Settings::current().gameServerUrl;
    std::optional<std::string> fetched;
    // With no server configured the download is skipped, `isUpdateFinish` stays false and the
    // fallbacks below supply the strategy.
    if (!server.empty()) {
        const std::string_view path = ShareClass::TestMode ? kTestConfigPath : kConfigPath;
        auto www = engine::io::HttpRequest::get(server + std::string(path),
                                                qvUtil::MonoBeahaviorUtil::kDownloadTimeOut);
        // The callback may hold `fetched` by reference because this sequence waits here until the
        // request task is done, which keeps the local alive.
        co_await qvUtil::MonoBeahaviorUtil::HttpRequestTask(
            std::move(www), [this, &fetched](bool success, const engine::io::HttpRequest& request) {
                if (!success) return;
                const std::string_view text = withoutByteOrderMark(request.body());
                if (text.empty()) return;
                // A failed request, an empty body or a refused document leaves `isUpdateFinish`
                // false, which is what sends control to `applyFallbacks`.
                if (SetUpdateConfig(text)) {
                    fetched = std::string(text);
                    source_ = "download";
                }
                testEvent::Gaevent("Get json");
            });
    }
    if (!isUpdateFinish) applyFallbacks();
    // Only a document that was accepted replaces the cache.
    if (fetched) engine::io::DataFolder::write(kCacheFile, *fetched);
}

// Tries the cached document, then the shipped one, then empty values, and stops at the first that
// is accepted. Each way out leaves `isUpdateFinish` true, so `QuickAd` cannot wait for ever.
void Splash::applyFallbacks() {
    if (const auto cached = engine::io::DataFolder::read(kCacheFile)) {
        testEvent::Gaevent("Using cache");
        const std::string_view text = withoutByteOrderMark(*cached);
        // A cache that is empty or no longer accepted does not end the search; control goes on to
        // the shipped document.
        if (!text.empty() && SetUpdateConfig(text)) {
            source_ = "cache";
            return;
        }
    }
    const auto shipped = engine::io::Resources::read(kShippedConfig);
    testEvent::Gaevent("Using default");
    if (shipped && SetUpdateConfig(withoutByteOrderMark(*shipped))) {
        source_ = "default";
        return;
    }
    // A broken install must still start: empty strategy values give the plain game with no tests.
    engine::logError("start-up: the shipped strategy document " + std::string(kShippedConfig) +
                     " cannot be applied; starting with empty strategy values");
    Server::Data::ConfigClass empty;
    // Creates the two parts that `isComplete` asks of a document, but with nothing in them. This
    // path bypasses `SetUpdateConfig`, so it has to run `init` and set the flag itself.
    empty.Update.emplace();
    empty.Strategies.emplace();
    NewCelue::single->config = std::move(empty);
    NewCelue::single->init();
    isUpdateFinish = true;
    source_ = "built-in";
}

// Applies a document whole or not at all: one that fails to parse or lacks a part returns false
// before the current strategy is touched, so the caller can try the next source.
bool Splash::SetUpdateConfig(std::string_view json) {
    auto config = Server::Data::ConfigClass::parse(json);
    if (!config) return false;
    if (!config->isComplete()) {
        engine::logWarning("strategy document lacks its \"Update\" or \"Strategies\" part; it is not used");
        return false;
    }
    if (!NewCelue::single) strategyObject = std::make_unique<NewCelue>();
    NewCelue::single->config = std::move(*config);
    NewCelue::single->init();
    // Set last, after `init`, because `QuickAd` takes this flag as leave to activate a scene that
    // reads the strategy.
    isUpdateFinish = true;
    return true;
}

void Splash::OnOpenAdLoaded() {
    // Whichever comes second starts `QuickAd`: if the main sequence is already through, it starts
    // here; if not, the flag tells that sequence to start it with the ad.
    if (sceneReady)
        startSequence(QuickAd(true));
    else
        openAdLoaded = true;
}

// Limits how long a slow or failed ad can hold the player: unless one is on screen, start-up goes
// on without it. If the strategy is still missing at that point, `QuickAd` waits for it.
void Splash::OpenAdMaxWait() {
    const auto& showing = SplashLinks::get().isShowingAd;
    if (!(showing && showing())) startSequence(QuickAd(false));
}

engine::Task Splash::QuickAd(bool ad) {
    // The held scene reads the strategy as it starts, so it never activates before one is applied.
    if (!isUpdateFinish) co_await engine::until([this] { return isUpdateFinish; });
    while (process < 1) {
        co_await engine::wait(0.01);
        // The last step can overshoot, so the value is set to 1 after the loop. From 0.7 it goes
        // to 0.82, 0.94 and 1.06, then back to 1.
        process += 0.12f;
        showBar();
    }
    process = 1;
    showBar();
    // `QuickAd` can be started more than once, for example by the main sequence and later by the
    // timer. This test lets only the first to arrive release the scene and log it.
    if (async && !async->allowActivation()) {
        engine::logInfo("start-up: " + target_ + " activates (strategy from " + source_ + ")");
        async->setAllowActivation(true);
    }
    if (ad && SplashLinks::get().showOpenAd) SplashLinks::get().showOpenAd();
}

void Splash::buildScene(engine::Scene& scene) {
    auto& engine = engine::Engine::current();
    // The kept scene outlives this one, so the transition canvas is made only when it is not there
    // yet.
    if (!engine.scenes().keptScene().find("TransitionCanvas")) TransitionCtrl::create();
    ApplicationManager::EnsureHost();
    // The first sound player keeps itself across scenes; later scenes' players only hand over music.
    scene.createNode("PlaySound").addBehaviour<PlaySound>();
    if (const auto& make = SplashLinks::get().makeKeptObjects) make();

    engine::Node& canvasNode = scene.createNode("Canvas");
    canvasNode.addBehaviour<engine::Canvas>();
    canvasNode.addBehaviour<engine::CanvasScaler>();
    canvasNode.addBehaviour<SplashMatch>();

    engine::Node& background = canvasNode.addChild("Background");
    background.rect().stretch();
    background.addBehaviour<engine::Image>().setSprite("ui/background");

    look::gameTitle(canvasNode, "Title", 260);

    engine::Node& track = canvasNode.addChild("BarTrack");
    track.rect().place({0.5f, 0}, {0, 360}, {760, 56});
    auto& trackImage = track.addBehaviour<engine::Image>();
    trackImage.setSprite("ui/bar_track");
    trackImage.setType(engine::Image::Type::Sliced);

    engine::Node& fill = track.addChild("jinduBar");
    fill.rect().stretch();
    auto& bar = fill.addBehaviour<engine::SlicedFilledImage>();
    bar.setSprite("ui/bar_fill");
    bar.setType(engine::Image::Type::Sliced);

    // The splash sits on the canvas node itself, as `mainSequence` records that node's size. Its
    // references are filled in after it is added; `showBar` does nothing while the bar is unset.
    auto& splash = canvasNode.addBehaviour<Splash>();
    splash.rect = engine::Ref<engine::Node>(canvasNode);
    splash.jinduBar = engine::Ref<engine::Image>(static_cast<engine::Image&>(bar));
}

void Splash::resetStatics() {
    // The strategy object is static and so outlives the start-up scene; it is released here, not
    // in `onDestroy`, since later scenes read it.
    strategyObject.reset();
}

}  // namespace game
