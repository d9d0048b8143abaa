#pragma once
// The reminders sent while the game is closed. On every trip to the background the earlier plan
// is cancelled and the strategy's plan scheduled for 20:00 on its days, and the daily gift's date
// moves on to the gift reminder's day; while the game stays open the day-dependent strategy is
// refreshed every 600 s. The start-up keeps one on the objects kept across scenes.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/StaticState.h"

namespace game {

class tuisong final : public engine::Behaviour {
  public:
    static constexpr float kRefreshSeconds = 600;

    // A word of the level being played, for the word reminder; set by the connect controller.
    static inline std::optional<std::string> tui_word;
    static void resetStatics();

    // Schedules one local notification `delaySeconds` from now; `id` is not used.
    static void notice(int id, long long delaySeconds, const std::string& text);
    // Cancels the earlier plan, schedules the strategy's and moves the gift date; nothing at all
    // for a player within 5 levels of the last level of the language and mode.
    static void sendPlan();
    // The gift date moves on to today plus `NewCelue.giftday` days when it is earlier.
    static void genxingGiftday();
    // The same rule for any number of days.
    static void moveGiftDate(int days);
    // The day roll-over and the 7-day box trigger, again every 600 s.
    void gengxcelue();

  protected:
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;
};
WORDGAME_RESET_STATICS(tuisong);

}  // namespace game
