#pragma once
// What the chapter list and the level list share: the scene with its top bar, back button, title
// and scrolling viewport, the shine that marks the current entry, and the templates of their page,
// tile, part and row.
#include <string_view>

namespace engine {
class Button;
class Node;
class Scene;
class Templates;
class Text;
}  // namespace engine

namespace game::home::list_scene {

inline constexpr std::string_view kPageTemplate = "home/chapterPage";
inline constexpr std::string_view kTileTemplate = "home/chapterTile";
inline constexpr std::string_view kPartTemplate = "home/levelPart";
inline constexpr std::string_view kRowTemplate = "home/levelRow";

struct Parts {
    engine::Node* canvas = nullptr;
    engine::Node* mask = nullptr;
    engine::Node* viewport = nullptr;
    engine::Node* content = nullptr;
    engine::Button* back = nullptr;
    engine::Text* title = nullptr;
};

// The list scene; its title is left to the screen.
Parts build(engine::Scene& scene);
// The viewport's bottom edge stays above the banner while ads show.
void keepClearOfBanner(engine::Node* viewport);

void registerTemplates(engine::Templates& templates);

}  // namespace game::home::list_scene
