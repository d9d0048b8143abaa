#pragma once
// The day-dependent part of the strategy: days since install, the once-a-day reset, the
// rewarded-video allowance of the day and today's special coin offer.
#include <array>
#include <string>

#include "engine/core/StaticState.h"

namespace game {

class chelue {
  public:
    // Whole days from midnight of the install date ("anzhuandate") to now; 0 on the install day.
    static int dayanz();
    // The day roll-over and today's offer: at init and at every strategy refresh.
    static void teCelue();
    // Once a day: the 7-day streak breaks after a missed day, the daily reports go out and the
    // day's rewarded-video count starts again.
    static void dayeach();
    // Chooses today's offer and stores it in "TodayspecialId".
    static void TadayTeid();

    // Offers 9 to 19, indexed by `buyid` - 9.
    static constexpr int kFirstOffer = 9;
    static constexpr int kLastOffer = 19;
    static constexpr std::array<float, 11> nowMarr{0.99f,  1.99f, 2.99f, 4.99f, 9.99f, 19.99f,
                                                   49.99f, 1.99f, 1.99f, 0.99f, 1.99f};
    static constexpr std::array<float, 11> oldMarr{1.99f,   3.99f, 5.99f, 10.99f, 22.99f, 49.99f,
                                                   139.99f, 4.39f, 4.99f, 2.99f,  39.99f};
    static inline const std::array<std::string, 11> Extrarr{"100", "100", "100", "120", "130", "150",
                                                            "180", "120", "150", "200", "1900"};

    static inline bool usertype = false;  // counts as a payer for tuning
    static inline int freenumb = 12;      // rewarded videos allowed per day
    static inline int freecoin = 20;      // coins per rewarded video
    static inline int buyid = 0;          // today's offer; its store product is index buyid - 1
    static inline float nowM = 0;         // today's offer price in US dollars
    static inline float oldM = 0;         // the crossed-out price
    static inline std::string Extr;       // the extra-percentage label
    static inline int speCoinNum = 0;     // coins the offer gives

    static void resetStatics();
};
WORDGAME_RESET_STATICS(chelue);

}  // namespace game
