/*
 * Builds a price on a node from its height and the font size: a centring row, a coin and an empty
 * text that the caller fills through the returned reference. Each call adds a new row and
 * children, so a node takes it once.
 */
#include "game/core/widgets/PriceTag.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"

namespace game {

namespace {
// The coin is a little taller than the digits beside it.
constexpr float kCoinShare = 1.15f;
constexpr float kSpacingShare = 0.15f;
}  // namespace

engine::Text& priceTag(engine::Node& node, int fontSize, engine::Color colour) {
    const float height = node.rect().size().y;
    // Font size 40 asks for a coin of 46; a node 40 high caps it at 40.
    const float coin = std::min(height, fontSize * kCoinShare);
    auto& row = node.addBehaviour<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.spacing = fontSize * kSpacingShare;
    row.childControlHeight = false;
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;

    engine::Node& icon = node.addChild("Coin");
    icon.rect().setSizeDelta({coin, coin});
    auto& fixed = icon.addBehaviour<engine::LayoutElement>();
    // With minimum and preferred width equal, the row has no slack to squeeze the coin.
    fixed.minWidth = fixed.preferredWidth = coin;
    look::image(icon, "ui/coin", {1, 1, 1, 1}, false, false);

    engine::Node& amount = node.addChild("Amount");
    amount.rect().setSizeDelta({0, height});
    engine::Text& text = look::label(amount, "", fontSize, colour);
    text.setWrap(false);
    return text;
}

}  // namespace game
