#pragma once
// Base of every modal panel. A panel is made from a cached template by name under the scene's mask
// layer, dims what is behind it with the layer's "Mask", pops in and shrinks out, and sits on a global
// stack of open panels so that the back key reaches the front one. A panel leaves the stack when it
// is hidden or disabled, wherever it stands on it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class SceneManager;
}

namespace game {

class Dialog : public engine::Behaviour {
  public:
    static constexpr float kDelayDestroySeconds = 1.25f;

    // Destroy the panel's object when it is disabled (false: a scene panel shown again and again).
    bool clearflag = true;

    static inline std::vector<engine::Ref<Dialog>> OpeningDialogStack;

    // Makes and opens the panel of template `name`: with `appaction` it pops in after `delay`,
    // otherwise it shows at once at full size. Null (logged) when there is no such template.
    static Dialog* Creat(const std::string& name, float delay, bool appaction);
    // Whether a panel of template `name` can be made (a missing one is logged): openers whose
    // steps before `Creat` change stored state ask first.
    static bool Available(const std::string& name);

    virtual void OnESCClick() {}
    virtual void Show(float delay);
    virtual void AfterHide() {}
    // Leaves the stack at once; shrinks out after `delay`, then AfterHide.
    void Hide(float delay);
    void DelayDestroy();

    static bool ExitOpenDialog();
    static Dialog* currentDialog();

    // Panels closed beneath a panel that answers true are destroyed late (the home theme's
    // level-complete panel answers true).
    virtual bool holdsClosedPanels() const { return false; }

    // Self-managed panels put themselves on and off the stack.
    static void Push(Dialog& dialog);
    static void Remove(const Dialog& dialog);
    static void ClearStack() { OpeningDialogStack.clear(); }
    static void resetStatics();
    // Every change of the active scene empties the stack; returns the connection.
    static int EmptyStackOnSceneChange(engine::SceneManager& scenes);

    // The back-key rule for screens: swallowed while an ad covers the screen or the curtain moves,
    // else the front panel's OnESCClick. Returns false when no panel took it (the screen acts).
    static bool HandleBackKey();

    // The vertical place of a popped-in panel: lifted when a banner eats into a short canvas.
    static float liftFor(float canvasHeight, float bannerHeight, bool adsRemoved);

  protected:
    void onDisable() override;

  private:
    static void placeMaskBehindFront();
};
WORDGAME_RESET_STATICS(Dialog);

}  // namespace game
