#include "game/home/HomeScene.h"
#include "game/services/Special.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/state/scjinbi.h"
#include "game/core/widgets/saoguang.h"
#include "game/home/HomeLook.h"
#include "game/home/HomePrompts.h"
#include "game/home/HomeWidgets.h"
#include "game/home/ListScene.h"
#include "game/home/SettingP.h"
#include "game/home/Theme_start.h"
#include "game/home/helpParent.h"

namespace game::home {
namespace {

using engine::Node;
using engine::paletteColor;
using engine::Vec2;
using view::place;

constexpr float kTopBar = 190;
// Where the side columns wait before they slide in, beyond the screen's edges.
constexpr float kColumnOut = 240;
constexpr Vec2 kColumn{230, 680};
constexpr float kColumnY = 110;
constexpr Vec2 kModeButton{390, 150};

template <class T>
engine::Ref<T> ref(T& t) {
    return engine::Ref<T>(&t);
}

// The logo with its resting frame and the shine that sweeps it now and then.
void logo(Node& panel, Theme_start& screen) {
    Node& root = place(panel, "logo", {0.5f, 1}, {0, -200}, {780, 210});
    look::image(root, "logo/09", {1, 1, 1, 1}, false, false);
    auto& anim = root.addBehaviour<Theme_logoAnim>();
    Node& shine = root.addChild("saoguang");
    shine.rect().stretch();
    shine.addBehaviour<engine::RectMask>();
    Node& light = place(shine, "guan", {0.5f, 0.5f}, {-480, 0}, {140, 330});
    light.rect().setLocalRotation(-20);
    look::image(light, "ui/glow", paletteColor("paper").withAlpha(0.7f), false, false);
    auto& sweep = shine.addBehaviour<saoguang>();
    sweep.guan = ref(light);
    sweep.Startposition = {-480, 0, 0};
    sweep.endposition = {480, 0, 0};
    sweep.finishtime = 1.1f;
    sweep.delay = 0.6f;
    shine.setActive(false);
    anim.saoguang = ref(shine);
    Node& glow = place(panel, "logoLizi", {0.5f, 1}, {0, -170}, {840, 270});
    glow.setSiblingIndex(root.siblingIndex());
    screen.AdsLizi = ref(view::sparkles(glow, "AdsLizi", {840, 270}, 3));
}

// The word tree with its leaf count; it grows in at the start.
void wordTree(Node& panel, Theme_start& screen) {
    Node& tree = place(panel, "tree", {0.5f, 0.5f}, {0, 215}, {480, 480});
    tree.rect().setLocalScale(0.f);
    look::image(place(tree, "halo", {0.5f, 0.5f}, {0, 20}, {440, 440}), "ui/circle",
                paletteColor("paper").withAlpha(0.22f), false, false);
    screen.liziPs = ref(view::sparkles(tree, "liziPs", {460, 460}, 5));
    Node& picture = place(tree, "su", {0.5f, 0.5f}, {0, 30}, {360, 360});
    screen.su = ref(look::image(picture, "", {1, 1, 1, 1}, false, false));
    picture.component<engine::Image>()->setPreserveAspect(true);
    Node& pill = place(tree, "jindu", {0.5f, 0.5f}, {0, -215}, {300, 72});
    look::image(pill, "ui/pill", paletteColor("primaryDark").withAlpha(0.85f), true, false);
    look::image(place(pill, "leaf", {0, 0.5f}, {44, 0}, {56, 56}), "emoji/leaf", {1, 1, 1, 1}, false, false);
    Node& count = place(pill, "sujdText", {0.5f, 0.5f}, {22, 0}, {220, 64});
    screen.sujdText = ref(look::label(count, "", 36, paletteColor("paper")));
    screen.tree = ref(tree);
}

// The main button: the language's play picture with the level it starts above it.
void playButton(Node& panel, Theme_start& screen) {
    Node& root = place(panel, "playbtn", {0.5f, 0.5f}, {0, -300}, {600, 208});
    root.rect().setLocalScale(0.f);
    screen.specialLiziPs = ref(view::sparkles(root, "specialLiziPs", {640, 240}, 4));
    engine::Image& face = look::image(root, "", {1, 1, 1, 1});
    auto& button = root.addBehaviour<engine::Button>();
    auto& swap = root.addBehaviour<themebtn>();
    swap.im = ref(face);
    button.onClick.connect(screen, &Theme_start::play);
    Node& badge = place(root, "level", {0.5f, 1}, {0, 74}, {300, 64});
    look::image(badge, "ui/pill", paletteColor("gold"), true, false);
    Node& text = place(badge, "Text", {0.5f, 0.5f}, {0, 0}, {280, 60});
    screen.levelText = ref(look::label(text, "", 34, paletteColor("ink")));
    screen.playbtn = ref(button);
    screen.playBtn = ref(root);
}

// A mode button: coloured card, icon and caption, and its lock.
Node& modeButton(Node& row, const std::string& name, const std::string& card, const std::string& icon,
                 const char* file, const char* key, engine::Ref<engine::Node>& lock) {
    Node& root = row.addChild(name);
    root.rect().setSizeDelta(kModeButton);
    auto& element = root.addBehaviour<engine::LayoutElement>();
    element.preferredWidth = kModeButton.x;
    element.preferredHeight = kModeButton.y;
    look::image(root, card, {1, 1, 1, 1}, true);
    root.addBehaviour<engine::Button>();
    look::image(place(root, "Icon", {0, 0.5f}, {22, 4}, {84, 84}), icon, {1, 1, 1, 1}, false, false);
    // Between the icon and the lock badge over the top-right corner.
    Node& caption = place(root, "Text", {0.5f, 0.5f}, {18, 4}, {196, 96});
    engine::Text& text = view::boundText(caption, file, key, 36, paletteColor("paper"));
    text.setWrap(true);
    look::fitToBox(text);
    Node& badge = place(root, "lock", {1, 1}, {14, 14}, {80, 80});
    look::image(badge, "theme_shou/lockBadge", {1, 1, 1, 1}, false, false);
    look::image(place(badge, "Icon", {0.5f, 0.5f}, {0, 0}, {46, 46}), "emoji/lock", {1, 1, 1, 1}, false,
                false);
    lock = ref(badge);
    return root;
}

void modeRow(Node& panel, Theme_start& screen) {
    Node& row = place(panel, "modes", {0.5f, 0.5f}, {0, -575}, {900, 170});
    auto& layout = row.addBehaviour<engine::HorizontalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    layout.spacing = 40;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    Node& cross = modeButton(row, "crossbtn", "ui/button_orange", "theme_shou/crossIcon", "Home", "Crossword",
                             screen.crossLock);
    cross.component<engine::Button>()->onClick.connect(screen, &Theme_start::playCross);
    Node& daily =
        modeButton(row, "dailybtn", "ui/button_blue", "emoji/calendar", "Home", "Daily", screen.dailyLock);
    daily.rect().setLocalScale(0.f);
    daily.component<engine::Button>()->onClick.connect(screen, &Theme_start::dailyCanvasTest);
    Node& glow = place(daily, "ying", {0.5f, 0.5f}, {0, 0}, {460, 220});
    look::image(glow, "ui/glow", paletteColor("gold").withAlpha(0.8f), false, false);
    glow.setAsFirstSibling();
    glow.setActive(false);
    screen.crossEntryBtn = ref(cross);
    screen.dailybtnobj = ref(daily);
    screen.dailyBtn = ref(daily);
}

// A column of side buttons at one edge; it slides in from beyond it.
Node& column(Node& panel, const std::string& name, bool left) {
    Node& root = panel.addChild(name);
    root.rect().setAnchors({left ? 0.f : 1.f, 0.5f}, {left ? 0.f : 1.f, 0.5f});
    root.rect().setPivot({left ? 0.f : 1.f, 0.5f});
    root.rect().setSizeDelta(kColumn);
    root.rect().setAnchoredPosition({left ? -kColumnOut : kColumnOut, kColumnY});
    auto& layout = root.addBehaviour<engine::VerticalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    layout.spacing = 24;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    return root;
}

void sideColumns(Node& panel, Theme_start& screen) {
    Node& left = column(panel, "leftButtons", true);
    Node& right = column(panel, "rightButtons", false);
    screen.btnRt[0] = ref(left);
    screen.btnRt[1] = ref(right);

    engine::Button& quests = view::sideButton(left, "Taskbtn", "emoji/trophy", "Home", "Quests");
    // The quest list belongs to the quests; the button opens it by name.
    quests.onClick.connect([] { Dialog::Creat("TaskPanl", 0, true); });
    screen.Taskbtn = engine::Ref<Node>(quests.node().parent());

    engine::Button& pass = view::sideButton(left, "WordPassBtn", "emoji/gift", "Home", "Word Pass");
    pass.onClick.connect(screen, &Theme_start::OnWordPassBtnClick);
    if (Node* icon = pass.node().find("Icon")) icon->addBehaviour<Theme_heziAnim>();
    screen.btnRt[Theme_start::kWordPassSlot] = engine::Ref<Node>(pass.node().parent());

    engine::Button& bank = view::sideButton(left, "BankBtn", "emoji/piggy", "Home", "Piggy Bank");
    bank.onClick.connect(screen, &Theme_start::OnBankBtnClick);
    Node& money = place(bank.node(), "money", {0.5f, 0}, {0, 6}, {120, 44});
    look::image(money, "ui/pill", paletteColor("gold"), true, false);
    Node& moneyText = place(money, "Text", {0.5f, 0.5f}, {0, 0}, {116, 42});
    screen.storageTankMoneyText = ref(look::label(moneyText, "", 26, paletteColor("ink")));
    screen.btnRt[Theme_start::kStorageTankSlot] = engine::Ref<Node>(bank.node().parent());

    engine::Button& words = view::sideButton(right, "VocabularyBtn", "emoji/book", "Home", "Words");
    words.onClick.connect(screen, &Theme_start::OnVocabularyBtnClick);
    screen.btnRt[Theme_start::kVocabularySlot] = engine::Ref<Node>(words.node().parent());

    engine::Button& games = view::sideButton(right, "MiniGameBtn", "emoji/game", "Home", "Mini Games");
    games.onClick.connect(screen, &Theme_start::OnMiniGameBtnClick);
    screen.btnRt[Theme_start::kMiniGameSlot] = engine::Ref<Node>(games.node().parent());
}

void topBar(Node& panel, Theme_start& screen) {
    Node& top = panel.addChild("TopBar");
    top.rect().setAnchors({0, 1}, {1, 1});
    top.rect().setPivot({0.5f, 1});
    top.rect().setSizeDelta({0, kTopBar});
    view::iconButton(top, "setbtn", {0, 0.5f}, {100, 0}, "emoji/gear", 124)
        .onClick.connect(screen, &Theme_start::setbtn);
    scjinbi& wallet = scjinbi::build(top);
    wallet.node().rect().place({1, 0.5f}, {-36, 0}, scjinbi::kCounterSize);
}

void toast(Node& panel, Theme_start& screen) {
    Node& tip = place(panel, "tip", {0.5f, 0.5f}, {0, -740}, {820, 100});
    auto& group = tip.addBehaviour<engine::CanvasGroup>();
    group.setAlpha(0);
    group.setBlocksRaycasts(false);
    look::image(tip, "ui/pill", paletteColor("ink").withAlpha(0.88f), true, false);
    Node& text = place(tip, "Text", {0.5f, 0.5f}, {0, 0}, {780, 90});
    screen.tipText = ref(look::label(text, "", 40, paletteColor("paper")));
    screen.tipCG = ref(group);
}

// Soft hills of light along the bottom edge that the buttons stand on.
void hills(Node& canvas) {
    struct Hill {
        float x, top, size, alpha;
    };
    // The front hill lies inside the back one, so their edges never cross on the screen.
    constexpr Hill kHills[] = {{0, 560, 2600, 0.12f}, {300, 330, 1600, 0.14f}};
    Node& ground = canvas.addChild("hills");
    ground.rect().stretch();
    for (std::size_t i = 0; i < std::size(kHills); ++i) {
        const Hill& h = kHills[i];
        Node& hill =
            place(ground, "hill" + std::to_string(i), {0.5f, 0}, {h.x, h.top - h.size}, {h.size, h.size});
        look::image(hill, "ui/circle", paletteColor("paper").withAlpha(h.alpha), false, false);
    }
}

// Soft lights drifting up the sky, paused beneath the panels.
void floatingLights(Node& panel, Theme_start& screen) {
    Node& holder = panel.addChild("lizi");
    holder.rect().stretch();
    Node& fxNode = place(holder, "bubbles", {0.5f, 0}, {0, 0}, {1080, 10});
    auto& fx = fxNode.addBehaviour<engine::ParticleEmitter>();
    fx.settings.rate = 1.2f;
    fx.settings.lifetime = 9;
    fx.settings.speed = 140;
    fx.settings.speedSpread = 40;
    fx.settings.direction = 90;
    fx.settings.spread = 12;
    fx.settings.radius = 520;
    fx.settings.startSize = 70;
    fx.settings.endSize = 30;
    fx.settings.startColor = paletteColor("paper").withAlpha(0.16f);
    fx.settings.endColor = paletteColor("paper").withAlpha(0);
    fx.settings.sprite = "ui/circle";
    holder.setAsFirstSibling();
    screen.lizi = ref(holder);
}

}  // namespace

void buildStart2Scene(engine::Scene& scene) {
    Node& canvas = view::sceneCanvas(scene);
    hills(canvas);
    Node& panel = canvas.addChild("panel");
    panel.rect().stretch();
    auto& screen = canvas.addBehaviour<Theme_start>();
    screen.panel = ref(panel);

    floatingLights(panel, screen);
    logo(panel, screen);
    wordTree(panel, screen);
    playButton(panel, screen);
    modeRow(panel, screen);
    sideColumns(panel, screen);
    // The day's special offer, under the left column, level with the right column's second button.
    Special::build(panel, {-430, 160});
    toast(panel, screen);
    topBar(panel, screen);

    // The alternative start animation, for a scene that binds it; the screen grows its own parts.
    auto& alternative = canvas.addBehaviour<Theme_startAniControl>();
    alternative.title = engine::Ref<Node>(panel.find("logo"));
    alternative.tree = screen.tree;
    alternative.playBtn = screen.playBtn;
    alternative.dailyBtn = screen.dailyBtn;
    alternative.Ps = screen.liziPs;

    screen.zhepanl = ref(look::maskLayer(canvas));
}

void registerHomeTemplates(engine::Templates& templates) {
    registerHomePromptTemplates(templates);
    registerSettingTemplates(templates);
    registerHelpTemplate(templates);
    list_scene::registerTemplates(templates);
}

}  // namespace game::home
