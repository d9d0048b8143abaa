#include "game/level/Bonus.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/io/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/debug/testEvent.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/LevelBridge.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

std::vector<std::u32string> split(const std::u32string& text, char32_t at) {
    std::vector<std::u32string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t i = text.find(at, from);
        parts.push_back(text.substr(from, i == std::u32string::npos ? std::u32string::npos : i - from));
        if (i == std::u32string::npos) return parts;
        from = i + 1;
    }
}

}  // namespace

int BonusRewardManager::GetCollectedBonusNum() {
    return prefs().getInt(ShareClass::COLLECTEDBONUS());
}

int BonusRewardManager::GetReachedBonusStage() {
    return prefs().getInt(ShareClass::BONUSREWARDSTAGE());
}

int BonusRewardManager::stageThreshold(int k) {
    return 5 * k * (k - 1) + 5;
}

int BonusRewardManager::getRewardStage() {
    const int n = GetCollectedBonusNum();
    int s = 0;
    while (stageThreshold(s + 1) <= n) ++s;
    return s;
}

bool BonusRewardManager::isLastStage() {
    return getRewardStage() > GetReachedBonusStage();
}

int BonusRewardManager::EnableRewordCoinNum() {
    return 5 * GetReachedBonusStage() + 10;
}

int BonusRewardManager::currentStageGoal() {
    const int r = GetReachedBonusStage();
    return r == 0 ? 5 : 10 * r;
}

int BonusRewardManager::currentGoal() {
    return GetCollectedBonusNum() < 5 ? 5 : 10 * getRewardStage();
}

int BonusRewardManager::currentjindu() {
    const int n = GetCollectedBonusNum();
    return n < 5 ? n : n - stageThreshold(getRewardStage());
}

int BonusRewardManager::GetCurrentBonusReward() {
    return GetCollectedBonusNum() < 5 ? 10 : 5 * getRewardStage() + 10;
}

void BonusRewardManager::AddReachedBonusStage() {
    prefs().setInt(ShareClass::BONUSREWARDSTAGE(), GetReachedBonusStage() + 1);
    prefs().save();
}

void BonusRewardManager::AddFoundBonus() {
    const int n = GetCollectedBonusNum() + 1;
    prefs().setInt(ShareClass::COLLECTEDBONUS(), n);
    prefs().save();
    testEvent::Gaevent(std::string(ShareClass::languestr[static_cast<std::size_t>(ShareClass::languenow)]) +
                       " Bouns:" + std::to_string(n));
    if (isLastStage()) EventManager::TriggerEvent("BonusCollect");
}

void Epanl::init() {
    Ewnum = 0;
    const bool replay = ShareClass::level != prefs().getInt(ShareClass::FINISHNUM());
    if (replay && !ShareClass::isDayGame) {
        Ew.clear();
        EwF.clear();
        if (ebtn) ebtn->setActive(false);
        return;
    }
    if (ebtn) ebtn->setActive(prefs().getInt("MiniUnlockHomeUser") == 0 || prefs().hasKey("Bonus_Guide"));
    if (ReadPuzzle::moreW && !ReadPuzzle::moreW->empty()) {
        EwF.clear();
        Ew = split(*ReadPuzzle::moreW, U';');
        if (prefs().hasKey(ShareClass::EWKEY())) {
            EwF = split(engine::io::utf8ToUtf32(prefs().getString(ShareClass::EWKEY())), U',');
            Ewnum = static_cast<int>(EwF.size());
            for (const auto& w : EwF) addT(w);
        }
    } else {
        Ew.clear();
        EwF.clear();
    }
}

int Epanl::containtype(const std::u32string& str) {
    if (std::find(Ew.begin(), Ew.end(), str) == Ew.end()) return 0;
    if (std::find(EwF.begin(), EwF.end(), str) != EwF.end()) return 2;
    ystr = str;
    addT(str);
    EwF.push_back(str);
    Ewnum += 1;
    std::u32string joined;
    for (std::size_t i = 0; i < EwF.size(); ++i) {
        if (i > 0) joined += U',';
        joined += EwF[i];
    }
    prefs().setString(ShareClass::EWKEY(), engine::io::utf32ToUtf8(joined));
    if (ebtn && !ebtn->activeSelf()) ebtn->setActive(true);
    return 1;
}

void Epanl::addT(const std::u32string& str) {
    engine::Text* label = nullptr;
    while (!yubei.empty() && label == nullptr) {
        label = yubei.front().get();
        yubei.erase(yubei.begin());
    }
    if (label != nullptr) {
        label->node().setActive(true);
    } else if (Gridtran) {
        engine::Node* made = engine::Engine::current().templates().instantiate(Etextp, Gridtran.get());
        if (made != nullptr) {
            made->rect().setLocalScale(1.f);
            label = made->componentInChildren<engine::Text>(true);
        }
    }
    if (label != nullptr) {
        label->setText(engine::io::utf32ToUtf8(str));
        dangq.emplace_back(label);
    }
    if (Ewordnum) Ewordnum->setText(std::to_string(dangq.size()));
}

void Epanl::clear() {
    for (auto& label : dangq) {
        if (!label) continue;
        label->node().setActive(false);
        yubei.push_back(label);
    }
    const bool filled = !dangq.empty();
    dangq.clear();
    if (Ewordnum) Ewordnum->setText("");
    if (filled && prefs().hasKey(ShareClass::EWKEY())) prefs().deleteKey(ShareClass::EWKEY());
}

std::u32string Epanl::BounsTest() const {
    for (const auto& w : Ew)
        if (std::find(EwF.begin(), EwF.end(), w) == EwF.end()) return w;
    return {};
}

void Epanl::dianji(int btn) {
    if (!node().activeSelf()) level::playSound("ButtonClick");
    if (valuePanl) engine::tween::kill(*valuePanl, true);
    if (btn != 0) {
        node().setActive(true);
        Push(*this);
        if (valuePanl) {
            valuePanl->rect().setLocalScale(0.f);
            engine::tween::scale(*valuePanl, 1.f, 0.3f).setEase(engine::Ease::OutBack);
        }
    } else {
        Remove(*this);
        engine::Ref<Epanl> self(this);
        if (valuePanl) {
            engine::tween::scale(*valuePanl, 0.f, 0.3f).onComplete([self] {
                if (self) self->node().setActive(false);
            });
        } else {
            node().setActive(false);
        }
    }
    ShareClass::Epanlf = btn != 0;
    EventManager::TriggerEvent("OpenBonusPanel");
}

void Epanl::OnESCClick() {
    dianji(0);
}

bool BonusGuide::Open() {
    if (prefs().hasKey("Bonus_Guide") || prefs().getInt("MiniUnlockHomeUser") == 0) return false;
    if (Dialog::Creat("BonusGuide", 1.5f, true) == nullptr) return false;
    prefs().setInt("Bonus_Guide", 1);
    return true;
}

void BonusGuide::start() {
    EventManager::StartListening("OpenBonusPanel", this, &BonusGuide::onBonusPanel);
}

void BonusGuide::onDestroy() {
    EventManager::StopListening("OpenBonusPanel", this, &BonusGuide::onBonusPanel);
}

void BonusGuide::onBonusPanel() {
    Remove(*this);
    node().setActive(false);
    ShareClass::zhepanlset(false);
}

void BonusGuide::guanbi() {
    level::playSound("ButtonClick");
    onBonusPanel();
}

void Epanl::resetStatics() {
    Ewnum = 0;
}

}  // namespace game
