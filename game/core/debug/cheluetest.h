#pragma once
// The developer command box of the test-mode panel: typed commands set progress, coins and test
// groups. It exists only in test builds (WORDGAME_TEST_BUILD); players never get it.
#if defined(WORDGAME_TEST_BUILD)

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace game {

class cheluetest final : public engine::Behaviour {
  public:
    // Runs the text typed into the box.
    void button();
    // Matches `command` against "level N", "cross N", "money N", "enter N", "prompt N", "record N",
    // "unlock N", "paid N", "pass N", "storage N" (first match wins) and applies it; a command
    // without a number does nothing. Returns whether it changed anything.
    static bool run(std::string_view command);

    // The text of the box; the panel's text field writes it.
    std::string input;
};

}  // namespace game

#endif
