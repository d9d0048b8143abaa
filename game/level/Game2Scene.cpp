/*
 * Builds the node tree of the board scene in code and wires its behaviours together. Nodes are
 * made roughly from back to front, and behaviours are linked through engine::Ref fields once both
 * ends exist. Tiles, keys, cells and praise are not built here: the behaviours that need them get
 * template names, which registerAll() has to make known beforehand. The GameCtrl node comes last,
 * because its behaviours take references to nodes from the whole tree, and most button clicks are
 * connected after that. Several nodes start inactive or transparent and are reached later through
 * the references handed over.
 */
#include "game/level/Game2Scene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LineStrip.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/media/BgmController.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/state/scjinbi.h"
#include "game/level/Adbtn.h"
#include "game/core/widgets/GuideFinger.h"
#include "game/core/widgets/PriceTag.h"
#include "game/level/BoardReport.h"
#include "game/level/Bonus.h"
#include "game/level/Feedback.h"
#include "game/level/GUIBezierPath.h"
#include "game/level/Game2Control.h"
#include "game/level/GameScene.h"
#include "game/level/Hints.h"
#include "game/level/LevelBridge.h"
#include "game/level/LevelTemplates.h"
#include "game/level/tishi.h"
#include "game/level/valueKeyarry.h"
#include "game/level/xsTextP.h"
#include "game/services/Special.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::paletteColor;
using engine::Vec2;
using look::image;
using look::label;

// The layout numbers below are in units of this 1080 by 1920 canvas, which the CanvasScaler maps
// to the real screen. A node centred on the canvas therefore has 540 units to either side.
constexpr Vec2 kReference{1080, 1920};

// Adds a child and sets its anchor, position and size in one go. Callers that need the node after
// the build wrap the returned reference in an engine::Ref.
Node& place(Node& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Node& n = parent.addChild(name);
    n.rect().place(anchor, pos, size);
    return n;
}

// A round button with an icon sprite.
engine::Button& roundButton(Node& parent, const std::string& name, Vec2 pos, const std::string& icon,
                            float size = 150) {
    // The circle on the button's own node takes the touches, while the icon is left out of hit
    // testing. The icon is 58 % of the button, so 150 gives 87 and 130 gives 75.4. The child has
    // to keep the name "Icon", because the hint and letter-hint buttons look it up with find()
    // later.
    Node& n = place(parent, name, {0.5f, 0.5f}, pos, {size, size});
    image(n, "ui/circleShadow");
    auto& button = n.addBehaviour<engine::Button>();
    Node& glyph = place(n, "Icon", {0.5f, 0.5f}, {0, 0}, {size * 0.58f, size * 0.58f});
    image(glyph, icon).setRaycastTarget(false);
    return button;
}

// A small box on a button's corner: a count, or a price with its coin.
engine::Text& cornerBox(Node& button, const std::string& name, Color colour, bool price) {
    // Both kinds of box sit 48 below the button's centre: a price box spans x -22 to 102, a count
    // box 2 to 94. They overlap, so showing both on one button would cover one with the other. On
    // a button at x 430 the price box ends at 532, just inside the 540 half width.
    Node& box = place(button, name, {0.5f, 0.5f}, {price ? 40.f : 48.f, -48}, {price ? 124.f : 92.f, 56});
    image(box, "ui/pill", colour, true).setRaycastTarget(false);
    if (price) return priceTag(box, 32, Color{1, 1, 1, 1});
    Node& t = box.addChild("Text");
    // The text follows the box with 10 units free at either side, which leaves 72 of the 92 for
    // the digits.
    t.rect().stretch();
    t.rect().setOffsetMin({10, 0});
    t.rect().setOffsetMax({-10, 0});
    return label(t, "", 32, Color{1, 1, 1, 1});
}

// The reward meter and the collect buttons along the bottom of the bonus box.
void buildBonusReward(Node& box, Epanl& panel) {
    // The meter and the pair of buttons at the end of this function have the same anchor and
    // position, so they take turns in one place. The pair and the single collect button start
    // inactive, which leaves the meter as the first view.
    Node& meter = place(box, "Meter", {0.5f, 0}, {0, 110}, {760, 120});
    panel.jinDuObj = engine::Ref<engine::CanvasGroup>(&meter.addBehaviour<engine::CanvasGroup>());
    Node& track = place(meter, "Track", {0.5f, 0.5f}, {-60, 0}, {560, 56});
    image(track, "ui/pill", paletteColor("primaryDark").withAlpha(0.25f), true);
    Node& fill = place(track, "Fill", {0.5f, 0.5f}, {0, 0}, {560, 56});
    // The fill has the full size of the track and is cut horizontally, so progress is shown by
    // changing the fill amount and not the width of the node.
    auto& bar = image(fill, "ui/pill", paletteColor("success"), true);
    bar.setType(engine::Image::Type::Filled);
    bar.setFillMethod(engine::Image::FillMethod::Horizontal);
    panel.jinduBar = engine::Ref<engine::Image>(&bar);
    Node& progress = place(track, "Text", {0.5f, 0.5f}, {0, 0}, {520, 50});
    panel.BounsjinduText = engine::Ref<engine::Text>(&label(progress, "", 36, Color{1, 1, 1, 1}));
    Node& reward = place(meter, "Reward", {0.5f, 0.5f}, {290, 0}, {160, 70});
    panel.cointextJindu = engine::Ref<engine::Text>(&priceTag(reward, 40, paletteColor("ink")));
    panel.coinPos = engine::Ref<Node>(&reward);

    auto collectButton = [&](Node& parent, std::string_view name, Vec2 at, Color colour) -> engine::Button& {
        // Reuses the stock text button but hides its own label, since the face shows a coin amount
        // instead. The child name "Amount" is a contract: the code below finds it by that name and
        // uses the result without a test, so both places have to change together.
        engine::Button& b = look::textButton(parent, name, "", at, {340, 120}, colour);
        Node* text = b.node().find("label");
        if (text != nullptr) text->setActive(false);
        Node& amount = place(b.node(), "Amount", {0.5f, 0.5f}, {0, 0}, {300, 80});
        priceTag(amount, 44, Color{1, 1, 1, 1});
        return b;
    };
    engine::Button& single = collectButton(box, "Collect", {0, -300}, paletteColor("success"));
    single.node().addBehaviour<engine::CanvasGroup>();
    single.onClick.connect(panel, &Epanl::CollectBounsReward);
    panel.collectBounsBtn = engine::Ref<engine::Button>(&single);
    panel.cointextButton =
        engine::Ref<engine::Text>(single.node().find("Amount")->componentInChildren<engine::Text>(true));
    single.node().setActive(false);

    Node& pair = place(box, "RewardAndVideo", {0.5f, 0}, {0, 110}, {800, 130});
    panel.rewardAndVideoGroup = engine::Ref<engine::CanvasGroup>(&pair.addBehaviour<engine::CanvasGroup>());
    engine::Button& plain = collectButton(pair, "Collect", {-190, 0}, paletteColor("success"));
    plain.onClick.connect(panel, &Epanl::RewardCollectBounsReward);
    panel.VideocollectBounsBtn = engine::Ref<engine::Button>(&plain);
    panel.VideoRewardcointext =
        engine::Ref<engine::Text>(plain.node().find("Amount")->componentInChildren<engine::Text>(true));
    panel.rewardcoinPos = engine::Ref<Node>(&plain.node());
    // With faces 340 wide at -190 and 190, the two buttons leave a gap of 40 in the middle and use
    // 720 of the 800 wide row.
    engine::Button& video = collectButton(pair, "Video", {190, 0}, paletteColor("primary"));
    Node& icon = place(video.node(), "Icon", {0, 0.5f}, {44, 0}, {56, 56});
    image(icon, "emoji/video");
    video.onClick.connect(panel, &Epanl::RewardVideoCollect);
    panel.VideoBtn = engine::Ref<engine::Button>(&video);
    panel.Videocointext =
        engine::Ref<engine::Text>(video.node().find("Amount")->componentInChildren<engine::Text>(true));
    panel.VideocoinPos = engine::Ref<Node>(&video.node());
    pair.setActive(false);
}

// Fills the node that already carries the Epanl behaviour. The catcher is added before the box so
// that the box lies over it: a tap beside the box reaches the catcher and calls dianji(0), while
// the bonus button on the board calls dianji(1).
void buildBonusPanel(Node& canvas, Epanl& panel) {
    Node& root = panel.node();
    root.rect().stretch();
    Node& catcher = root.addChild("Catcher");
    catcher.rect().stretch();
    catcher.addBehaviour<engine::TouchArea>();
    catcher.addBehaviour<engine::Button>().onClick.connect(panel, [](Epanl& p) { p.dianji(0); });
    // Bottom-anchored: the panel lifts the box above the banner when it opens.
    Node& box = place(root, "Box", {0.5f, 0}, {0, 230}, {880, 820});
    // With the pivot on the lower edge, the 230 is the height of that edge, so the box can be
    // lifted without taking its own height into account.
    box.rect().setPivot({0.5f, 0});
    image(box, "ui/panel", Color{1, 1, 1, 1}, true);
    box.addBehaviour<engine::Button>();  // a tap on the box does not close the panel
    panel.valuePanl = engine::Ref<Node>(&box);
    Node& heading = place(box, "Title", {0.5f, 1}, {0, -70}, {700, 80});
    label(heading, level::localText("Bonus Words"), 54, paletteColor("ink"));
    Node& count = place(box, "Count", {0.5f, 1}, {0, -140}, {300, 60});
    panel.Ewordnum = engine::Ref<engine::Text>(&label(count, "", 40, paletteColor("primary")));
    Node& grid = box.addChild("Grid");
    // The grid stretches with the box and keeps 40 free at the sides, 200 below and 190 above. In
    // the 880 by 820 box that leaves 800 by 430: three columns of 260 with two gaps of 10 fill the
    // 800 exactly. Six rows take 410, so a seventh would not fit.
    grid.rect().setAnchors({0, 0}, {1, 1});
    grid.rect().setOffsetMin({40, 200});
    grid.rect().setOffsetMax({-40, -190});
    auto& layout = grid.addBehaviour<engine::GridLayoutGroup>();
    layout.cellSize = {260, 60};
    layout.spacing = {10, 10};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    panel.Gridtran = engine::Ref<Node>(&grid);
    panel.Etextp = std::string(level_templates::kBonusLabel);
    buildBonusReward(box, panel);
    (void)canvas;
    // Hidden, not removed: the behaviour stays in place, so GameScene::panduan() can still ask it
    // for a word's type while the panel is closed.
    root.setActive(false);
}

}  // namespace

// The order of the children carries meaning. Later ones are drawn over earlier ones, so the
// background comes first, the mask covers the board and the guide finger, and the bonus panel is
// added after the mask to lie above it. Nodes are created without a look for existing ones, so
// call this once per scene.
void buildGame2Scene(engine::Scene& scene) {
    // Behaviours further down hold template names as plain strings, so the templates are
    // registered before anything could ask for one. This needs a current engine.
    level_templates::registerAll(engine::Engine::current().templates());

    Node& canvas = scene.createNode("Canvas");
    canvas.addBehaviour<engine::Canvas>();
    canvas.addBehaviour<engine::CanvasScaler>().setReferenceResolution(kReference);
    canvas.addBehaviour<engine::GraphicRaycaster>();
    // Splits the screen between the answers and the wheel before the controller lays out a level.
    auto& match = canvas.addBehaviour<GameMatch>();
    scene.createNode("EventSystem").addBehaviour<engine::EventSystem>();
    BgmController::addToScene(scene, BgmController::kMusic);
    BoardReport::addIfAsked(scene);

    Node& background = canvas.addChild("Background");
    background.rect().stretch();
    image(background, "ui/background");

    // Answer area at the top.
    Node& valueParent = canvas.addChild("ValueParent");
    valueParent.rect().setAnchors({0, 1}, {1, 1});
    valueParent.rect().setPivot({0.5f, 1});
    // Both areas are sized from the same answerHeight() call: this one gets its result and
    // KeyParent the rest of the 1920, so together they fill the reference height with no gap or
    // overlap. Changing one side alone breaks that.
    valueParent.rect().setSizeDelta({0, GameMatch::answerHeight(kReference.y, 0)});
    // The board's usable area (94 % of the width and 75 % of the answer area, less 110 each way) with
    // its 60-unit margins, a little below the top bar.
    Node& valuePanl = valueParent.addChild("ValuePanl");
    // Taking 110 off and adding a margin of 60 on both sides comes to +10, hence the offsets: -5
    // and 5 across, -2.8 and 7.2 in height. At the reference width the panel is 0.94 x 1080 + 10 =
    // 1025.2 units wide.
    valuePanl.rect().setAnchors({0.03f, 0.07f}, {0.97f, 0.82f});
    valuePanl.rect().setOffsetMin({-5, -2.8f});
    valuePanl.rect().setOffsetMax({5, 7.2f});
    match.valueParent = engine::Ref<Node>(&valueParent);
    match.valuePanel = engine::Ref<Node>(&valuePanl);

    // Top bar: pause, title, coins.
    Node& top = canvas.addChild("TopBar");
    top.rect().setAnchors({0, 1}, {1, 1});
    top.rect().setPivot({0.5f, 1});
    top.rect().setSizeDelta({0, 170});
    Node& pause = place(top, "Pause", {0, 0.5f}, {100, 0}, {120, 120});
    image(pause, "ui/circleShadow");
    auto& pauseButton = pause.addBehaviour<engine::Button>();
    image(place(pause, "Icon", {0.5f, 0.5f}, {0, 0}, {70, 70}), "emoji/pause").setRaycastTarget(false);
    // The title takes the room between the pause button and the coin counter.
    constexpr float kTitleLeft = 230, kTitleRight = kReference.x - 30 - scjinbi::kCounterSize.x - 10;
    // The right end is worked back from the coin counter: 1080 less the margin of 30, the
    // counter's width and a gap of 10. A wider kCounterSize thus shortens the title by itself.
    Node& titleNode = place(top, "Title", {0, 0.5f}, {kTitleLeft, 0}, {kTitleRight - kTitleLeft, 100});
    engine::Text& title = label(titleNode, "", 64, Color{1, 1, 1, 1});
    title.setWrap(false);
    titleNode.addBehaviour<engine::Shadow>().effectDistance = {0, -4};
    scjinbi& wallet = scjinbi::build(top);
    wallet.node().rect().place({1, 0.5f}, {-30, 0}, scjinbi::kCounterSize);

    // Wheel area at the bottom.
    Node& keyParent = canvas.addChild("KeyParent");
    keyParent.rect().setAnchors({0, 0}, {1, 0});
    keyParent.rect().setPivot({0.5f, 0});
    keyParent.rect().setSizeDelta({0, kReference.y - GameMatch::answerHeight(kReference.y, 0)});
    match.keyParent = engine::Ref<Node>(&keyParent);
    Node& wheelArea = place(keyParent, "WheelArea", {0.5f, 0.5f}, {0, 0}, {1080, 820});
    image(place(wheelArea, "Wheel", {0.5f, 0.5f}, {0, -50}, {660, 660}), "ui/circle", Color{1, 1, 1, 0.32f})
        .setRaycastTarget(false);
    // Has the same centre and size as the wheel picture, so letters placed around its middle line
    // up with the circle. Move or resize the two together.
    Node& keyPanl = place(wheelArea, "KeyPanl", {0.5f, 0.5f}, {0, -50}, {660, 660});
    match.keyPanel = engine::Ref<Node>(&keyPanl);
    // The line is the first child of KeyPanl, so the trail, and whatever is appended to the panel
    // later, is drawn over it.
    Node& lineNode = keyPanl.addChild("Line");
    lineNode.rect().stretch();
    auto& line = lineNode.addBehaviour<engine::LineStrip>();
    line.startWidth = line.endWidth = 22;
    auto& curve = lineNode.addBehaviour<GUIBezierPath>();
    curve.iskeyxian = true;
    curve.targetRect = engine::Ref<Node>(&keyPanl);
    curve.lineRenderer = engine::Ref<engine::LineStrip>(&line);
    curve.mats = {paletteColor("accent"), paletteColor("success"), paletteColor("primary")};
    Node& trail = place(keyPanl, "Trail", {0.5f, 0.5f}, {0, 0}, {10, 10});
    Node& trailFx = place(trail, "Sparkles", {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The emitter does not start by itself, and GameScene stops it through
    // GUIBezierPath::SetParticleSystem(false). At 40 particles a second, living 0.45 s, about 18
    // are visible at once. The end colour has alpha 0, so they fade out and do not vanish
    // abruptly.
    auto& sparkles = trailFx.addBehaviour<engine::ParticleEmitter>();
    sparkles.settings.playOnEnable = false;
    sparkles.settings.rate = 40;
    sparkles.settings.lifetime = 0.45f;
    sparkles.settings.speed = 60;
    sparkles.settings.speedSpread = 40;
    sparkles.settings.startSize = 26;
    sparkles.settings.startColor = paletteColor("gold");
    sparkles.settings.endColor = paletteColor("gold").withAlpha(0);
    sparkles.settings.sprite = "ui/sparkle";
    curve.ps = engine::Ref<engine::ParticleEmitter>(&sparkles);

    // Word preview above the wheel.
    Node& previewNode = place(wheelArea, "Preview", {0.5f, 0.5f}, {0, 335}, {10, 10});
    Node& previewRect = place(previewNode, "Rect", {0.5f, 0.5f}, {0, 0}, {120, 100});
    image(previewRect, "ui/panelFlat", paletteColor("primary").withAlpha(0.55f), true)
        .setRaycastTarget(false);
    previewRect.setActive(false);
    // The controller receives this behaviour as an xsTextP. GameScene reads the swiped word from
    // it and tells it how the word was judged.
    auto& preview = previewNode.addBehaviour<xtthems>();
    preview.rect = engine::Ref<Node>(&previewRect);
    preview.istheme = true;
    preview.tileTemplate = std::string(level_templates::kTile);
    preview.xingpfab = std::string(level_templates::kSparkle);
    preview.xingspr = "ui/sparkle";

    // Aid buttons around the wheel.
    engine::Button& shuffleButton = roundButton(wheelArea, "Shuffle", {-430, -310}, "emoji/shuffle");
    engine::Button& hintButton = roundButton(wheelArea, "Hint", {430, -310}, "emoji/bulb");
    // The hint button's glow, behind the button.
    Node& hintGlow = place(wheelArea, "HintGlow", {0.5f, 0.5f}, {430, -310}, {184, 184});
    // Taking the button's index moves the button up by one: if it was 3, the glow becomes 3 and
    // the button 4, so the glow is drawn just before it. At 184 against 150 the ring shows a rim
    // of 17 all round.
    hintGlow.setSiblingIndex(hintButton.node().siblingIndex());
    auto& hintGlowImage = image(hintGlow, "ui/ring", Color{1, 1, 1, 0.3f});
    hintGlowImage.setRaycastTarget(false);
    auto& hint = hintButton.node().addBehaviour<HintBtn>();
    hint.yim = engine::Ref<engine::Image>(&hintGlowImage);
    hint.deng = engine::Ref<Node>(hintButton.node().find("Icon"));
    hint.HintPriceText =
        engine::Ref<engine::Text>(&cornerBox(hintButton.node(), "Price", paletteColor("accent"), true));
    hint.HintCountText =
        engine::Ref<engine::Text>(&cornerBox(hintButton.node(), "Count", paletteColor("success"), false));
    engine::Button& countButton = roundButton(wheelArea, "KeyNum", {430, -110}, "ui/dot", 130);
    auto& countView = countButton.node().addBehaviour<KeyNumBtn>();
    // Added after the icon but before the hash sign and the corner boxes, so it tints the button's
    // face and leaves those clear. It takes no raycasts, so a covered button still receives taps
    // and the click handler has to decide what they do.
    Node& cover = place(countButton.node(), "Cover", {0.5f, 0.5f}, {0, 0}, {130, 130});
    image(cover, "ui/circle", Color{0.4f, 0.45f, 0.55f, 0.55f}).setRaycastTarget(false);
    countView.zheimobj = engine::Ref<Node>(&cover);
    // Above the price box that shows from level 16.
    Node& hashNode = place(countButton.node(), "Hash", {0.5f, 0.5f}, {0, 14}, {80, 64});
    label(hashNode, "#", 56, paletteColor("ink"));
    countView.priceText =
        engine::Ref<engine::Text>(&cornerBox(countButton.node(), "Price", paletteColor("accent"), true));
    countView.countText =
        engine::Ref<engine::Text>(&cornerBox(countButton.node(), "Count", paletteColor("success"), false));
    engine::Button& bonusButton = roundButton(wheelArea, "Bonus", {-430, -110}, "ui/star", 130);
    Node& bonusYing = place(bonusButton.node(), "Ying", {0.5f, 0.5f}, {0, 0}, {190, 190});
    image(bonusYing, "ui/glow", paletteColor("gold")).setRaycastTarget(false);
    // As first child the glow goes under the star icon. It starts hidden;
    // GameScene::SetBonusYingActive() shows it on a "BonusCollect" event, or from awake() when the
    // last bonus stage is reached.
    bonusYing.setAsFirstSibling();
    bonusYing.setActive(false);
    // The letter hint: the chosen letter on its face, above the price tag in its corner.
    engine::Button& mulButton = roundButton(wheelArea, "MulHint", {-430, 90}, "ui/sparkle", 130);
    // The icon shrinks from 75.4 to 36 and moves to the upper right, which frees the middle of the
    // button for the letter.
    mulButton.node().find("Icon")->rect().place({0.5f, 0.5f}, {42, 42}, {36, 36});
    Node& mulLetter = place(mulButton.node(), "Letter", {0.5f, 0.5f}, {-6, 10}, {76, 60});
    engine::Text& mulLetterText = label(mulLetter, "", 60, paletteColor("primaryDark"));
    // Mulhint sits on GameCtrl and holds a reference to this node, so hiding the button does not
    // deactivate the node its logic runs on.
    mulButton.node().setActive(false);
    Node& skip = place(wheelArea, "Skip", {0.5f, 0.5f}, {430, 300}, {180, 96});
    image(skip, "ui/button_orange", Color{1, 1, 1, 1}, true);
    auto& skipButton = skip.addBehaviour<engine::Button>();
    Node& skipText = skip.addChild("Text");
    skipText.rect().stretch();
    skipText.rect().setOffsetMin({16, 8});
    skipText.rect().setOffsetMax({-16, -8});
    label(skipText, level::localText("Skip Level"), 34, Color{1, 1, 1, 1});
    skip.setActive(false);
    // The free-coin video button on the right, clear of the special offer on the left.
    buildAdbtn(wheelArea, {415, 90});
    // The day's special offer, across the wheel from the skip button.
    Special::build(wheelArea, {-430, 300});

    // Praise pop-ups over the answer area, the toast over the wheel.
    Node& praise = place(valueParent, "Praise", {0.5f, 0.5f}, {0, -60}, {10, 10});
    // Centred on 440, the toast covers 392 to 488 and so starts 7 units above the preview box,
    // which ends at 385. No reference is passed on below, because GameScene reaches the toast
    // through tishi::single.
    Node& toastNode = place(wheelArea, "Toast", {0.5f, 0.5f}, {0, 440}, {720, 96});
    toastNode.addBehaviour<engine::CanvasGroup>();
    image(toastNode, "ui/pill", Color{0.1f, 0.14f, 0.25f, 0.85f}, true).setRaycastTarget(false);
    Node& toastText = toastNode.addChild("Text");
    toastText.rect().stretch();
    toastText.rect().setOffsetMin({40, 6});
    toastText.rect().setOffsetMax({-40, -6});
    label(toastText, "", 44, Color{1, 1, 1, 1});
    toastNode.addBehaviour<tishi>();

    Node& prompt = canvas.addChild("AutoPrompt");
    prompt.rect().stretch();
    // The hand is there from the start but has alpha 0, so it cannot be seen until its colour is
    // changed.
    guideHand(prompt, "Finger").setColor({1, 1, 1, 0});
    auto& autoPrompt = prompt.addBehaviour<AutoPrompt>();

    // GameScene::awake() looks for a child called "Mask" under this node and shares the node
    // through ShareClass. A swipe released while the node is active is dropped and not judged,
    // unless huaciYd::syd is set.
    Node& mask = look::maskLayer(canvas);

    Node& bonusPanelNode = canvas.addChild("Epanl");
    auto& bonusPanel = bonusPanelNode.addBehaviour<Epanl>();
    buildBonusPanel(canvas, bonusPanel);
    bonusPanel.ebtn = engine::Ref<Node>(&bonusButton.node());
    // The preview was built before the bonus button existed, so this link has to wait until here.
    preview.Ewposition = engine::Ref<Node>(&bonusButton.node());
    bonusButton.onClick.connect(bonusPanel, [](Epanl& p) { p.dianji(1); });

    // The controller and its helpers.
    Node& control = scene.createNode("GameCtrl");
    // The pools and the praise source share a node with the controller, so GameScene::awake() can
    // find them by component type if vkarry or gulisrc is left empty.
    auto& pools = control.addBehaviour<valueKeyarry>();
    pools.valuePanl = engine::Ref<Node>(&valuePanl);
    pools.keyPanl = engine::Ref<Node>(&keyPanl);
    pools.Keybtn = std::string(level_templates::kKey);
    pools.Valuebtn = std::string(level_templates::kCell);
    auto& praiseSource = control.addBehaviour<guli>();
    praiseSource.gpro = std::string(level_templates::kPraise);
    praiseSource.praert = engine::Ref<Node>(&praise);
    auto& letterHint = control.addBehaviour<Mulhint>();
    letterHint.hintTran = engine::Ref<Node>(&hintButton.node());
    letterHint.mulhintTran = engine::Ref<Node>(&mulButton.node());
    letterHint.mulText = engine::Ref<engine::Text>(&mulLetterText);
    letterHint.coinText =
        engine::Ref<engine::Text>(&cornerBox(mulButton.node(), "Price", paletteColor("accent"), true));
    letterHint.countText =
        engine::Ref<engine::Text>(&cornerBox(mulButton.node(), "Count", paletteColor("success"), false));
    letterHint.hintobj = std::string(level_templates::kHintLetter);
    auto& relay = control.addBehaviour<GameSlect>();
    auto& game = control.addBehaviour<Game2Control>();
    // The mask, the pools and the praise source are read in GameScene::awake(), so these fields
    // have to be filled before it runs.
    game.AwakeZhePanel = engine::Ref<Node>(&mask);
    game.BonusYing = engine::Ref<Node>(&bonusYing);
    game.ep = engine::Ref<Epanl>(&bonusPanel);
    game.vkarry = engine::Ref<valueKeyarry>(&pools);
    game.xText = engine::Ref<xsTextP>(&preview);
    game.title = engine::Ref<engine::Text>(&title);
    game.gulisrc = engine::Ref<guli>(&praiseSource);
    game.buykeyobj = engine::Ref<engine::Button>(&countButton);
    game.buykprb = std::string(level_templates::kKeyBadge);
    game.keyNumBtn = engine::Ref<KeyNumBtn>(&countView);
    game.SkipLevelBtn = engine::Ref<Node>(&skip);
    game.frameTemplate = std::string(level_templates::kFrame);
    game.autoHint = engine::Ref<AutoPrompt>(&autoPrompt);
    game.frogorUfo = std::string(level_templates::kFrog);

    // Clicks are connected once their targets exist. Pause, shuffle and the key-number button go
    // through the relay; hint, letter hint and skip go straight to the behaviour that handles
    // them.
    pauseButton.onClick.connect(relay, &GameSlect::pausebtn);
    shuffleButton.onClick.connect(relay, &GameSlect::shuffle);
    countButton.onClick.connect(relay, &GameSlect::Buykeybtn);
    hintButton.onClick.connect(hint, &HintBtn::OnHintBtnClick);
    mulButton.onClick.connect(letterHint, &Mulhint::mulhintbtn);
    skipButton.onClick.connect(game, &Game2Control::OnSkipLevelBtnClick);
}

}  // namespace game
