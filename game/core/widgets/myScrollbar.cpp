/*
 * Shows a scrollbar on value changes and hides it from a polling task. The change handler stops
 * any fade and sets full alpha, while the task compares the value with the one it last noted and
 * starts the fade.
 */
#include "game/core/widgets/myScrollbar.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UITweens.h"

namespace game {
namespace {
constexpr float kFirstLook = 0.4f;
constexpr float kCheckEvery = 0.3f;
constexpr float kResting = 0.01f;
constexpr float kFadeSeconds = 0.3f;
}  // namespace

void myScrollbar::start() {
    if (engine::CanvasGroup* group = Grop.get()) group->setAlpha(0);
    if (engine::Scrollbar* bar = scrbar.get()) {
        bar->onValueChanged.connect(*this, [](myScrollbar& self, float) { self.onValueChange(); });
        old = now = bar->value();
    }
    startSequence(watch());
}

engine::Task myScrollbar::watch() {
    co_await engine::wait(kFirstLook);
    engine::Scrollbar* bar = scrbar.get();
    if (bar == nullptr) co_return;
    // A handle as long as its track means nothing to scroll.
    if (bar->size() >= 1) {
        bar->node().destroy();
        co_return;
    }
    for (;;) {
        co_await engine::wait(kCheckEvery);
        // Fetched again after each wait, as the bar may have gone meanwhile.
        bar = scrbar.get();
        if (bar == nullptr) co_return;
        now = bar->value();
        // From 0.50 to 0.52 counts as movement and 0.52 is noted; if the next check still reads
        // 0.52, the fade starts.
        if (std::fabs(now - old) < kResting) {
            engine::CanvasGroup* group = Grop.get();
            if (group != nullptr && group->alpha() > 0 && !t.isActive())
                t = engine::tween::fade(*group, 0, kFadeSeconds);
        } else {
            old = now;
        }
    }
}

void myScrollbar::onValueChange() {
    // A fade left running would pull the alpha down again.
    t.kill();
    if (engine::CanvasGroup* group = Grop.get()) group->setAlpha(1);
    if (engine::Scrollbar* bar = scrbar.get()) now = bar->value();
}

}  // namespace game
