/*
 * Turns panel names into engine template names and remembers those already resolved. A preload
 * passes from `needtoload`, while it waits its frame, to `pretran` once the template is found;
 * `gettranForname` reads that cache first and can resolve a name without it. One registered loader
 * serves as the shared instance and moves itself to the kept scene.
 */
#include "game/core/startup/PreLoading.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "game/core/state/ShareClass.h"

namespace game {
namespace {

bool contains(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

engine::Templates& templates() {
    return engine::Engine::current().templates();
}

}  // namespace

PreLoading& PreLoading::instance() {
    // A loader whose node is about to be destroyed counts as gone, so a caller never receives one
    // that vanishes at the end of its destruction.
    if (PreLoading* loader = _instance.get(); loader && !loader->node().destroyPending()) return *loader;
    engine::Node& node = engine::Engine::current().scenes().keptScene().createNode("PreLoadobj");
    return node.addBehaviour<PreLoading>();
}

std::string PreLoading::templatePath(std::string_view name) {
    return engine::io::Resources::normalise("theme\\Theme_" + std::string(name));
}

void PreLoading::addTemplate(engine::Templates& t, std::string_view name, engine::TemplateBuilder builder) {
    t.add(templatePath(name), std::move(builder));
}

void PreLoading::loadScene(std::string_view name) {
    engine::Engine::current().scenes().load(std::string(name));
}

void PreLoading::awake() {
    // The first loader to wake keeps the registration; a later one leaves it alone while the first
    // still exists.
    if (!_instance || _instance.get() == this) _instance = engine::Ref<PreLoading>(this);
}

void PreLoading::start() {
    auto& kept = engine::Engine::current().scenes().keptScene();
    // Only the registered loader is kept, and only as a root object outside the kept scene. One
    // made by `instance` is there already and skips this.
    if (_instance.get() == this && node().scene() != &kept && node().parent() == nullptr)
        node().keepAcrossScenes();
}

void PreLoading::onDestroy() {
    // An unregistered duplicate must not clear the reference to the loader in use.
    if (_instance.get() == this) _instance.reset();
}

bool PreLoading::isLoading(std::string_view name) const {
    return contains(needtoload, name);
}

std::string PreLoading::gettranForname(std::string_view name) {
    if (auto it = pretran.find(name); it != pretran.end()) return it->second;
    const std::string objectName = "Theme_" + std::string(name);
    // For "dailyOpen" this tries "Theme_dailyOpen", without the "theme" folder that `templatePath`
    // puts in front. A listed name the engine does not have falls through to the path.
    if (contains(preTrans, objectName) && templates().has(objectName)) return objectName;
    const std::string path = templatePath(name);
    if (templates().has(path)) return path;
    engine::logError("no panel template \"" + std::string(name) + "\"");
    return {};
}

void PreLoading::init() {
    for (const auto& n : namearr) preload(n);
    for (const auto& n : GlobalandTime) preload(n);
}

void PreLoading::ScenePreAdd(std::string_view name) {
    // Repeating this for each scene is cheap, as `preload` skips names that are cached or on their
    // way.
    init();
    preload(std::string(name));
    if (!contains(Scenearr, name)) Scenearr.emplace_back(name);
}

void PreLoading::GlobalandTimeAdd(std::string_view name) {
    if (contains(GlobalandTime, name)) return;
    preload(std::string(name));
    GlobalandTime.emplace_back(name);
}

void PreLoading::GlobalandTimeRemove(std::string_view name) {
    std::erase(GlobalandTime, name);
    if (auto it = pretran.find(name); it != pretran.end()) pretran.erase(it);
}

void PreLoading::DailychallengeYd() {
    // A stored daily date means the panel is no longer wanted, so its cache entry goes; without
    // one it is preloaded.
    if (engine::io::Preferences::shared().hasKey(ShareClass::DAILYDATE)) {
        if (auto it = pretran.find("dailyOpen"); it != pretran.end()) pretran.erase(it);
    } else if (!isCached("dailyOpen")) {
        preload("dailyOpen");
    }
}

void PreLoading::preload(std::string name) {
    if (isLoading(name) || isCached(name)) return;
    startSequence(preloadSequence(std::move(name)));
}

engine::Task PreLoading::preloadSequence(std::string name) {
    needtoload.push_back(name);
    co_await engine::nextFrame();
    const std::string path = templatePath(name);
    if (templates().has(path))
        pretran[name] = path;
    else
        engine::logWarning("panel template \"" + name + "\" could not be loaded");
    // The name leaves the list after a failure too; otherwise `preload` would refuse it from then
    // on.
    std::erase(needtoload, name);
}

void PreLoading::resetStatics() {
    _instance.reset();
    needtoload.clear();
}

}  // namespace game
