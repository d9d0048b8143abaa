#include "game/level/gameCtroP.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/io/Text.h"
#include "engine/io/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/media/MySprite.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/Generalfunction.h"
#include "game/core/words/ReadChapter.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/level/Bonus.h"
#include "game/level/Feedback.h"
#include "game/level/GUIBezierPath.h"
#include "game/level/Guides.h"
#include "game/level/Hints.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelLinks.h"
#include "game/level/ValueParent.h"
#include "game/level/finishparent.h"
#include "game/level/valueKeyarry.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

std::vector<std::u32string> splitWords(const std::u32string& words) {
    std::vector<std::u32string> out;
    std::size_t from = 0;
    while (from <= words.size()) {
        const std::size_t at = words.find(U';', from);
        std::u32string w = words.substr(from, at == std::u32string::npos ? std::u32string::npos : at - from);
        if (!w.empty()) out.push_back(std::move(w));
        if (at == std::u32string::npos) break;
        from = at + 1;
    }
    return out;
}

}  // namespace

void gameCtroP::wakeinit() {
    ShareClass::PlayCombo = 0;
    ShareClass::isComboing = false;
    ShareClass::wordsWhenNoCombo = 0;
    if (ShareClass::isDayGame || ShareClass::isCrossGame) {
        setEnabled(false);
        return;
    }
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Separat();
    single = engine::Ref<GameScene>(this);
    // A board opened without start-up (a tool, a screenshot) reads its language's levels itself.
    if (ReadPuzzle::levelword.empty()) ReadPuzzle::initLanguage(-1);
    if (ShareClass::level == -1) {
        int level = prefs().getInt(ShareClass::NOWL());
        if (level >= ShareClass::Guannum()) level = ShareClass::Guannum() - 1;
        ShareClass::level = std::max(0, level);
        ReadChapter::packNow(ShareClass::level);
    }
    invoke(
        "preLoadtanchuang", [this] { preLoadtanchuang(); }, 0.2f);
}

void gameCtroP::preLoadtanchuang() {
    PreLoading& loader = PreLoading::instance();
    if (ShareClass::languenow == lang::English) loader.ScenePreAdd("DictionaryPanl");
    if (level::rateType() != -1) loader.ScenePreAdd("Rate");
    if (prefs().getInt("hsales") == 0) {
        loader.ScenePreAdd("FreePanl");
        loader.ScenePreAdd("RemoveAds");
        loader.ScenePreAdd("LevelSpecial");
        loader.ScenePreAdd("VideoWatch");
    }
}

void gameCtroP::start() {
    const int language = ShareClass::languenow;
    MySprite::initKeySpritesFromAssetBundle(language == lang::Thai       ? "key_th"
                                            : language == lang::Japanese ? "key_jp"
                                                                         : "key");
    initGame();
}

void gameCtroP::initguanword() {
    if (title) title->setText(level::localText("Level") + std::to_string(ShareClass::level + 1));
    ReadPuzzle::readGuan(ShareClass::level);
    const auto data = ReadPuzzle::connectLevel(ShareClass::level);
    vstr = data ? splitWords(data->words) : std::vector<std::u32string>{};
    Generalfunction::cipaixu(vstr);
    wordLength.clear();
    valuearr.clear();
    valueKeyarry* pools = vkarry.get();
    for (const auto& word : vstr) {
        wordLength.insert(static_cast<int>(word.size()));
        Row row;
        for (std::size_t j = 0; j < word.size() && pools; ++j) {
            ValueParent* cell = pools->Getvbtn();
            if (cell == nullptr) break;
            if (ShareClass::languenow == lang::English) {
                cell->ClearEvent();
                const std::u32string w = word;
                cell->onPointerDownEvent.connect(*this, [w](gameCtroP& g) { g.valueztai(1, w); });
                cell->onPointerUpEvent.connect(*this, [w](gameCtroP& g) { g.valueztai(0, w); });
                cell->onPointerClickEvent.connect(*this, [w](gameCtroP& g) { g.CiJieshi(w); });
            }
            row.emplace_back(cell);
        }
        valuearr.push_back(std::move(row));
    }
    showValueKeys();
}

void gameCtroP::showValueKeys() {
    startSequence(revealGrid());
}

engine::Task gameCtroP::revealGrid() {
    co_await engine::nextFrame();
    const int words = static_cast<int>(valuearr.size());
    if (words == 0) co_return;
    const int b = std::max(words, static_cast<int>(vstr.back().size()));
    const double step = b > 5 ? 0.025 : 0.8 / (2 * b - 1) * 0.5 + 0.01;
    for (int k = 0; k <= 2 * b - 2; ++k) {
        bool any = false;
        for (int x = 0; x < words && x < static_cast<int>(valuearr.size()); ++x) {
            const int y = k - x;
            const auto& row = valuearr[static_cast<std::size_t>(x)];
            if (!isValidIndex(y, static_cast<int>(row.size())) || !row[static_cast<std::size_t>(y)]) continue;
            any = true;
            engine::Node& cell = row[static_cast<std::size_t>(y)]->node();
            engine::Ref<engine::Node> held(&cell);
            const float side = Vsize;
            engine::tween::scale(cell, 1.f, 0.2f).onComplete([held, side] {
                if (!held) return;
                if (engine::Node* frog = held->find("Frog(Clone)")) {
                    frog->rect().setLocalScale(1.f);
                    if (auto* f = frog->component<FrogAndUFO>()) f->setSize(side);
                }
            });
        }
        if (any) co_await engine::wait(step);
    }
}

void gameCtroP::valueztai(int n, const std::u32string& word) {
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        if (vstr[i] != word) continue;
        for (const auto& cell : valuearr[i])
            if (cell && cell->cang) cell->cang->setAlpha(n == 0 ? 1.f : 0.7f);
    }
    if (n == 1) level::playSound("ButtonClick");
}

void gameCtroP::CiJieshi(const std::u32string& word) {
    LevelLinks& links = LevelLinks::get();
    if (Dialog::ExitOpenDialog()) {
        if (!LevelLinks::call(links.dictionaryGuideInFront)) return;
        Dialog::currentDialog()->OnESCClick();
        if (links.dictionaryBuyOpen) links.dictionaryBuyOpen(word, nullptr);
        return;
    }
    std::vector<int> open;
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        if (vstr[i] != word) continue;
        for (std::size_t j = 0; j < valuearr[i].size(); ++j)
            if (valuearr[i][j] && valuearr[i][j]->Vtype == ValueParent::kEmpty)
                open.push_back(static_cast<int>(j));
        break;
    }
    if (links.dictionaryBuyOpen) links.dictionaryBuyOpen(word, &open);
}

void gameCtroP::pandkey() {
    const auto data = ReadPuzzle::connectLevel(ShareClass::level);
    testkey = data ? data->letters : std::u32string();
    keylist4_6.clear();
    for (char32_t c : testkey)
        if (data && data->words.find(c) != std::u32string::npos) keylist4_6.emplace_back(1, c);
}

void gameCtroP::keyReady(float R) {
    pandkey();
    Generalfunction& layout = Generalfunction::instance();
    const int count = static_cast<int>(keylist4_6.size());
    layout.InitPosition(count, R);
    KeyParent::keynum = count;
    const bool flyIn = ShareClass::level != 0 || prefs().hasKey("huaciyd");
    valueKeyarry* pools = vkarry.get();
    for (int i = 0; i < count && pools; ++i) {
        KeyParent* key = pools->Getkbtn();
        if (key == nullptr) break;
        const engine::Vec2 p = layout.position[static_cast<std::size_t>(i)];
        if (flyIn) {
            key->node().rect().setAnchoredPosition({0, 0});
            key->node().rect().setLocalScale(0.f);
            key->setRectposition(p);
            key->DoinitActor(p);
        } else {
            key->setRectposition(p);
            key->node().rect().setLocalScale(1.f);
        }
        key->settvalue(keylist4_6[static_cast<std::size_t>(i)]);
        keylist.emplace_back(key);
    }
}

void gameCtroP::GameReady() {
    initQuest();
    HintBtn::clear();
    sucflag = false;
    if (ep) ep->init();
    std::vector<int> lengths;
    for (const auto& w : vstr) lengths.push_back(static_cast<int>(w.size()));
    const AnswerLayout layout = Generalfunction::instance().initValue(lengths);
    for (std::size_t i = 0; i < valuearr.size() && i < layout.rows.size(); ++i)
        for (std::size_t j = 0; j < valuearr[i].size() && j < layout.rows[i].size(); ++j) {
            ValueParent* cell = valuearr[i][j].get();
            if (cell == nullptr) continue;
            cell->setSize(layout.size);
            cell->setPosition(layout.rows[i][j].x, layout.rows[i][j].y);
        }
    Vsize = layout.size;
    spWnum = -1;
    if (!frogLevel()) {
        initSpecal();
        FrogAndUFO::DontPlay();
    }
    initvf();
    initGtj();
    GenxingTuisWord();
    hintPosition = point(0, 0);
    if (GUIBezierPath* path = GUIBezierPath::single.get()) path->SetLineMat();
    if (level::paidForecast23() && prefs().getInt("MaxLevelFinish") >= 9 && !ShareClass::IsRemoveAD())
        level::setBannerViewState(true);
}

void gameCtroP::initQuest() {
    if (ShareClass::languenow != lang::English) return;
    LevelLinks& links = LevelLinks::get();
    LevelLinks::call(links.questReceiveForLevel);
    if (LevelLinks::call(links.weekendQuestRunning)) {
        if (!week)
            invoke(
                "weekCreat", [this] { weekCreat(); }, 0.f);
        else if (links.weekendQuestMove)
            links.weekendQuestMove(*week);
    } else if (week) {
        week->destroy();
        week.reset();
    }
}

void gameCtroP::weekCreat() {
    engine::Scene* scene = engine::Engine::current().scenes().activeScene();
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    if (canvas == nullptr || !engine::Engine::current().templates().has("weekGame")) return;
    engine::Node* bar = engine::Engine::current().templates().instantiate("weekGame", canvas);
    if (bar == nullptr) return;
    bar->rect().setLocalScale(1.f);
    bar->rect().setAnchoredPosition({0, 400});
    week = engine::Ref<engine::Node>(bar);
}

void gameCtroP::initSpecal() {
    const int level = ShareClass::level;
    if (prefs().hasKey(ShareClass::SPELEVEL()) && prefs().getInt(ShareClass::SPELEVEL()) >= level) return;
    if (level < prefs().getInt(ShareClass::FINISHNUM())) return;
    markStarWord();
}

void gameCtroP::initvf() {
    vfnum = 0;
    vstrF.clear();
    if (useLetterScaleShowAni) showScale(keylist);
    const int level = ShareClass::level;
    if (prefs().hasKey(ShareClass::NOWL()) && prefs().getInt(ShareClass::NOWL()) == level &&
        prefs().hasKey(ShareClass::FINISHWORD()))
        finishw(prefs().getString(ShareClass::FINISHWORD()));
    prefs().setInt(ShareClass::NOWL(), level);
}

void gameCtroP::showScale(const std::vector<engine::Ref<KeyParent>>& keys) {
    if (!prefs().hasKey("huaciyd")) {
        for (const auto& k : keys)
            if (k) k->node().rect().setLocalScale(1.f);
        return;
    }
    for (const auto& k : keys)
        if (k) k->node().rect().setLocalScale(0.f);
    startSequence(keyPopIn(keys));
}

engine::Task gameCtroP::keyPopIn(std::vector<engine::Ref<KeyParent>> keys) {
    for (const auto& k : keys) {
        if (k) {
            auto seq = engine::tween::sequence(&k->node());
            seq.append(engine::tween::scale(k->node(), 1.2f, 0.2f))
                .append(engine::tween::scale(k->node(), 1.f, 0.1f));
        }
        co_await engine::wait(0.05);
    }
}

bool gameCtroP::frogLevel() const {
    // The frog event is played only where the scene has a frog to place.
    return !frogorUfo.empty() && level::frogActive();
}

bool gameCtroP::popupChain() {
    LevelLinks& links = LevelLinks::get();
    const int finished = prefs().getInt(ShareClass::FINISHNUM());
    const int miniUnlock = prefs().getInt("MiniUnlockHomeUser");
    if (buyKeyYd::flag) return true;
    if (finished >= 4 && LevelLinks::call(links.giftday)) return true;
    if (level::doYouLikeOpen()) return true;
    if (LevelLinks::call(links.benefitEndOpen)) return true;
    if (LevelLinks::call(links.doubleRewardOpen)) return true;
    if (miniUnlock == 0 && level::isDailyChallenge(true)) return true;
    if (LevelLinks::call(links.wordPassIntroduceOpen)) return true;
    if (LevelLinks::call(links.recordAwardOpen)) return true;
    if (level::levelSpecialOpen()) return true;
    if (level::normalTwentyOpen()) return true;
    if (level::removeAdsOffer()) return true;
    return miniUnlock == 2;
}

void gameCtroP::initGtj() {
    bool frogGuide = false;
    if (frogLevel() && !valuearr.empty() && !valuearr[0].empty() && valuearr[0][0]) {
        engine::Node* frog =
            engine::Engine::current().templates().instantiate(frogorUfo, &valuearr[0][0]->node());
        if (FrogAndUFO* f = frog ? frog->component<FrogAndUFO>() : nullptr) {
            frog->setName("Frog(Clone)");
            f->game = engine::Ref<gameCtroP>(this);
            f->init(Vsize);
            if (!prefs().hasKey("4_3frogyd")) {
                Frogyd::Open();
                frogGuide = true;
            }
        }
    }
    Mulhint* letterHint = Mulhint::single.get();
    if (letterHint) letterHint->init(frogGuide);
    if ((letterHint && letterHint->Isyd()) || frogGuide) return;
    buyKeyYd::startYd();
    if (!popupChain()) LevelLinks::call(LevelLinks::get().miniGameUnlockTipOpen);
}

void gameCtroP::GenxingTuisWord() {
    for (std::size_t i = 0; i < vstr.size() && i < valuearr.size(); ++i) {
        if (valuearr[i].empty() || !valuearr[i][0]) continue;
        const int state = valuearr[i][0]->Vtype;
        if (state == ValueParent::kEmpty || state == ValueParent::kPale) {
            level::setNotificationWord(&vstr[i]);
            return;
        }
    }
    level::setNotificationWord(nullptr);
}

void gameCtroP::setbeforSetValue(int n) {
    if (huaciYd::syd && Dialog::ExitOpenDialog()) Dialog::currentDialog()->OnESCClick();
    GenxingTuisWord();
    GameScene::setbeforSetValue(n);
    if (Mulhint* letterHint = Mulhint::single.get()) letterHint->fhKuang();
    FrogAndUFO::WordFinish();
    if (prefs().hasKey("WordPassIntroduceGuide"))
        prefs().setInt("WordPassExe", prefs().getInt("WordPassExe") + 1);
}

void gameCtroP::jiluJINdu() {
    // The record stays, with every answer found, through the level's end until `success` closes it: a
    // run that stops before then restores the whole level and that ends it again (`NewLevelDispose`).
    if (!valuearr.empty()) prefs().setString(ShareClass::FINISHWORD(), progressRecord());
}

void gameCtroP::success(bool skip) {
    vstrFLevelDic.insert(vstrFLevelDic.end(), vstrF.begin(), vstrF.end());
    std::reverse(vstrFLevelDic.begin(), vstrFLevelDic.end());
    FrogAndUFO::report();
    // The level's end is one commit: the record closes and the current level moves on in the same
    // frame as the finished count rises, so a restart never sees the one without the other.
    const int level = ShareClass::level;
    prefs().deleteKey(ShareClass::FINISHWORD());
    prefs().setInt(ShareClass::NOWL(), level + 1);
    finishparent::pageFflag = false;
    if (level == prefs().getInt(ShareClass::FINISHNUM())) {
        finishparent::levelCflag = true;
        prefs().setInt(ShareClass::FINISHNUM(), level + 1);
        if (prefs().getInt("MaxLevelFinish") < level + 1) prefs().setInt("MaxLevelFinish", level + 1);
        GameData::setCompleteLevelCount(GameData::CompleteLevelCount() + 1);
        level::levelPassedReports();
        level::synchronizeCloud();
    } else {
        finishparent::levelCflag = false;
    }
    if (ReadChapter::packFinish(level)) {
        finishparent::pageFflag = true;
        ShareClass::Pack += 1;
    }
    if (!skip) level::guangao();
}

void gameCtroP::ADfinish() {
    if (!LevelLinks::call(LevelLinks::get().weeklyBuyOpen)) finishparent::NewOpen();
}

void gameCtroP::nextbtn() {
    prefs().deleteKey("has30hintoffnextlevel");
    const bool spellable = std::all_of(vstr.begin(), vstr.end(),
                                       [this](const std::u32string& w) { return !w.empty() && testcanf(w); });
    if (spellable) skiplevel();
}

void gameCtroP::skiplevel() {
    FrogAndUFO::DontPlay();
    success(true);
    // The next level's skip wait starts afresh.
    if (int* clock = levelClock()) *clock = 0;
    prefs().setInt("NewSkipTimeLevelRecordConnect", 0);
    ShareClass::level += 1;
    if (ShareClass::level >= ShareClass::Guannum()) {
        PreLoading::loadScene("Start2");
        return;
    }
    sucClear();
    prefs().setInt(ShareClass::NOWL(), ShareClass::level);
    finishparent::levelCflag = false;
}

void gameCtroP::initkeySyNum() {
    const bool bought =
        prefs().hasKey("buykeynumlevel4_6") && prefs().getInt("buykeynumlevel4_6") == ShareClass::level;
    if (!bought) prefs().deleteKey("buykeynumlevel4_6");
    GameScene::initkeySyNum();
    keybuySet(bought, false);
}

void gameCtroP::buykeybtn() {
    buyLetterCount();
}

void gameCtroP::buykeySuccess() {
    prefs().setInt("buykeynumlevel4_6", ShareClass::level);
}

void gameCtroP::afterbuyKey() {
    keybuySet(true, true);
}

}  // namespace game
