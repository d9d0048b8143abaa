#pragma once
// The quest store: the totals that other screens feed (coins spent, letter-count aids, frogs) and
// the level check at each connect level start. A reached target makes a reward claimable and raises
// "TaskReceive" for the quest button.
#include <memory>

#include "engine/core/StaticState.h"

namespace game::home {

class taskInformation {
  public:
    static taskInformation& instance();

    int TotalCoinsCost() const;
    void setTotalCoinsCost(int total);
    int TotalLetter() const;
    void setTotalLetter(int total);
    int FrogTotal() const;
    void setFrogTotal(int total);

    void ReceiveForLevel();
    void ReFreshForFB();

    // The next target of the level and leaf chains after `progress` (-1 when the chain is over).
    static int nextLevelTarget(int stored, int progress);
    static int nextTreeTarget(int stored, int progress);
    // The coins quest's next report threshold above `total`.
    static int nextCoinTarget(int total);

    bool weekflag = false;   // a weekend quest is running
    int weeklevelforFb = 0;  // weekend progress before a login, kept across the restore
    bool claimable = false;  // a reward waits to be claimed

    static void resetStatics();

  private:
    void init();
    void clear();
    void receive();
    static bool active();
    static std::unique_ptr<taskInformation>& slot();
};
WORDGAME_RESET_STATICS(taskInformation);

}  // namespace game::home
