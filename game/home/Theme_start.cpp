#include "game/home/Theme_start.h"

#include "game/core/media/PlaySound.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadChapter.h"

namespace game::home {

void Theme_start::awake() {
    // The board then opens on the stored current level of the connect mode.
    ShareClass::level = -1;
    ShareClass::isCrossGame = false;
    ShareClass::isDayGame = false;
}

void Theme_start::onEnable() {
    EventManager::StartListening("LanguageChange", this, &Theme_start::languageChange);
}

void Theme_start::onDisable() {
    EventManager::StopListening("LanguageChange", this, &Theme_start::languageChange);
}

void Theme_start::languageChange() {
    ReadChapter::reload();
}

void theme_gL::ToGame() {
    PlaySound::Play("ButtonClick");
    ShareClass::level = guannum;
    TransitionCtrl::GatherAndLoad(*this, std::string(scenes::Game2), "LoadGameScene");
}

}  // namespace game::home
