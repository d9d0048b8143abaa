#include "engine/core/Templates.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

void Templates::add(std::string name, TemplateBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> Templates::names() const {
    std::vector<std::string> out;
    out.reserve(builders_.size());
    for (const auto& entry : builders_) out.push_back(entry.first);
    return out;
}

Node* Templates::instantiate(const std::string& name, Node* parent) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        logError("unknown template: " + name);
        return nullptr;
    }
    Engine& engine = Engine::current();
    // Built in a scene that never loads, so nothing wakes before the tree is whole.
    Node& root = engine.staging().createNode(name);
    it->second(root);
    Node* target = parent;
    if (!target) {
        Scene* active = engine.scenes().activeScene();
        target = active ? &active->root() : &engine.scenes().keptScene().root();
    }
    root.moveUnder(*target, false);
    return &root;
}

}  // namespace engine
