/*
 * Starts the ad library and carries the game's requests to it. initialize sets up the listeners,
 * then a sequence waits for the configuration update, has initialAdManager create the ads on the
 * UI thread and finally runs the caller's callback. Later requests are posted to the UI thread,
 * and poll brings their answers back through a shared record that is checked once a frame. The ad
 * objects are handed between the threads under objects_. CleanUp posts the stop steps and blocks
 * for a limited time until they have run.
 */
#include "game/services/ConfigUtilityClient.h"

#include <chrono>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"

namespace game::ConfigUtility {
namespace {

using engine::io::json::OrderedJson;

const engine::io::AdSettings& adSettings() {
    return engine::io::Settings::current().ads;
}

}  // namespace

std::string ConfigUtilityClient::admobreward() {
    return adSettings().googleRewardedUnit;
}

std::string ConfigUtilityClient::admobrewardinter() {
    return adSettings().googleRewardedInterstitialUnit;
}

std::string ConfigUtilityClient::admobopenad() {
    return adSettings().googleAppOpenUnit;
}

ConfigUtilityClient::ConfigUtilityClient(std::shared_ptr<platform::AdLibrary> library)
    : admanager(std::move(library)) {}

std::string ConfigUtilityClient::getLocalConfig() {
    const engine::io::AdSettings& s = adSettings();
    OrderedJson banners = OrderedJson::array();
    banners.push_back({{"type", "maxwrap"}, {"id", s.mediationBannerUnit}, {"valid", 30}});
    constexpr double kBids[] = {0.6, 0.2};
    for (std::size_t i = 0; i < 2; ++i) {
        // The list keeps both Google entries even when the settings name fewer units. With one
        // unit configured, the second entry has an empty id and a bid of 0.2.
        const std::string id = i < s.googleBannerUnits.size() ? s.googleBannerUnits[i] : std::string();
        banners.push_back({{"type", "google"}, {"id", id}, {"valid", 30}, {"bid", kBids[i]}});
    }
    OrderedJson config;
    config["ad"]["banner"] = {{"type", "priority"}, {"ad", banners}};
    config["ad"]["inter"] = {
        {"type", "priority"},
        {"ad", OrderedJson::array({{{"type", "max"}, {"id", s.mediationInterstitialUnit}}})}};
    config["ad"]["_rewarded"] = {
        {"type", "priority"},
        {"ad", OrderedJson::array({{{"type", "max"}, {"id", s.mediationRewardedUnit}},
                                   {{"type", "google"}, {"id", admobreward()}}})}};
    return engine::io::json::toCompactText(config);
}

void ConfigUtilityClient::initialize(engine::Behaviour& ownerComponent, std::function<void()> callback) {
    owner = engine::Ref<engine::Behaviour>(&ownerComponent);
    // Owner and callback are stored first, because without a live owner the next call runs the
    // callback before it returns.
    initializeCallback = std::move(callback);
    initialConfigUtility();
}

void ConfigUtilityClient::initialConfigUtility() {
    const engine::io::AdSettings& s = adSettings();
    for (const std::string& device : s.testDevices) admanager->addTestDevices(device);
    admanager->setAdjustEnabled(true);
    const std::string config = getLocalConfig();
    engine::logInfo("local ad configuration: " + config);
    admanager->initialize(s.publisherDomain, config);

    interadListener = std::make_shared<InterstitialAdListener>();
    bannerListener = std::make_shared<BannerAdListener>();
    rewardListener = std::make_shared<RewardVideoAdListener>();
    configListener_ = std::make_shared<ConfigCenterUpdateListener>();
    // The client owns the listener and the listener's signal owns this lambda, so a strong pointer
    // here would form a cycle that keeps the client alive for good.
    const std::weak_ptr<ConfigUtilityClient> weak = weak_from_this();
    configListener_->OnConfigCenterUpdated.connect([weak] {
        engine::logInfo("call initial Admanager in callback");
        if (const auto self = weak.lock()) self->initialAdManager();
    });
    // The listener is registered before the check below, so an update reported during or after the
    // check finds it in place.
    admanager->setOnConfigCenterUpdateListener(configListener_);

    const bool pending = admanager->checkConfigUD();
    if (engine::Behaviour* o = owner.get()) {
        o->startSequence(initializeProcessWaiting(pending ? kConfigWait : 0));
    } else {
        // Without a live owner no sequence can run, so the setup is started and the callback
        // follows at once, without waiting for the ads.
        initialAdManager();
        runInitializeCallback();
    }
}

engine::Task ConfigUtilityClient::initializeProcessWaiting(double timeout) {
    // A coroutine does not keep its object alive by itself; this copy holds the client until the
    // sequence ends.
    const auto self = shared_from_this();
    if (adCreatingFinished && maxFinished) {
        runInitializeCallback();
        co_return;
    }
    co_await engine::nextFrame();
    // Both limits count from the start of the sequence. With an update pending, the ads start
    // after 3 seconds at the latest and the wait ends after 6; with none pending, they start on
    // the first frame with a positive delta and the wait ends after 3. An update that comes early
    // starts the ads sooner but does not move the final limit. Unscaled time keeps the wait
    // running while game time is paused.
    const double finalTimeout = timeout + kMediationWait;
    double elapsed = 0;
    bool started = false;
    for (;;) {
        elapsed += engine::Time::unscaledDeltaTime();
        if (!started && elapsed > timeout) {
            started = true;
            engine::logInfo("timeout for wait config update");
            initialAdManager();  // nothing when the update started it already
        }
        if (elapsed > finalTimeout) {
            engine::logWarning("final timeout for wait initialAdManager");
            // Setting the flags by hand ends the wait through the same exit as success. It also
            // opens LoadRewardVideo and ShowRewardAdCo, which test adCreatingFinished.
            adCreatingFinished = true;
            maxFinished = true;
        }
        if (adCreatingFinished && maxFinished) {
            runInitializeCallback();
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void ConfigUtilityClient::runInitializeCallback() {
    // The flag is set before the callback runs, so a nested or later call returns here and the
    // callback runs at most once.
    if (std::exchange(callbackRan_, true)) return;
    if (initializeCallback) initializeCallback();
}

void ConfigUtilityClient::initialAdManager() {
    engine::logInfo("Enter initialAdManager");
    // Both the configuration update and the timeout lead here; whichever comes second stops at
    // this line, so the ads are created once.
    if (std::exchange(adCreating, true)) return;
    admanager->setPreferedBannerSize(static_cast<int>(preferedBannerSize));
    admanager->setFirebaseEnabled(true);
    mediationListener_ = std::make_shared<MediationInitializeListener>();
    const std::weak_ptr<ConfigUtilityClient> weak = weak_from_this();
    mediationListener_->OnMediationInitialized.connect([weak] {
        engine::logInfo("max finished");
        if (const auto self = weak.lock()) self->maxFinished = true;
    });
    // This lambda holds the client strongly, since it writes to its members on the UI thread and
    // may run after other owners have let go.
    admanager->runOnUiThread([self = shared_from_this(), listener = mediationListener_] {
        try {
            platform::AdLibrary& library = *self->admanager;
            library.setMediationInitListener(listener);
            library.onCreate();
            if (USEINTER) {
                auto made = library.getInterstitialAd("inter");
                // The ad is made before the lock is taken, so the frame thread waits only for the
                // pointer to be stored, not for the library's work.
                std::lock_guard lock(self->objects_);
                self->interad = std::move(made);
            }
            if (USEBANNER) {
                auto made = library.createBannerView("banner", static_cast<int>(BannerPosition::Bottom));
                std::lock_guard lock(self->objects_);
                self->adview = std::move(made);
            }
            library.onStart();
            library.onResume();
        } catch (const std::exception& e) {
            engine::logError(std::string("the ad library's start failed: ") + e.what());
            engine::logError("the ads it did not make stay absent");
        }
        // Made or not, the client goes on: what is missing answers "initial error".
        self->adCreatingFinished = true;
    });
}

// Returns a copy of the pointer, so the caller's ad stays alive after the lock is released. It is
// null until the UI thread has made the ad.
std::shared_ptr<platform::InterstitialAd> ConfigUtilityClient::interstitial() {
    std::lock_guard lock(objects_);
    return interad;
}

std::shared_ptr<platform::BannerView> ConfigUtilityClient::banner() {
    std::lock_guard lock(objects_);
    return adview;
}

int ConfigUtilityClient::getSuggestBannerAdHeight() {
    return admanager->getSuggestBannerAdHeight();
}

void ConfigUtilityClient::ShowBanner(int /*placeid*/, BannerPosition pos) {
    // A request made before the banner exists is dropped, not remembered; the caller has to ask
    // again.
    if (const auto view = banner()) {
        view->setPosition(static_cast<int>(pos));
        view->load(bannerListener);
    }
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (const auto view = banner()) view->setVisibility(show);
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
    if (const auto view = banner()) view->setPosition(static_cast<int>(pos));
}

void ConfigUtilityClient::LoadInterstitial() {
    if (const auto inter = interstitial())
        admanager->runOnUiThread([inter, listener = interadListener] { inter->load(listener); });
}

void ConfigUtilityClient::LoadRewardVideo() {
    // Rewarded ads go through the library itself, so there is no ad object whose absence could be
    // tested; the flag tells whether the setup has run or been given up.
    if (!adCreatingFinished) return;
    admanager->runOnUiThread(
        [library = admanager, listener = rewardListener] { library->loadRewardAd(listener); });
}

namespace {

// Checks the answer once a frame and passes it on; a call that never answers counts as false.
engine::Task awaitAnswer(std::shared_ptr<const ConfigUtilityClient::Poll> record,
                         ConfigUtilityClient::Result callback) {
    double waited = 0;
    while (!record->finished) {
        // The record is shared with the posted call, so an answer that comes after the limit still
        // has a place to be written, though nobody reads it. The callback has then already been
        // given false.
        if (waited > ConfigUtilityClient::kUiCallWait) {
            engine::logWarning("the ad library's UI thread did not answer; taken as false");
            callback(false);
            co_return;
        }
        co_await engine::nextFrame();
        waited += engine::Time::unscaledDeltaTime();
    }
    callback(record->result);
}

// The answer is there at once: passed on when the task starts.
engine::Task answered(ConfigUtilityClient::Result callback, bool result) {
    auto record = std::make_shared<ConfigUtilityClient::Poll>();
    record->result = result;
    record->finished = true;
    // Without a callback there is nobody to tell, so an empty task is returned.
    return callback ? awaitAnswer(std::move(record), std::move(callback)) : engine::Task();
}

}  // namespace

engine::Task ConfigUtilityClient::poll(std::function<bool()> call, Result callback) {
    auto record = std::make_shared<Poll>();
    // The call is posted right here, not when the returned task starts. A caller that ignores the
    // task still triggers the library call and loses only the answer.
    admanager->runOnUiThread([record, call = std::move(call)] {
        // Whatever happens, the answer is there and finished, so the task never waits for good.
        try {
            record->result = call();
        } catch (const std::exception& e) {
            engine::logError(std::string("ad library call failed: ") + e.what());
            record->result = false;
        }
        // Set last, because the waiting task reads the result as soon as it sees this flag.
        record->finished = true;
    });
    return callback ? awaitAnswer(std::move(record), std::move(callback)) : engine::Task();
}

engine::Task ConfigUtilityClient::IsInterstitialLoadedCo(int /*placeid*/, Result callback) {
    const auto inter = interstitial();
    if (!inter) {
        engine::logError("initial error");
        return answered(std::move(callback), false);
    }
    return poll([inter] { return inter->isLoaded(); }, std::move(callback));
}

engine::Task ConfigUtilityClient::ShowInterstitialCo(int placeid, Result callback) {
    // The ad object is only tested for existence. Showing goes through the library by the name
    // "inter", which must match the name given to getInterstitialAd.
    if (!interstitial()) {
        engine::logError("initial error");
        return answered(std::move(callback), false);
    }
    return poll([library = admanager, placeid] { return library->showInterAd("inter", placeid); },
                std::move(callback));
}

engine::Task ConfigUtilityClient::ShowRewardAdCo(Result callback) {
    if (!adCreatingFinished) return answered(std::move(callback), false);
    return poll([library = admanager] { return library->showReward(); }, std::move(callback));
}

void ConfigUtilityClient::CleanUp() {
    if (const auto view = banner()) view->destroy();
    {
        std::lock_guard lock(mreMutex_);
        // Cleared before the stop steps are posted, or the wait below could see the true left from
        // before and return at once. The lock is released before posting because the posted steps
        // take the same mutex.
        _mre = false;
    }
    admanager->runOnUiThread([self = shared_from_this()] {
        try {
            self->admanager->onPause();
            self->admanager->onStop();
            self->admanager->onDestroy();
        } catch (const std::exception& e) {
            engine::logError(std::string("the ad library's stop failed: ") + e.what());
        }
        {
            std::lock_guard lock(self->mreMutex_);
            // Reached after a failed stop too, so an exception in the library does not make the
            // waiting thread sit out the full limit.
            self->_mre = true;
        }
        self->mreChanged_.notify_all();
    });
    std::unique_lock lock(mreMutex_);
    // The predicate covers steps that finish before the wait begins, as well as spurious wake-ups.
    // The calling thread is blocked here for up to 2 seconds; steps that run later still have a
    // live client through their captured pointer.
    if (!mreChanged_.wait_for(lock, std::chrono::duration<double>(kCleanUpWait), [this] { return _mre; }))
        engine::logWarning("the ad library's stop steps did not finish in time; going on");
}

}  // namespace game::ConfigUtility
