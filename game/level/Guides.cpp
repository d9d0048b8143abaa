/*
 * Runs three guide dialogs that lift parts of the board above the mask or explain them, and puts
 * the borrowed parts back on closing. Each is opened through a static method, sets itself up in
 * start() and closes through the shared helper that also drops the mask. Static flags tell the
 * board that a guide is active, so they are set before the dialog is created, or in start() for
 * the swipe guide. Saved preferences remember which guides have been shown. Borrowed nodes must go
 * home before a guide closes, as they are its children until then.
 */
#include "game/level/Guides.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/io/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/state/ShareClass.h"
#include "game/level/GameScene.h"
#include "game/level/Hints.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/valueKeyarry.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the marker
    // itself is not expanded again. The marker must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void closeDialog(Dialog& d) {
    Dialog::Remove(d);
    ShareClass::zhepanlset(false);
    d.node().setActive(false);
}

}  // namespace

void hintyd::yd(int t) {
    type = t;
    // Stays up until a hint consumes it in freeGuidedHint(). Closing the guide with ESC leaves it
    // set, so the next single-letter hint is still free.
    if (t == 0) hintGuide = true;
    Dialog::Creat("hintyd", 0, false);
}

void hintyd::start() {
    Mulhint* letterHint = Mulhint::single.get();
    if (valueKeyarry* pools = valueKeyarry::single.get(); pools && pools->valuePanl) {
        ValuePanl = pools->valuePanl;
        // Parent and sibling index are read before the move; afterwards they would describe the
        // guide, and putBack() could not restore the grid's place.
        Vparent = engine::Ref<engine::Node>(ValuePanl->parent());
        valueIndex_ = ValuePanl->siblingIndex();
        ValuePanl->setParent(&node(), true);
        // Behind the guide's own text and hand.
        ValuePanl->setAsFirstSibling();
    }
    if (type == 0) prefs().setInt("hintyd", 1);
    std::string text = level::localText(type == 0 ? "HintydContent" : "MulhintydContent");
    if (type == 1 && letterHint)
        text = replaceAll(text, "{0}", engine::io::utf32ToUtf8(std::u32string(1, letterHint->seletkey)));
    if (content) content->setText(text);
    if (letterHint) Hint = type == 0 ? letterHint->hintTran : letterHint->mulhintTran;
    if (Hint) {
        Hparent = engine::Ref<engine::Node>(Hint->parent());
        hintIndex_ = Hint->siblingIndex();
        Hint->setParent(&node(), true);
        Hint->setAsLastSibling();
        // The button's "Bg" child is hidden while the free marker sits on the button; putBack()
        // shows it again.
        Ht = engine::Ref<engine::Node>(Hint->find("Bg"));
        if (Ht) Ht->setActive(false);
        if (freeobj) {
            freeobj->setParent(Hint.get(), false);
            freeobj->rect().setLocalPosition({0, 0, 0});
            freeobj->setActive(true);
        }
        if (shou) {
            // The hand points at the button from below.
            const engine::Vec3 at = Hint->rect().worldPosition();
            shou->setParent(&node(), false);
            shou->setAsLastSibling();
            shou->rect().setWorldPosition(at);
            shou->rect().setAnchoredPosition(shou->rect().anchoredPosition() + engine::Vec2{-140, 10});
        }
    }
    // The hand pulses even if no button was found. One round takes a second and repeats without
    // end, so putBack() has to kill it.
    if (shou) {
        shou->rect().setLocalScale(1.05f);
        Saction = engine::tween::sequence(shou.get());
        Saction.append(engine::tween::scale(*shou, 0.95f, 0.5f))
            .append(engine::tween::scale(*shou, 1.05f, 0.5f))
            .setLoops(-1);
    }
}

// Runs on closing and again on destruction. The grid and button references are emptied once
// restored, so the second pass does not move them again.
void hintyd::putBack() {
    Saction.kill();
    if (ValuePanl && Vparent) {
        ValuePanl->setParent(Vparent.get(), true);
        // The index counts among the children of the current parent, so it is set after the panel
        // is back under its own.
        ValuePanl->setSiblingIndex(valueIndex_);
    }
    ValuePanl.reset();
    if (Ht) Ht->setActive(true);
    // The marker hangs on the hint button, so it is taken back first; otherwise it would leave
    // with the button.
    if (freeobj) {
        freeobj->setParent(&node(), false);
        freeobj->setActive(false);
    }
    if (Hint && Hparent) {
        Hint->setParent(Hparent.get(), true);
        Hint->setSiblingIndex(hintIndex_);
    }
    Hint.reset();
}

void hintyd::guanbi() {
    putBack();
    closeDialog(*this);
}

void hintyd::onDestroy() {
    // A guide removed with its scene must not take the board's grid or button with it.
    putBack();
}

void huaciYd::Open() {
    Dialog::Creat("huaciYd", 0, false);
}

void huaciYd::start() {
    GameScene* game = GameScene::single.get();
    if (game == nullptr || game->vstr.empty()) return;
    const std::u32string& answer = game->vstr[0];
    // Collects the keys in the order of the answer's letters, which is also the path the hand
    // follows. A letter that no key carries adds nothing.
    for (char32_t letter : answer)
        for (const auto& k : game->keylist)
            if (k && k->tvalue().size() == 1 && k->tvalue()[0] == letter) {
                guideList.push_back(k);
                break;
            }
    if (t) {
        std::string quoted;
        // For CAT, {0} becomes "C","A" with the quotes, {1} becomes T and {2} the whole word.
        // Comparing i + 1 with the size avoids the wrap-around that size() - 1 gives on an empty
        // word.
        for (std::size_t i = 0; i + 1 < answer.size(); ++i) {
            if (i > 0) quoted += ",";
            quoted += "\"" + engine::io::utf32ToUtf8(answer.substr(i, 1)) + "\"";
        }
        std::string text = level::localText("HelpYd");
        text = replaceAll(text, "{0}", quoted);
        text = replaceAll(text, "{1}",
                          answer.empty() ? "" : engine::io::utf32ToUtf8(answer.substr(answer.size() - 1)));
        text = replaceAll(text, "{2}", engine::io::utf32ToUtf8(answer));
        t->setText(text);
    }
    if (valueKeyarry* pools = valueKeyarry::single.get()) keypanl = pools->keyPanl;
    syd = true;
    // The lifted keys keep their anchored places (and any flight in progress) in a frame laid
    // exactly over the key panel.
    engine::Node& frame = node().find("Keys") ? *node().find("Keys") : node().addChild("Keys");
    frame.setAsFirstSibling();
    if (keypanl) {
        const engine::RectTransform& panel = keypanl->rect();
        frame.rect().setSizeDelta(panel.size());
        frame.rect().setPivot(panel.pivot());
        // The guide's own scale also acts on the frame, so it is divided out: a panel at 0.8 in a
        // guide at 0.5 needs 1.6. The lower bound prevents a division by zero.
        frame.rect().setLocalScale({panel.lossyScale().x / std::max(1e-6f, node().rect().lossyScale().x),
                                    panel.lossyScale().y / std::max(1e-6f, node().rect().lossyScale().y), 1});
        frame.rect().setWorldPosition(panel.worldPosition());
    }
    keys_ = engine::Ref<engine::Node>(&frame);
    for (const auto& k : guideList) {
        k->node().setParent(&frame, false);
        k->node().setAsFirstSibling();
        k->huacflag = true;
    }
    if (shou && !guideList.empty()) {
        engine::Node& hand = *shou;
        hand.rect().setWorldPosition(guideList.front()->node().rect().worldPosition());
        sAction = engine::tween::sequence(&hand);
        // Each leg takes 1.5 seconds and the fade 0.5, so a three-letter answer gives a round of
        // 3.5 seconds.
        for (std::size_t k = 1; k < guideList.size(); ++k)
            sAction.append(engine::tween::move(hand, guideList[k]->node().rect().worldPosition(), 1.5f));
        if (auto* img = hand.component<engine::Image>()) sAction.append(engine::tween::fade(*img, 0.f, 0.5f));
        engine::Ref<engine::Node> held(&hand);
        const engine::Vec3 first = guideList.front()->node().rect().worldPosition();
        // Puts the faded hand back on the first key and makes it visible for the next round. The
        // node is checked because the callback may run after it has gone.
        sAction.appendCallback([held, first] {
            if (!held) return;
            held->rect().setWorldPosition(first);
            if (auto* img = held->component<engine::Image>()) img->setAlpha(1);
        });
        sAction.setLoops(-1);
    }
}

void huaciYd::guan() {
    syd = false;
    for (const auto& k : guideList) {
        if (!k) continue;
        // The keys return the way they were lifted, keeping their local placement, which fits
        // because the frame was laid exactly over this panel.
        if (keypanl) k->node().setParent(keypanl.get(), false);
        k->huacflag = false;
    }
    guideList.clear();
    sAction.kill();
    prefs().setInt("huaciyd", 1);
    closeDialog(*this);
}

void huaciYd::onDestroy() {
    // A guide cut short by a scene change must not leave the keys lifted or judged under the mask.
    if (syd) syd = false;
}

// The first check only stores the trigger level and answers false: 16 for a level below 16,
// otherwise five levels on, so level 20 stores 25. A later check at or past the trigger answers
// true once and stores -1, which fails the v >= 0 test from then on. While the feature is off, the
// trigger is kept.
bool buyKeyYd::isYd() {
    if (!prefs().hasKey("buykeyyd4_6")) {
        prefs().setInt("buykeyyd4_6", ShareClass::level < 16 ? 16 : ShareClass::level + 5);
        return false;
    }
    const int v = prefs().getInt("buykeyyd4_6");
    if (ShareClass::isUseLfAndLH52Vs43 && v >= 0 && ShareClass::level >= v) {
        prefs().setInt("buykeyyd4_6", -1);
        return true;
    }
    return false;
}

void buyKeyYd::startYd() {
    // buyLetterCount() reads this flag to send the button press to the guide instead of charging
    // for it.
    flag = isYd();
    if (flag) Dialog::Creat("buyKeyYd", 0, false);
}

void buyKeyYd::start() {
    single = engine::Ref<buyKeyYd>(this);
    game = GameScene::single;
    if (content) content->setText(level::localText("KeyFrequencyYd0"));
}

void buyKeyYd::btnbuy() {
    // Lowered at once, so the next press takes the paid path. Calling buykeyAction() directly
    // skips both the coins and Prop2.
    flag = false;
    prefs().setInt("buykeynumlevel4_6", ShareClass::level);
    if (GameScene* g = game.get()) g->buykeyAction();
    engine::Ref<buyKeyYd> self(this);
    // The 0.9 seconds outlast the 0.5 before afterbuyKey(), so that hook has had its turn when the
    // first key's number is read.
    invoke(
        "explain",
        [self] {
            if (!self) return;
            GameScene* g = self->game.get();
            if (self->content && g && !g->keylist.empty() && g->keylist[0]) {
                std::string text = level::localText("KeyFrequencyYd1");
                text = replaceAll(text, "{0}", engine::io::utf32ToUtf8(g->keylist[0]->tvalue()));
                text = replaceAll(text, "{1}", std::to_string(g->keylist[0]->NuminG()));
                self->content->setText(text);
            }
            // Set even if the text could not be filled in. Until then ESC does nothing in this
            // guide, so this is what lets the player leave it.
            self->done = true;
            if (self->thisbtn) self->thisbtn->setActive(true);
        },
        0.9f);
}

void buyKeyYd::guanbi() {
    level::playSound("ButtonClick");
    closeDialog(*this);
}

void hintyd::resetStatics() {
    type = 0;
    hintGuide = false;
}

void huaciYd::resetStatics() {
    syd = false;
}

void buyKeyYd::resetStatics() {
    flag = false;
    single.reset();
}

}  // namespace game
