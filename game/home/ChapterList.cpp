/*
 * Builds and runs the scrolling list of packs. buildScene wires the control to the scene's nodes,
 * awake works out the current pack and the stamp sprite, and start sizes the content, creates one
 * block per page and scrolls. Each block places itself and fills its tiles, which compare their
 * pack with ShareClass::Pack to show as finished, current or locked. That shared value changes
 * meaning on the way: the pack of the finished count while tiles are filled, then the pack used
 * for scrolling, then the pack the player taps.
 */
#include "game/home/ChapterList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/LanguageText.h"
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

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Page 0 holds two packs, every later page four: pack p of page n >= 1 is 4n - 2 + p.
constexpr int kFirstPagePacks = 2;
// Tied to kScrollIntoPage: the two add up to one page height, 360 + 650 = 1010, so the scroll for
// a later page is exactly the negative of its block position.
constexpr float kPageTop = 360;
// The tail below the last tile, and the first page's height.
constexpr float kLastPageBase = 1160;
// Used when the last page has four tiles, or when the first page stands alone.
constexpr float kFullLastPage = 870;
// The scroll shows the current pack's page a little below its top.
constexpr float kScrollIntoPage = 650;

// Locked tiles: a warm title and a pale letter count.
constexpr engine::Color kLockedTitle{166 / 255.f, 122 / 255.f, 57 / 255.f, 1};
constexpr engine::Color kLockedLetters{217 / 255.f, 217 / 255.f, 217 / 255.f, 1};
constexpr engine::Vec2 kCurrentProgress{120, 120};

// Replaces the first occurrence of each placeholder: "{0} / {1}" with 7 and 20 gives "7 / 20". The
// second search also runs over the text just inserted, so the first value must not contain "{1}".
std::string format2(std::string_view pattern, const std::string& a, const std::string& b) {
    std::string text(pattern);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}

}  // namespace

// ---- tile ----

void theme_pL::init(int page) {
    _page = page;
    // A negative page becomes a huge index here and fails the range tests below, giving an empty
    // name and 0 letters.
    const auto index = static_cast<std::size_t>(page);
    if (engine::Text* t = title.get())
        t->setText(index < ReadChapter::packname.size() ? ReadChapter::packname[index] : std::string());
    if (engine::Text* t = guige.get()) {
        const int letters = index < ShareClass::Maxletter.size() ? ShareClass::Maxletter[index] : 0;
        t->setText(format2("{0} {1}", std::to_string(letters),
                           LanguageService::Instance().GetStringByKey("Letter Max")));
    }
    // The branches switch parts on or off but do not undo each other, so a tile is meant to be
    // filled once, fresh from its template.
    const int current = ShareClass::Pack;
    if (page == current) {
        if (engine::Image* badge = ztai.get()) {
            badge->setSprite(ztspr);
            badge->node().setActive(true);
        }
        const auto [first, count] = ReadChapter::packValue(page);
        if (engine::Text* t = guanka.get()) {
            // Shows levels done inside this pack: with 41 finished and a pack of 20 starting at
            // 35, the text is "6 / 20". At the pack's first level it shows 0, unlike packProgress,
            // which reports a full pack there.
            t->setText(format2("{0} / {1}", std::to_string(prefs().getInt(ShareClass::FINISHNUM()) - first),
                               std::to_string(count)));
            t->node().setActive(true);
        }
        if (engine::Node* back = finishdi.get()) {
            back->rect().setSizeDelta(kCurrentProgress);
            back->setActive(true);
        }
        // The list's one shine sweeps the current tile.
        if (engine::Node* parent = node().parent())
            if (engine::Node* list = parent->parent())
                if (engine::Node* shine = list->find("saoguang")) {
                    // The node is moved, not copied, so one tile at most carries it. Its position
                    // is set after the new parent, to which it is relative.
                    shine->setParent(&node());
                    shine->setSiblingIndex(2);
                    shine->rect().setAnchoredPosition({0, 0});
                    shine->setActive(true);
                }
    } else if (page < current) {
        if (engine::Image* badge = ztai.get()) badge->node().setActive(false);
        if (engine::Image* stamp = finish.get()) {
            stamp->setSprite(finspr);
            stamp->node().setActive(true);
        }
    } else {
        if (engine::Node* glow = node().find("ying")) glow->setActive(false);
        // Turns the tile's button off, so a locked pack cannot be opened by tapping.
        if (engine::Button* b = gbtn.get()) b->setInteractable(false);
        if (engine::Image* i = guank.get()) i->setSprite(gkspr);
        if (engine::Image* i = sheng.get()) i->setSprite(shengspr);
        if (engine::Text* t = title.get()) t->setColor(kLockedTitle);
        if (engine::Text* t = guige.get()) t->setColor(kLockedLetters);
    }
}

void theme_pL::selectPage() {
    PlaySound::Play("ButtonClick");
    // Must be set before the scene change, because the pack to open is handed over through this
    // shared value.
    ShareClass::Pack = _page;
    PreLoading::loadScene(scenes::Guan2);
}

// ---- page block ----

void theme_pageP::setNum(int num) {
    const auto index = static_cast<std::size_t>(num);
    if (engine::Text* t = titleT.get())
        t->setText(index < ReadChapter::pagename.size() ? ReadChapter::pagename[index] : std::string());
    // Page 0 sits at 0, page 1 at 360 - 1010 = -650 and page 2 at -1660.
    node().rect().setAnchoredPosition(
        {0, num == 0 ? 0.f : kPageTop - theme_pageControl::kPageHeight * static_cast<float>(num)});
    for (int i = 0; i < kTiles; ++i) {
        theme_pL* tile = pagel[static_cast<std::size_t>(i)].get();
        if (tile == nullptr) continue;
        // Page 0 starts at pack 0, page 1 at pack 2, page 2 at pack 6. Page 0 hides its last two
        // tiles, and the final page hides those past the pack count.
        const int pack = (num == 0 ? 0 : 4 * num - kFirstPagePacks) + i;
        const bool shown = (num != 0 || i < kFirstPagePacks) && pack < ShareClass::Packnum();
        tile->node().setActive(shown);
        if (shown) tile->init(pack);
    }
}

// ---- list ----

int theme_pageControl::pageCount(int packs) {
    // The first page is always counted, even with no packs. 12 packs leave 10 after it: two full
    // pages and one part page, so 4 in all.
    const int rest = std::max(0, packs - kFirstPagePacks);
    return rest / 4 + 1 + (rest % 4 > 0 ? 1 : 0);
}

float theme_pageControl::contentHeight(int packs) {
    const int rest = std::max(0, packs - kFirstPagePacks);
    const int a = rest / 4, b = rest % 4;
    // Gaps between pages plus the tail of the last one. 10 packs give 2 * 1010 + 870 = 2890; 12
    // packs leave two tiles over and give 2 * 1010 + 2 * 180 + 1160 = 3540.
    return kPageHeight * static_cast<float>(a) +
           (b == 0 ? kFullLastPage : kTileStep * static_cast<float>(b) + kLastPageBase);
}

float theme_pageControl::scrollFor(int pack, float content, float viewport) {
    const float d = pack < kFirstPagePacks
                        ? 0
                        : kPageHeight * static_cast<float>((pack - kFirstPagePacks) / 4) + kScrollIntoPage;
    // Pack 7 asks for 1010 + 650 = 1660, but content of 2890 in a viewport of 1500 allows only
    // 1390. The outer max gives 0 when the content is shorter than the viewport.
    return std::max(0.f, std::min(d, content - viewport));
}

void theme_pageControl::awake() {
    // Sets the pack of the finished count, which the tiles filled in start need. The stamp sprite
    // below must likewise be known before finished tiles are filled.
    ReadChapter::packNow(-1);
    ShareClass::setZhepanl(zhepanl.get());
    theme_pL::finspr = MySprite::GetLanguesprite("game-pagefinish-" + std::to_string(ShareClass::languenow));
    list_scene::keepClearOfBanner(rectS.get());
    if (TransitionCtrl* curtain = TransitionCtrl::instance.get()) curtain->Separat();
}

void theme_pageControl::start() {
    engine::Node* content = cont.get();
    engine::Node* view = rectS.get();
    if (content == nullptr || view == nullptr) return;
    const int packs = ShareClass::Packnum();
    const float c = contentHeight(packs);
    content->rect().setSizeDelta({content->rect().sizeDelta().x, c});
    for (int i = 0; i < pageCount(packs); ++i) {
        engine::Node* block = engine::Engine::current().templates().instantiate(page, content);
        if (auto* p = block ? block->component<theme_pageP>() : nullptr) p->setNum(i);
    }
    // Has to follow the loop: it moves ShareClass::Pack to the pack of another saved level, and
    // tiles filled after it would take their state from that one.
    ReadChapter::packNow(prefs().getInt(ShareClass::NOWL()));
    content->rect().setAnchoredPosition({0, scrollFor(ShareClass::Pack, c, view->rect().size().y)});
}

void theme_pageControl::update() {
    // An open dialog gets the key first; the scene is left only when none used it.
    if (engine::Engine::current().input().backPressed() && !Dialog::HandleBackKey()) back();
}

void theme_pageControl::back() {
    PlaySound::Play("ButtonClick");
    TransitionCtrl::GatherAndLoad(*this, std::string(scenes::Game2), "LoadStart");
}

void theme_pageControl::onDestroy() {
    theme_pL::resetStatics();
}

void theme_pageControl::buildScene(engine::Scene& scene) {
    list_scene::Parts parts = list_scene::build(scene);
    Language::LanguageText::bind(parts.title->node(), "Home", "Chapters");
    auto& control = parts.canvas->addBehaviour<theme_pageControl>();
    control.zhepanl = engine::Ref<engine::Node>(parts.mask);
    control.rectS = engine::Ref<engine::Node>(parts.viewport);
    control.cont = engine::Ref<engine::Node>(parts.content);
    // The template is kept by name, and start creates the page blocks from it.
    control.page = std::string(list_scene::kPageTemplate);
    parts.back->onClick.connect(control, &theme_pageControl::back);
}

}  // namespace game::home
