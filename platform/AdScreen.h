#pragma once
// Where the desktop's ad stand-ins show what the real services show on their own screens: a
// full-screen card of the game's own look (a house advert with a countdown and a close button) and
// the bottom banner strip, on a canvas above everything in the scene kept across scenes. A card
// takes the app to the background while it is up and back when it goes, as the real ad's activity
// does. Other threads hand their work to the frame thread through an `AdStage`.
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace platform {

struct AdCard {
    enum class Kind { Interstitial, Rewarded, AppOpen };
    Kind kind = Kind::Interstitial;
    // Interstitial: until the close button comes. Rewarded: until the reward is earned (the close
    // button is there from the start; closing before earns nothing). App-open: none.
    double seconds = 0;
    // Frame thread, each at most once.
    std::function<void()> shown;
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

class AdScreen final : public engine::Behaviour {
  public:
    static constexpr int kSortingOrder = 32000;
    static constexpr double kInterstitialSeconds = 3;
    static constexpr double kRewardSeconds = 5;

    // The texts of the cards and the banner by key ("RewardIn" takes the seconds for {0}), from the
    // localisation the game hands to StandinTexts. Without it the key itself shows.
    static constexpr std::array<std::string_view, 6> kTextKeys{
        "AdBadge", "HouseAdTitle", "HouseAdText", "HouseAdAction", "RewardIn", "RewardEarned"};
    static std::string text(std::string_view key);

    // Shows `card`; false (nothing shown) while another card is up.
    bool present(AdCard card);
    bool cardShowing() const { return static_cast<bool>(card_); }
    // Closes the card as its close button does (only once the button is there).
    void pressClose();
    void pressAdvert();

    // The bottom banner strip: shown while `visible`, `height` screen pixels tall, tapped ->
    // `clicked` (frame thread).
    void setBanner(bool visible, int height, std::function<void()> clicked);

    // Work handed over by other threads, drained at the start of each update.
    struct Inbox {
        std::mutex mutex;
        std::vector<std::function<void(AdScreen&)>> work;
        std::atomic<bool> attached{false};
    };
    std::shared_ptr<Inbox> inbox;

  protected:
    void update() override;
    void onDestroy() override;

  private:
    void buildCard();
    void closeCard();
    void refreshCountdown();
    void buildBanner();

    AdCard cardSpec_;
    engine::Ref<engine::Node> card_;
    engine::Ref<engine::Node> countdown_, closeButton_;
    engine::Ref<engine::Text> countdownText_, rewardText_;
    engine::Ref<engine::Node> progress_;
    double elapsed_ = 0;
    bool rewardGiven_ = false;

    engine::Ref<engine::Node> banner_;
    std::function<void()> bannerClicked_;
    int bannerHeight_ = 0;
    bool bannerVisible_ = false;
};

// The thread-safe handle of one stand-in's screen: made on the frame thread, then any thread may
// post work for the frame thread.
class AdStage {
  public:
    explicit AdStage(std::string hostName) : hostName_(std::move(hostName)) {}

    // Frame thread: makes the screen in the kept scene when there is none and an engine runs.
    void attach();
    // The screen exists (any thread).
    bool attached() const { return inbox_->attached.load(); }
    // Any thread: `work` runs on the frame thread in the next frame; dropped when the screen went.
    void post(std::function<void(AdScreen&)> work);

  private:
    std::string hostName_;
    std::shared_ptr<AdScreen::Inbox> inbox_ = std::make_shared<AdScreen::Inbox>();
    engine::Ref<AdScreen> screen_;  // frame thread only
};

}  // namespace platform
