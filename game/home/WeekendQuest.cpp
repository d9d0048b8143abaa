/*
 * Shows the weekend quest's progress in a bar that slides in, stays a moment and leaves, and opens
 * the quest's notice once. Both parts keep what was already shown in preferences, so it is not
 * repeated.
 */
#include "game/home/WeekendQuest.h"

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/language/Languages.h"
#include "game/core/state/ShareClass.h"
#include "game/home/taskInformation.h"

namespace game::home {

void WeekendQuest::MoveAction() {
    auto& prefs = engine::io::Preferences::shared();
    const int target = prefs.getInt("weekendquesttotal_4_9");
    const int finished = prefs.getInt(ShareClass::FinishnumArr[lang::English]);
    const int progress = finished - prefs.getInt("weekendquestlevel_4_9");
    const int step = target / 5;
    // The bar appears at each fifth of the target: for 20 the step is 4, so 8 passes, while 9 and
    // the full 20 do not. Targets below 5 give step 0 and must leave before the modulo.
    if (target <= 0 || progress >= target || step <= 0 || progress % step != 0) return;
    // Shows the bar once per finish count.
    if (finished <= prefs.getInt("weekquestlevlel4_9")) return;
    prefs.setInt("weekquestlevlel4_9", finished);

    if (engine::Text* text = progressText.get())
        text->setText(std::to_string(progress) + "/" + std::to_string(target));
    engine::Node& bar = node();
    engine::tween::kill(bar);
    bar.rect().setAnchoredPosition({hiddenX, bar.rect().anchoredPosition().y});
    auto slide = engine::tween::sequence(&bar);
    slide.append(engine::tween::anchorPosX(bar, shownX, kSlide))
        .appendInterval(kShown)
        .append(engine::tween::anchorPosX(bar, hiddenX, kSlide));
    // The fill waits until the bar has slid in.
    if (engine::Image* image = fill.get())
        engine::tween::fillAmount(*image, static_cast<float>(progress) / static_cast<float>(target), kSlide)
            .setDelay(kSlide);
}

bool WeekendYd::open() {
    // The quest store's `weekflag` tells that a weekend quest runs for this player today.
    if (!ShareClass::isQuest || ShareClass::languenow != lang::English ||
        !taskInformation::instance().weekflag)
        return false;
    auto& prefs = engine::io::Preferences::shared();
    // While the dialog is unavailable the key stays unwritten, so a later entry tries again.
    if (!prefs.hasKey("weekquestyd4_9") && Dialog::Available("WeekendYd")) {
        prefs.setInt("weekquestyd4_9", 1);
        Dialog::Creat("WeekendYd", 0, true);
    }
    // True for a running quest even without a new dialog, which ends the entry chain here.
    return true;
}

}  // namespace game::home
