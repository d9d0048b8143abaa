/*
 * Runs a pager of three pages on one sliding strip, and a looped demonstration on top of it.
 * update() turns a press and release into a direction, Buttonadd() gives one directly, and both go
 * through turnPage(), which moves type, hides what must not show during the slide and starts a
 * tween; pageShown() puts arrows, dot and line right when it ends. theme_help adds a coroutine
 * that moves the hand from letter to letter while the line's last point follows it.
 */
#include "game/home/helpParent.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/io/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/media/MySprite.h"
#include "game/core/media/PlaySound.h"
#include "game/core/state/ShareClass.h"
#include "game/level/GUIBezierPath.h"
#include "game/services/Prompts.h"

namespace game::home {
namespace {

void show(const engine::Ref<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.get()) n->setActive(shown);
}

// A letter of the demonstration: its key picture, or the letter itself where no picture exists.
void showLetter(engine::Node* node, const std::string& letter) {
    if (node == nullptr) return;
    const std::string sprite = letter.empty() ? std::string() : MySprite::GetScenSprite(letter);
    if (engine::Node* art = node->find("Art"))
        if (auto* image = art->component<engine::Image>()) {
            image->setSprite(sprite);
            art->setActive(!sprite.empty());
        }
    if (engine::Node* text = node->find("Letter"))
        if (auto* t = text->component<engine::Text>()) {
            t->setText(letter);
            text->setActive(sprite.empty());
        }
}

// The demonstration's hand, moves and preview widths.
constexpr float kFirstPause = 0.3f;
constexpr float kMove = 1, kLastMove = 0.5f, kDwell = 1, kLastDwell = 2, kRestart = 2;
// The threshold lies just short of the goal because handTo() tests with a strict comparison: a
// hand resting exactly at 150 is not beyond 150.
constexpr float kReach = 150, kReachedAt = 148;
// The first move ends on its mark: the tween's last step writes it exactly.
constexpr float kArrived = 0.5f;
constexpr float kPreviewHeight = 100;
constexpr float kPreviewWidths[] = {50, 130, 210, 290};
constexpr engine::Vec2 kHandRest{-350, 0};

}  // namespace

bool helpParent::Helpbtn() {
    return Dialog::Creat("Help", 0, true) != nullptr;
}

void helpParent::onEnable() {
    // A swipe that opened the panel must not drag its pages.
    if (engine::ScrollRect* scroll = Srect.get()) {
        scroll->setEnabled(false);
        invoke(
            "srectenable",
            [this] {
                if (engine::ScrollRect* s = Srect.get()) s->setEnabled(true);
            },
            kScrollPause);
    }
}

void helpParent::update() {
    const engine::Input& input = engine::Engine::current().input();
    if (input.pointerDownThisFrame()) {
        if (engine::Node* strip = rect.get()) engine::tween::kill(*strip);
        sposx = input.pointerPosition().x;
    }
    if (input.pointerUpThisFrame()) {
        // f marks an arrow tap: the release clears it instead of being measured as a swipe.
        if (f) {
            f = false;
        } else {
            jposx = input.pointerPosition().x;
            // Dragging right goes back a page, dragging left goes on. An unmoved release passes 0,
            // which slides the strip home if the touch stopped it midway.
            turnPage(jposx == sposx ? 0 : jposx > sposx ? -1 : 1);
        }
    }
    if (engine::Node* strip = rect.get()) show(Bezierxian, strip->rect().localPosition().x > kLineShownAbove);
}

void helpParent::turnPage(int n) {
    type += n;
    // A step past either end is undone and starts no slide: on page 2, +1 gives 3 and type returns
    // to 2.
    if (type < 0 || type >= kPages) {
        type = type < 0 ? 0 : kPages - 1;
        return;
    }
    if (n != 0)
        for (const auto& dot : dian)
            if (dot) dot->setSprite(im[0]);
    engine::Node* strip = rect.get();
    if (strip == nullptr) return;
    // An arrow that would lead off the strip goes at once, while pageShown() brings arrows back
    // after the slide.
    if (type == 0) show(btn[1], false);
    if (type == 1) show(Bezierxian, false);
    if (type == kPages - 1) show(btn[0], false);
    const float target = -kPageWidth * static_cast<float>(type);
    const float x = strip->rect().localPosition().x;
    // Time follows the distance left: from x -200 to page 1 at -800 is 600, so 600 * 0.3 / 800 =
    // 0.225 s.
    const float seconds = std::abs(target - x) * kSlidePerPage / kPageWidth;
    // Leftover scroll speed would fight the tween over the strip's position.
    if (engine::ScrollRect* scroll = Srect.get()) scroll->stopMovement();
    // The panel may be gone when the slide ends, so the callback holds a Ref and tests it.
    engine::tween::localMoveX(*strip, target, seconds).onComplete([self = engine::Ref<helpParent>(this)] {
        if (self) self->pageShown();
    });
}

void helpParent::pageShown() {
    show(btn[0], type < kPages - 1);
    show(btn[1], type > 0);
    if (engine::Image* dot = dian[static_cast<std::size_t>(type)].get()) dot->setSprite(im[1]);
    if (type == 0) show(Bezierxian, true);
}

void helpParent::Buttonadd(int n) {
    turnPage(n);
    f = true;
    PlaySound::Play("ButtonClick");
}

void helpParent::skip() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void helpParent::AfterHide() {
    prompts::finishHide(*this);
}

// ---- the demonstration ----

void theme_help::start() {
    const int language = ShareClass::languenow;
    MySprite::initKeySpritesFromAssetBundle(language == lang::Thai       ? "key_th"
                                            : language == lang::Japanese ? "key_jp"
                                                                         : "key");
    // UTF-32 keeps a letter beyond ASCII in one piece. A word shorter than four letters leaves the
    // remaining slots blank: CAT fills three and empties the fourth.
    const std::u32string word =
        engine::io::utf8ToUtf32(LanguageService::Instance().GetStringByKey("HelpWord"));
    for (std::size_t i = 0; i < key.size(); ++i) {
        const std::string letter =
            i < word.size() ? engine::io::utf32ToUtf8(word.substr(i, 1)) : std::string();
        showLetter(key[i].get(), letter);
        showLetter(value[i].get(), letter);
        showLetter(value2[i].get(), letter);
    }
    startSequence(demonstration());
}

void theme_help::reached(int letter, float previewWidth, bool anchor) {
    if (engine::Node* preview = vp.get()) {
        preview->setActive(true);
        preview->rect().setSizeDelta({previewWidth, kPreviewHeight});
    }
    show(value[static_cast<std::size_t>(letter)], true);
    if (anchor && xian && shou) xian->addAnchorPoint(shou->rect().localPosition());
}

// Starts the tween, then looks at the hand once per frame, dragging the line's last point along,
// until the chosen axis (0 is x, otherwise y) passes beyond. The limit must lie before the goal in
// the direction of travel, or the loop does not end.
engine::Task theme_help::handTo(engine::Vec3 to, float seconds, int axis, float beyond, bool towardsHigher) {
    engine::Node* hand = shou.get();
    if (hand == nullptr) co_return;
    engine::tween::localMove(*hand, to, seconds);
    for (;;) {
        const engine::Vec3 at = hand->rect().localPosition();
        if (xian) xian->updateLastAnchorPoint(at.x, at.y, 0);
        const float v = axis == 0 ? at.x : at.y;
        if (towardsHigher ? v > beyond : v < beyond) break;
        co_await engine::nextFrame();
    }
}

// Repeats until the hand is gone, which is checked at the top of each round.
engine::Task theme_help::demonstration() {
    co_await engine::wait(kFirstPause);
    for (;;) {
        engine::Node* hand = shou.get();
        if (hand == nullptr) co_return;
        hand->setActive(true);
        const engine::Vec3 start = hand->rect().localPosition();
        co_await handTo({-kReach, start.y, 0}, kMove, 0, -kReach - kArrived, true);
        reached(0, kPreviewWidths[0], true);
        co_await engine::wait(kDwell);
        co_await handTo({kReach, start.y, 0}, kMove, 0, kReachedAt, true);
        reached(1, kPreviewWidths[1], true);
        co_await engine::wait(kDwell);
        co_await handTo({0, kReach, 0}, kMove, 1, kReachedAt, true);
        reached(2, kPreviewWidths[2], true);
        co_await engine::wait(kDwell);
        // Downward from 150 to -150, so the test is reversed: passed once y is below -148.
        co_await handTo({0, -kReach, 0}, kLastMove, 1, -kReachedAt, false);
        // The last letter sets no anchor, because no further stroke starts from it.
        reached(3, kPreviewWidths[3], false);
        co_await engine::wait(kLastDwell);
        for (const auto& letter : value) show(letter, false);
        if (xian) xian->cleanAllAnchorPoints();
        show(vp, false);
        hand->rect().setAnchoredPosition(kHandRest);
        co_await engine::wait(kRestart);
    }
}

}  // namespace game::home
