#pragma once
// The store's two dialogs: the notice that the store is unavailable (`PurchaseFailedTanChuang`,
// template "PurchaseFailTanChuang") and the remove-ads offer of the level start (`RemoveAds`),
// which sells the smallest coin pack.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "game/services/OfferDialog.h"

namespace engine {
class Image;
class Templates;
class Text;
}  // namespace engine

namespace game {

class PurchaseFailedTanChuang final : public Dialog {
  public:
    static constexpr float kDelaySeconds = 0.5f;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Text> buttonText;

    // Opens the notice half a second later, on the ad manager's object that outlives the screen.
    static void Open();
    void continuePurchase() { guan(); }
    void guan();
    void OnESCClick() override { guan(); }
    void AfterHide() override;

  protected:
    void start() override;
};

class RemoveAds final : public OfferDialog {
  public:
    // Levels (counted from 0) at which the paid-forecast groups 2 and 3 are offered it, once each.
    static constexpr std::array<int, 3> kOfferLevels{18, 27, 47};

    engine::Ref<engine::Image> Adim;
    // The offer picture of German, French and Spanish (language sprite names).
    std::array<std::string, 3> Adspr;

    // The opener of the level-start chain: true when the offer opened.
    static bool isAds();
    int product() const override { return 0; }

  protected:
    bool marksBuy() const override { return false; }
    void start() override;
};

// The language sprite of German, French or Spanish (entry 0, 1, 2 of `names`) for the current
// language, or empty for any other language or a sprite the bundle lacks.
std::string languagePicture(const std::array<std::string, 3>& names);

// The templates "PurchaseFailTanChuang" and "RemoveAds".
void registerPurchaseTemplates(engine::Templates& templates);

}  // namespace game
