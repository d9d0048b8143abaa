#pragma once
// The level-complete panel: it opens when a level has ended and the interstitial step is over,
// celebrates the level, and its Next button starts the next level in the same scene (or loads the
// home screen after the last level of the language). The rewards it pays on a first completion
// (leaves of the word tree, the chapter gift, word-pass and storage-tank progress, the video offers)
// are not part of this build.
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class finishparent : public Dialog {
  public:
    static inline bool levelCflag = false;
    static inline bool pageFflag = false;
    static inline engine::Ref<finishparent> Instance;
    static void resetStatics();

    engine::Ref<engine::Node> nextbtn;
    engine::Ref<engine::Text> nextT;
    engine::Ref<engine::Text> AgainText;
    engine::Ref<engine::Text> titleText;
    bool nextflag = false;

    static void NewOpen();
    static void Open();

    virtual void sucaction();
    virtual void Pagefinish(float /*time*/) {}
    void next();
    void nextfunc();
    // The dictionary button, and a completed definition purchase: the coin counter settles and the
    // level's dictionary pager opens.
    void ShowFinishDictinaryList();
    void OnESCClick() override;
    void AfterHide() override;
    // This build's only level-complete panel is the home theme's: panels closed beneath it are
    // destroyed late.
    bool holdsClosedPanels() const override { return true; }

  protected:
    void start() override;
};
WORDGAME_RESET_STATICS(finishparent);

// The notice that the newest level was just finished while its panel never closed (the last level of
// the language loads the home screen from the panel); the home screen's entry chain shows it.
class finishtishi : public Dialog {
  public:
    // Opens "finishtishi" while `finishparent::levelCflag` is set, clearing it; true when it opened.
    static bool open();
};

}  // namespace game
