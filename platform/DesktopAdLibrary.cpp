/*
 * Plays an ad library on the desktop: loads are answered after a delay according to the
 * configuration and a random draw, and ads appear on the AdScreen. Each format has one slot that
 * goes from Idle to Loading, then to Loaded or back to Idle. Showing a card empties its slot, and
 * closing the card loads the next one. Slots, flags and listener changes are guarded by mutex_;
 * listeners are called on the callbacks_ thread with that lock released, and screen work reaches
 * the frame thread through stage_.
 */
#include "platform/DesktopAdLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

namespace platform {
namespace {

constexpr const char* kSource = "house";
constexpr double kShortestRetry = 0.25;
constexpr double kLongestRetry = 60;

// Entries of one format in the local configuration ({"ad": {format: {"ad": [...]}}}).
int sourcesOf(const engine::io::json::Json& config, const char* format) {
    // The caller has to pass an object. {"ad": {"banner": {"ad": [1, 2]}}} gives 2 for "banner"; a
    // missing or wrongly typed level gives 0, and a format with 0 sources never fills.
    const auto ads = config.find("ad");
    if (ads == config.end() || !ads->is_object()) return 0;
    const auto entry = ads->find(format);
    if (entry == ads->end() || !entry->is_object()) return 0;
    const auto list = entry->find("ad");
    return list != entry->end() && list->is_array() ? static_cast<int>(list->size()) : 0;
}

}  // namespace

AdFill::AdFill(engine::io::AdSettings settings)
    : settings_(std::move(settings)), random_(std::random_device{}()) {}

bool AdFill::draw() {
    if (!settings_.enabled) return false;
    const double rate = std::clamp(settings_.fillRate, 0.0, 1.0);
    std::lock_guard lock(mutex_);
    // The draw lies in [0, 1), so a rate of 0 never fills and 0.25 fills about one load in four.
    // The lock is there because drawing changes the generator's state.
    return std::uniform_real_distribution<double>(0, 1)(random_) < rate;
}

double AdFill::delay(int failures) const {
    // With loadSeconds 1 the first load takes 1 s, the one after a single failure 2 s, after three
    // 8 s, and after six 60 s instead of 64. A base of 0 still waits 0.25 s after a failure. The
    // first load is not clamped to these limits.
    const double base = std::max(0.0, settings_.loadSeconds);
    // Tries again later each time, never in a tight loop.
    return failures == 0 ? base : std::clamp(base * std::pow(2.0, failures), kShortestRetry, kLongestRetry);
}

// A thin handle: listener and load state live in the library, so all handles share one slot and
// the latest listener replaces the one before. Holding a shared_ptr keeps the library alive as
// long as the handle.
class DesktopAdLibrary::Interstitial final : public InterstitialAd {
  public:
    explicit Interstitial(std::shared_ptr<DesktopAdLibrary> library) : library_(std::move(library)) {}
    void load(std::shared_ptr<InterstitialAdListener> listener) override {
        library_->onUiThread("InterstitialAd.load");
        {
            std::lock_guard lock(library_->mutex_);
            library_->interListener_ = std::move(listener);
        }
        library_->load(Format::Interstitial);
    }
    bool isLoaded() const override {
        library_->onUiThread("InterstitialAd.isLoaded");
        std::lock_guard lock(library_->mutex_);
        return library_->inter_.state == State::Loaded;
    }

  private:
    std::shared_ptr<DesktopAdLibrary> library_;
};

// Driven from any thread, like the plug-in's view client.
class DesktopAdLibrary::Banner final : public BannerView {
  public:
    explicit Banner(std::shared_ptr<DesktopAdLibrary> library) : library_(std::move(library)) {}
    void setPosition(int /*position*/) override {}  // the strip stays at the bottom
    void load(std::shared_ptr<AdViewListener> listener) override {
        {
            // The lock ends with this block because load takes the same mutex. The listener goes
            // in first so that the answer finds it.
            std::lock_guard lock(library_->mutex_);
            library_->bannerListener_ = std::move(listener);
        }
        library_->load(Format::Banner);
    }
    void setVisibility(bool visible) override {
        {
            std::lock_guard lock(library_->mutex_);
            library_->bannerVisible_ = visible;
        }
        library_->showBanner();
    }
    void destroy() override {
        {
            std::lock_guard lock(library_->mutex_);
            // Enough to hide the strip, since showBanner needs all its conditions at once. The
            // loaded state and the visibility wish stay as they were.
            library_->bannerMade_ = false;
        }
        library_->showBanner();
    }

  private:
    std::shared_ptr<DesktopAdLibrary> library_;
};

DesktopAdLibrary::DesktopAdLibrary(const engine::io::AdSettings& settings) : fill_(settings) {
    stage_.attach();
}

DesktopAdLibrary::~DesktopAdLibrary() = default;

// Only warns, once for each call name; the call itself then goes on as usual.
void DesktopAdLibrary::onUiThread(const char* call) {
    if (ui_.isCurrent()) return;
    std::lock_guard lock(mutex_);
    if (std::find(warned_.begin(), warned_.end(), call) != warned_.end()) return;
    warned_.emplace_back(call);
    engine::logWarning(std::string("ad library: ") + call + " called off the UI thread");
}

// The reference points into state shared between threads, so callers hold mutex_ for as long as
// they use it.
DesktopAdLibrary::Slot& DesktopAdLibrary::slot(Format format) {
    switch (format) {
        case Format::Banner:
            return banner_;
        case Format::Interstitial:
            return inter_;
        case Format::Rewarded:
            break;
    }
    return reward_;
}

void DesktopAdLibrary::initialize(const std::string& publisherDomain, const std::string& localConfig) {
    // Attaches again because the constructor may have run before there was an engine to hold the
    // screen. Like the constructor, this belongs on the frame thread.
    stage_.attach();
    const auto config = engine::io::json::parse(localConfig);
    if (!config || !config->is_object())
        engine::logWarning("ad library: the local ad configuration is not a JSON object; nothing will fill");
    const engine::io::AdSettings& s = fill_.settings();
    {
        std::lock_guard lock(mutex_);
        banner_.sources = config && config->is_object() ? sourcesOf(*config, "banner") : 0;
        inter_.sources = config && config->is_object() ? sourcesOf(*config, "inter") : 0;
        reward_.sources = config && config->is_object() ? sourcesOf(*config, "_rewarded") : 0;
        // Any setting but "current" starts out pending. Only "delayed" schedules the update that
        // clears it; with another value checkConfigUD keeps returning true.
        configPending_ = s.configCenter != "current";
    }
    engine::logInfo("ad library started for " + publisherDomain + (s.enabled ? "" : ", ads switched off") +
                    (s.neverLoads ? ", loads never answer" : ""));
    if (s.configCenter == "delayed") {
        callbacks_.postAfter(s.configUpdateSeconds, [this] {
            {
                // The flag is cleared before the listener hears of the update, so a checkConfigUD
                // call from inside the callback already gets false.
                std::lock_guard lock(mutex_);
                configPending_ = false;
            }
            if (auto l = listener(configListener_)) l->onConfigCenterUpdated();
        });
    }
}

void DesktopAdLibrary::setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) {
    std::lock_guard lock(mutex_);
    configListener_ = std::move(listener);
}

bool DesktopAdLibrary::checkConfigUD() {
    std::lock_guard lock(mutex_);
    return configPending_;
}

void DesktopAdLibrary::addTestDevices(const std::string& id) {
    engine::logInfo("ad library: test device " + id);
}

void DesktopAdLibrary::setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) {
    onUiThread("setMediationInitListener");
    std::lock_guard lock(mutex_);
    mediationListener_ = std::move(listener);
}

void DesktopAdLibrary::onCreate() {
    onUiThread("onCreate");
    // The listener is looked up when the delay ends, so one set after onCreate but before that
    // moment is still told.
    callbacks_.postAfter(fill_.settings().mediationSeconds, [this] {
        if (auto l = listener(mediationListener_)) l->onMediationInitialized();
    });
}

void DesktopAdLibrary::onDestroy() {
    onUiThread("onDestroy");
    {
        std::lock_guard lock(mutex_);
        bannerMade_ = false;
    }
    showBanner();
}

std::shared_ptr<InterstitialAd> DesktopAdLibrary::getInterstitialAd(const std::string& /*name*/) {
    onUiThread("getInterstitialAd");
    // shared_from_this works only while a shared_ptr owns the library, so it must not be created
    // as a plain object.
    return std::make_shared<Interstitial>(shared_from_this());
}

std::shared_ptr<BannerView> DesktopAdLibrary::createBannerView(const std::string& /*name*/,
                                                               int /*position*/) {
    onUiThread("AdViewClient");
    {
        std::lock_guard lock(mutex_);
        // Making the view does not refresh the strip; that happens when its visibility is set or a
        // banner load is answered.
        bannerMade_ = true;
    }
    return std::make_shared<Banner>(shared_from_this());
}

void DesktopAdLibrary::loadRewardAd(std::shared_ptr<RewardedAdListener> listener) {
    onUiThread("loadRewardAd");
    {
        std::lock_guard lock(mutex_);
        rewardListener_ = std::move(listener);
    }
    load(Format::Rewarded);
}

// At most one load per format is under way: a request during Loading is dropped, and the answer to
// the first one serves both. The state changes under the lock before the answer is scheduled, so
// two threads asking together cannot both start one.
void DesktopAdLibrary::load(Format format) {
    double delay = 0;
    {
        std::lock_guard lock(mutex_);
        Slot& s = slot(format);
        if (s.state == State::Loading) return;
        // The answer is posted rather than called here, because mutex_ is held and listeners are
        // to run on the callback thread. The slot stays Loaded.
        if (s.state == State::Loaded) {
            // Asked again while one is ready: it says so again.
            callbacks_.post([this, format] { tellLoaded(format, true); });
            return;
        }
        s.state = State::Loading;
        delay = fill_.delay(s.failures);
    }
    if (!fill_.answers()) return;  // stays loading for good
    callbacks_.postAfter(delay, [this, format] { answerLoad(format); });
}

void DesktopAdLibrary::answerLoad(Format format) {
    bool filled = false;
    {
        std::lock_guard lock(mutex_);
        Slot& s = slot(format);
        // Without sources no random number is drawn. A fill resets the failure count, so the next
        // load starts again from the base delay.
        filled = s.sources > 0 && fill_.draw();
        s.state = filled ? State::Loaded : State::Idle;
        s.failures = filled ? 0 : s.failures + 1;
    }
    // The slot is settled before the listener is told, so the listener may ask for a load from its
    // callback. The retry below then finds the slot Loading and returns at once.
    tellLoaded(format, filled);
    if (format == Format::Banner) showBanner();
    // The library tries again by itself; with ads switched off there is nothing to wait for.
    if (!filled && fill_.settings().enabled) load(format);
}

void DesktopAdLibrary::tellLoaded(Format format, bool filled) {
    const auto inter = listener(interListener_);
    const auto reward = listener(rewardListener_);
    const auto banner = listener(bannerListener_);
    // A format without a listener is passed over silently; its slot has changed all the same.
    switch (format) {
        case Format::Banner:
            if (banner) filled ? banner->onSuccess() : banner->onFailure();
            break;
        case Format::Interstitial:
            if (inter) filled ? inter->onSuccess() : inter->onFailure();
            break;
        case Format::Rewarded:
            if (reward) filled ? reward->onSuccess() : reward->onFailure();
            break;
    }
}

AdCard DesktopAdLibrary::card(Format format) {
    const bool rewarded = format == Format::Rewarded;
    AdCard c;
    c.kind = rewarded ? AdCard::Kind::Rewarded : AdCard::Kind::Interstitial;
    c.seconds = rewarded ? AdScreen::kRewardSeconds : AdScreen::kInterstitialSeconds;
    // The unit is copied into the shown callback, so the callback does not depend on the library's
    // settings later.
    const std::string unit =
        rewarded ? fill_.settings().mediationRewardedUnit : fill_.settings().mediationInterstitialUnit;
    // The screen calls these on the frame thread, perhaps after this library went; the listeners
    // hear them on the callback thread.
    const std::weak_ptr<DesktopAdLibrary> weak = weak_from_this();
    // Wraps a call for whichever listener the format uses, hence the generic parameter. The posted
    // work holds a strong pointer, so the library lives until the listener has been told, and the
    // listener is looked up only then.
    auto tell = [weak, rewarded](auto call) {
        return [weak, rewarded, call] {
            const auto self = weak.lock();
            if (!self) return;
            self->callbacks_.post([self, rewarded, call] {
                if (rewarded) {
                    if (auto l = self->listener(self->rewardListener_)) call(*l);
                } else if (auto l = self->listener(self->interListener_)) {
                    call(*l);
                }
            });
        };
    };
    c.shown = tell([unit](auto& l) { l.onShow(kSource, unit); });
    c.clicked = tell([](auto& l) { l.onClick(); });
    if (rewarded) {
        c.rewarded = [weak] {
            if (const auto self = weak.lock())
                self->callbacks_.post([self] {
                    if (auto l = self->listener(self->rewardListener_)) l->onFinishWithReward();
                });
        };
    }
    auto dismissed = tell([](auto& l) { l.onDismiss(); });
    c.closed = [weak, format, dismissed] {
        const auto self = weak.lock();
        if (!self) return;
        {
            std::lock_guard lock(self->mutex_);
            // Cleared before the dismissal is told, so a listener may show another loaded card
            // from onDismiss. The block releases the lock that load needs below.
            self->showing_ = false;
        }
        // Posted ahead of the next load, so the listener hears the dismissal before that load's
        // answer.
        dismissed();
        self->load(format);  // the next one, by itself
    };
    return c;
}

bool DesktopAdLibrary::show(Format format) {
    {
        std::lock_guard lock(mutex_);
        Slot& s = slot(format);
        // One flag covers both card formats, so a rewarded card blocks an interstitial and the
        // other way round. Checking and setting it under one lock keeps two threads from both
        // passing. A refused call leaves the slot as it was.
        if (s.state != State::Loaded || showing_ || !stage_.attached()) return false;
        s.state = State::Idle;
        showing_ = true;
    }
    // Runs in a later frame, so true means the card was handed over, not that it is already
    // visible. The lambda is mutable so that the card can be moved out of it.
    stage_.post([card = card(format)](AdScreen& screen) mutable { screen.present(std::move(card)); });
    return true;
}

bool DesktopAdLibrary::showInterAd(const std::string& /*name*/, int /*placement*/) {
    onUiThread("showInterAd");
    return show(Format::Interstitial);
}

bool DesktopAdLibrary::showReward() {
    onUiThread("showReward");
    return show(Format::Rewarded);
}

// A 1080 x 1920 screen gives min(157.7, 288), rounded to 158. On 1920 x 1080 the cap of 15% of the
// height wins: min(280.3, 162) is 162.
int DesktopAdLibrary::bannerHeightFor(float screenWidth, float screenHeight) {
    // An adaptive banner is about 60 dp tall on a phone 411 dp wide.
    const float height = std::min(screenWidth * 60.f / 411.f, screenHeight * 0.15f);
    return static_cast<int>(std::lround(std::max(0.f, height)));
}

int DesktopAdLibrary::getSuggestBannerAdHeight() {
    // Without a running engine there is no screen to measure, so the suggested height is 0.
    if (!engine::Engine::hasCurrent()) return 0;
    const engine::Vec2 screen = engine::Engine::current().screenSize();
    return bannerHeightFor(screen.x, screen.y);
}

// Works out the strip's whole state afresh from the flags, so it can be called after any change to
// them. When no screen is attached the update is dropped, and the flags keep the state for the
// next call.
void DesktopAdLibrary::showBanner() {
    bool visible = false;
    {
        std::lock_guard lock(mutex_);
        visible = bannerMade_ && bannerVisible_ && banner_.state == State::Loaded;
    }
    if (!stage_.attached()) return;
    const std::weak_ptr<DesktopAdLibrary> weak = weak_from_this();
    stage_.post([weak, visible](AdScreen& screen) {
        // The size is read on the frame thread when the work runs, so the height fits the screen
        // of that moment.
        const engine::Vec2 size = engine::Engine::current().screenSize();
        // The weak pointer keeps the tap handler stored in the screen from holding the library
        // alive; a tap after the library is gone does nothing.
        screen.setBanner(visible, bannerHeightFor(size.x, size.y), [weak] {
            if (const auto self = weak.lock())
                self->callbacks_.post([self] {
                    if (auto l = self->listener(self->bannerListener_)) l->onClick();
                });
        });
    });
}

}  // namespace platform
