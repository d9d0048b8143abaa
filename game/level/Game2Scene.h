#pragma once
// The board scene "Game2": answer area, letter wheel with its swipe line, word preview, the aid
// buttons, the bonus-words panel and the dialog mask, with the connect controller that plays it.
namespace engine {
class Scene;
}

namespace game {

void buildGame2Scene(engine::Scene& scene);

// Whether the board scene has a controller for the crossword mode; until it does, the ways into the
// crossword stay where they are.
bool hasCrosswordBoard();

}  // namespace game
