#pragma once
// The special offers: the day's offer dialog the special-offer button opens (`Spesale`, or
// `SpesaleTwenty` on days of offer 19), whose clock mirrors the button's countdown, and the two
// offers of the entry chains, `LevelSpecial` (counted chain runs, or once a run on the day's second
// tuning) and `NormalTwenty` (counted chain runs after the first ten days). Each sells one coin pack
// through the store; the coins come with the store's delivery.
#include <array>
#include <string>
#include "engine/core/StaticState.h"

#include "engine/core/Ref.h"
#include "game/services/OfferDialog.h"

namespace engine {
class Image;
class Node;
class Templates;
class Text;
}  // namespace engine

namespace game {

// The day's offers, whose clock is the special-offer button's.
class TimedOfferDialog : public OfferDialog {
  public:
    engine::Ref<engine::Text> timeText;

  protected:
    // Mirrors the button's countdown and closes itself when it has run out.
    void update() override;

  private:
    bool ending_ = false;
};

class Spesale final : public TimedOfferDialog {
  public:
    engine::Ref<engine::Text> nowM, oldM, coin, youhui, tishi;
    engine::Ref<engine::Image> adobj, title;

    // The day's offer dialog: from a button (true) it clicks and opens; otherwise (the 7-day box as
    // it closes) only while the screen's button counts down. True when it opened.
    static bool open(bool fromButton);
    // The template of the day's offer dialog.
    static std::string templateName();

    int product() const override;

  protected:
    void start() override;
    void onEnable() override;
};

class SpesaleTwenty final : public TimedOfferDialog {
  public:
    static constexpr int kProduct = 18;

    engine::Ref<engine::Image> valueim, adim, title;
    std::string vspr;

    int product() const override { return kProduct; }

  protected:
    void start() override;
};

class LevelSpecial final : public OfferDialog {
  public:
    static constexpr int kProduct = 9;
    // Counted chain runs (before this one) on which it opens: the 10th, 25th and 50th.
    static constexpr std::array<int, 3> kCountsBefore{9, 24, 49};

    // Opened once in this run through the day's tuning count.
    static inline bool appopenFlag = false;

    engine::Ref<engine::Image> Adim;
    std::array<std::string, 3> Adspr;

    // The entry chains' opener: true when the offer opened.
    static bool Open();
    int product() const override { return kProduct; }
    // Back to the program-start state (a fresh run in tests).
    static void resetStatics() { appopenFlag = false; }

  protected:
    bool marksBuy() const override { return false; }
    void start() override;
};
WORDGAME_RESET_STATICS(LevelSpecial);

class NormalTwenty final : public OfferDialog {
  public:
    static constexpr int kProduct = 18;
    static constexpr int kDaysFirst = 10;

    engine::Ref<engine::Image> valueim, adim;
    std::string vspr;

    // The level's entry chain, right after `LevelSpecial::Open`: true when the offer opened.
    static bool Open();
    int product() const override { return kProduct; }

  protected:
    void start() override;
};

// The templates "Spesale", "SpesaleTwenty", "LevelSpecial" and "NormalTwenty".
void registerSpecialOfferTemplates(engine::Templates& templates);

}  // namespace game
