/*
 * Keeps quest totals and targets in the preferences and flags a reward when a total reaches its
 * target. instance() builds the store on first use and seeds missing targets if quests are active;
 * afterwards the setters and ReceiveForLevel() compare and end in receive(), which sets claimable
 * and raises the event. The setters store nothing unless the language is English and quests are
 * active.
 */
#include "game/home/taskInformation.h"

#include <array>

#include "engine/io/Preferences.h"
#include "game/core/language/Languages.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/level/suye.h"

namespace game::home {
namespace {

constexpr std::array<int, 12> kLevelTargets = {30, 80, 150, 250, 400, 600, 800, 1000, 1400, 1800, 2000, 2600};
constexpr std::array<int, 16> kTreeTargets = {150,   350,   650,   1400,  3000,  4000,  6000,  8000,
                                              10000, 12000, 14000, 16000, 18000, 20000, 22000, -1};

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

bool english() {
    return ShareClass::languenow == lang::English;
}

int englishFinished() {
    return prefs().getInt(ShareClass::FinishnumArr[lang::English]);
}

}  // namespace

std::unique_ptr<taskInformation>& taskInformation::slot() {
    static std::unique_ptr<taskInformation> store;
    return store;
}

taskInformation& taskInformation::instance() {
    auto& store = slot();
    if (!store) {
        store = std::make_unique<taskInformation>();
        // Decided once, when the store is made: if quests turn on later, init() waits for a store
        // made after resetStatics().
        if (active())
            store->init();
        else
            store->clear();
    }
    return *store;
}

void taskInformation::resetStatics() {
    slot().reset();
}

bool taskInformation::active() {
    return NewCelue::single && NewCelue::single->questActive();
}

void taskInformation::init() {
    // The chains start from the current totals the first time quests are on.
    if (!prefs().hasKey("Reachlevel_4_9") && english()) {
        prefs().setInt("Reachlevel_4_9", nextLevelTarget(0, englishFinished()));
        const int leaves = suye::getTreeNum();
        prefs().setInt("CollectTree_4_9", nextTreeTarget(0, leaves));
    }
    if (!prefs().hasKey("coinscostnow_4_9"))
        prefs().setInt("coinscostnow_4_9", nextCoinTarget(TotalCoinsCost()));
}

void taskInformation::clear() {
    weekflag = false;
    claimable = false;
}

void taskInformation::receive() {
    claimable = true;
    EventManager::TriggerEvent("TaskReceive");
}

// A stored target moves to the next one in the table whatever the progress; 0 means none yet and
// starts from progress. Stored 80 gives 150 even at progress 500; stored 0 with progress 95 also
// gives 150.
int taskInformation::nextLevelTarget(int stored, int progress) {
    if (stored == -1 || stored >= 2600) return -1;
    const int from = stored == 0 ? progress : stored;
    for (int t : kLevelTargets)
        if (t > from) return t;
    return -1;
}

// Works like nextLevelTarget(). The table's closing -1 is not above any count of leaves, so from
// 22000 on the result is -1.
int taskInformation::nextTreeTarget(int stored, int progress) {
    if (stored == -1 || stored > 21999) return -1;
    const int from = stored == 0 ? progress : stored;
    for (int t : kTreeTargets)
        if (t > from) return t;
    return -1;
}

int taskInformation::nextCoinTarget(int total) {
    if (total < 1000) return 1000;
    if (total < 2000) return 2000;
    if (total < 5000) return 5000;
    // Integer division cuts to a multiple of 10000 and then goes one up: 12345 gives 20000, and
    // exactly 20000 gives 30000.
    return total / 10000 * 10000 + 10000;
}

int taskInformation::TotalCoinsCost() const {
    return prefs().getInt("CoinsCostTotal_4_9");
}

void taskInformation::setTotalCoinsCost(int total) {
    if (!english() || !active()) return;
    const int target = prefs().getInt("coinscostnow_4_9");
    // A target of 0 or -1 does not fire. While the total stays at or above the target, each
    // further call raises the event again.
    if (target > 0 && total >= target) receive();
    prefs().setInt("CoinsCostTotal_4_9", total);
}

int taskInformation::TotalLetter() const {
    return prefs().getInt("useLetterFrequencyTotal_4_9");
}

void taskInformation::setTotalLetter(int total) {
    if (!english() || !active()) return;
    prefs().setInt("useLetterFrequencyTotal_4_9", total);
    const int target = prefs().getInt("useLetterFrequency_4_9");
    if (target > 0 && total >= target) receive();
}

int taskInformation::FrogTotal() const {
    return prefs().getInt("CatchFrogTotal_4_9");
}

void taskInformation::setFrogTotal(int total) {
    if (!english() || !active()) return;
    const int target = prefs().getInt("catchFrog_4_9");
    if (target > 0 && total >= target) receive();
    prefs().setInt("CatchFrogTotal_4_9", total);
}

void taskInformation::ReceiveForLevel() {
    if (!english()) return;
    // A missing key reads as -1, the same as a finished chain.
    const int levelTarget = prefs().getInt("Reachlevel_4_9", -1);
    const int leafTarget = prefs().getInt("CollectTree_4_9", -1);
    const int leaves = suye::getTreeNum();
    if ((levelTarget > 0 && englishFinished() >= levelTarget) || (leafTarget > 0 && leaves >= leafTarget))
        receive();
}

// Rebuilds both chains from the current totals. Outside English the keys stay absent until init()
// or this call runs in English.
void taskInformation::ReFreshForFB() {
    prefs().deleteKey("Reachlevel_4_9");
    prefs().deleteKey("CollectTree_4_9");
    prefs().deleteKey("weekendquesttotal_4_9");
    if (english()) {
        prefs().setInt("Reachlevel_4_9", nextLevelTarget(0, englishFinished()));
        const int leaves = suye::getTreeNum();
        prefs().setInt("CollectTree_4_9", nextTreeTarget(0, leaves));
    }
    // The start level is set back so that its difference to the finished levels equals the kept
    // progress: 120 finished with 15 kept stores 105.
    if (weekflag) prefs().setInt("weekendquestlevel_4_9", englishFinished() - weeklevelforFb);
}

}  // namespace game::home
