/*
 * Builds the level list of the current pack and scrolls it to the newest level.
 * `theme_Guan::start` reads the finished count into `ShareClass::level`, splits the pack into
 * parts, and instantiates one `theme_gPage` per part, which in turn instantiates its `theme_gL`
 * rows. Rows compare their number with `ShareClass::level`, so that value has to be set before any
 * part is filled. The same position and height functions place the parts and compute the scroll,
 * so a change in the layout numbers affects both. Tapping an open row writes its level back to
 * `ShareClass::level` and loads the game scene.
 */
#include "game/home/LevelList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/io/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/MySprite.h"
#include "game/core/media/PlaySound.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadChapter.h"
#include "game/home/ListScene.h"

namespace game::home {
namespace {

// A part holds up to ten rows 150 apart, below its 300-unit head; parts stand at fixed heights.
constexpr float kRowTop = 300;
// Height of a part beyond its rows: ten rows give 1770, which leaves 30 units before the next long
// part, 1800 further down.
constexpr float kPartTail = 270;
constexpr int kRowsPerLongPart = 10;
constexpr std::array<float, 4> kLongPartY = {0, -1800, -3600, -5400};
// In a pack of 15, part A has 7 rows and part B has 8. Part B's own count would put it at -1500,
// while the 7 rows above it need -(7 * 150 + 300) = -1350.
constexpr float kEightRowPartB = -1350;
// The scroll puts the newest row a little below the viewport's top.
constexpr float kScrollLead = 210;
constexpr float kPartGap = 300;
constexpr engine::Color kLockedLevel{0.5f, 0.5f, 0.5f, 1};
constexpr std::array<const char*, 4> kPartNames = {" A", " B", " C", " D"};

struct Part {
    int start, num;
};

// The parts of a pack: one of five, two halves up to twenty, then tens.
std::vector<Part> partsOf(int first, int count) {
    // A count of 0 still yields one empty part, so `contentHeight` can take the last part without
    // a check.
    if (count <= 5) return {{first, count}};
    // The second half takes the odd level: 15 splits into 7 and 8.
    if (count <= 20) return {{first, count / 2}, {first + count / 2, count - count / 2}};
    std::vector<Part> parts;
    // The last part holds the remainder: 25 gives parts of 10, 10 and 5.
    for (int start = 0; start < count; start += kRowsPerLongPart)
        parts.push_back({first + start, std::min(kRowsPerLongPart, count - start)});
    return parts;
}

float partHeight(int num) {
    return theme_Guan::kRowStep * static_cast<float>(num) + kPartTail;
}

}  // namespace

// ---- row ----

void theme_gL::init(int num) {
    // Levels count from 0 and the label from 1, so level 0 reads as 1.
    guannum = num;
    if (engine::Text* t = levelT.get())
        t->setText(engine::io::toUpperInvariant(LanguageService::Instance().GetStringByKey("Level")) +
                   std::to_string(num + 1));
    const int newest = ShareClass::level;
    engine::Button* button = node().component<engine::Button>();
    if (num == newest) {
        // The shine starts as a child of the list's content, two levels above the row. The newest
        // row takes it over; in a finished pack no row matches and it stays hidden.
        if (engine::Node* part = node().parent())
            if (engine::Node* list = part->parent())
                if (engine::Node* shine = list->find("saoguang")) {
                    shine->setParent(&node());
                    shine->setAsFirstSibling();
                    shine->rect().setAnchoredPosition({0, 0});
                    shine->setActive(true);
                }
        if (engine::Image* icon = fzhuangtai.get()) icon->setSprite(fsprite[0]);
        if (button) button->setInteractable(true);
    } else if (num < newest) {
        if (engine::Image* stamp = PassedIm.get()) {
            stamp->setSprite(passspr);
            stamp->node().setActive(true);
        }
        if (engine::Image* icon = fzhuangtai.get()) icon->setSprite(fsprite[1]);
        if (button) button->setInteractable(true);
    } else if (engine::Text* t = levelT.get()) {
        // A locked row only turns grey. Its button and icon keep the state the row template gave
        // them, which is not interactable.
        t->setColor(kLockedLevel);
    }
}

void theme_gL::ToGame() {
    PlaySound::Play("ButtonClick");
    // Replaces the finished count with the chosen level. The list therefore reads the count from
    // the preferences again in `theme_Guan::start`.
    ShareClass::level = guannum;
    TransitionCtrl::GatherAndLoad(*this, std::string(scenes::Game2), "LoadGameScene");
}

// ---- part ----

float theme_gPage::partY(int num, int part) {
    if (part <= 0) return 0;
    if (part == 1)
        return num == 8 ? kEightRowPartB : -(theme_Guan::kRowStep * static_cast<float>(num) + kPartGap);
    // Positions from the third part on come from the table, with the index clamped to its last
    // entry.
    return kLongPartY[static_cast<std::size_t>(std::min(part, 3))];
}

void theme_gPage::init(int start, int num, int part) {
    if (engine::Text* t = title.get())
        t->setText(LanguageService::Instance().GetStringByKey("Part") +
                   kPartNames[static_cast<std::size_t>(std::clamp(part, 0, 3))]);
    node().rect().setAnchoredPosition({0, partY(num, part)});
    node().rect().setSizeDelta({node().rect().sizeDelta().x, partHeight(num)});
    engine::Node* holder = rect ? rect.get() : &node();
    for (int i = 0; i < num; ++i) {
        engine::Node* made = engine::Engine::current().templates().instantiate(gl, holder);
        auto* row = made ? made->component<theme_gL>() : nullptr;
        if (row == nullptr) continue;
        // Row centres lie at -300, -450 and so on; the tenth is at -1650, inside a part 1770 high.
        made->rect().setAnchoredPosition({0, -(theme_Guan::kRowStep * static_cast<float>(i) + kRowTop)});
        row->init(start + i);
        if (i == num - 1)
            if (engine::Node* line = row->xian.get()) line->setActive(false);
    }
}

// ---- list ----

float theme_Guan::contentHeight(int count) {
    const std::vector<Part> parts = partsOf(0, count);
    const Part& last = parts.back();
    // The last part's top, negated, plus its height. For 25 levels that is 3600 + 1020 = 4620.
    return -theme_gPage::partY(last.num, static_cast<int>(parts.size()) - 1) + partHeight(last.num);
}

float theme_Guan::scrollFor(int level, int first, int count, float viewport) {
    const int diff = level - first;
    // A finished pack has no newest row to show, so the list stays at its top.
    if (diff >= count) return 0;
    float e = kRowStep * static_cast<float>(diff) + kScrollLead;
    if ((count == 10 || count == 15) && diff > count / 2) e += kPartGap;
    // Each full part above adds its head. For 30 levels and diff 12, e is 1800 + 210 + 300 = 2310;
    // that row's centre is at 2400, 90 below the viewport's top.
    if (count >= 20) e += kPartGap * static_cast<float>(diff / kRowsPerLongPart);
    const float c = contentHeight(count);
    // Near the end the scroll stops where the content's bottom meets the viewport's: for 30
    // levels, 5370 high, a viewport of 1700 caps it at 3670.
    if (c - e <= viewport) e = c - viewport;
    return std::max(0.f, e);
}

void theme_Guan::awake() {
    ShareClass::setZhepanl(zhepanl.get());
    // A negative pack becomes a huge unsigned index, so the size check below covers it too and the
    // title is left blank.
    const auto pack = static_cast<std::size_t>(ShareClass::Pack);
    if (engine::Text* t = title.get())
        t->setText(pack < ReadChapter::packname.size() ? ReadChapter::packname[pack] : std::string());
    // Set here because `start` creates the rows, and passed rows read this sprite while being
    // filled.
    theme_gL::passspr = MySprite::GetLanguesprite("game-guanFinish-" + std::to_string(ShareClass::languenow));
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Separat();
    // Has to come before `start`, which measures the viewport's height for the scroll.
    list_scene::keepClearOfBanner(Rect.get());
}

void theme_Guan::start() {
    ShareClass::level = engine::io::Preferences::shared().getInt(ShareClass::FINISHNUM());
    const auto [first, count] = ReadChapter::packValue(ShareClass::Pack);
    engine::Node* list = content.get();
    engine::Node* view = Rect.get();
    if (list == nullptr || view == nullptr || count <= 0) return;
    const std::vector<Part> parts = partsOf(first, count);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::Node* made = engine::Engine::current().templates().instantiate(gPage, list);
        if (auto* part = made ? made->component<theme_gPage>() : nullptr)
            part->init(parts[i].start, parts[i].num, static_cast<int>(i));
    }
    const float c = contentHeight(count);
    list->rect().setSizeDelta({list->rect().sizeDelta().x, c});
    const float h = view->rect().size().y;
    // Content shorter than the viewport keeps its position at the top.
    if (c < h) return;
    list->rect().setAnchoredPosition({0, scrollFor(ShareClass::level, first, count, h)});
}

void theme_Guan::update() {
    // An open dialog gets the back key first; the list is left only when no dialog handled it.
    if (engine::Engine::current().input().backPressed() && !Dialog::HandleBackKey()) back();
}

void theme_Guan::back() {
    PlaySound::Play("ButtonClick");
    PreLoading::loadScene(scenes::Page2);
}

void theme_Guan::onDestroy() {
    // Drops the stamp's sprite name; the next list looks it up again for the language then in use.
    theme_gL::resetStatics();
}

void theme_Guan::buildScene(engine::Scene& scene) {
    list_scene::Parts parts = list_scene::build(scene);
    auto& control = parts.canvas->addBehaviour<theme_Guan>();
    control.zhepanl = engine::Ref<engine::Node>(parts.mask);
    control.Rect = engine::Ref<engine::Node>(parts.viewport);
    control.content = engine::Ref<engine::Node>(parts.content);
    control.gPage = std::string(list_scene::kPartTemplate);
    control.title = engine::Ref<engine::Text>(parts.title);
    parts.back->onClick.connect(control, &theme_Guan::back);
}

}  // namespace game::home
