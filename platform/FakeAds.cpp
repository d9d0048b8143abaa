/*
 * Stands in for the ad libraries by writing down what the game calls and keeping the listeners it
 * passes, so a test can read the calls back and give the answers itself. Loads are not answered on
 * their own: the test fetches the stored listener or, with FakeGoogleAds, calls an answer method
 * that serves the oldest waiting request. fromLibraryThread() delivers a call on another thread
 * and waits for it. UI work runs at once on the caller's thread unless holdUiThread() has it
 * queued for runUiThread().
 */
#include "platform/FakeAds.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace platform {

// Has no state of its own: the loaded flag and the latest listener live in the fake, so the
// interstitials of one fake share them. The shared pointer keeps the fake alive as long as the ad.
class FakeAdLibrary::Interstitial final : public InterstitialAd {
  public:
    explicit Interstitial(std::shared_ptr<FakeAdLibrary> fake) : fake_(std::move(fake)) {}
    void load(std::shared_ptr<InterstitialAdListener> listener) override {
        fake_->record("InterstitialAd.load");
        std::lock_guard lock(fake_->mutex_);
        fake_->interListener_ = std::move(listener);
    }
    bool isLoaded() const override {
        fake_->record("InterstitialAd.isLoaded");
        if (fake_->failQueries) throw std::runtime_error("isLoaded failed");
        return fake_->interstitialLoaded;
    }

  private:
    std::shared_ptr<FakeAdLibrary> fake_;
};

class FakeAdLibrary::Banner final : public BannerView {
  public:
    explicit Banner(std::shared_ptr<FakeAdLibrary> fake) : fake_(std::move(fake)) {}
    void setPosition(int position) override {
        fake_->record("banner.setPosition:" + std::to_string(position));
    }
    void load(std::shared_ptr<AdViewListener> listener) override {
        fake_->record("banner.load");
        std::lock_guard lock(fake_->mutex_);
        fake_->bannerListener_ = std::move(listener);
    }
    void setVisibility(bool visible) override {
        fake_->record(std::string("banner.setVisibility:") + (visible ? "1" : "0"));
    }
    void destroy() override { fake_->record("banner.destroy"); }

  private:
    std::shared_ptr<FakeAdLibrary> fake_;
};

// Locks on its own, which is why callers record first and take the mutex afterwards for their own
// fields.
void FakeAdLibrary::record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> FakeAdLibrary::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// Matches whole entries, arguments included: after showInterAd("main", 2), "showInterAd:main:2"
// counts 1 and "showInterAd" counts 0.
int FakeAdLibrary::count(std::string_view call) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

std::string FakeAdLibrary::publisherDomain() const {
    std::lock_guard lock(mutex_);
    return domain_;
}

std::string FakeAdLibrary::localConfig() const {
    std::lock_guard lock(mutex_);
    return config_;
}

// Each getter returns a copy of the shared pointer made under the lock, so the listener can be
// called with the mutex released.
#define WORDGAME_FAKE_LISTENER(Type, getter, field)       \
    std::shared_ptr<Type> FakeAdLibrary::getter() const { \
        std::lock_guard lock(mutex_);                     \
        return field;                                     \
    }
WORDGAME_FAKE_LISTENER(ConfigCenterUpdateListener, configListener, configListener_)
WORDGAME_FAKE_LISTENER(MediationInitializeListener, mediationListener, mediationListener_)
WORDGAME_FAKE_LISTENER(InterstitialAdListener, interstitialListener, interListener_)
WORDGAME_FAKE_LISTENER(RewardedAdListener, rewardListener, rewardListener_)
WORDGAME_FAKE_LISTENER(AdViewListener, bannerListener, bannerListener_)
#undef WORDGAME_FAKE_LISTENER

void FakeAdLibrary::fromLibraryThread(const std::function<void()>& call) {
    // Joining at once means the call has finished when this returns, so a test can check its
    // effects directly. An exception leaving the call would end the program, as on any
    // std::thread.
    std::thread(call).join();
}

void FakeAdLibrary::initialize(const std::string& publisherDomain, const std::string& localConfig) {
    record("initialize");
    std::lock_guard lock(mutex_);
    domain_ = publisherDomain;
    config_ = localConfig;
}

void FakeAdLibrary::setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) {
    record("setOnConfigCenterUpdateListener");
    std::lock_guard lock(mutex_);
    configListener_ = std::move(listener);
}

bool FakeAdLibrary::checkConfigUD() {
    record("checkConfigUD");
    return configPending;
}

void FakeAdLibrary::setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) {
    record("setMediationInitListener");
    std::lock_guard lock(mutex_);
    mediationListener_ = std::move(listener);
}

void FakeAdLibrary::onCreate() {
    record("onCreate");
    if (failCreation) throw std::runtime_error("the ad library could not start");
    // The getter has released the lock before the listener is called, so the listener may use the
    // fake. It runs on the thread that called onCreate() and has to be set before then.
    if (answerMediation)
        if (auto listener = mediationListener()) listener->onMediationInitialized();
}

std::shared_ptr<InterstitialAd> FakeAdLibrary::getInterstitialAd(const std::string& name) {
    record("getInterstitialAd:" + name);
    // shared_from_this() needs the fake to be owned by a shared pointer already, as install()
    // arranges.
    return std::make_shared<Interstitial>(shared_from_this());
}

std::shared_ptr<BannerView> FakeAdLibrary::createBannerView(const std::string& name, int position) {
    record("createBannerView:" + name + ":" + std::to_string(position));
    return std::make_shared<Banner>(shared_from_this());
}

bool FakeAdLibrary::showInterAd(const std::string& name, int placement) {
    record("showInterAd:" + name + ":" + std::to_string(placement));
    if (failQueries) throw std::runtime_error("showInterAd failed");
    // Showing uses the ad up: with the flag set, the first call returns true and clears it, and
    // the next returns false until the flag is set again.
    return interstitialLoaded.exchange(false);
}

bool FakeAdLibrary::showReward() {
    record("showReward");
    if (failQueries) throw std::runtime_error("showReward failed");
    return rewardLoaded.exchange(false);
}

void FakeAdLibrary::loadRewardAd(std::shared_ptr<RewardedAdListener> listener) {
    record("loadRewardAd");
    std::lock_guard lock(mutex_);
    rewardListener_ = std::move(listener);
}

void FakeAdLibrary::runOnUiThread(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (holdUi_) {
            heldUi_.push_back(std::move(work));
            return;
        }
    }
    work();
}

void FakeAdLibrary::holdUiThread(bool hold) {
    std::lock_guard lock(mutex_);
    // Letting go does not run what is queued; that waits for runUiThread(), while new work runs at
    // once and so may overtake it.
    holdUi_ = hold;
}

int FakeAdLibrary::runUiThread() {
    int ran = 0;
    for (;;) {
        std::function<void()> work;
        {
            // The lock covers taking one item, not running it, so the work can call the fake. Work
            // queued meanwhile is served by the same loop: one held item that adds another while
            // holding is on gives 2.
            std::lock_guard lock(mutex_);
            if (heldUi_.empty()) return ran;
            work = std::move(heldUi_.front());
            heldUi_.pop_front();
        }
        work();
        ++ran;
    }
}

std::size_t FakeAdLibrary::heldUiWork() const {
    std::lock_guard lock(mutex_);
    return heldUi_.size();
}

std::shared_ptr<FakeAdLibrary> FakeAdLibrary::install() {
    auto fake = std::make_shared<FakeAdLibrary>();
    AdLibrary::install(fake);
    return fake;
}

void FakeGoogleAd::setCallbacks(FullScreenCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    callbacks_ = std::move(callbacks);
}

void FakeGoogleAd::show(std::function<void()> earnedReward) {
    std::lock_guard lock(mutex_);
    // Only counts the call and keeps the reward callback; the test then plays the ad with
    // displayed(), earn(), close() or failToShow().
    ++shows;
    earned_ = std::move(earnedReward);
}

void FakeGoogleAd::displayed() {
    std::lock_guard lock(mutex_);
    if (auto f = callbacks_.shown) FakeAdLibrary::fromLibraryThread(f);
}

void FakeGoogleAd::earn() {
    std::lock_guard lock(mutex_);
    if (auto f = earned_) FakeAdLibrary::fromLibraryThread(f);
}

void FakeGoogleAd::close() {
    std::lock_guard lock(mutex_);
    if (auto f = callbacks_.closed) FakeAdLibrary::fromLibraryThread(f);
}

void FakeGoogleAd::failToShow(const std::string& error) {
    std::lock_guard lock(mutex_);
    if (auto f = callbacks_.failedToShow) FakeAdLibrary::fromLibraryThread([f, error] { f(error); });
}

void FakeGoogleAds::loadRewardedInterstitial(const std::string& unitId, Loaded<RewardedInterstitialAd> done) {
    rewardedInterstitialLoads.push_back(unitId);
    rewarded_.push_back(std::move(done));
}

void FakeGoogleAds::loadAppOpenAd(const std::string& unitId, Loaded<AppOpenAd> done) {
    appOpenLoads.push_back(unitId);
    appOpen_.push_back(std::move(done));
}

namespace {

template <class Ad>
std::shared_ptr<FakeGoogleAd> answer(std::deque<GoogleMobileAds::Loaded<Ad>>& waiting, bool filled) {
    // A null result means either that no request was waiting or that the test asked for no fill;
    // only in the second case does the callback run, with a null ad and "No fill.".
    if (waiting.empty()) return nullptr;
    auto done = std::move(waiting.front());
    waiting.pop_front();
    auto ad = filled ? std::make_shared<FakeGoogleAd>() : nullptr;
    FakeAdLibrary::fromLibraryThread([&] { done(ad, filled ? "" : "No fill."); });
    return ad;
}

}  // namespace

std::shared_ptr<FakeGoogleAd> FakeGoogleAds::answerRewardedInterstitial(bool filled) {
    return answer(rewarded_, filled);
}

std::shared_ptr<FakeGoogleAd> FakeGoogleAds::answerAppOpen(bool filled) {
    return answer(appOpen_, filled);
}

std::shared_ptr<FakeGoogleAds> FakeGoogleAds::install() {
    auto fake = std::make_shared<FakeGoogleAds>();
    GoogleMobileAds::install(fake);
    return fake;
}

}  // namespace platform
