#pragma once
// The prompts that ask for a rating: the question at level start whether the player likes the game
// (`DoYouLike`), the rate dialog it leads to (`rate`: store page, coins for prompt type 2, or a
// support mail), and the rate-for-coins dialog offered when the shop closes (`Freepanl`).
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Templates;
class Text;
}  // namespace engine

namespace game {

class rate final : public Dialog {
  public:
    static constexpr int kCoins = 200;

    // The prompt's text index: its type minus 1.
    static inline int n = 0;
    // A rating question opened and its rate dialog has not started yet.
    static inline bool willrate = false;

    engine::Ref<engine::Text> contenttext;

    // The store page; 200 coins for prompt type 2.
    void RateBtn();
    void CloseBtn();
    // Leaves at once for the support mail.
    void SuggestBtn();
    void OnESCClick() override { CloseBtn(); }
    void AfterHide() override;

  protected:
    void start() override;

  public:
    static void resetStatics() {
        n = 0;
        willrate = false;
    }
};
WORDGAME_RESET_STATICS(rate);

class DoYouLike final : public Dialog {
  public:
    // The player answered yes: the rate dialog follows.
    bool openRate = false;

    // On the levels the strategy lists; true when the question opened.
    static bool Open();
    void Yes();
    void No();
    void OnESCClick() override { No(); }
    void AfterHide() override;
};

class Freepanl final : public Dialog {
  public:
    static constexpr int kLevelsBeforeOffer = 75;
    static constexpr int kMostOpenings = 5;

    // When the shop closes: this dialog (at most five times) for a player who has finished 75
    // levels and never rated, else the free-coin video offer. True when either opened.
    static bool isRate();
    // Rates and pays 200 coins, once.
    void RateBtn();
    void BackBtn();
    // Closes without the click.
    void CloseBtn();
    void OnESCClick() override { BackBtn(); }
    void AfterHide() override;

  private:
    bool paid_ = false;
};

// The templates "DoYouLike", "Rate" and "FreePanl".
void registerRatePromptTemplates(engine::Templates& templates);

}  // namespace game
