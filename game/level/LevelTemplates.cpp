#include "game/level/LevelTemplates.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/widgets/Frame.h"
#include "game/core/widgets/GuideFinger.h"
#include "game/core/widgets/PriceTag.h"
#include "game/level/Bonus.h"
#include "game/level/Feedback.h"
#include "game/level/GameScene.h"
#include "game/level/Guides.h"
#include "game/level/KeyParent.h"
#include "game/level/LevelBridge.h"
#include "game/level/Theme_LeafAnim.h"
#include "game/level/ValueParent.h"
#include "game/level/finishparent.h"
#include "game/level/suye.h"
#include "game/level/tishi.h"

namespace game::level_templates {
namespace {

using engine::Color;
using engine::Node;
using engine::paletteColor;
using engine::Vec2;

// How far the wrong-length halo glows out past its row.
constexpr float kHaloSpread = 34;

// Template art takes no touches; the buttons on it do.
engine::Image& image(Node& n, std::string sprite, Color c = {1, 1, 1, 1}, bool sliced = false) {
    return look::image(n, std::move(sprite), c, sliced, false);
}
using look::label;

Node& inset(Node& parent, const std::string& name, float share) {
    Node& n = parent.addChild(name);
    n.rect().setAnchors({share, share}, {1 - share, 1 - share});
    n.rect().setSizeDelta({0, 0});
    return n;
}

engine::ParticleEmitter& burst(Node& parent, const std::string& name, Color from, int count) {
    Node& n = parent.addChild(name);
    n.rect().place({0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& p = n.addBehaviour<engine::ParticleEmitter>();
    p.settings.loop = false;
    p.settings.playOnEnable = false;
    p.settings.rate = 0;
    p.settings.burst = count;
    p.settings.duration = 0.6f;
    p.settings.lifetime = 0.55f;
    p.settings.lifetimeSpread = 0.2f;
    p.settings.speed = 260;
    p.settings.speedSpread = 120;
    p.settings.startSize = 30;
    p.settings.endSize = 4;
    p.settings.startColor = from;
    p.settings.endColor = from.withAlpha(0);
    p.settings.sprite = "ui/sparkle";
    return p;
}

void buildCell(Node& root) {
    root.rect().setAnchors({0, 1}, {0, 1});
    root.rect().setSizeDelta({100, 100});
    auto& cell = root.addBehaviour<Vthemes>();
    cell.istheme = true;
    cell.cang = engine::Ref<engine::CanvasGroup>(&root.addBehaviour<engine::CanvasGroup>());
    // The themed box fills 172 of the cell's 190 units.
    Node& bg = inset(root, "Bg", 0.055f);
    // One stretched piece: a sliced box can show seams between its slices at some sizes.
    auto& box = image(bg, "ui/panelFlat", Color::rgb(0xe9f0fb));
    box.setRaycastTarget(true);
    Node& frame = bg.addChild("Kuang");
    frame.rect().stretch();
    frame.rect().setOffsetMin({-10, -10});
    frame.rect().setOffsetMax({10, 10});
    cell.kuang = engine::Ref<engine::Image>(
        &image(frame, "ui/panelFlat", paletteColor("gold").withAlpha(0.85f), true));
    frame.setActive(false);
    Node& glow = bg.addChild("Glow");
    glow.rect().stretch();
    cell.xingying = engine::Ref<engine::Image>(&image(glow, "ui/glow", paletteColor("sky").withAlpha(0.5f)));
    Node& letter = inset(root, "Img", 0.2f);
    cell.valueim = engine::Ref<engine::Image>(&image(letter, "", Color{1, 1, 1, 0}));
    letter.component<engine::Image>()->setPreserveAspect(true);
    Node& star = root.addChild("Xing");
    star.rect().setAnchors({1, 1}, {1, 1});
    star.rect().setPivot({1, 1});
    star.rect().setAnchoredPosition({-4, -4});
    star.rect().setSizeDelta({64, 64});
    image(star, "ui/star");
    star.setActive(false);
    cell.xingpanl = engine::Ref<Node>(&star);
    cell.liziobj = engine::Ref<engine::ParticleEmitter>(&burst(root, "Lizi", paletteColor("gold"), 10));
}

void buildKey(Node& root) {
    root.rect().setSizeDelta({170, 170});
    root.addBehaviour<engine::TouchArea>().setBoxSize({190, 190});
    auto& key = root.addBehaviour<Kthemes>();
    Node& body = root.addChild("Body");
    body.rect().stretch();
    key.body = engine::Ref<Node>(&body);
    Node& face = inset(body, "Face", 0);
    key.face = engine::Ref<engine::Image>(&image(face, "ui/circleShadow"));
    Node& glow = inset(body, "Glow", -0.12f);
    key.yinimage = engine::Ref<engine::Image>(&image(glow, "ui/glow", Color{1, 1, 1, 0}));
    glow.setActive(false);
    Node& vine = inset(body, "Vine", -0.08f);
    image(vine, "anim/leaf00", paletteColor("leaf"));
    key.rattan = engine::Ref<Theme_LeafAnim>(&vine.addBehaviour<Theme_LeafAnim>());
    vine.setActive(false);
    Node& letter = inset(body, "Letter", 0.2f);
    key.btn = engine::Ref<engine::Image>(&image(letter, ""));
    key.btn->setPreserveAspect(true);
    Node& badge = root.addChild("Badge");
    badge.rect().place({0.5f, 0.5f}, {58, 58}, {58, 58});
    image(badge, "ui/circle", paletteColor("gold"));
    badge.rect().setLocalScale(0.f);
    Node& count = badge.addChild("Num");
    count.rect().stretch();
    key.NumInGameT = engine::Ref<engine::Text>(&label(count, "", 34, paletteColor("ink")));
    key.lizi[0] = engine::Ref<engine::ParticleEmitter>(&burst(root, "Burst0", paletteColor("gold"), 16));
    key.lizi[1] = engine::Ref<engine::ParticleEmitter>(&burst(root, "Burst1", Color{1, 1, 1, 1}, 10));
}

void buildTile(Node& root) {
    root.rect().setSizeDelta({84, 96});
    image(root, "ui/panelFlat", Color{1, 1, 1, 1}, true);
    Node& letter = inset(root, "Letter", 0.14f);
    image(letter, "").setPreserveAspect(true);
}

void buildSparkle(Node& root) {
    root.rect().setSizeDelta({56, 56});
    image(root, "ui/sparkle");
}

void buildHintLetter(Node& root) {
    root.rect().setSizeDelta({120, 120});
    image(root, "").setPreserveAspect(true);
    root.addBehaviour<themeHint>();
}

void buildKeyBadge(Node& root) {
    root.rect().setSizeDelta({58, 58});
    image(root, "ui/circle", paletteColor("gold"));
}

void buildFrame(Node& root) {
    auto& frame = root.addBehaviour<Frame>();
    frame.rt = engine::Ref<Node>(&root);
    // A soft rounded halo that glows out past the row the frame is sized to.
    Node& halo = root.addChild("Halo");
    halo.rect().stretch();
    halo.rect().setOffsetMin({-kHaloSpread, -kHaloSpread});
    halo.rect().setOffsetMax({kHaloSpread, kHaloSpread});
    frame.img = engine::Ref<engine::Image>(&image(halo, "ui/halo", Color{1, 1, 1, 1}, true));
}

void buildPraise(Node& root) {
    root.rect().setSizeDelta({700, 140});
    root.addBehaviour<engine::CanvasGroup>();
    Node& t = root.addChild("Text");
    t.rect().stretch();
    auto& text = label(t, "", 92, Color{1, 1, 1, 1});
    (void)text;
    auto& outline = t.addBehaviour<engine::CircleOutline>();
    outline.effectColor = paletteColor("primaryDark");
    outline.effectDistance = {5, 5};
}

// The frog sits on a cell, centred on it; its catch burst rides along until a catch places it.
void buildFrog(Node& root) {
    root.rect().place({0.5f, 0.5f}, {0, 0}, {150, 150});
    auto& frog = root.addBehaviour<Frogjump>();
    for (int i = 0; i < 4; ++i) frog.Blink.push_back("anim/frogBlink0" + std::to_string(i));
    for (int i = 0; i < 5; ++i) frog.Jump.push_back("anim/frogJump0" + std::to_string(i));
    for (int i = 0; i < 8; ++i) frog.disArr.push_back("anim/frogBurst0" + std::to_string(i));
    frog.Frog = engine::Ref<engine::Image>(&image(root, frog.Jump.front()));
    frog.Frog->setPreserveAspect(true);
    Node& burstNode = root.addChild("Disappear");
    burstNode.rect().place({0.5f, 0.5f}, {0, 0}, {190, 190});
    frog.disappearIm = engine::Ref<engine::Image>(&image(burstNode, frog.disArr.front()));
    burstNode.setActive(false);
}

void buildBonusLabel(Node& root) {
    root.rect().setSizeDelta({280, 60});
    label(root, "", 40, paletteColor("ink"));
}

// A panel card with a message and buttons, the look of every level dialog.
engine::Text& message(Node& root, Vec2 at, Vec2 size, int fontSize = 44) {
    Node& n = root.addChild("content");
    n.rect().place({0.5f, 0.5f}, at, size);
    auto& t = label(n, "", fontSize, paletteColor("ink"));
    t.setBold(false);
    t.setWrap(true);
    return t;
}

// A group of Next beside a video button, for the two video offers.
engine::Button& videoPair(Node& root, finishparent& panel, std::string_view name, engine::Ref<Node>& group) {
    Node& pair = root.addChild(std::string(name));
    pair.rect().place({0.5f, 0.5f}, {0, -420}, {820, 140});
    group = engine::Ref<Node>(&pair);
    engine::Button& next = look::textButton(pair, "Next", level::localText("Next"), {-200, 0}, {360, 130});
    next.onClick.connect(panel, &finishparent::next);
    engine::Button& video =
        look::textButton(pair, "Video", "", {200, 0}, {360, 130}, paletteColor("success"));
    Node& icon = video.node().addChild("Icon");
    icon.rect().place({0, 0.5f}, {50, 0}, {64, 64});
    image(icon, "emoji/video");
    return video;
}

void buildFinishPanel(Node& root) {
    auto& panel = root.addBehaviour<finishparent>();
    engine::Text* heading = look::panelFrame(root, {900, 1180}, level::localText("Level Complete"));
    panel.titleText = engine::Ref<engine::Text>(heading);
    if (heading != nullptr) panel.titlebj = engine::Ref<Node>(&heading->node());
    // The tree, its leaf bar and the leaves that fly into it.
    Node& tree = root.addChild("Tree");
    tree.rect().place({0.5f, 0.5f}, {0, 230}, {340, 340});
    Node& treeImage = tree.addChild("Image");
    treeImage.rect().stretch();
    panel.Treeimage = engine::Ref<engine::Image>(&image(treeImage, "shu/1"));
    panel.Treeimage->setPreserveAspect(true);
    auto& flier = root.addBehaviour<suyeM>();
    flier.yeArc = std::string(kLeaf);
    flier.yeimage = engine::Ref<Node>(&treeImage);
    Node& bar = tree.addChild("LeafBar");
    bar.rect().place({0.5f, 0}, {0, -40}, {420, 54});
    auto& leafBar = bar.addBehaviour<jindu>();
    leafBar.su = engine::Ref<Node>(&tree);
    leafBar.grop = engine::Ref<engine::CanvasGroup>(&bar.addBehaviour<engine::CanvasGroup>());
    image(bar, "ui/pill", paletteColor("primaryDark").withAlpha(0.3f), true);
    Node& barFill = bar.addChild("Fill");
    barFill.rect().stretch();
    auto& fill = image(barFill, "ui/pill", paletteColor("leaf"));
    fill.setType(engine::Image::Type::Filled);
    fill.setFillMethod(engine::Image::FillMethod::Horizontal);
    leafBar.sujdimg = engine::Ref<engine::Image>(&fill);
    Node& barText = bar.addChild("Text");
    barText.rect().stretch();
    leafBar.sujdText = engine::Ref<engine::Text>(&label(barText, "", 34, Color{1, 1, 1, 1}));
    Node& leaves = root.addChild("Leaves");
    leaves.rect().place({0.5f, 0.5f}, {230, 300}, {200, 90});
    image(leaves, "ui/pill", paletteColor("leaf"), true);
    panel.suyeaddP = engine::Ref<Node>(&leaves);
    Node& leavesText = leaves.addChild("Text");
    leavesText.rect().stretch();
    panel.suyenumText = engine::Ref<engine::Text>(&label(leavesText, "", 44, Color{1, 1, 1, 1}));
    leaves.rect().setLocalScale(0.f);
    // The chapter's progress and its gift.
    Node& chapter = root.addChild("Chapter");
    chapter.rect().place({0.5f, 0.5f}, {0, -80}, {780, 150});
    panel.chapterPanl = engine::Ref<Node>(&chapter);
    Node& chapterLabel = chapter.addChild("Label");
    chapterLabel.rect().place({0.5f, 1}, {-50, -25}, {640, 50});
    panel.chapterText = engine::Ref<engine::Text>(&label(chapterLabel, "", 38, paletteColor("ink")));
    Node& track = chapter.addChild("Track");
    track.rect().place({0.5f, 0}, {-50, 35}, {640, 48});
    image(track, "ui/pill", paletteColor("primaryDark").withAlpha(0.25f), true);
    Node& trackFill = track.addChild("Fill");
    trackFill.rect().stretch();
    auto& chapterFill = image(trackFill, "ui/pill", paletteColor("gold"));
    chapterFill.setType(engine::Image::Type::Filled);
    chapterFill.setFillMethod(engine::Image::FillMethod::Horizontal);
    panel.jinduim = engine::Ref<engine::Image>(&chapterFill);
    Node& box = chapter.addChild("box");
    box.rect().place({1, 0.5f}, {-40, 0}, {110, 110});
    image(box, "emoji/gift");
    Node& gift = chapter.addChild("Newcoin");
    gift.rect().place({1, 0.5f}, {-40, 90}, {180, 60});
    Node& giftText = gift.addChild("Text");
    giftText.rect().stretch();
    label(giftText, "", 40, paletteColor("gold"));
    gift.setActive(false);
    panel.Newcoin = engine::Ref<Node>(&gift);
    chapter.rect().setLocalScale(0.f);
    Node& again = root.addChild("Again");
    again.rect().place({0.5f, 0.5f}, {0, -80}, {700, 70});
    panel.AgainText = engine::Ref<engine::Text>(&label(again, "", 40, paletteColor("ink")));
    panel.AgainText->setText(level::localText("Completed"));
    // The Next button alone, and beside each of the two video offers.
    engine::Button& next = look::textButton(root, "Next", level::localText("Next"), {0, -420}, {420, 140});
    panel.nextbtn = engine::Ref<Node>(&next.node());
    panel.nextT = engine::Ref<engine::Text>(next.node().find("label")->component<engine::Text>());
    next.onClick.connect(panel, &finishparent::next);
    engine::Button& coins = videoPair(root, panel, "NextAndCoins", panel.nextbtnAndRewardbtn);
    Node& amount = coins.node().addChild("Amount");
    amount.rect().place({0.5f, 0.5f}, {30, 0}, {220, 80});
    panel.DoubleCollectjinbiText = engine::Ref<engine::Text>(&priceTag(amount, 44, Color{1, 1, 1, 1}));
    panel.doubleCoinPos = engine::Ref<Node>(&coins.node());
    coins.onClick.connect(panel, &finishparent::watchDoubleBonusVideo);
    panel.VedioBtn = engine::Ref<engine::Button>(&coins);
    engine::Button& hintOff = videoPair(root, panel, "NextAndHintOff", panel.nextbtnAndHintOffbtn);
    Node& off = hintOff.node().addChild("Off");
    off.rect().place({0.5f, 0.5f}, {30, 0}, {220, 80});
    label(off, "-30%", 48, Color{1, 1, 1, 1});
    hintOff.onClick.connect(panel, &finishparent::watchHintOffVideo);
    panel.HintOffVedioBtn = engine::Ref<engine::Button>(&hintOff);
    // The level dictionary (English levels only).
    Node& dictionary = root.addChild("Dictionary");
    dictionary.rect().place({0, 1}, {90, -90}, {110, 110});
    image(dictionary, "emoji/book");
    dictionary.addBehaviour<engine::Button>().onClick.connect(panel, &finishparent::ShowFinishDictinaryList);
    panel.LevelDictionaryButton = engine::Ref<Node>(&dictionary);
}

void buildLeaf(Node& root) {
    root.rect().setSizeDelta({56, 56});
    image(root, "emoji/leaf");
}

void buildFinishNotice(Node& root) {
    auto& notice = root.addBehaviour<finishtishi>();
    look::panelFrame(root, {760, 480}, level::localText("Level Complete"));
    Node& trophy = root.addChild("Trophy");
    trophy.rect().place({0.5f, 0.5f}, {0, 0}, {180, 180});
    image(trophy, "emoji/trophy");
    engine::Button& ok = look::textButton(root, "Ok", level::localText("OK"), {0, -160}, {320, 120});
    ok.onClick.connect(notice, &finishtishi::back);
}

// The hint guides: a text card between the lifted grid and the wheel, the hand on the lifted
// button, and the "Free" label the button wears meanwhile.
void buildHintGuide(Node& root) {
    root.rect().stretch();
    auto& guide = root.addBehaviour<hintyd>();
    Node& box = root.addChild("Box");
    box.rect().place({0.5f, 0.5f}, {0, 60}, {900, 230});
    image(box, "ui/panel", Color{1, 1, 1, 1}, true);
    Node& bulb = box.addChild("Bulb");
    bulb.rect().place({0, 0.5f}, {90, 0}, {110, 110});
    image(bulb, "emoji/bulb");
    guide.content = engine::Ref<engine::Text>(&message(box, {75, 0}, {640, 190}, 42));
    Node& free = root.addChild("Free");
    free.rect().place({0.5f, 0.5f}, {0, 0}, {0, 0});
    // Above the button it is laid on.
    Node& pill = free.addChild("Pill");
    pill.rect().place({0.5f, 0.5f}, {0, 92}, {150, 56});
    image(pill, "ui/pill", paletteColor("success"), true);
    Node& freeText = pill.addChild("Text");
    freeText.rect().stretch();
    freeText.rect().setOffsetMin({10, 0});
    freeText.rect().setOffsetMax({-10, 0});
    label(freeText, level::localText("Free"), 34, Color{1, 1, 1, 1});
    free.setActive(false);
    guide.freeobj = engine::Ref<Node>(&free);
    guide.shou = engine::Ref<Node>(&guideHand(root, "Hand").node());
}

void buildSwipeGuide(Node& root) {
    root.rect().stretch();
    auto& guide = root.addBehaviour<huaciYd>();
    Node& box = root.addChild("Box");
    box.rect().place({0.5f, 0}, {0, 840}, {900, 150});
    image(box, "ui/panelFlat", Color{1, 1, 1, 0.95f}, true);
    guide.t = engine::Ref<engine::Text>(&message(box, {0, 0}, {840, 130}, 40));
    guide.shou = engine::Ref<Node>(&guideHand(root, "Hand").node());
}

void buildLetterCountGuide(Node& root) {
    auto& guide = root.addBehaviour<buyKeyYd>();
    look::panelFrame(root, {820, 600}, "");
    guide.content = engine::Ref<engine::Text>(&message(root, {0, 80}, {700, 260}));
    engine::Button& tryIt = look::textButton(root, "Try", level::localText("Free"), {0, -180}, {320, 120},
                                             paletteColor("success"));
    engine::Button& ok = look::textButton(root, "Ok", level::localText("OK"), {0, -180}, {320, 120});
    guide.thisbtn = engine::Ref<Node>(&ok.node());
    ok.node().setActive(false);
    tryIt.onClick.connect(tryIt.node(), [](Node& tryNode) {
        tryNode.setActive(false);
        if (GameScene* game = GameScene::single.get()) game->buykeybtn();
    });
    ok.onClick.connect(guide, &buyKeyYd::guanbi);
}

void buildSkipPanel(Node& root) {
    auto& panel = root.addBehaviour<NewSkipLevel>();
    look::panelFrame(root, {820, 560}, level::localText("Skip Level"));
    Node& price = root.addChild("Price");
    price.rect().place({0.5f, 0.5f}, {0, 20}, {500, 90});
    panel.Price = engine::Ref<engine::Text>(&priceTag(price, 60, paletteColor("ink")));
    engine::Button& skip = look::textButton(root, "Skip", level::localText("Skip Level"), {0, -170},
                                            {420, 120}, paletteColor("success"));
    skip.onClick.connect(panel, &NewSkipLevel::OnSkipBtnClick);
    look::closeButton(root).onClick.connect(panel, &NewSkipLevel::Close);
}

void buildFrogGuide(Node& root) {
    auto& guide = root.addBehaviour<Frogyd>();
    look::panelFrame(root, {760, 520}, "");
    // The board's frog is shown here while the guide is up.
    Node& spot = root.addChild("FrogSpot");
    spot.rect().place({0.5f, 1}, {0, -120}, {150, 150});
    message(root, {0, -30}, {660, 170}).setText(level::localText("FrogydContent"));
    engine::Button& ok = look::textButton(root, "Ok", level::localText("OK"), {0, -190}, {320, 110});
    ok.onClick.connect(guide, &Frogyd::guanbi);
    look::closeButton(root).onClick.connect(guide, &Frogyd::guanbi);
}

void buildBonusGuide(Node& root) {
    auto& guide = root.addBehaviour<BonusGuide>();
    look::panelFrame(root, {760, 480}, level::localText("Bonus Words"));
    look::closeButton(root).onClick.connect(guide, &BonusGuide::guanbi);
}

}  // namespace

void registerAll(engine::Templates& templates) {
    templates.add(std::string(kCell), buildCell);
    templates.add(std::string(kKey), buildKey);
    templates.add(std::string(kTile), buildTile);
    templates.add(std::string(kSparkle), buildSparkle);
    templates.add(std::string(kHintLetter), buildHintLetter);
    templates.add(std::string(kKeyBadge), buildKeyBadge);
    templates.add(std::string(kFrame), buildFrame);
    templates.add(std::string(kPraise), buildPraise);
    templates.add(std::string(kBonusLabel), buildBonusLabel);
    templates.add(std::string(kFrog), buildFrog);
    PreLoading::addTemplate(templates, "finishpanl", buildFinishPanel);
    PreLoading::addTemplate(templates, "finishpanl_wordpass", buildFinishPanel);
    PreLoading::addTemplate(templates, "hintyd", buildHintGuide);
    PreLoading::addTemplate(templates, "huaciYd", buildSwipeGuide);
    PreLoading::addTemplate(templates, "buyKeyYd", buildLetterCountGuide);
    PreLoading::addTemplate(templates, "NewSkiplevel", buildSkipPanel);
    PreLoading::addTemplate(templates, "Frogyd", buildFrogGuide);
    PreLoading::addTemplate(templates, "BonusGuide", buildBonusGuide);
    PreLoading::addTemplate(templates, "finishtishi", buildFinishNotice);
    templates.add(std::string(kLeaf), buildLeaf);
}

}  // namespace game::level_templates
