/*
 * Runs the offer button: it takes the seconds left from the game's link slot, shows the button and
 * counts down once a second until it hides it again. isSpecial() is the entry for both the first
 * start and the return from the background, and timerunflag keeps it from starting a second
 * countdown. Mask events pause the pulse and the particles separately from the count, which goes
 * on beneath a dialog. The holder stays active while its child button is switched, so the
 * behaviour keeps working when nothing is shown.
 */
#include "game/services/Special.h"

#include <cstdio>

#include "engine/core/Node.h"
#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/ShareClass.h"
#include "game/services/OfferLook.h"
#include "game/services/ServicesLinks.h"
#include "game/services/SpecialOffers.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

// No mask at all counts as a mask that is down.
bool maskShown() {
    const engine::Node* mask = ShareClass::zhepanl();
    return mask && mask->activeSelf();
}

int secondsLeft() {
    // An empty slot reads as 0 seconds, which keeps the button hidden.
    const auto& left = ServicesLinks::get().offerSecondsLeft;
    return left ? left() : 0;
}

}  // namespace

std::string Special::countdownText(int seconds) {
    char text[16];
    // 3600 gives "01:00:00", 3599 gives "59:59" and 125 gives "02:05".
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void Special::start() {
    single = engine::Ref<Special>(this);
    isSpecial();
    EventManager::StartListening("BlackMask", this, &Special::zhenpset);
    listening_ = true;
    // The mask may have come up before this button began listening, so the particles take its
    // present state here instead of waiting for the next event.
    if (engine::Node* effect = lizi.get()) effect->setActive(!maskShown());
    startPulse();
    if (BoxRect) startGiftBox();
}

void Special::onDestroy() {
    // The flag is set in start(), so a button destroyed before it started has nothing to
    // unregister.
    if (listening_) EventManager::StopListening("BlackMask", this, &Special::zhenpset);
    // Another button may have started since and taken over the reference; it must not be cleared
    // then.
    if (single.get() == this) single.reset();
}

void Special::onApplicationPause(bool paused) {
    if (paused) return;
    // Back from the background: the count starts again from the stored window.
    stopSequence(countdown_);
    // The stopped countdown cannot clear the flag itself, and isSpecial() starts a new one only
    // while it is false.
    timerunflag = false;
    isSpecial();
}

void Special::isSpecial() {
    auto& prefs = engine::io::Preferences::shared();
    bool keepTemplate = false;
    // On the first run the current local time is stored before the seconds are asked for.
    if (!prefs.hasKey("spetime")) {
        prefs.setString("spetime", engine::io::formatDateTime(engine::io::localNow()));
        keepTemplate = true;
    }
    // A countdown already under way reads this same field, so calling again corrects its time
    // without restarting it.
    time = secondsLeft();
    if (time <= 0) {
        setShown(false);
        stopSequence(countdown_);
        timerunflag = false;
    } else if (!timerunflag) {
        setShown(true);
        countdown_ = startSequence(countdown());
        keepTemplate = true;
    }
    // Keeps the offer dialog's template registered for a first run or a newly started countdown;
    // countdown() takes it off the list when the time is up.
    if (keepTemplate) PreLoading::instance().GlobalandTimeAdd(Spesale::templateName());
}

engine::Task Special::countdown() {
    timerunflag = true;
    for (;;) {
        // The time is shown before it is lowered: from 2 the label reads "00:02", then "00:01",
        // and a second later the button goes. The flag is cleared on the way out so that a later
        // isSpecial() can start a new count.
        if (time <= 0) {
            if (engine::Text* t = timeText.get()) t->setText("");
            // A paused pulse stops at whatever size it has reached, so the badge is put back to
            // its small size.
            sqe.pause();
            if (engine::Node* image = Imagetran.get()) image->rect().setLocalScale(Vec3{vec1.x, vec1.y, 1});
            setShown(false);
            timerunflag = false;
            PreLoading::instance().GlobalandTimeRemove(Spesale::templateName());
            co_return;
        }
        if (engine::Text* t = timeText.get()) t->setText(countdownText(time));
        time -= 1;
        // Real seconds: a slowed game does not stretch the offer.
        co_await engine::waitRealtime(1);
    }
}

void Special::setShown(bool shown) {
    if (engine::Node* button = btnobj.get()) button->setActive(shown);
}

void Special::zhenpset(bool shown) {
    if (engine::Node* effect = lizi.get()) effect->setActive(!shown);
    if (shown) {
        sqe.pause();
        if (engine::Node* image = Imagetran.get()) image->rect().setLocalScale(Vec3{vec1.x, vec1.y, 1});
    } else {
        // The badge was reset to the small size when the mask came up, which is where the pulse
        // begins.
        sqe.restart();
    }
}

void Special::btn() {
    const auto& swiping = ServicesLinks::get().swipeInProgress;
    // An empty slot counts as no swipe, so the press goes through.
    if (swiping && swiping()) return;
    Spesale::open(true);
}

// The badge grows from 0.95 to 1.05 and shrinks back, half a second each way, without end. Setting
// the small size first makes every round start and end at the same scale. Without a badge the
// handle stays unset.
void Special::startPulse() {
    engine::Node* image = Imagetran.get();
    if (image == nullptr) return;
    const Vec3 small{vec1.x, vec1.y, 1};
    image->rect().setLocalScale(small);
    sqe = tween::sequence(image);
    sqe.append(tween::scale(*image, vec, 0.5f)).append(tween::scale(*image, small, 0.5f));
    sqe.setLoops(-1);
}

void Special::startGiftBox() {
    // The caller checks that BoxRect is set, as it is dereferenced directly here.
    engine::Node& box = *BoxRect;
    // Read before any tween moves the box, since the hop must land exactly where it began.
    const float ground = box.rect().anchoredPosition().y;
    auto loop = tween::sequence(&box);
    const auto linear = [](engine::TweenHandle t) { return t.setEase(Ease::Linear); };
    // Ten one-second wobbles come first, then a squash of 0.35 s, a hop of 0.4 s, a settling of
    // 0.4 s and a rest of 1 s, so a full round takes 12.15 s.
    for (int i = 0; i < 10; ++i) {
        loop.append(linear(tween::scale(box, Vec3{0.95f, 1.05f, 1}, 0.5f)));
        loop.append(linear(tween::scale(box, Vec3{1, 1, 1}, 0.5f)));
    }
    loop.append(linear(tween::scale(box, Vec3{1.05f, 0.9f, 1}, 0.15f)));
    loop.append(linear(tween::scale(box, Vec3{1, 1, 1}, 0.2f)));
    loop.append(linear(tween::anchorPosY(box, ground + 60, 0.2f)));
    loop.append(linear(tween::anchorPosY(box, ground, 0.2f)));
    // The last height is 1, so the next round starts from the box's normal shape.
    for (const float height : {0.9f, 1.1f, 0.95f, 1.f}) loop.append(linear(tween::scaleY(box, height, 0.1f)));
    loop.appendInterval(1);
    loop.setLoops(-1);
}

Special& Special::build(engine::Node& parent, engine::Vec2 position) {
    engine::Node& holder = parent.addChild("Special");
    holder.rect().place({0.5f, 0.5f}, position, {200, 240});
    auto& special = holder.addBehaviour<Special>();

    engine::Node& button = holder.addChild("Button");
    button.rect().stretch();
    button.addBehaviour<engine::Button>().onClick.connect(special, &Special::btn);
    // The inner button is what gets hidden, not the holder that carries the behaviour.
    special.btnobj = engine::Ref<engine::Node>(&button);

    engine::Node& effect = offer_look::sparkles(button, {0, 30}, 70);
    special.lizi = engine::Ref<engine::Node>(&effect);

    engine::Node& badge = button.addChild("Imagetran");
    badge.rect().place({0.5f, 0.5f}, {0, 30}, {170, 170});
    // The badge takes the press for the whole button.
    look::image(badge, "ui/circleShadow", engine::paletteColor("danger"));
    engine::Node& ring = badge.addChild("Ring");
    ring.rect().stretch();
    look::image(ring, "ui/ringThin", engine::paletteColor("gold"), false, false);
    // The gift is a child of the badge, so its own wobble and hop play on top of the badge's pulse
    // without the two tweens writing to the same node.
    engine::Node& box = badge.addChild("BoxRect");
    box.rect().place({0.5f, 0.5f}, {0, 0}, {110, 110});
    look::image(box, "emoji/gift", {1, 1, 1, 1}, false, false);
    special.Imagetran = engine::Ref<engine::Node>(&badge);
    special.BoxRect = engine::Ref<engine::Node>(&box);

    engine::Node& clock = button.addChild("Time");
    clock.rect().place({0.5f, 0.5f}, {0, -85}, {190, 60});
    look::image(clock, "ui/pill", engine::paletteColor("ink"), true, false);
    engine::Node& label = clock.addChild("timeText");
    label.rect().stretch();
    special.timeText = engine::Ref<engine::Text>(&look::label(label, "", 38, engine::paletteColor("paper")));
    // Hidden until start() has asked for the remaining time, so that a button without an offer
    // does not appear first.
    button.setActive(false);
    return special;
}

}  // namespace game
