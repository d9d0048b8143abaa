#include "platform/AdScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/StandinTexts.h"

namespace platform {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kReference{1080, 1920};
// Used both for the canvas scaler in overlay and for the banner height in update; the two must
// agree or the strip gets the wrong height.
constexpr float kMatch = 0.5f;
constexpr float kBarWidth = 760, kBarHeight = 72;

// The anchor is a fraction of the parent, {0, 0} bottom left and {1, 1} top right, and the
// position is an offset from it in reference units. So {1, 1} with {-90, -80} lies inside the top
// right corner.
Node& place(Node& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    Node& n = parent.addChild(std::move(name));
    n.rect().place(anchor, position, size);
    return n;
}

engine::Image& image(Node& n, std::string sprite, engine::Color colour = {1, 1, 1, 1}, bool sliced = false) {
    auto& img = n.addBehaviour<engine::Image>();
    img.setSprite(std::move(sprite));
    img.setColor(colour);
    if (sliced) img.setType(engine::Image::Type::Sliced);
    return img;
}

engine::Text& label(Node& n, std::string text, int size, engine::Color colour, bool bold = true) {
    auto& t = n.addBehaviour<engine::Text>();
    t.setText(std::move(text));
    t.setFontSize(size);
    t.setColor(colour);
    t.setBold(bold);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    return t;
}

engine::Text& textChild(Node& parent, std::string text, int size, engine::Color colour) {
    Node& n = parent.addChild("Text");
    n.rect().stretch();
    return label(n, std::move(text), size, colour);
}

// A root canvas over everything else, scaled like the game's screens.
Node& overlay(Node& parent, std::string name, int order) {
    Node& root = parent.addChild(std::move(name));
    auto& canvas = root.addBehaviour<engine::Canvas>();
    canvas.setSortingOrder(order);
    auto& scaler = root.addBehaviour<engine::CanvasScaler>();
    scaler.setReferenceResolution(kReference);
    scaler.setMatchWidthOrHeight(kMatch);
    root.addBehaviour<engine::GraphicRaycaster>();
    return root;
}

// Fills the first "{0}" only; a text without it stays as it is.
std::string withSeconds(std::string text, int seconds) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(seconds));
    return text;
}

}  // namespace

std::string AdScreen::text(std::string_view key) {
    return StandinTexts::text(key, key);
}

bool AdScreen::present(AdCard card) {
    // One card at a time: a second request is refused and none of its callbacks will run.
    if (card_) return false;
    cardSpec_ = std::move(card);
    elapsed_ = 0;
    rewardGiven_ = false;
    buildCard();
    // Run once before the first frame, so the card does not appear with empty texts or with a
    // close button that should still be hidden.
    refreshCountdown();
    // The advert's own activity comes to the front: the game leaves the foreground.
    engine::Engine& engine = engine::Engine::current();
    // Focus goes before the pause, and closeCard undoes them in the opposite order.
    engine.setApplicationFocus(false);
    engine.setApplicationPause(true);
    if (cardSpec_.shown) cardSpec_.shown();
    return true;
}

void AdScreen::buildCard() {
    using engine::paletteColor;
    const engine::Color white{1, 1, 1, 1};
    const bool rewarded = cardSpec_.kind == AdCard::Kind::Rewarded;
    Node& root = overlay(node(), "AdCard", kSortingOrder);
    card_ = engine::Ref<Node>(&root);

    Node& backdrop = root.addChild("Backdrop");
    backdrop.rect().stretch();
    image(backdrop, "ads/backdrop");  // takes every touch meant for the game behind

    Node& badge = place(root, "Badge", {0, 1}, {150, -80}, {230, 64});
    image(badge, "ui/pill", paletteColor("gold"), true);
    textChild(badge, text("AdBadge"), 30, paletteColor("ink")).setWrap(false);

    Node& close = place(root, "Close", {1, 1}, {-90, -80}, {110, 110});
    image(close, "ui/circleShadow", white);
    // The icon lets touches through to the button around it; the texts and art on the poster do
    // the same.
    image(place(close, "Icon", {0.5f, 0.5f}, {0, 0}, {56, 56}), "emoji/close").setRaycastTarget(false);
    auto& closeButton = close.addBehaviour<engine::Button>();
    closeButton.onClick.connect(*this, &AdScreen::pressClose);
    closeButton_ = engine::Ref<Node>(&close);

    // A video shows its close button from the start, so the countdown stands to the left of it. An
    // interstitial shows one or the other, so both use the same corner.
    Node& countdown = place(root, "Countdown", {1, 1}, {rewarded ? -230.f : -90.f, -80}, {110, 110});
    image(countdown, "ui/circle", paletteColor("shadow"));
    image(place(countdown, "Ring", {0.5f, 0.5f}, {0, 0}, {110, 110}), "ui/ringThin", white);
    countdownText_ = engine::Ref<engine::Text>(&textChild(countdown, "", 52, white));
    countdown_ = engine::Ref<Node>(&countdown);

    if (rewarded) {
        Node& bar = place(root, "Reward", {0.5f, 1}, {0, -200}, {kBarWidth, kBarHeight});
        image(bar, "ui/bar_track", white, true);
        Node& fill = place(bar, "Fill", {0, 0.5f}, {0, 0}, {kBarHeight, kBarHeight});
        // With the pivot on the left edge the fill grows to the right only, starting as a square
        // as wide as the bar is high.
        fill.rect().setPivot({0, 0.5f});
        image(fill, "ui/bar_fill", white, true);
        progress_ = engine::Ref<Node>(&fill);
        rewardText_ = engine::Ref<engine::Text>(&textChild(bar, "", 36, paletteColor("ink")));
    }

    Node& poster = place(root, "Poster", {0.5f, 0.5f}, {0, -20}, {860, 1160});
    image(poster, "ads/poster", white, true);
    poster.addBehaviour<engine::Button>().onClick.connect(*this, &AdScreen::pressAdvert);
    image(place(poster, "Art", {0.5f, 0.5f}, {0, 240}, {440, 440}), "ads/art").setRaycastTarget(false);
    Node& title = place(poster, "Title", {0.5f, 0.5f}, {0, -80}, {780, 160});
    auto& titleText = label(title, text("HouseAdTitle"), 60, white);
    titleText.setWrap(true);
    titleText.setRaycastTarget(false);
    Node& body = place(poster, "Body", {0.5f, 0.5f}, {0, -250}, {740, 150});
    auto& bodyText = label(body, text("HouseAdText"), 42, white, false);
    bodyText.setWrap(true);
    bodyText.setRaycastTarget(false);
    Node& action = place(poster, "Action", {0.5f, 0.5f}, {0, -430}, {580, 130});
    image(action, "ui/button_green", white, true);
    textChild(action, text("HouseAdAction"), 46, white).setRaycastTarget(false);
    action.addBehaviour<engine::Button>().onClick.connect(*this, &AdScreen::pressAdvert);
}

void AdScreen::refreshCountdown() {
    const double left = cardSpec_.seconds - elapsed_;
    const bool counting = left > 0;
    const bool rewarded = cardSpec_.kind == AdCard::Kind::Rewarded;
    if (Node* c = countdown_.get()) c->setActive(counting);
    // Rounded up, so a 5 second card starts at 5 and still shows 1 with 0.8 seconds left; at zero
    // the countdown is hidden.
    if (engine::Text* t = countdownText_.get()) t->setText(std::to_string(static_cast<int>(std::ceil(left))));
    // An interstitial lets go only after its countdown; a video may be left at any time, unpaid.
    if (Node* c = closeButton_.get()) c->setActive(rewarded || !counting);
    if (!rewarded) return;
    // The bar grows from a round cap to the full width.
    const double done = cardSpec_.seconds > 0 ? std::min(1.0, elapsed_ / cardSpec_.seconds) : 1;
    if (Node* p = progress_.get())
        p->rect().setSizeDelta(
            {kBarHeight + static_cast<float>(done) * (kBarWidth - kBarHeight), kBarHeight});
    if (engine::Text* t = rewardText_.get())
        t->setText(counting ? withSeconds(text("RewardIn"), static_cast<int>(std::ceil(left)))
                            : text("RewardEarned"));
}

void AdScreen::pressClose() {
    Node* close = closeButton_.get();
    // The back key arrives here too, so the button's active state is the gate: while an
    // interstitial hides it, the key cannot skip the countdown.
    if (!card_ || !close || !close->activeSelf()) return;
    closeCard();
}

// A click only reports; the card stays up and its clock runs on.
void AdScreen::pressAdvert() {
    if (card_ && cardSpec_.clicked) cardSpec_.clicked();
}

void AdScreen::closeCard() {
    if (Node* c = card_.get()) c->destroy();
    // Must be empty before the closed handler runs, or present would refuse the next card.
    card_.reset();
    engine::Engine& engine = engine::Engine::current();
    engine.setApplicationPause(false);
    engine.setApplicationFocus(true);
    // Taken first: the handler may present the next card.
    auto closed = std::move(cardSpec_.closed);
    // Cleared before the handler is called, because a card presented from it fills this field
    // anew; nothing here may touch the field afterwards.
    cardSpec_ = {};
    if (closed) closed();
}

// The strip is built at the first visible request and after that only switched on and off. A
// height of zero or less hides it even when visible is true. The click handler is replaced on each
// call, and the button reads the current one at the time of the press.
void AdScreen::setBanner(bool visible, int height, std::function<void()> clicked) {
    bannerVisible_ = visible;
    bannerHeight_ = height;
    bannerClicked_ = std::move(clicked);
    if (!banner_ && visible) buildBanner();
    if (Node* b = banner_.get()) b->setActive(visible && height > 0);
}

void AdScreen::buildBanner() {
    using engine::paletteColor;
    // One step below the card, so a full-screen advert covers the banner.
    Node& root = overlay(node(), "AdBanner", kSortingOrder - 1);
    banner_ = engine::Ref<Node>(&root);
    Node& strip = root.addChild("Strip");
    // Spans the full width along the bottom edge; with the pivot at the bottom, the height set in
    // update grows upwards.
    strip.rect().setAnchors({0, 0}, {1, 0});
    strip.rect().setPivot({0.5f, 0});
    image(strip, "ads/banner");
    strip.addBehaviour<engine::Button>().onClick.connect(*this, [](AdScreen& s) {
        if (s.bannerClicked_) s.bannerClicked_();
    });
    // Left to right: the badge over the art, the title, the action; each text shrinks to its box,
    // as the longer languages need.
    image(place(strip, "Art", {0, 0.5f}, {120, 0}, {100, 100}), "ads/art").setRaycastTarget(false);
    Node& title = place(strip, "Title", {0, 0.5f}, {236, 0}, {540, 110});
    auto& titleText = label(title, text("HouseAdTitle"), 40, paletteColor("ink"));
    titleText.setRaycastTarget(false);
    titleText.setBestFit(22);
    Node& badge = place(strip, "Badge", {0, 1}, {16, -14}, {150, 36});
    image(badge, "ui/pill", paletteColor("gold"), true).setRaycastTarget(false);
    auto& badgeText = textChild(badge, text("AdBadge"), 22, paletteColor("ink"));
    badgeText.setRaycastTarget(false);
    badgeText.setWrap(false);
    badgeText.setBestFit(14);
    Node& action = place(strip, "Action", {1, 0.5f}, {-24, 0}, {260, 96});
    image(action, "ui/button_green", {1, 1, 1, 1}, true).setRaycastTarget(false);
    auto& actionText = textChild(action, text("HouseAdAction"), 34, {1, 1, 1, 1});
    actionText.setRaycastTarget(false);
    actionText.setBestFit(20);
    actionText.node().rect().setOffsetMin({14, 6});
    actionText.node().rect().setOffsetMax({-14, -6});
}

void AdScreen::update() {
    std::vector<std::function<void(AdScreen&)>> work;
    if (inbox) {
        std::lock_guard lock(inbox->mutex);
        // The queue is swapped out under the lock and run after it is released, so work may post
        // again without a deadlock; what it adds runs in the next frame.
        work.swap(inbox->work);
    }
    for (auto& w : work) {
        // One failing piece of work is logged and the rest still runs.
        try {
            w(*this);
        } catch (const std::exception& e) {
            engine::logError(std::string("ad screen: ") + e.what());
        }
    }

    if (Node* b = banner_.get(); b && b->activeSelf()) {
        // The banner height is in screen pixels, the strip's size in canvas units. On a 540 by 960
        // screen the factor is 0.5, so 100 pixels become 200 units. Worked out each frame, so a
        // changed screen size is followed.
        const float scale =
            engine::CanvasScaler::scaleFactorFor(engine::Engine::current().screenSize(), kReference, kMatch);
        if (Node* strip = b->find("Strip")) strip->rect().setSizeDelta({0, bannerHeight_ / scale});
    }

    if (!card_) return;
    // Unscaled time, so the game's time scale neither slows nor stops the advert.
    elapsed_ += engine::Engine::current().time().unscaledDelta;
    const bool rewarded = cardSpec_.kind == AdCard::Kind::Rewarded;
    if (rewarded && !rewardGiven_ && elapsed_ >= cardSpec_.seconds) {
        // Set before the callback, so the reward is reported once per card. It comes when the time
        // is up, not at closing; a video left earlier reports closed without rewarded.
        rewardGiven_ = true;
        if (cardSpec_.rewarded) cardSpec_.rewarded();
    }
    refreshCountdown();
    // The phone's back key reaches the advert's screen, not the game.
    if (engine::Engine::current().input().backPressed()) pressClose();
}

void AdScreen::onDestroy() {
    // From here on post drops new work with a warning instead of queueing it for a screen that is
    // gone.
    if (inbox) inbox->attached = false;
}

void AdStage::attach() {
    // Repeated calls are harmless while a screen exists, and without a running engine nothing is
    // made, so a later call can still succeed.
    if (screen_ || !engine::Engine::hasCurrent()) return;
    Node& host = engine::Engine::current().scenes().keptScene().createNode(hostName_);
    auto& screen = host.addBehaviour<AdScreen>();
    screen.inbox = inbox_;
    screen_ = engine::Ref<AdScreen>(&screen);
    // Comes last, when the screen already holds the inbox, so post accepts work only once there is
    // a screen to run it.
    inbox_->attached = true;
}

// Only queues; the work runs in the screen's next update. Dropped work is not kept for a later
// attach, so callbacks it would have made do not come.
void AdStage::post(std::function<void(AdScreen&)> work) {
    std::lock_guard lock(inbox_->mutex);
    if (!inbox_->attached) {
        engine::logWarning(hostName_ + ": no screen to show on; dropped");
        return;
    }
    inbox_->work.push_back(std::move(work));
}

}  // namespace platform
