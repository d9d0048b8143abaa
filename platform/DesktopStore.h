#pragma once
// The desktop's test store. Its listing is the shipped resource "Store/catalog" (US price, name key
// and English name of each product), priced in the currency of the device's country. A purchase
// opens the store's card (DesktopStoreCard); once confirmed the payment is written to
// "Store/Pending.json" in the data folder and delivered until the game finishes it, so a purchase
// cut short by a crash or a quit is delivered again at the next start. Every answer comes on a
// thread of the store after the delay of the settings ("testStore"), which can also make the store
// fail on purpose.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Store.h"

namespace platform {

class DesktopStore final : public Store {
  public:
    static constexpr std::string_view kCatalog = "Store/catalog";
    static constexpr std::string_view kPendingFile = "Store/Pending.json";

    DesktopStore();
    ~DesktopStore() override;
    DesktopStore(const DesktopStore&) = delete;
    DesktopStore& operator=(const DesktopStore&) = delete;

    void initialize(const std::vector<ProductDefinition>& products, StoreListener* listener) override;
    void setListener(StoreListener* listener) override;
    bool isInitialized() const override;
    std::vector<Product> products() const override;
    void initiatePurchase(const std::string& productId) override;
    void finishTransaction(const Purchase& purchase) override;

    // The paid purchases not finished yet, as the file holds them (an unreadable file reads as empty,
    // logged).
    static std::vector<Purchase> pendingPurchases();
    // The listing of `catalogText` for the registered products, priced for `countryCode`; a product
    // the catalogue lacks is left out (logged).
    static std::vector<Product> listing(std::string_view catalogText,
                                        const std::vector<ProductDefinition>& products,
                                        std::string_view countryCode);
    // The product's name on the card, in the player's language ("250 Coins").
    static std::string cardName(std::string_view catalogText, std::string_view productId);

  private:
    struct Core;
    std::shared_ptr<Core> core_;
};

}  // namespace platform
