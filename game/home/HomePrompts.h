#pragma once
// The home screen's prompts: the forced-update dialog of its entry pop-up chain (`gengxpanl`) and
// the quit confirmation of its back key (`quitPanl`).
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Node;
class Templates;
class Text;
}  // namespace engine

namespace game::home {

class gengxpanl final : public Dialog {
  public:
    // Above this reminder count the update cannot be put off: the dialog has no close button.
    static constexpr int kForcedAbove = 100;

    // 0 at start, 2 while the dialog is in update mode, -1 after it closed.
    static inline int flag = 0;
    static inline int num = 0;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Text> button;
    engine::Ref<engine::Node> guanbtn;

    // The first step of the entry chain; true when the dialog opened.
    static bool ForcedUpdate();
    void UpdateBtn();
    void CloseBtn();
    void OnESCClick() override;
    void AfterHide() override;

  protected:
    void start() override;

  private:
    bool closable() const;

  public:
    static void resetStatics() {
        flag = 0;
        num = 0;
    }
};
WORDGAME_RESET_STATICS(gengxpanl);

class quitPanl final : public Dialog {
  public:
    // The last quit dialog, whose animation ends before a new one opens.
    static inline engine::Ref<engine::Node> tran;

    static bool open();
    void YesBtn();
    void NoBtn();
    void OnESCClick() override { NoBtn(); }
    void AfterHide() override;

  protected:
    void onEnable() override;

  public:
    static void resetStatics() { tran.reset(); }
};
WORDGAME_RESET_STATICS(quitPanl);

// The templates "gengxPanl" and "quit".
void registerHomePromptTemplates(engine::Templates& templates);

}  // namespace game::home
