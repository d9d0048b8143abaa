#pragma once
// The home theme's notices that the level start and end chains may open: each `Open` is a
// predicate that returns whether it opened its dialog.
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace game::home {

class Theme_BenefitEnd : public Dialog {
  public:
    static bool Open();
};

class Theme_DoubleReawrd : public Dialog {
  public:
    static bool Open();
};

class Theme_WordPassIntroduce : public Dialog {
  public:
    static bool Open();
};

class Theme_RecordAward : public Dialog {
  public:
    // Opens the record award when it is due and a rewarded video can be offered for it.
    static bool Open();
    // The award's turn has come: enough levels finished since it last showed.
    static bool due();
};

// The weekly-card offer; opened before the level-complete panel, which follows it when it closes.
class Theme_WeeklyBuy : public Dialog {
  public:
    static inline bool beforFinish = false;
    static void resetStatics();
    static bool Open();
    void AfterHide() override;
};
WORDGAME_RESET_STATICS(Theme_WeeklyBuy);

// The weekly card's daily reward "Weekly", from the home screen's entry chain.
class Theme_Weekly : public Dialog {
  public:
    // While subscribed, once per card day; true when it opened.
    static bool Open();
};

// The renewal notice "WeeklyRenew" of a card that has run out, from the home screen's entry chain.
class Theme_WeeklyRenew : public Dialog {
  public:
    static bool OpenRenew();
};

}  // namespace game::home
