#pragma once
// What the gallery looks for in a drawn frame: every text a player can see must fit its own box and
// stay inside the box drawn behind it and on the screen.
#include <string>
#include <vector>

namespace engine {
class Node;
class UIRuntime;
}  // namespace engine

namespace gallery {

// The node's path from its scene's top, "Canvas/Panel/label".
std::string nodePath(const engine::Node& node);

// One line per visible text that spills out: too big for its box even at its smallest size, a word
// cut in two, outside the image of its parent, or off the screen of `screenWidth` x `screenHeight`.
std::vector<std::string> textProblems(engine::UIRuntime& ui, float screenWidth, float screenHeight);

}  // namespace gallery
