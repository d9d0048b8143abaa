/*
 * Lets the player pick a language from a list ordered by progress. start fills order_ from the
 * stored finish counts, lays the rows out and scrolls to the current language. slect only changes
 * the pending choice in type and animates the frame; guan commits that choice and reloads the word
 * data, while guanDirectly closes without it. registerTemplate builds the node tree, and start
 * relies on its row names and child order.
 */
#include "game/core/language/Changelange.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageText.h"
#include "game/core/media/PlaySound.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/words/ReadChapter.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/core/state/ShareClass.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float kViewHeight = 860;
constexpr float kPopSeconds = 0.4f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kTopShadeAbove = 5;

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Rows hang from the grid's top edge by their centres, hence the extra half row: position 2 lies
// 2.5 row heights down.
float rowY(int position) {
    return -Changelange::kRowHeight / 2 - Changelange::kRowHeight * static_cast<float>(position);
}

void setSprite(engine::Node* n, const std::string& sprite) {
    if (n == nullptr) return;
    if (auto* image = n->component<engine::Image>()) image->setSprite(sprite);
}

}  // namespace

void Changelange::openbtn() {
    Dialog::Creat("changelangue", 0, true);
}

// Highest count first. Counts 3, 5, 5 for languages 0, 1, 2 end as 1, 2, 0. Writing the bounds as
// additions keeps an empty list from wrapping the unsigned size.
void Changelange::sortByProgress(std::vector<TransIndex>& rows) {
    // A bubble sort that swaps only strictly smaller counts forward: equal counts keep index order.
    for (std::size_t pass = 0; pass + 1 < rows.size(); ++pass)
        for (std::size_t i = 0; i + 1 < rows.size() - pass; ++i)
            if (rows[i].finishNum < rows[i + 1].finishNum) std::swap(rows[i], rows[i + 1]);
}

// First of the four rows that pop in, two above the current one where possible: p = 5 gives 3, p =
// 0 gives 0, and anything from 14 up gives 12.
int Changelange::firstPopRow(int p) {
    return std::min(std::max(p - 2, 0), 12);
}

// Leaves the top of the row's slot 360 units below the top of the view; rows near either end are
// clamped to the scroll range.
float Changelange::scrollFor(int p) {
    return std::clamp(kRowHeight * static_cast<float>(p) - 360, 0.f, kMaxScroll);
}

// Finds a row by language index, not by its place in the list, which differs once start has sorted
// the rows.
engine::Node* Changelange::row(int language) const {
    for (const TransIndex& r : order_)
        if (r.languageIndex == language) return r.t.get();
    return nullptr;
}

void Changelange::start() {
    // The pending choice starts as the language in use, so closing with OK straight away changes
    // nothing.
    type = ShareClass::languenow;
    order_.clear();
    engine::Node* grid = Grid.get();
    if (grid == nullptr) return;
    for (int i = 0; i < kRows && i < static_cast<int>(grid->childCount()); ++i) {
        engine::Node& r = grid->child(static_cast<std::size_t>(i));
        // At this point a row's child index is still its language index; the name check passes
        // over a child that doesn't fit that.
        if (r.name() != "row" + std::to_string(i)) continue;
        order_.push_back({i, prefs().getInt(ShareClass::FinishnumArr[static_cast<std::size_t>(i)]),
                          engine::Ref<engine::Node>(&r)});
    }
    // Look the rows up by name first: reordering the list changes the children's positions.
    std::vector<TransIndex> rows = order_;
    sortByProgress(rows);
    order_ = rows;
    int p = 0;
    for (std::size_t pos = 0; pos < order_.size(); ++pos) {
        engine::Node* r = order_[pos].t.get();
        // Sibling order and anchored position are set together, since nothing here lays the
        // children out from their order.
        r->setSiblingIndex(static_cast<int>(pos));
        r->rect().setAnchoredPosition({0, rowY(static_cast<int>(pos))});
        const bool current = order_[pos].languageIndex == type;
        setSprite(r, btnspr[current ? 1 : 0]);
        if (current) p = static_cast<int>(pos);
    }
    // kuang is indexed by language and each frame is a child of its row, so sorting doesn't affect
    // this loop.
    for (int i = 0; i < kRows; ++i)
        if (engine::Node* frame = kuang[static_cast<std::size_t>(i)].get()) frame->setActive(i == type);
    if (engine::Node* moving = MoveKuang.get()) moving->setActive(false);

    const int first = firstPopRow(p);
    // Starts are staggered at 0.1, 0.15, 0.2 and 0.25 s; a list that ends sooner pops fewer rows.
    for (int k = 0; k < 4 && first + k < static_cast<int>(order_.size()); ++k) {
        engine::Node* r = order_[static_cast<std::size_t>(first + k)].t.get();
        r->rect().setLocalScale(0.f);
        tween::scale(*r, 1.f, kPopSeconds)
            .setDelay(0.1f + 0.05f * static_cast<float>(k))
            .setEase(engine::Ease::OutBack);
    }
    grid->rect().setAnchoredPosition({grid->rect().anchoredPosition().x, scrollFor(p)});
    if (engine::ScrollRect* scroll = scrRect.get()) {
        // Scrolling is off for the first 0.3 s. The callback holds a Ref because the scroll view
        // may be gone by then.
        scroll->setEnabled(false);
        engine::Ref<engine::ScrollRect> later(scroll);
        invoke(
            "EnableScroll",
            [later] {
                if (engine::ScrollRect* s = later.get()) s->setEnabled(true);
            },
            0.3f);
    }
}

void Changelange::update() {
    engine::Node* grid = Grid.get();
    if (grid == nullptr) return;
    const float y = grid->rect().anchoredPosition().y;
    // The bottom shade goes only once the grid is past kMaxScroll; the top one appears after 5
    // units of scroll, so it is hidden while the list rests at its start.
    if (engine::Node* shade = yinying.get()) shade->setActive(y <= kMaxScroll);
    if (engine::Node* shade = yinyingTop.get()) shade->setActive(y > kTopShadeAbove);
}

void Changelange::slect(int index) {
    PlaySound::Play("ButtonClick");
    // The range check must come before type is used as an index into kuang here and on the next
    // call. Tapping the row already chosen only plays the click.
    if (index == type || index < 0 || index >= kRows) return;
    // Both animations of an earlier pick stop here; otherwise its completion could still attach
    // the frame to the row chosen before.
    tw.kill();
    tee.kill();
    if (engine::Image* check = newGou.get()) check->setFillAmount(0);
    engine::Node* oldRow = row(type);
    engine::Node* newRow = row(index);
    if (engine::Node* frame = kuang[static_cast<std::size_t>(type)].get()) frame->setActive(false);
    setSprite(oldRow, btnspr[0]);
    setSprite(newRow, btnspr[1]);
    // Set before the node checks below, so the choice counts even when there is nothing to
    // animate.
    type = index;
    engine::Node* moving = MoveKuang.get();
    engine::Node* grid = Grid.get();
    if (moving == nullptr || grid == nullptr || oldRow == nullptr || newRow == nullptr) return;
    // After an earlier pick the frame is a child of that row. Back under the grid, it shares the
    // rows' coordinates and can slide from one to the other. A second pick made mid-slide starts
    // from the previously chosen row, not from where the frame had got to.
    moving->setParent(grid);
    moving->rect().setAnchoredPosition({0, oldRow->rect().anchoredPosition().y});
    moving->setActive(true);
    engine::Ref<Changelange> self(this);
    engine::Ref<engine::Node> target(newRow);
    tw = tween::anchorPosY(*moving, newRow->rect().anchoredPosition().y, kMoveSeconds)
             .setEase(engine::Ease::OutCubic)
             .onComplete([self, target] {
                 // The dialog or the row may be destroyed during the half-second slide, so both
                 // are looked up again.
                 Changelange* dialog = self.get();
                 engine::Node* arrived = target.get();
                 engine::Node* frame = dialog ? dialog->MoveKuang.get() : nullptr;
                 if (frame == nullptr || arrived == nullptr) return;
                 frame->setParent(arrived);
                 frame->rect().setAnchoredPosition({0, 0});
                 // The tick is drawn in only after the frame has arrived; its handle is kept so
                 // that the next pick can stop it.
                 if (engine::Image* check = dialog->newGou.get())
                     dialog->tee = tween::fillAmount(*check, 1, kMoveSeconds);
             });
}

void Changelange::guan() {
    PlaySound::Play("ButtonClick");
    // Compared with the language in use, so picking another one and returning to the first counts
    // as no change: skip records, level timers and vocabulary stay.
    if (type != ShareClass::languenow) {
        prefs().setInt("language", type);
        // The new language is stored and made current before the puzzles and chapters are loaded
        // again, and all of it is done before the panel starts to shrink.
        ShareClass::setLanguageNow(type);
        ReadPuzzle::initLanguage(type);
        ReadChapter::reload();
        prefs().deleteKey("NewSkipTimeLevelRecordConnect");
        prefs().deleteKey("NewSkipTimeLevelRecordCross");
        CoreLinks::call(CoreLinks::get().resetLevelTimers);
        CoreLinks::call(CoreLinks::get().clearVocabulary);
    }
    Hide(0);
}

// The close button's path: the pending choice in type is dropped and the stored language stays.
void Changelange::guanDirectly() {
    Hide(0);
}

// The back key confirms like OK, unlike the close button.
void Changelange::OnESCClick() {
    Dialog::OnESCClick();
    guan();
}

void Changelange::AfterHide() {
    // Deactivating the node runs Dialog::onDisable while the mask layer has not yet been told to
    // go, so the mask can still be placed behind another open panel.
    node().setActive(false);
    ShareClass::zhepanlset(false);
}

void Changelange::registerTemplate(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "changelangue", [](engine::Node& root) {
        engine::Text* title = look::panelFrame(root, {960, 1320}, "Language");
        auto& picker = root.addBehaviour<Changelange>();
        if (title != nullptr) Language::LanguageText::bind(title->node(), "Common", "Language");
        engine::Node& view = root.addChild("Scroll");
        view.rect().place({0.5f, 0.5f}, {0, 20}, {860, kViewHeight});
        // Fully transparent: it draws nothing but gives the view a surface for touches that fall
        // between the rows.
        view.addBehaviour<engine::Image>().setColor({1, 1, 1, 0});
        view.addBehaviour<engine::RectMask>();
        auto& scroll = view.addBehaviour<engine::ScrollRect>();
        scroll.movementType = engine::ScrollRect::MovementType::Clamped;
        engine::Node& grid = view.addChild("Grid");
        grid.rect().setAnchors({0, 1}, {1, 1});
        grid.rect().setPivot({0.5f, 1});
        grid.rect().setSizeDelta({0, kRowHeight * kRows});
        scroll.setContent(&grid);
        picker.Grid = engine::Ref<engine::Node>(&grid);
        picker.scrRect = engine::Ref<engine::ScrollRect>(&scroll);
        for (int i = 0; i < kRows; ++i) {
            engine::Node& r = grid.addChild("row" + std::to_string(i));
            r.rect().setAnchors({0.5f, 1}, {0.5f, 1});
            r.rect().setSizeDelta({820, kRowHeight - 20});
            r.rect().setAnchoredPosition({0, rowY(i)});
            auto& back = r.addBehaviour<engine::Image>();
            back.setSprite(picker.btnspr[0]);
            back.setType(engine::Image::Type::Sliced);
            auto& button = r.addBehaviour<engine::Button>();
            // i is the language index, so the handler stays right after start moves the rows.
            button.onClick.connect(picker, [i](Changelange& c) { c.slect(i); });
            engine::Node& name = r.addChild("lang");
            name.rect().place({0.5f, 0.5f}, {-40, 0}, {560, 120});
            auto& label = name.addBehaviour<engine::Image>();
            label.setSprite("lang/" + std::to_string(i));
            // Lets a tap on the language name through to the row's button.
            label.setRaycastTarget(false);
            picker.langIm[static_cast<std::size_t>(i)] = engine::Ref<engine::Image>(&label);
            engine::Node& frame = r.addChild("kuang");
            frame.rect().stretch();
            auto& ring = frame.addBehaviour<engine::Image>();
            ring.setSprite("lang/frame");
            ring.setType(engine::Image::Type::Sliced);
            ring.setRaycastTarget(false);
            engine::Node& tick = frame.addChild("gou");
            tick.rect().place({1, 0.5f}, {-80, 0}, {96, 96});
            tick.addBehaviour<engine::Image>().setSprite("lang/check");
            picker.kuang[static_cast<std::size_t>(i)] = engine::Ref<engine::Node>(&frame);
        }
        // Added after the rows, so it draws over them and leaves their child indices at 0 to kRows
        // - 1, as start expects.
        engine::Node& moving = grid.addChild("MoveKuang");
        moving.rect().setAnchors({0.5f, 1}, {0.5f, 1});
        moving.rect().setSizeDelta({820, kRowHeight - 20});
        auto& ring = moving.addBehaviour<engine::Image>();
        ring.setSprite("lang/frame");
        ring.setType(engine::Image::Type::Sliced);
        ring.setRaycastTarget(false);
        engine::Node& tick = moving.addChild("gou");
        tick.rect().place({1, 0.5f}, {-80, 0}, {96, 96});
        auto& check = tick.addBehaviour<engine::Image>();
        check.setSprite("lang/check");
        // A horizontal fill from 0 is what slect animates to draw the tick in.
        check.setType(engine::Image::Type::Filled);
        check.setFillMethod(engine::Image::FillMethod::Horizontal);
        check.setFillAmount(0);
        picker.MoveKuang = engine::Ref<engine::Node>(&moving);
        picker.newGou = engine::Ref<engine::Image>(&check);
        moving.setActive(false);

        // y is both anchor and pivot, so 0 pins a shade to the bottom edge and 1 to the top. The
        // two alphas only choose the sprite: 1 to 0 takes shadeDown, 0 to 1 takes shadeUp. The
        // parent is the view, not the grid, so the shades stay put while the rows scroll.
        auto shade = [&](const char* name, float y, float fromAlpha, float toAlpha) -> engine::Node& {
            engine::Node& s = view.addChild(name);
            s.rect().setAnchors({0, y}, {1, y});
            s.rect().setPivot({0.5f, y});
            s.rect().setSizeDelta({0, 90});
            auto& img = s.addBehaviour<engine::Image>();
            img.setSprite(fromAlpha < toAlpha ? "lang/shadeUp" : "lang/shadeDown");
            img.setRaycastTarget(false);
            return s;
        };
        picker.yinying = engine::Ref<engine::Node>(&shade("yinying", 0, 1, 0));
        picker.yinyingTop = engine::Ref<engine::Node>(&shade("yinyingTop", 1, 0, 1));

        auto& ok = look::textButton(root, "guan", "OK", {0, -560}, {420, 130});
        ok.onClick.connect(picker, &Changelange::guan);
        // textButton names its caption node "label"; the binding needs that node, not the
        // button's.
        if (auto* caption = ok.node().find("label")) Language::LanguageText::bind(*caption, "Common", "OK");
        look::closeButton(root).onClick.connect(picker, &Changelange::guanDirectly);
    });
}

}  // namespace game
