#pragma once
// The scenes of the game, loaded by name (the start-up scene comes first and is not listed).
#include <array>
#include <string_view>

namespace game::scenes {

inline constexpr std::string_view Start2 = "Start2";          // home screen
inline constexpr std::string_view Page2 = "Page2";            // chapter (pack) list
inline constexpr std::string_view Guan2 = "Guan2";            // level list
inline constexpr std::string_view Game2 = "Game2";            // connect, crossword and daily board
inline constexpr std::string_view DailySence = "DailySence";  // daily calendar
inline constexpr std::string_view Vocabulary = "Vocabulary";  // vocabulary book

// Mini-game scenes, as ShareClass::Scenes names them by slot.
inline constexpr std::array<std::string_view, 8> kMiniGames = {
    "Swipe", "LetterSwap", "MoleAttack", "Ligature", "Guess", "Cell", "Trivia", "Spell"};

inline constexpr std::array<std::string_view, 14> kAll = {
    Start2,       Page2,        Guan2,      Game2,   DailySence, Vocabulary, "Swipe",
    "LetterSwap", "MoleAttack", "Ligature", "Guess", "Cell",     "Trivia",   "Spell"};

}  // namespace game::scenes
