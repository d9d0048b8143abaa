#pragma once
// The openers of the level-start pop-up chain that the services own besides the rating prompt:
// the special and remove-ads offers. Each returns whether it opened its dialog; none of those
// dialogs exists yet, so each answers false.
namespace game {

class LevelSpecial final {
  public:
    static bool Open();
};

class NormalTwenty final {
  public:
    static bool Open();
};

class RemoveAds final {
  public:
    static bool isAds();
};

}  // namespace game
