#include "game/services/tuisong.h"

#include "engine/core/Log.h"
#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/chelue.h"
#include "platform/LocalNotifications.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// What the launcher shows as the app's name heads every reminder.
constexpr const char* kProductName = "Word Wheel";
constexpr engine::Color kBellColor{0, 0.6f, 1, 1};
// A player this close to the last level gets no reminders.
constexpr int kLevelsBeforeTheEnd = 5;

}  // namespace

void tuisong::notice(int /*id*/, long long delaySeconds, const std::string& text) {
    platform::LocalNotification n;
    n.title = kProductName;
    n.text = text;
    n.largeIcon = "app_icon";
    n.smallIcon = "bell";
    n.smallIconColor = kBellColor;
    n.delaySeconds = delaySeconds;
    platform::LocalNotifications::current().schedule(n);
}

void tuisong::sendPlan() {
    if (prefs().getInt(ShareClass::FINISHNUM()) > ShareClass::Guannum() - kLevelsBeforeTheEnd) return;
    platform::LocalNotifications::current().cancelAll();
    if (NewCelue::single) NewCelue::single->sentNotice();
    genxingGiftday();
}

void tuisong::genxingGiftday() {
    moveGiftDate(NewCelue::giftday);
}

void tuisong::moveGiftDate(int days) {
    if (!prefs().hasKey("giftday")) return;
    const auto target = engine::io::addDays(engine::io::today(), days);
    const std::string stored = prefs().getString("giftday");
    const auto date = engine::io::parseDate(stored);
    if (!date)
        engine::logWarning("the gift date \"" + stored + "\" cannot be read; it moves to the target day");
    if (!date || *date < target) prefs().setString("giftday", engine::io::formatShortDate(target));
}

void tuisong::gengxcelue() {
    chelue::teCelue();
    if (const auto& check = CoreLinks::get().checkDailyBox) check();
}

void tuisong::start() {
    invokeRepeating(
        "gengxcelue", [this] { gengxcelue(); }, kRefreshSeconds, kRefreshSeconds);
}

void tuisong::onApplicationPause(bool paused) {
    // The return needs nothing here: the floating notification view belongs to the maker's ad
    // library, which this build does not have.
    if (paused) sendPlan();
}

void tuisong::onDestroy() {
    sendPlan();
}

void tuisong::resetStatics() {
    tui_word.reset();
}

}  // namespace game
