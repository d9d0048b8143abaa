#include "game/services/StasticsReporter.h"

#include "engine/io/Preferences.h"
#include "game/core/strategy/chelue.h"

namespace game {

void StasticsReporter::Init() {
    inited = true;
}

void StasticsReporter::reportCoindaystay() {}

void StasticsReporter::reportDicisUse() {}

void StasticsReporter::reportDailyActiveDays() {
    auto& prefs = engine::io::Preferences::shared();
    const int active = prefs.getInt("dayactive4_7");
    const int days = chelue::dayanz();
    // A day that sets a mark stores the mark alone, without that day's 1.
    int stored = active + 1;
    if (days >= 15 && active < 200)
        stored = active + 200;
    else if (days >= 7 && days <= 14 && active <= 99)
        stored = active + 100;
    prefs.setInt("dayactive4_7", stored);
}

void StasticsReporter::SkipLevelStateReport(int /*state*/) {}

}  // namespace game
