#pragma once
// The cloud save through the social login. Only the upload the level screens ask for so far; no
// player is ever logged in yet, so nothing is sent.
#include <string_view>
#include "engine/core/StaticState.h"

#include "game/core/dialogs/Dialog.h"

namespace game {

class Myfb final {
  public:
    // Uploads the progress record of type "login", "update" or "force" while logged in.
    static void SynchronizeData(std::string_view type);
    // The player is logged in for the cloud save.
    static bool Fbislogin() { return false; }
};

// The cloud-save dialog "FbSavepanl".
class FbSavepanl : public Dialog {
  public:
    static constexpr int kSignedIn = -1, kInvite = 0, kSuccess = 1, kFailure = 2;
    // The form the dialog opens in.
    static inline int mode = kInvite;
    // Opens the dialog in `mode`; true when it opened.
    static bool open(int mode);

    static void resetStatics() { mode = kInvite; }
};
WORDGAME_RESET_STATICS(FbSavepanl);

}  // namespace game
