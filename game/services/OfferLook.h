#pragma once
// The parts the offer and store dialogs are drawn from, beyond the common panel frame: the
// language's offer banner and no-ads badge, a coin amount, the price line, the clock of the day's
// offer, the buy button and the sparkles behind the banner.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {
class OfferDialog;
}

namespace game::offer_look {

// An image of the current language's sprite `languageSprite` ("special-title-1"), or of
// `fallback` when the bundle lacks it; it takes no touches.
engine::Image& languageImage(engine::Node& root, const std::string& name, const std::string& languageSprite,
                             const std::string& fallback, engine::Vec2 at, engine::Vec2 size);
// The offer banner "special-title-<language>" at height `y`.
engine::Image& banner(engine::Node& root, float y);
// The no-ads badge "ADS-<language>-1".
engine::Image& noAdsBadge(engine::Node& root, engine::Vec2 at);
// A money bag and a coin count; returns the count's text.
engine::Text& coins(engine::Node& root, const std::string& amount, engine::Vec2 at);
// The countdown of the day's offer in a dark pill; returns its text.
engine::Text& clock(engine::Node& root, engine::Vec2 at);
// The green buy button calling `panel.buy()`; returns its caption.
engine::Text& buyButton(engine::Node& root, OfferDialog& panel, engine::Vec2 at,
                        engine::Vec2 size = {520, 140});
// The close button calling `panel.guan()`.
void closeButton(engine::Node& root, OfferDialog& panel);
// Gold sparkles around `at`, behind what follows; returns their node.
engine::Node& sparkles(engine::Node& root, engine::Vec2 at, float radius);

}  // namespace game::offer_look
