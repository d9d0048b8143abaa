#pragma once
// A scene that shows every widget of the toolkit on one screen: the look check for the sprite
// recipes and fonts, the screenshot test's subject and the drawing benchmark's cousin.
#include <string>

namespace engine {

class Scene;
class SceneManager;

inline constexpr const char* kDemoSceneName = "UIDemo";

void buildDemoScene(Scene& scene);
// Registers the scene under kDemoSceneName.
void registerDemoScene(SceneManager& scenes);

}  // namespace engine
