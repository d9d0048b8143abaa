#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager() : kept_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    kept_->setLoaded(true);
}

SceneManager::~SceneManager() {
    unloadAll();
}

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& entry : builders_) names.push_back(entry.first);
    return names;
}

void SceneManager::load(const std::string& name) {
    if (!hasScene(name)) {
        logError("unknown scene: " + name);
        return;
    }
    pendingLoad_ = name;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->name_ = name;
    if (!hasScene(name)) {
        logError("unknown scene: " + name);
        load->cancelled_ = true;
        return load;
    }
    asyncLoads_.push_back(load);
    return load;
}

Node* SceneManager::find(std::string_view path) const {
    if (active_)
        if (Node* n = active_->find(path)) return n;
    return kept_->find(path);
}

std::unique_ptr<Scene> SceneManager::build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    builders_.at(name)(*scene);
    return scene;
}

void SceneManager::activate(std::unique_ptr<Scene> scene) {
    const std::string previous = active_ ? active_->name() : std::string();
    if (active_) active_->destroyAll();
    active_ = std::move(scene);
    active_->setLoaded(true);
    activeSceneChanged.emit(previous, active_->name());
}

void SceneManager::step() {
    // A background load is built in the frame it was asked for and may activate from the next one on.
    for (std::size_t i = 0; i < asyncLoads_.size();) {
        auto load = asyncLoads_[i];
        if (!load->built_) {
            load->staged_ = build(load->name_);
            load->built_ = true;
            ++i;
        } else if (load->allow_) {
            asyncLoads_.erase(asyncLoads_.begin() + static_cast<std::ptrdiff_t>(i));
            activate(std::move(load->staged_));
            load->done_ = true;
        } else {
            ++i;
        }
    }
    if (!pendingLoad_.empty()) {
        const std::string name = std::exchange(pendingLoad_, {});
        activate(build(name));
    }
}

void SceneManager::unloadAll() {
    for (auto& load : asyncLoads_) load->staged_.reset();
    asyncLoads_.clear();
    if (active_) active_->destroyAll();
    active_.reset();
    if (kept_) kept_->destroyAll();
}

}  // namespace engine
