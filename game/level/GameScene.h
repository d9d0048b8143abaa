#pragma once
// The board base of every word-grid level (connect, crossword, daily): the answers and their rows of
// cells, the wheel keys and the found words. It judges each finished swipe, plays the fill of a
// found word, starts the end of the level, restores a saved progress record and serves the level
// screen's buttons. The mode controllers fill in the virtual hooks; the one that runs registers
// itself as `GameScene::single`.
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/level/point.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class Epanl;
class KeyParent;
class ValueParent;
class guli;
class valueKeyarry;
class xsTextP;

class GameScene : public engine::Behaviour {
  public:
    using Row = std::vector<engine::Ref<ValueParent>>;

    engine::Ref<engine::Node> BonusYing;
    static inline bool useLetterScaleShowAni = false;
    float Vsize = 0;
    std::vector<engine::Ref<KeyParent>> keylist;
    engine::Ref<engine::Image> zhepanl;
    bool sucflag = false;
    bool loadfinish = false;
    std::vector<std::u32string> vstr;
    std::vector<std::u32string> vstrF;
    std::vector<std::u32string> vstrFLevelDic;
    std::vector<Row> valuearr;
    point hintPosition{0, 0};
    std::set<int> wordLength;
    engine::Ref<Epanl> ep;
    engine::Ref<valueKeyarry> vkarry;
    engine::Ref<xsTextP> xText;
    engine::Ref<engine::Text> title;
    engine::Ref<guli> gulisrc;
    int vfnum = 0;
    int spWnum = -1;
    static inline engine::Ref<GameScene> single;
    static void resetStatics();
    engine::Ref<engine::Node> AwakeZhePanel;
    bool isSkip = false;
    std::u32string testkey;
    engine::Ref<engine::Button> buykeyobj;
    std::string buykprb;
    std::unordered_map<char32_t, int> keysynum;

    // Hooks of the modes, in slot order.
    virtual void wakeinit() {}
    virtual void WrongLength(const std::u32string& word);
    virtual void valueArrf() {}
    virtual void Right() {}
    virtual void Wrong() {}
    virtual void setbeforSetValue(int n);
    virtual void BeforSuccess();
    virtual void success(bool /*skip*/) {}
    virtual void skiplevel() {}
    virtual void ADfinish() {}
    virtual void initGame();
    virtual void jiluJINdu() {}
    virtual void nextbtn() {}
    virtual void initkeySyNum();
    virtual void buykeybtn();
    virtual void buykeySuccess() {}
    virtual void afterbuyKey() {}

    const std::vector<engine::Ref<KeyParent>>& getkeylist() const { return keylist; }
    const std::vector<std::u32string>& LevelWord() const { return vstr; }
    const std::vector<std::u32string>& WordFinish() const { return vstrF; }
    void setWordFinish(std::vector<std::u32string> words) { vstrF = std::move(words); }
    int NotFinish() const { return static_cast<int>(vstr.size()) - static_cast<int>(vstrF.size()); }
    const std::vector<Row>& Wordv() const { return valuearr; }

    void panduan();
    void finishw(const std::string& record);
    void initSetvalue(int n, const std::u32string& word);
    void havewords(const std::u32string& word);
    void zhengque(int n);
    engine::Task setValue(int n, int isHint);
    engine::Task zoomAeked(int n, int i);
    void GxKeySyforWord(const std::u32string& word);
    static int speNum(const std::u32string& word);
    // Pays a star cell's coins, whichever reveal reaches it first; false when it has no star. Once no
    // star is left on the board the level's star key is stored, so a restart shows none again.
    bool payStar(ValueParent& cell);
    bool testcanf(const std::u32string& word) const;
    void testbtn();
    void SkipLevel();
    void startSuccesstor();
    void sucClear();
    void shuffle();
    void hintbtn();
    void Pausebtn();
    void OnSkipLevelBtnClick();
    void buykeyAction();
    void BounsTestbtn();
    void BonusNumAddOne();
    void bonguli();
    void SetBonusYingActive();
    void SetBonusYingDisable();
    std::vector<std::u32string> getvstrFLevelDic();

    // The level progress record of the rows as they stand (the form every mode stores).
    std::string progressRecord() const;
    bool isFound(const std::u32string& word) const;
    // The completion step of an accepted answer: the mask comes up unseen and the record is written
    // with every answer found (it closes when the level's end is booked).
    void completeLevel();

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onApplicationFocus(bool focused) override;

  private:
    void onPointerUp();
    void hideMaskColour();
    // The cell the single-letter hint reveals next (x answer, y letter), or none when no cell is open.
    std::optional<point> nextHintCell() const;
    engine::Task skipFill(int count);
    bool hintGuideCondition() const;
};
WORDGAME_RESET_STATICS(GameScene);

// The relay whose operations the level screen's buttons call.
class GameSlect final : public engine::Behaviour {
  public:
    void shuffle();
    void nextbtn();
    void testbtn();
    void pausebtn();
    void Buykeybtn();
    void BounsTestbtn();
    void BounsAddOneTest();
};

}  // namespace game
