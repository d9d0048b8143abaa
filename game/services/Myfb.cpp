/*
 * Does nothing for an upload request and opens the cloud-save dialog in a given form.
 */
#include "game/services/Myfb.h"

namespace game {

void Myfb::SynchronizeData(std::string_view /*type*/) {}

bool FbSavepanl::open(int form) {
    // Stored before Creat, and kept even if the dialog fails to open.
    mode = form;
    return Dialog::Creat("FbSavepanl", 0, true) != nullptr;
}

}  // namespace game
