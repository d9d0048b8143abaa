/*
 * Simulates loading and showing full-screen ads. A load waits on the callback thread, draws
 * whether it is filled, and hands the caller an ad object or an error text. Showing that ad builds
 * a card and posts it to the stage; the card's events travel back to the callback thread, where
 * the caller's functions run. Ads hold the service strongly, while a waiting load holds it weakly.
 */
#include "platform/DesktopGoogleAds.h"

#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

// One loaded ad: its callbacks, and whether it was shown already. What the callbacks reach is shared
// with the work in flight, which may outlive the ad object.
class DesktopGoogleAds::FullScreen {
  public:
    explicit FullScreen(std::shared_ptr<DesktopGoogleAds> service) : service_(std::move(service)) {}

    // Replaces the whole set. Events look the set up when they run, so a change made after the
    // show still applies to those not yet delivered.
    void setCallbacks(FullScreenCallbacks callbacks) {
        std::lock_guard lock(shared_->mutex);
        shared_->callbacks = std::move(callbacks);
    }
    // Presents `card` once; the callbacks hear of it on the service's thread.
    void present(AdCard card, std::function<void()> earned) {
        bool used = false;
        {
            std::lock_guard lock(shared_->mutex);
            // Reads and sets the flag in one step under the lock, so of two simultaneous shows
            // just one gets through.
            used = std::exchange(shared_->used, true);
        }
        if (used || !service_->stage_.attached()) {
            const std::string error =
                used ? "The ad has already been shown." : "No activity to show the ad in.";
            // The trailing call runs the function that tell returns; it merely posts, so the
            // failure too is reported on the callback thread and not inside present.
            tell([error](FullScreenCallbacks& c) {
                if (c.failedToShow) c.failedToShow(error);
            })();
            return;
        }
        card.shown = tell([](FullScreenCallbacks& c) {
            if (c.shown) c.shown();
        });
        card.closed = tell([](FullScreenCallbacks& c) {
            if (c.closed) c.closed();
        });
        // The reward is a function of its own outside the callback set, so it is posted directly.
        // Without one, as for the app-open ad, the card's field is left alone.
        if (earned) card.rewarded = [service = service_, earned] { service->callbacks_.post(earned); };
        // The lambda is mutable so that its own copy of the card can be moved into the screen.
        service_->stage_.post([card](AdScreen& screen) mutable { screen.present(std::move(card)); });
    }

  private:
    struct Shared {
        // Guards both fields below, since shows, callback changes and deliveries may come from
        // different threads.
        std::mutex mutex;
        FullScreenCallbacks callbacks;
        bool used = false;
    };

    // A call of the callbacks as they stand when it runs, on the service's thread.
    template <class Call>
    std::function<void()> tell(Call call) {
        return [service = service_, shared = shared_, call] {
            // The posted work captures the shared state but not the service, so a queued call does
            // not own the object whose thread runs it.
            service->callbacks_.post([shared, call] {
                FullScreenCallbacks c;
                {
                    std::lock_guard lock(shared->mutex);
                    // Copied under the lock and called after its release; a callback may therefore
                    // call setCallbacks without locking the same mutex twice.
                    c = shared->callbacks;
                }
                call(c);
            });
        };
    }

    // Keeps the service, and with it the stage and callback thread, alive as long as the ad
    // exists.
    std::shared_ptr<DesktopGoogleAds> service_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

class DesktopGoogleAds::RewardedInterstitial final : public RewardedInterstitialAd {
  public:
    explicit RewardedInterstitial(std::shared_ptr<DesktopGoogleAds> service) : ad_(std::move(service)) {}
    void setCallbacks(FullScreenCallbacks callbacks) override { ad_.setCallbacks(std::move(callbacks)); }
    void show(std::function<void()> earnedReward) override {
        AdCard card;
        card.kind = AdCard::Kind::Rewarded;
        card.seconds = AdScreen::kRewardSeconds;
        ad_.present(std::move(card), std::move(earnedReward));
    }

  private:
    FullScreen ad_;
};

class DesktopGoogleAds::AppOpen final : public AppOpenAd {
  public:
    explicit AppOpen(std::shared_ptr<DesktopGoogleAds> service) : ad_(std::move(service)) {}
    void setCallbacks(FullScreenCallbacks callbacks) override { ad_.setCallbacks(std::move(callbacks)); }
    void show() override {
        AdCard card;
        card.kind = AdCard::Kind::AppOpen;
        ad_.present(std::move(card), {});
    }

  private:
    FullScreen ad_;
};

DesktopGoogleAds::DesktopGoogleAds(const engine::io::AdSettings& settings) : fill_(settings) {
    // Attaching is requested here and again at every load, because present refuses to show while
    // the stage is not attached.
    stage_.attach();
}

// Ad is the interface the caller receives, Made the class built for it. Apart from the case of
// loads that never answer, done is called once, from the callback thread and not from within load.
template <class Ad, class Made>
void DesktopGoogleAds::load(const std::string& unitId, Loaded<Ad> done) {
    stage_.attach();
    if (unitId.empty()) {
        callbacks_.post([done] { done(nullptr, "Invalid ad unit id."); });
        return;
    }
    // Returns without calling done at all, so callers see neither an ad nor an error.
    if (!fill_.answers()) return;
    // The service has to be owned by a shared_ptr for this to work; otherwise lock gives null and
    // the load ends as "No fill.".
    const std::weak_ptr<DesktopGoogleAds> weak = weak_from_this();
    // The failure count passed is 0 each time, so repeated failures do not lengthen the wait here.
    callbacks_.postAfter(fill_.delay(0), [this, weak, done] {
        const auto self = weak.lock();
        // Members are touched only once self is held, which keeps the service alive through the
        // draw and becomes the new ad's reference.
        if (self && fill_.draw())
            done(std::make_shared<Made>(self), "");
        else
            done(nullptr, "No fill.");
    });
}

void DesktopGoogleAds::loadRewardedInterstitial(const std::string& unitId,
                                                Loaded<RewardedInterstitialAd> done) {
    load<RewardedInterstitialAd, RewardedInterstitial>(unitId, std::move(done));
}

void DesktopGoogleAds::loadAppOpenAd(const std::string& unitId, Loaded<AppOpenAd> done) {
    load<AppOpenAd, AppOpen>(unitId, std::move(done));
}

}  // namespace platform
