#pragma once
// Node templates by name (panels, prefabs): a builder makes the tree in code and wires its behaviours.
// The tree wakes only once it is complete and placed, so builders can set fields before awake.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Node;

using TemplateBuilder = std::function<void(Node& root)>;

class Templates {
  public:
    void add(std::string name, TemplateBuilder builder);
    bool has(const std::string& name) const { return builders_.contains(name); }
    // Every registered name, in order.
    std::vector<std::string> names() const;
    // Builds the template under `parent` (null: top of the active scene). Returns null for an unknown name.
    Node* instantiate(const std::string& name, Node* parent);

  private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

}  // namespace engine
