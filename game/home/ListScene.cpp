/*
 * Constructs the node trees of the two list screens in code. `build` makes the scene frame and
 * hands its nodes back in `Parts`, to which the calling screen binds its own behaviour, while
 * `registerTemplates` stores the builders of the repeated pieces under their names. The screens
 * instantiate pages and parts by those names, and these instantiate their tiles and rows the same
 * way, so registration has to come before a list is filled. The builders set sizes, sprites and
 * references; texts, positions in the list and the state of an entry are filled in later by the
 * behaviours they attach.
 */
#include "game/home/ListScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/saoguang.h"
#include "game/home/ChapterList.h"
#include "game/home/HomeLook.h"
#include "game/home/LevelList.h"
#include "game/services/AD.h"

namespace game::home::list_scene {
namespace {

using engine::Node;
using engine::paletteColor;
using engine::Vec2;
using view::place;

// Height of the top bar, and also the amount by which the viewport's top edge is lowered, so the
// list never lies under the bar.
constexpr float kTopBar = 220;
constexpr float kContentWidth = 1080;
constexpr Vec2 kTile{1000, 170};
// Rows are 136 high but stand 150 apart (`theme_Guan::kRowStep`), which leaves a gap of 14 for the
// dividing line.
constexpr Vec2 kRow{1000, 136};
constexpr int kPageTitleFont = 56;
constexpr int kTileTitleFont = 46;
constexpr int kRowFont = 50;
constexpr float kShineInset = 18;

engine::Text& leftText(Node& node, int size, engine::Color colour) {
    engine::Text& t = look::label(node, "", size, colour);
    t.setAlignment(engine::TextAnchor::MiddleLeft);
    t.setWrap(false);
    return t;
}

// Returns the node it hides, so that it can wrap a `place` call whose result is still needed.
Node& hidden(Node& node) {
    node.setActive(false);
    return node;
}

// The sweep of light over the current tile or row, kept under the content until one takes it.
void shine(Node& content) {
    // The name is a contract: `theme_gL::init` finds this node under the content by "saoguang" and
    // moves it into the newest row.
    Node& holder = content.addChild("saoguang");
    // Inside the card's rounded edge, so the clipped light never shows its corners.
    holder.rect().stretch();
    holder.rect().setOffsetMin({kShineInset, kShineInset});
    holder.rect().setOffsetMax({-kShineInset, -kShineInset});
    // Clips the light to the holder. On a card 1000 wide the holder is 964 wide, so its edges lie
    // at 482 either side of the centre, and the tilted light at -640 or 640 is wholly outside
    // them.
    holder.addBehaviour<engine::RectMask>();
    Node& light = place(holder, "guan", {0.5f, 0.5f}, {-640, 0}, {150, 300});
    light.rect().setLocalRotation(-18);
    look::image(light, "ui/glow", paletteColor("paper").withAlpha(0.55f), false, false);
    auto& sweep = holder.addBehaviour<saoguang>();
    sweep.guan = engine::Ref<Node>(&light);
    sweep.Startposition = {-640, 0, 0};
    sweep.endposition = {640, 0, 0};
    sweep.finishtime = 1.2f;
    sweep.delay = 1.6f;
    sweep.Alpha = true;
    // Off until an entry takes it; `theme_gL::init` activates it after moving it.
    holder.setActive(false);
}

void buildTile(Node& root) {
    root.rect().place({0.5f, 1}, {0, 0}, kTile);
    auto& tile = root.addBehaviour<theme_pL>();
    engine::Image& card = look::image(root, "theme_shou/tile", {1, 1, 1, 1}, true);
    auto& button = root.addBehaviour<engine::Button>();
    button.onClick.connect(tile, &theme_pL::selectPage);
    tile.gbtn = engine::Ref<engine::Button>(&button);
    tile.sheng = engine::Ref<engine::Image>(&card);
    // The locked looks are kept as sprite names beside the images; the tile itself is built with
    // its open look.
    tile.shengspr = "theme_shou/tileLocked";
    Node& icon = place(root, "guank", {0.5f, 0.5f}, {-405, 0}, {124, 124});
    tile.guank =
        engine::Ref<engine::Image>(&look::image(icon, "theme_shou/packIcon", {1, 1, 1, 1}, false, false));
    tile.gkspr = "theme_shou/packLocked";
    Node& name = place(root, "title", {0.5f, 0.5f}, {-60, 30}, {560, 64});
    tile.title = engine::Ref<engine::Text>(&leftText(name, kTileTitleFont, paletteColor("ink")));
    Node& lettersPill = place(root, "guigeBack", {0.5f, 0.5f}, {-175, -38}, {330, 46});
    look::image(lettersPill, "ui/pill", paletteColor("inkSoft"), true, false);
    Node& letters = place(lettersPill, "guige", {0.5f, 0.5f}, {0, 0}, {310, 46});
    tile.guige = engine::Ref<engine::Text>(&look::label(letters, "", 28, paletteColor("paper")));
    // The progress text is a child of this disc, so hiding or showing the disc does the same to
    // the text.
    Node& progressBack = hidden(place(root, "finishdi", {0.5f, 0.5f}, {330, 0}, {100, 100}));
    look::image(progressBack, "ui/circle", paletteColor("paperDim"), false, false);
    tile.finishdi = engine::Ref<Node>(&progressBack);
    Node& progress = place(progressBack, "guanka", {0.5f, 0.5f}, {0, 0}, {130, 60});
    tile.guanka = engine::Ref<engine::Text>(&look::label(progress, "", 32, paletteColor("primaryDark")));
    Node& stamp = hidden(place(root, "finish", {0.5f, 0.5f}, {262, 0}, {300, 64}));
    tile.finish = engine::Ref<engine::Image>(&look::image(stamp, "", {1, 1, 1, 1}, false, false));
    stamp.component<engine::Image>()->setPreserveAspect(true);
    Node& badge = hidden(place(root, "ztai", {0.5f, 0.5f}, {468, 58}, {72, 72}));
    tile.ztai = engine::Ref<engine::Image>(&look::image(badge, "", {1, 1, 1, 1}, false, false));
    tile.ztspr = "theme_shou/badgeCurrent";
    Node& more = place(root, "ying", {0.5f, 0.5f}, {448, 0}, {48, 72});
    look::image(more, "theme_shou/chevron", {1, 1, 1, 1}, false, false);
}

void buildPage(Node& root) {
    root.rect().setAnchors({0.5f, 1}, {0.5f, 1});
    // With anchor and pivot at the top centre, a page's position is that of its top edge and its
    // contents lie at negative y.
    root.rect().setPivot({0.5f, 1});
    root.rect().setSizeDelta({kContentWidth, theme_pageControl::kPageHeight});
    auto& page = root.addBehaviour<theme_pageP>();
    Node& heading = place(root, "titleT", {0.5f, 1}, {0, -190}, {900, 90});
    page.titleT = engine::Ref<engine::Text>(&view::title(heading, kPageTitleFont));
    for (int i = 0; i < theme_pageP::kTiles; ++i) {
        // Needs the tile template to be registered by the time a page is instantiated.
        Node* tile = engine::Engine::current().templates().instantiate(std::string(kTileTemplate), &root);
        if (tile == nullptr) continue;
        // The position comes from the index, so a tile that could not be made leaves its slot
        // empty without shifting the others.
        tile->rect().setAnchoredPosition({0, -(290 + theme_pageControl::kTileStep * static_cast<float>(i))});
        page.pagel[static_cast<std::size_t>(i)] = engine::Ref<theme_pL>(tile->component<theme_pL>());
    }
}

void buildRow(Node& root) {
    root.rect().place({0.5f, 1}, {0, 0}, kRow);
    // Rows are placed by their centre: `theme_gPage::init` puts the first at -300, which makes it
    // reach from -232 to -368.
    root.rect().setPivot({0.5f, 0.5f});
    auto& row = root.addBehaviour<theme_gL>();
    look::image(root, "theme_shou/row", {1, 1, 1, 1}, true);
    auto& button = root.addBehaviour<engine::Button>();
    // Rows beyond the newest level stay locked: only `init` opens a row.
    button.setInteractable(false);
    button.onClick.connect(row, &theme_gL::ToGame);
    Node& name = place(root, "levelT", {0.5f, 0.5f}, {-170, 0}, {560, 80});
    row.levelT = engine::Ref<engine::Text>(&leftText(name, kRowFont, paletteColor("ink")));
    // Stays hidden until `theme_gL::init` finds the level passed and gives it the language's
    // stamp.
    Node& stamp = hidden(place(root, "PassedIm", {0.5f, 0.5f}, {230, 0}, {210, 70}));
    row.PassedIm = engine::Ref<engine::Image>(&look::image(stamp, "", {1, 1, 1, 1}, false, false));
    // The stamp's sprite depends on the language, so it is fitted into 210 by 70 without being
    // distorted.
    stamp.component<engine::Image>()->setPreserveAspect(true);
    Node& state = place(root, "fzhuangtai", {0.5f, 0.5f}, {420, 0}, {84, 84});
    // The lock is the default icon. Rows beyond the newest level are never given another, so it
    // must not be changed to an open look here.
    row.fzhuangtai =
        engine::Ref<engine::Image>(&look::image(state, "theme_shou/levelLocked", {1, 1, 1, 1}, false, false));
    // The order matters: `theme_gL::init` takes index 0 for the newest level and index 1 for a
    // passed one.
    row.fsprite = {"theme_shou/levelPlay", "theme_shou/levelDone"};
    // 7 units below the row's bottom edge is the middle of the 14-unit gap to the next row.
    // `theme_gPage::init` hides the line of the last row, which has none after it.
    Node& line = place(root, "xian", {0.5f, 0}, {0, -7}, {900, 4});
    row.xian = engine::Ref<Node>(&line);
    look::image(line, "", paletteColor("paper").withAlpha(0.35f), false, false);
}

void buildPart(Node& root) {
    root.rect().setAnchors({0.5f, 1}, {0.5f, 1});
    root.rect().setPivot({0.5f, 1});
    // The height of a part with five rows, 5 * 150 + 270; `theme_gPage::init` sets the real one.
    root.rect().setSizeDelta({kContentWidth, 1020});
    auto& part = root.addBehaviour<theme_gPage>();
    // Rows hang directly under the part's root. `theme_gL::init` climbs exactly two parents, row
    // to part to content, to find the shine, so a holder node in between would break that search.
    part.rect = engine::Ref<Node>(&root);
    part.gl = std::string(kRowTemplate);
    Node& heading = place(root, "title", {0.5f, 1}, {0, -150}, {900, 90});
    part.title = engine::Ref<engine::Text>(&view::title(heading, kPageTitleFont));
}

}  // namespace

Parts build(engine::Scene& scene) {
    Parts parts;
    Node& canvas = view::sceneCanvas(scene);
    parts.canvas = &canvas;

    Node& viewport = canvas.addChild("Viewport");
    viewport.rect().stretch();
    viewport.rect().setOffsetMax({0, -kTopBar});
    // Fully transparent, so it shows nothing, yet it gives the viewport an image over its whole
    // area, including the gaps between entries.
    viewport.addBehaviour<engine::Image>().setColor({1, 1, 1, 0});
    viewport.addBehaviour<engine::RectMask>();
    auto& scroll = viewport.addBehaviour<engine::ScrollRect>();
    scroll.movementType = engine::ScrollRect::MovementType::Elastic;
    Node& content = viewport.addChild("Content");
    content.rect().setAnchors({0.5f, 1}, {0.5f, 1});
    // Pinned at the top, so a positive y moves the content up. That is the sign
    // `theme_Guan::scrollFor` returns.
    content.rect().setPivot({0.5f, 1});
    // The height is provisional; the level list replaces it with `contentHeight` once its parts
    // exist.
    content.rect().setSizeDelta({kContentWidth, 1000});
    scroll.setContent(&content);
    shine(content);
    parts.viewport = &viewport;
    parts.content = &content;

    Node& top = canvas.addChild("TopBar");
    top.rect().setAnchors({0, 1}, {1, 1});
    top.rect().setPivot({0.5f, 1});
    top.rect().setSizeDelta({0, kTopBar});
    // Has no action yet: the calling screen connects its own handler to `onClick`.
    parts.back = &view::iconButton(top, "back", {0, 0.5f}, {100, 0}, "emoji/back", 124);
    Node& heading = place(top, "title", {0.5f, 0.5f}, {0, 0}, {700, 110});
    parts.title = &view::title(heading, 64);

    // Made after the viewport and the top bar. The level list registers this layer with
    // `ShareClass` as its mask.
    parts.mask = &look::maskLayer(canvas);
    return parts;
}

void keepClearOfBanner(Node* viewport) {
    if (viewport == nullptr) return;
    // The height is read once per call, so a change in the ad state takes effect only when this
    // runs again. With ads removed the viewport reaches the screen's bottom edge.
    const float bottom = ShareClass::IsRemoveAD() ? 0.f : AD::GetSuggestBannerAdHeight();
    // Only the bottom inset changes; the left one is kept as it was.
    viewport->rect().setOffsetMin({viewport->rect().offsetMin().x, bottom});
}

void registerTemplates(engine::Templates& templates) {
    // The strings are the keys that `instantiate` looks up, so builder and user must share the
    // same constant.
    templates.add(std::string(kTileTemplate), buildTile);
    templates.add(std::string(kPageTemplate), buildPage);
    templates.add(std::string(kRowTemplate), buildRow);
    templates.add(std::string(kPartTemplate), buildPart);
}

}  // namespace game::home::list_scene
