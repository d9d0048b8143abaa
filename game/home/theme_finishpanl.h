#pragma once
// The home theme's level-complete panel. Panels closed beneath it are destroyed late, so their
// shrink-out is not cut by the panel's own entrance.
#include "game/core/dialogs/Dialog.h"

namespace game::home {

class theme_finishpanl : public Dialog {
  public:
    bool holdsClosedPanels() const override { return true; }
};

}  // namespace game::home
