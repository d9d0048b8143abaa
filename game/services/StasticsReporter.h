#pragma once
// The analytics reporter. Only what the strategy and the 7-day box call so far.

namespace game {

class StasticsReporter {
  public:
    // At each strategy set-up, right after the ad manager starts.
    static void Init();
    // At each day roll-over, in this order.
    static void reportCoindaystay();
    static void reportDicisUse();
    // Each opening of the 7-day box counts an active day ("dayactive4_7"), with a one-shot mark of
    // +100 in the second week after install and +200 from the third.
    static void reportDailyActiveDays();
    // The level's skip button: 0 shown, 1 tapped, 2 skip bought.
    static void SkipLevelStateReport(int state);

    static inline bool inited = false;
};

}  // namespace game
