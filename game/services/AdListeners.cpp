/*
 * Turns callbacks of the ad library into events raised later through AdHandler. Each callback
 * passes a shared pointer to itself and a small lambda with the emit to raiseOnFrameThread, which
 * queues both. Nothing is emitted inside the callback, so subscribers run when the queue is next
 * drained. A listener must be owned by a shared_ptr before its first callback, because
 * shared_from_this throws without one.
 */
#include "game/services/AdListeners.h"

#include "engine/core/Log.h"
#include "game/services/AdHandler.h"

namespace game::ConfigUtility {
namespace {

// The raise runs on the frame thread; the proxy lives until it has.
template <class Proxy, class Raise>
void raiseOnFrameThread(std::shared_ptr<Proxy> self, Raise raise) {
    // The queue takes plain functions without arguments, so the typed listener is bound in here.
    // The signal is reached only when the action runs, so a subscriber that connects between the
    // callback and the drain is still called.
    AdHandler::ExecuteOnMainThread([self = std::move(self), raise] { raise(*self); });
}

}  // namespace

void BannerAdListener::onSuccess() {
    engine::logInfo("banner ad loaded");
    raiseOnFrameThread(shared_from_this(), [](BannerAdListener& p) { p.OnSuccess.emit(); });
}

void BannerAdListener::onFailure() {
    raiseOnFrameThread(shared_from_this(), [](BannerAdListener& p) { p.OnFailure.emit(); });
}

void BannerAdListener::onClick() {
    raiseOnFrameThread(shared_from_this(), [](BannerAdListener& p) { p.OnClick.emit(); });
}

void InterstitialAdListener::onSuccess() {
    engine::logInfo("inter ad loaded");
    raiseOnFrameThread(shared_from_this(), [](InterstitialAdListener& p) { p.OnSuccess.emit(); });
}

void InterstitialAdListener::onFailure() {
    engine::logInfo("inter ad failed to load");
    raiseOnFrameThread(shared_from_this(), [](InterstitialAdListener& p) { p.OnFailure.emit(); });
}

void InterstitialAdListener::onShow(const std::string& source, const std::string& id) {
    // The two strings arrive by reference and need not outlive this call, so their text is copied
    // into args. Subscribers get a reference to that copy, which goes away with the queued action.
    raiseOnFrameThread(shared_from_this(), [args = AdLoadedEventArgs{source, id}](InterstitialAdListener& p) {
        p.OnShow.emit(args);
    });
}

void InterstitialAdListener::onClick() {
    raiseOnFrameThread(shared_from_this(), [](InterstitialAdListener& p) { p.OnClick.emit(); });
}

void InterstitialAdListener::onDismiss() {
    raiseOnFrameThread(shared_from_this(), [](InterstitialAdListener& p) { p.OnDismiss.emit(); });
}

void RewardVideoAdListener::onSuccess() {
    engine::logInfo("reward ad loaded");
    raiseOnFrameThread(shared_from_this(), [](RewardVideoAdListener& p) { p.OnSuccess.emit(); });
}

void RewardVideoAdListener::onFailure() {
    engine::logInfo("reward ad failed to load");
    raiseOnFrameThread(shared_from_this(), [](RewardVideoAdListener& p) { p.OnFailure.emit(); });
}

void RewardVideoAdListener::onShow(const std::string& source, const std::string& id) {
    raiseOnFrameThread(shared_from_this(), [args = AdLoadedEventArgs{source, id}](RewardVideoAdListener& p) {
        p.OnShow.emit(args);
    });
}

void RewardVideoAdListener::onFinishWithReward() {
    raiseOnFrameThread(shared_from_this(), [](RewardVideoAdListener& p) { p.OnFinishWithReward.emit(); });
}

void RewardVideoAdListener::onClick() {
    raiseOnFrameThread(shared_from_this(), [](RewardVideoAdListener& p) { p.OnClick.emit(); });
}

void RewardVideoAdListener::onDismiss() {
    raiseOnFrameThread(shared_from_this(), [](RewardVideoAdListener& p) { p.OnDismiss.emit(); });
}

// ConfigUtilityClient connects initialAdManager to this event, so the queueing makes the ad setup
// start from the drain, not from inside the library's callback.
void ConfigCenterUpdateListener::onConfigCenterUpdated() {
    engine::logInfo("config center update successful");
    raiseOnFrameThread(shared_from_this(),
                       [](ConfigCenterUpdateListener& p) { p.OnConfigCenterUpdated.emit(); });
}

// The client's subscriber sets its plain bool maxFinished, which the waiting sequence reads;
// queueing the emit keeps that write on the frame thread.
void MediationInitializeListener::onMediationInitialized() {
    engine::logInfo("Mediation Initialized");
    raiseOnFrameThread(shared_from_this(),
                       [](MediationInitializeListener& p) { p.OnMediationInitialized.emit(); });
}

}  // namespace game::ConfigUtility
