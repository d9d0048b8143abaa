#pragma once
// The templates of the board scene: answer cell, wheel key, preview tile, sparkles, the flying hint
// letter and aid badge, the wrong-length frame, the praise pop-up, the bonus-word label, the frog, and the
// panels the level opens (level complete, guides, skip offer).
#include <string_view>

namespace engine {
class Templates;
}

namespace game::level_templates {

inline constexpr std::string_view kCell = "Level/Valuebtn";
inline constexpr std::string_view kKey = "Level/Keybtn";
inline constexpr std::string_view kTile = "Level/Tile";
inline constexpr std::string_view kSparkle = "Level/Sparkle";
inline constexpr std::string_view kHintLetter = "Level/HintLetter";
inline constexpr std::string_view kKeyBadge = "Level/KeyBadge";
inline constexpr std::string_view kFrame = "Level/Frame";
inline constexpr std::string_view kPraise = "Level/Praise";
inline constexpr std::string_view kBonusLabel = "Level/BonusLabel";
inline constexpr std::string_view kFrog = "Level/Frog";
inline constexpr std::string_view kLeaf = "Level/Leaf";

// Registers every template of the level (again is harmless).
void registerAll(engine::Templates& templates);

}  // namespace game::level_templates
