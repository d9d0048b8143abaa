#pragma once
// Scenes by name. A load replaces the active scene at the end of the frame; a background load can hold
// its activation until allowed. Nodes kept across scenes live in a scene of their own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

class AsyncSceneLoad {
  public:
    // 0.9 while held, 1 once active.
    float progress() const { return done_ ? 1.f : built_ ? 0.9f : 0.f; }
    bool isDone() const { return done_; }
    bool allowActivation() const { return allow_; }
    void setAllowActivation(bool allow) { allow_ = allow; }
    const std::string& sceneName() const { return name_; }

  private:
    friend class SceneManager;
    std::string name_;
    std::unique_ptr<Scene> staged_;
    bool built_ = false, allow_ = true, done_ = false, cancelled_ = false;
};

class SceneManager {
  public:
    SceneManager();
    ~SceneManager();

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(const std::string& name) const { return builders_.contains(name); }
    // Every registered scene, in name order.
    std::vector<std::string> sceneNames() const;

    // Replaces the active scene with `name` at the end of this frame.
    void load(const std::string& name);
    // Builds `name` in the background; it replaces the active scene once activation is allowed.
    std::shared_ptr<AsyncSceneLoad> loadAsync(const std::string& name);

    Scene* activeScene() const { return active_.get(); }
    Scene& keptScene() { return *kept_; }
    // Active node by path in the active scene, then among the kept nodes.
    Node* find(std::string_view path) const;

    // (previous scene name, new scene name)
    Signal<const std::string&, const std::string&> activeSceneChanged;

    // The frame's scene step: pending loads and activations.
    void step();
    bool hasPendingWork() const { return !pendingLoad_.empty() || !asyncLoads_.empty(); }
    // Destroys every scene (engine shutdown).
    void unloadAll();

  private:
    void activate(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> build(const std::string& name);

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncSceneLoad>> asyncLoads_;
};

}  // namespace engine
