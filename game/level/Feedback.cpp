#include "game/level/Feedback.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/level/GameScene.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"

namespace game {
namespace {

// Praise words by their image number (1 to 6), and the clips that say them in English.
constexpr std::array<const char*, 6> kPraise = {"Good",      "Great",   "Bravo",
                                                "Excellent", "Amazing", "Unbelievable"};
constexpr std::array<const char*, 6> kEncourage = {"Good1",      "Great2",   "Bravo3",
                                                   "Excellent4", "Amazing5", "Unbelievable6"};

}  // namespace

engine::Node* guli::take(int kind) {
    auto& pool = beiyArr[static_cast<std::size_t>(kind)];
    while (!pool.empty()) {
        engine::Ref<engine::Node> n = pool.front();
        pool.erase(pool.begin());
        if (n) {
            n->setActive(true);
            n->setAsLastSibling();
            return n.get();
        }
    }
    if (!praert) return nullptr;
    engine::Node* made = engine::Engine::current().templates().instantiate(gpro, praert.get());
    if (made == nullptr) return nullptr;
    made->rect().setLocalPosition({0, 0, 0});
    made->rect().setLocalScale(1.f);
    made->rect().setAnchoredPosition({0, 60});
    return made;
}

void guli::play(engine::Node& popup, int kind) {
    popup.rect().setLocalScale(0.f);
    engine::Ref<engine::Node> held(&popup);
    engine::Ref<guli> self(this);
    auto* group = popup.component<engine::CanvasGroup>();
    auto seq = engine::tween::sequence(&popup);
    seq.append(engine::tween::scale(popup, 1.2f, 0.2f).onComplete([held] {
        if (held) engine::tween::scale(*held, 1.f, 0.2f);
    }));
    seq.appendInterval(static_cast<float>(kind) * 0.3f + 0.5f);
    if (group) seq.append(engine::tween::fade(*group, 0.f, 0.3f));
    seq.appendCallback([held, self, kind] {
        if (!held) return;
        if (auto* g = held->component<engine::CanvasGroup>()) g->setAlpha(1);
        held->setActive(false);
        if (self) self->beiyArr[static_cast<std::size_t>(kind)].push_back(held);
    });
}

void guli::guliAction() {
    int a = 0;
    if (ShareClass::languenow != lang::English) {
        a = engine::Random::shared().range(0, 6);
    } else if (ShareClass::isComboing) {
        ShareClass::wordsWhenNoCombo = 0;
        ShareClass::PlayCombo += 1;
        a = std::min(ShareClass::PlayCombo, 5);
        level::playSound(kEncourage[static_cast<std::size_t>(a)]);
    } else {
        ShareClass::wordsWhenNoCombo += 1;
        a = -1;
        if (ShareClass::wordsWhenNoCombo == 3) {
            level::playSound("Good1");
            ShareClass::wordsWhenNoCombo = 0;
            a = 0;
        }
    }
    if (a < 0) return;
    engine::Node* popup = take(0);
    if (popup == nullptr) return;
    if (auto* text = popup->componentInChildren<engine::Text>())
        text->setText(
            level::localText(kPraise[static_cast<std::size_t>(Lnum[static_cast<std::size_t>(a)] - 1)]));
    play(*popup, 0);
}

void guli::bonusguli() {
    engine::Node* popup = take(1);
    if (popup == nullptr) return;
    if (auto* text = popup->componentInChildren<engine::Text>()) text->setText(level::localText("Bonus"));
    play(*popup, 1);
}

void FrogAndUFO::WordFinish() {}

void FrogAndUFO::hint() {}

void FrogAndUFO::DontPlay() {
    if (FrogAndUFO* frog = single.get()) frog->node().destroy();
    single.reset();
}

void Frogyd::Open() {
    Dialog::Creat("Frogyd", 0, false);
}

void Frogyd::guanbi() {
    level::playSound("ButtonClick");
    Remove(*this);
    ShareClass::zhepanlset(false);
    node().setActive(false);
}

void NewSkipLevel::isopen() {
    Dialog::Creat("NewSkiplevel", 0, true);
}

void NewSkipLevel::start() {
    if (Price) Price->setText(std::to_string(level::skipPrice()));
}

void NewSkipLevel::OnSkipBtnClick() {
    level::playSound("ButtonClick");
    const int price = level::skipPrice();
    if (level::coins() < price) {
        openShop = true;
        Close();
        return;
    }
    level::addCoins(-price);
    if (GameScene* game = GameScene::single.get()) game->SkipLevel();
    level::skipLevelStateReport(2);
    engine::Ref<NewSkipLevel> self(this);
    Remove(*this);
    engine::tween::scale(node(), 0.f, 0.3f).onComplete([self] {
        if (self) self->node().setActive(false);
    });
}

void NewSkipLevel::Close() {
    level::playSound("ButtonClick");
    Hide(0);
}

void NewSkipLevel::AfterHide() {
    if (openShop) {
        node().setActive(false);
        // The shop takes the mask over; when it could not open, the board must not stay blocked.
        if (const auto& shop = LevelLinks::get().shopOpen; shop && shop(0)) return;
    }
    ShareClass::zhepanlset(false);
}

void FrogAndUFO::resetStatics() {
    single.reset();
    catchnum = 0;
}

}  // namespace game
