#include "game/home/HomeLinks.h"

#include "game/core/startup/CoreLinks.h"
#include "game/home/taskInformation.h"

namespace game::home {

void installHomeLinks() {
    CoreLinks::get().refreshQuestsAfterLogin = [] { taskInformation::instance().ReFreshForFB(); };
}

}  // namespace game::home
