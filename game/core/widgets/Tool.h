#pragma once
// Small helpers of the screens: the jelly loop of locked buttons, lifting an object above the dialog
// mask (with or without touches), and an in-place shuffle.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Node;
}

namespace game {

class Tool {
  public:
    static constexpr engine::Vec3 horizontal{1.05f, 0.95f, 1};
    static constexpr engine::Vec3 vertical{0.95f, 1.05f, 1};

    // Stops `previous` (when it runs) and starts the endless jelly squash on `target`; keep the
    // result and pass it back next time.
    static engine::SequenceHandle Jelly(engine::Node& target, engine::SequenceHandle previous = {});

    // Draws `target` above the mask in its own canvas with sort order `order`.
    static void Highlight(engine::Node& target, int order);
    static void CancelHighlight(engine::Node& target);
    // The same, and the lifted object still takes touches.
    static void HighlightGR(engine::Node& target, int order);
    static void CancelHighlightGR(engine::Node& target);

    // Shuffles in place: repeatedly moves a uniformly drawn element of what is left to the end.
    template <class T>
    static void Disorganize(std::vector<T>& list, engine::Random& random = engine::Random::shared()) {
        std::vector<T> rest = std::move(list);
        list.clear();
        while (!rest.empty()) {
            const int i = random.range(0, static_cast<int>(rest.size()));
            list.push_back(std::move(rest[static_cast<std::size_t>(i)]));
            rest.erase(rest.begin() + i);
        }
    }
};

}  // namespace game
