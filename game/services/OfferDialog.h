#pragma once
// What the dialogs that sell one coin pack share: the buy button, which starts the purchase once
// however often it is pressed, the close button and the back key, and the closing step. The grant
// comes later from the store, never from the dialog.
#include "engine/core/Ref.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class OfferDialog : public Dialog {
  public:
    // The particle effect, switched off as the dialog closes (none in some offers).
    engine::Ref<engine::Node> lizi;
    // The buy button's caption: "NOW" and the pack's price from the store.
    engine::Ref<engine::Text> btnText;

    void buy();
    void guan();
    void OnESCClick() override { guan(); }
    void AfterHide() override;

    // The coin pack this dialog sells.
    virtual int product() const = 0;

  protected:
    // The timed and day offers store "wtobuy" and close at once; the counted offers close as
    // their close button does, click and all.
    virtual bool marksBuy() const { return true; }
    // The caption of the buy button.
    void showPrice();
    // The dialog is on its way out (bought or closed).
    bool closing() const { return closing_; }

  private:
    bool bought_ = false;
    bool closing_ = false;
};

}  // namespace game
