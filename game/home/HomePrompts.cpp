#include "game/home/HomePrompts.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/PlaySound.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/home/Daily.h"
#include "game/home/giftPanl.h"
#include "game/services/Prompts.h"

namespace game::home {

// ---- forced update ----

bool gengxpanl::ForcedUpdate() {
    num = NewCelue::single ? NewCelue::single->getRemindTimes() : 0;
    if (num <= kForcedAbove) return false;
    flag = 2;
    if (Dialog::Creat("gengxPanl", 0, true) != nullptr) return true;
    flag = 0;
    return false;
}

bool gengxpanl::closable() const {
    const engine::Node* close = guanbtn.get();
    return close && close->activeSelf();
}

void gengxpanl::start() {
    auto texts = NewCelue::single ? NewCelue::single->getUpdateContent() : std::array<std::string, 3>{};
    // A document without the texts still speaks the player's language.
    const std::array<std::string, 3> fallback = {
        engine::io::toUpperInvariant(LanguageService::Instance().GetStringByKey("New Version")),
        LanguageService::Instance().GetStringByKey("UpdateContent"),
        LanguageService::Instance().GetStringByKey("Update")};
    const std::array<engine::Text*, 3> shown = {title.get(), content.get(), button.get()};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (shown[i]) shown[i]->setText(texts[i].empty() ? fallback[i] : texts[i]);
    if (engine::Node* close = guanbtn.get()) close->setActive(num <= kForcedAbove);
}

void gengxpanl::UpdateBtn() {
    PlaySound::Play("ButtonClick");
    // The store page counts as having rated, so no rating prompt follows.
    if (flag == 2) ShareClass::rate();
    if (closable()) AfterHide();
}

void gengxpanl::CloseBtn() {
    PlaySound::Play("ButtonClick");
    if (closable()) Hide(0);
}

void gengxpanl::OnESCClick() {
    if (num <= kForcedAbove)
        CloseBtn();
    else
        UpdateBtn();
}

void gengxpanl::AfterHide() {
    prompts::finishHide(*this);
    if (!giftPanl::giftday() && Daily::dailytype > 1) Daily::Open();
    flag = -1;
}

// ---- quit ----

bool quitPanl::open() {
    if (engine::Node* last = tran.get()) engine::tween::kill(*last, true);
    return Dialog::Creat("quit", 0, true) != nullptr;
}

void quitPanl::onEnable() {
    tran = engine::Ref<engine::Node>(&node());
}

void quitPanl::YesBtn() {
    PlaySound::Play("ButtonClick");
    engine::Engine::current().quit();
}

void quitPanl::NoBtn() {
    PlaySound::Play("ButtonClick");
    Hide(0);
}

void quitPanl::AfterHide() {
    prompts::finishHide(*this);
}

}  // namespace game::home
