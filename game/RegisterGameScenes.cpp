#include "game/RegisterGameScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Utf8.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/dialogs/mianbsz.h"
#include "game/core/language/Changelange.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/MySprite.h"
#include "game/core/media/PlaySound.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/Splash.h"
#include "game/core/startup/SplashLinks.h"
#include "game/core/state/scjinbi.h"
#include "game/core/state/scjinbiLinks.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/StrategyLinks.h"
#include "game/core/strategy/chelue.h"
#include "game/core/words/ReadChapter.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/home/ChapterList.h"
#include "game/home/Daily.h"
#include "game/home/HomeLinks.h"
#include "game/home/HomePrompts.h"
#include "game/home/HomeScene.h"
#include "game/home/HomeWidgets.h"
#include "game/home/LevelList.h"
#include "game/home/ThemeOpeners.h"
#include "game/home/Theme_CoinAnim.h"
#include "game/home/WeekendQuest.h"
#include "game/home/WeeklyManager.h"
#include "game/home/giftPanl.h"
#include "game/home/shangcParent.h"
#include "game/home/taskInformation.h"
#include "game/level/Game2Control.h"
#include "game/level/Game2Scene.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelLinks.h"
#include "game/level/LevelTemplates.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/MiniGameUnlockTipPanel.h"
#include "game/modes/CrossDialogs.h"
#include "game/modes/CrossGame.h"
#include "game/modes/Dictionary.h"
#include "game/modes/DictionaryValue.h"
#include "game/modes/ModeDialogs.h"
#include "game/modes/ModesLinks.h"
#include "game/modes/VocabularyCtrl.h"
#include "game/services/AD.h"
#include "game/services/FlurryHelper.h"
#include "game/services/FlurryManager.h"
#include "game/services/Myfb.h"
#include "game/services/PurchaseDialogs.h"
#include "game/services/RatePrompts.h"
#include "game/services/ServicesLinks.h"
#include "game/services/Special.h"
#include "game/services/SpecialOffers.h"
#include "game/services/StasticsReporter.h"
#include "game/services/TesselInAppsIntegration.h"
#include "game/services/VideoWatch.h"
#include "game/services/tuisong.h"
#include "platform/StandinTexts.h"

namespace game {

namespace {

// A letter of the wheel is held: the wallet's "+" and the offer button both ignore a press then.
bool swipeInProgress() {
    KeyParent::pruneKeys();
    return !KeyParent::keys.empty();
}

void linkStrategy() {
    auto& links = StrategyLinks::get();
    links.startAds = [] {
        if (AD* ad = AD::ad.get()) ad->init();
    };
    links.startAnalytics = [] { StasticsReporter::Init(); };
    links.reportCoinDayStay = [] { StasticsReporter::reportCoindaystay(); };
    links.reportDefinitionsUse = [] { StasticsReporter::reportDicisUse(); };
    links.reportTestGroup = [](std::string_view key) {
        if (key == "AutoGuideUser") FlurryManager::TestAutoPromptPlayer();
        if (key == "MiniUnlockHomeUser") FlurryManager::TestFeatureUnlockPlayer();
        if (key == "PaidForecastUser") FlurryManager::TestPaidForecastPlayer();
        if (key == "WordPassUser") FlurryManager::TestWordPassPlayer();
        if (key == "StorageTankUser") FlurryManager::TestStorageTankPlayer();
    };
    links.weeklyCardSubscribed = [] { return home::WeeklyManager::subscribed; };
    links.openDailyIntroduction = [] { modes::DailyOpen::Open(); };
    links.scheduleNotice = [](int id, long long delaySeconds, const std::string& text) {
        tuisong::notice(id, delaySeconds, text);
    };
    links.noticeWord = [] { return tuisong::tui_word; };
}

void linkStartUp() {
    auto& links = SplashLinks::get();
    links.makeKeptObjects = [] {
        if (AD::ad) return;
        engine::Scene& kept = engine::Engine::current().scenes().keptScene();
        // The event agent first, so it runs before the first report.
        kept.createNode("FlurryHelper").addBehaviour<FlurryHelper>();
        kept.createNode("tuisong").addBehaviour<tuisong>();
        engine::Node& host = kept.createNode("AD");
        AD::ad = engine::Ref<AD>(host.addBehaviour<AD>());
        kept.createNode("TesselInAppsIntegration").addBehaviour<TesselInAppsIntegration>();
    };
    links.startFirebaseCheck = [] { FlurryManager::StartFirebaseCheck(); };
    links.weeklyInit = [] { home::WeeklyManager::Init(); };
    links.subscribeWordCacheReset = [] { minigames::subscribeWordCacheReset(); };
    links.setAnimationFrames = [](std::string_view set, const std::vector<std::string>& sprites) {
        // The leaf animation takes its frames once its screen is built.
        if (set == "Sprite/Coin") {
            home::Theme_CoinAnim::coinImgs = sprites;
            home::Theme_CoinAnim::coinHasInit = true;
        }
        if (set == "Sprite/AnimationSprites") {
            home::Theme_heziAnim::heziImgs = sprites;
            home::Theme_heziAnim::heziHasInit = true;
        }
    };
    links.networkConnect = [] { FlurryManager::NetworkConnect(); };
    links.pingGoogle = [] {
        if (AD* ad = AD::ad.get()) ad->PingGoogle();
    };
    links.loadOpenAd = [] {
        if (AD* ad = AD::ad.get()) ad->LoadOpenAd();
    };
    links.showOpenAd = [] {
        if (AD* ad = AD::ad.get()) ad->ShowOpenAd();
    };
    links.isShowingAd = [] {
        AD* ad = AD::ad.get();
        return ad && ad->isShowingAd;
    };
    links.setFlurryLog = [](bool on) { FlurryManager::log = on; };
}

void linkWallet() {
    auto& links = scjinbiLinks::get();
    links.syncCloud = [] { Myfb::SynchronizeData("update"); };
    links.refreshSpecialOffer = [] {
        if (Special* offer = Special::single.get()) offer->isSpecial();
    };
    links.swipeInProgress = swipeInProgress;
    links.addCoinsSpent = [](int coins) {
        auto& quests = home::taskInformation::instance();
        quests.setTotalCoinsCost(quests.TotalCoinsCost() + coins);
    };
    links.openShop = [] { return home::shangcParent::shangcbtn(1); };
    links.scatterCoin = [](engine::Node& coin, float flightSeconds, engine::Vec3 target) {
        auto& anim = coin.addBehaviour<home::Theme_CoinAnim>();
        anim.Scatter();
        anim.delay = flightSeconds;
        anim.target = target;
    };
}

// The level screens' calls into the home screen, the modes and the mini games.
void linkLevel() {
    auto& links = LevelLinks::get();
    links.giftday = [] { return home::giftPanl::giftday(); };
    links.benefitEndOpen = [] { return home::Theme_BenefitEnd::Open(); };
    links.doubleRewardOpen = [] { return home::Theme_DoubleReawrd::Open(); };
    links.wordPassIntroduceOpen = [] { return home::Theme_WordPassIntroduce::Open(); };
    links.recordAwardOpen = [] { return home::Theme_RecordAward::Open(); };
    links.weeklyBuyOpen = [] { return home::Theme_WeeklyBuy::Open(); };
    links.shopOpen = [](int flag) { return home::shangcParent::shangcbtn(flag); };
    links.questReceiveForLevel = [] { home::taskInformation::instance().ReceiveForLevel(); };
    links.weekendQuestRunning = [] { return home::taskInformation::instance().weekflag; };
    links.weekendQuestMove = [](engine::Node& bar) {
        if (auto* quest = bar.component<home::WeekendQuest>()) quest->MoveAction();
    };
    links.letterCountUsed = [] {
        auto& quests = home::taskInformation::instance();
        quests.setTotalLetter(quests.TotalLetter() + 1);
    };
    links.frogCaught = [] {
        auto& quests = home::taskInformation::instance();
        quests.setFrogTotal(quests.FrogTotal() + 1);
    };
    links.dictionaryGuideDue = [] { return modes::Dicyd::isyd(); };
    links.dictionaryGuideOpen = [] { modes::Dicyd::Open(); };
    links.dictionaryGuideInFront = [] {
        return dynamic_cast<modes::Dicyd*>(Dialog::currentDialog()) != nullptr;
    };
    links.dictionaryBuyOpen = [](const std::u32string& word, const std::vector<int>* indexes) {
        modes::DictionaryBuy::Open(engine::io::utf32ToUtf8(word), indexes);
    };
    links.levelDictionaryBuyword = [] {
        return engine::io::utf8ToUtf32(modes::LevelDictionaryPanel::currentBuyword);
    };
    links.levelDictionaryOpen = [] { modes::LevelDictionaryPanel::Open(); };
    links.dailyPauseOpen = [] { modes::DailyPause::openbtn(); };
    links.crossPauseOpen = [] { modes::CrossPause::openbtn(); };
    links.miniGameUnlockTipOpen = [] { return minigames::MiniGameUnlockTipPanel::Open(); };
}

// The services' calls into the home screen, the level and the modes.
void linkServices() {
    auto& links = ServicesLinks::get();
    links.offerSecondsLeft = [] { return home::shangcParent::timeSecond(); };
    links.swipeInProgress = swipeInProgress;
    links.startWeeklyCard = [] { home::WeeklyManager::startMembership(); };
    links.completeDefinitionPurchase = [] {
        if (modes::LevelDictionaryPanel::completePurchase()) home::shangcParent::successBuyLevelDic = true;
    };
}

void linkCore() {
    auto& core = CoreLinks::get();
    core.setAdPauseType = [](int type) {
        if (AD* ad = AD::ad.get()) ad->pauseType = type;
    };
    core.resetRewardType = [] { AD::RewardType = RewardType::Normal; };
    core.suggestBannerAdHeight = [] { return AD::GetSuggestBannerAdHeight(); };
    core.isAdCovering = [] { return AD::isADcovering; };
    core.checkDailyBox = [] { home::Daily::isdadly(); };
    core.loadDefinitions = [] { modes::DictionaryValue::init(); };
    core.resetLevelTimers = [] {
        Game2Control::LevelTime = 0;
        Game2Control::wrongTime = 0;
        modes::CrossGame::LevelTime = 0;
    };
    core.clearVocabulary = [] { modes::VocabularyCtrl::ListClear(); };
}

// The panels the core and the screens open from every scene.
void registerSharedTemplates(engine::Templates& templates) {
    scjinbi::registerTemplates(templates);
    mianbsz::registerTemplates(templates);
    Changelange::registerTemplate(templates);
    level_templates::registerAll(templates);
    registerRatePromptTemplates(templates);
    registerAdTemplates(templates);
    home::registerHomeTemplates(templates);
    registerPurchaseTemplates(templates);
    registerSpecialOfferTemplates(templates);
    modes::registerCrossTemplates(templates);
}

// The board scene with the controllers of every mode; the one whose mode is on runs.
void buildBoardScene(engine::Scene& scene) {
    buildGame2Scene(scene);
    modes::CrossGame::addToBoard(scene);
}

}  // namespace

void installGameLinks() {
    home::installHomeLinks();
    modes::installModesLinks();

    linkCore();
    linkStrategy();
    linkStartUp();
    linkWallet();
    linkLevel();
    linkServices();
    // The desktop stand-ins' cards (store, ads) speak the player's language.
    platform::StandinTexts::install(
        [](std::string_view key) { return LanguageService::Instance().GetStringByKey(key); });
}

void registerGameScenes(engine::Engine& engine) {
    installGameLinks();
    registerSharedTemplates(engine.templates());

    auto& scenes = engine.scenes();
    scenes.registerScene(std::string(Splash::kSceneName), Splash::buildScene);
    scenes.registerScene("Start2", home::buildStart2Scene);
    scenes.registerScene("Page2", home::theme_pageControl::buildScene);
    scenes.registerScene("Guan2", home::theme_Guan::buildScene);
    scenes.registerScene("Game2", buildBoardScene);
    scenes.activeSceneChanged.connect([](const std::string& previous, const std::string& now) {
        engine::logInfo("scene " + (previous.empty() ? std::string("(none)") : previous) + " -> " + now);
    });
}

void visitLinkSlots(const SlotVisitor& visit) {
    const auto prefixed = [&visit](std::string_view owner) {
        return [&visit, owner](std::string_view slot, bool filled) {
            visit(std::string(owner) + "." + std::string(slot), filled);
        };
    };
    CoreLinks::get().visitSlots(prefixed("CoreLinks"));
    LevelLinks::get().visitSlots(prefixed("LevelLinks"));
    SplashLinks::get().visitSlots(prefixed("SplashLinks"));
    StrategyLinks::get().visitSlots(prefixed("StrategyLinks"));
    scjinbiLinks::get().visitSlots(prefixed("scjinbiLinks"));
    ServicesLinks::get().visitSlots(prefixed("ServicesLinks"));
}

}  // namespace game
