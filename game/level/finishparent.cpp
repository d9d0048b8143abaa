#include "game/level/finishparent.h"

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/ShareClass.h"
#include "game/level/Game2Control.h"
#include "game/level/GameScene.h"
#include "game/level/LevelBridge.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

void resetSkipClocks() {
    prefs().setInt("NewSkipTimeLevelRecordConnect", 0);
    prefs().setInt("NewSkipTimeLevelRecordCross", 0);
    Game2Control::LevelTime = 0;
}

}  // namespace

void finishparent::NewOpen() {
    const bool wordPass = prefs().hasKey("WordPassIntroduceGuide");
    Dialog::Creat(wordPass ? "finishpanl_wordpass" : "finishpanl", 0, true);
    resetSkipClocks();
}

void finishparent::Open() {
    Dialog::Creat("finishpanl", 0, true);
    resetSkipClocks();
}

void finishparent::start() {
    Instance = engine::Ref<finishparent>(this);
    // Whatever the interstitial before it left, the next trip out of the app starts afresh.
    CoreLinks::adPauseType(0);
    if (prefs().hasKey(ShareClass::EWKEY())) prefs().deleteKey(ShareClass::EWKEY());
    sucaction();
    level::playSound("LevelWin");
    level::passModeReport();
    if (AgainText) AgainText->node().setActive(!levelCflag);
    if (nextbtn) {
        engine::Node& button = *nextbtn;
        button.rect().setLocalScale(0.f);
        engine::Ref<finishparent> self(this);
        engine::tween::scale(button, 1.f, 0.3f)
            .setDelay(pageFflag ? 3.f : 0.2f)
            .setEase(engine::Ease::OutBack)
            .onComplete([self] {
                if (self) self->nextflag = true;
            });
    } else {
        nextflag = true;
    }
}

void finishparent::sucaction() {
    if (ShareClass::level == ShareClass::Guannum() - 1) pageFflag = false;
    if (engine::Node* layer = ShareClass::zhepanl())
        if (engine::Node* mask = layer->find("Mask"))
            if (auto* img = mask->component<engine::Image>()) img->setColor({0, 0, 0, 100 / 255.f});
    const bool chapter = levelCflag && pageFflag;
    if (nextT) nextT->setText(level::localText(chapter ? "Chapter" : "Next"));
    if (titleText) titleText->setText(level::localText(chapter ? "Chapter Complete" : "Level Complete"));
}

void finishparent::next() {
    if (!nextflag) return;
    level::playSound("ButtonClick");
    nextfunc();
}

void finishparent::nextfunc() {
    nextflag = false;
    if (ShareClass::level < prefs().getInt(ShareClass::FINISHNUM())) ShareClass::level += 1;
    if (ShareClass::level >= ShareClass::Guannum()) {
        PreLoading::loadScene("Start2");
        return;
    }
    Hide(0);
}

void finishparent::OnESCClick() {
    if (nextflag) next();
}

void finishparent::AfterHide() {
    ShareClass::zhepanlset(false);
    if (GameScene* game = GameScene::single.get()) game->sucClear();
    pageFflag = false;
    levelCflag = false;
}

}  // namespace game
