// The looks of the settings, the pause menu and the how-to-play pager, on the common paper card.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineStrip.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/dialogs/mianbsz.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/GameScenes.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/ShareClass.h"
#include "game/home/HomeLook.h"
#include "game/home/SettingP.h"
#include "game/home/helpParent.h"
#include "game/level/GUIBezierPath.h"
#include "game/services/Prompts.h"

namespace game::home {
namespace {

using engine::Node;
using engine::paletteColor;
using engine::Vec2;
using view::place;

// Sprite paths shared by the three builders below. Every wideButton call passes one of them, so
// changing a path here recolours that button kind in all three dialogs.
constexpr const char* kGreen = "ui/button_green";
constexpr const char* kBlue = "ui/button_blue";
constexpr const char* kOrange = "ui/button_orange";
// Set on every wideButton caption, whatever size prompts::button gave it, so that captions of wide
// and narrow buttons match.
constexpr int kButtonFont = 40;
// The pause menu's heights without and with the daily entry: whole strips of its background.
constexpr float kPauseHeight = 890;
// Exactly one 130-unit button step more than 890. The help button ends at 720 + 116 = 836 below
// the top edge and the daily button at 850 + 116 = 966, so either height leaves 54 units under its
// last button. Moving a row means changing these heights too. It is an int because it goes into
// the panel's int field y.
constexpr int kPauseDailyHeight = 1020;

// Looks the key up at the moment of the call and returns plain text, so a caption made with it
// carries the language that was current when its builder ran.
std::string text(const char* key) {
    return LanguageService::Instance().GetStringByKey(key);
}

// A button whose caption may run to two lines.
engine::Button& wideButton(Node& root, const std::string& name, const std::string& label, Vec2 at, Vec2 size,
                           const char* sprite, Vec2 anchor = {0.5f, 0.5f}) {
    // prompts::button takes no anchor, so the rect is placed a second time with the caller's. The
    // pause menu passes the top edge {0.5, 1}, which keeps its rows at a fixed distance from the
    // top when the panel changes height.
    engine::Button& button = prompts::button(root, name, label, at, size, sprite);
    button.node().rect().place(anchor, at, size);
    if (Node* caption = button.node().find("label")) {
        // The offsets hold the text 24 units from the sides and 6 from the top and bottom. For a
        // caption stretched over its button, a 370 by 116 button leaves 322 by 104 for the text.
        caption->rect().setOffsetMin({24, 6});
        caption->rect().setOffsetMax({-24, -6});
        if (auto* t = caption->component<engine::Text>()) {
            t->setFontSize(kButtonFont);
            // Wrapping lets a long translation break into a second line inside the narrow 370-unit
            // buttons.
            t->setWrap(true);
        }
    }
    // The button is returned so that the caller can attach its action; nothing is connected here.
    return button;
}

// A switch card: icon, caption and the on/off picture that takes the taps.
engine::Image& switchCard(Node& root, const std::string& name, const char* icon, const char* key, Vec2 at,
                          Vec2 size, Vec2 anchor = {0.5f, 0.5f}) {
    // The parts are laid out for a card 760 wide: the icon takes 60 to 132 from the left edge, the
    // caption 160 to 560, the switch 574 to 724. The caption width of size.x - 360 gives 400 there
    // and shrinks with a narrower card, while icon and switch keep their size.
    Node& card = place(root, name, anchor, at, size);
    look::image(card, "ui/card", {1, 1, 1, 1}, true, false);
    look::image(place(card, "Icon", {0, 0.5f}, {60, 0}, {72, 72}), icon, {1, 1, 1, 1}, false, false);
    Node& caption = place(card, "Text", {0.5f, 0.5f}, {-20, 0}, {size.x - 360, 80});
    engine::Text& label = look::label(caption, text(key), 40, paletteColor("ink"));
    label.setAlignment(engine::TextAnchor::MiddleLeft);
    Node& toggle = place(card, "switch", {1, 0.5f}, {-36, 0}, {150, 84});
    // The button sits on the switch node and not on the card, so the action belongs to the switch
    // alone. The returned image is on that same node, which is how onSwitch finds the button again
    // from the image.
    toggle.addBehaviour<engine::Button>();
    return look::image(toggle, "theme_shou/switchOn");
}

// Panel is deduced from both the panel and the member pointer, and the two must agree.
// &SettingP::sound is a pointer to a SettingP member, so the builders pass their SettingP
// reference and not the derived panel.
template <class Panel>
void onSwitch(engine::Image& image, Panel& panel, void (Panel::*action)()) {
    // An image whose node carries no button is left without an action, silently.
    if (auto* b = image.node().component<engine::Button>()) prompts::onPress(*b, panel, action);
}

// Builds the home settings on the given root. Besides the looks it has to fill the references the
// panel's methods work with: both switch images, the sprite pair, the flag image with its list,
// and the cloud save button with its caption.
void buildSetting(Node& root) {
    auto& panel = root.addBehaviour<theme_Setting>();
    // The same object seen as its base class, for connecting the actions that SettingP declares.
    SettingP& settings = panel;
    look::panelFrame(root, {900, 1160}, text("Settings"));
    prompts::onPress(look::closeButton(root), settings, &SettingP::guan);
    // The order is fixed by the stored values: index 0 is off and index 1 is on, as in type and
    // musicType. Both switches share this one pair.
    panel.soundspr = {"theme_shou/switchOff", "theme_shou/switchOn"};
    engine::Image& sound = switchCard(root, "Sound", "emoji/sound", "Sound", {0, 350}, {760, 124});
    onSwitch(sound, settings, &SettingP::sound);
    panel.soundIm = engine::Ref<engine::Image>(&sound);
    engine::Image& music = switchCard(root, "Music", "emoji/music", "Music", {0, 210}, {760, 124});
    onSwitch(music, settings, &SettingP::music);
    panel.MusicIm = engine::Ref<engine::Image>(&music);

    Node& language = place(root, "Language", {0.5f, 0.5f}, {0, 70}, {760, 124});
    look::image(language, "ui/card", {1, 1, 1, 1}, true);
    // Unlike the sound and music cards, the whole language card is the button, so a tap on the
    // icon or the flag area also leads to languebtn.
    prompts::onPress(language.addBehaviour<engine::Button>(), settings, &SettingP::languebtn);
    look::image(place(language, "Icon", {0, 0.5f}, {60, 0}, {72, 72}), "theme_shou/globe", {1, 1, 1, 1},
                false, false);
    Node& flag = place(language, "langueIm", {0.5f, 0.5f}, {30, 0}, {440, 84});
    panel.langueIm = engine::Ref<engine::Image>(&look::image(flag, "", {1, 1, 1, 1}, false, false));
    // The box is 440 by 84, far wider than a flag; keeping the aspect stops the picture from being
    // stretched across it.
    flag.component<engine::Image>()->setPreserveAspect(true);
    // The position in the list is the language index, so language 3 is found under "lang/3".
    // Entries must stay in this order, without gaps. The panel was added just above, so its list
    // starts empty and ends with lang::kCount entries.
    for (int i = 0; i < lang::kCount; ++i) panel.Contryspr.push_back("lang/" + std::to_string(i));

    prompts::onPress(wideButton(root, "Help", text("How to Play"), {0, -75}, {760, 116}, kGreen), settings,
                     &SettingP::Help);
    // The paired buttons line up with the 760-unit rows above: centred at -195 and 195 and 370
    // wide, they reach from -380 to 380 with a gap of 20 between them.
    prompts::onPress(wideButton(root, "Rate", text("Rate Us"), {-195, -215}, {370, 116}, kBlue), settings,
                     &SettingP::rate);
    prompts::onPress(wideButton(root, "Contact", text("Contact Us"), {195, -215}, {370, 116}, kBlue),
                     settings, &SettingP::Connect);
    prompts::onPress(wideButton(root, "Policy", text("Privacy Policy"), {-195, -355}, {370, 116}, kBlue),
                     settings, &SettingP::Policy);
    engine::Button& cloud = wideButton(root, "FBbtn", text("Data Save"), {195, -355}, {370, 116}, kOrange);
    prompts::onPress(cloud, settings, &SettingP::FBbtn);
    // The node and its caption are kept separately, so the panel can change the button as a whole
    // or just its wording.
    panel.fbobj = engine::Ref<Node>(&cloud.node());
    if (Node* caption = cloud.node().find("label"))
        panel.fbtext = engine::Ref<engine::Text>(caption->component<engine::Text>());

    Node& version = place(root, "version", {0.5f, 0}, {0, 50}, {600, 50});
    look::label(version, "v" + std::string(ShareClass::kAppVersion), 30, paletteColor("inkSoft"))
        .setBold(false);
}

// Builds the pause menu. Here the root itself is the sized panel, without look::panelFrame, and
// the rows hang from its top edge, so a taller panel gains room at the bottom and no row has to
// move.
void buildPause(Node& root) {
    root.rect().place({0.5f, 0.5f}, {0, 0}, {960, kPauseHeight});
    auto& panel = root.addBehaviour<theme_Pause>();
    SettingP& settings = panel;
    // Only stored here. The root starts at the lower height, and y holds the height that goes with
    // the visible daily button.
    panel.y = kPauseDailyHeight;
    root.addBehaviour<mianbsz>();
    // The panel keeps its own root, the node whose height differs between the two forms.
    panel.mianb = engine::Ref<Node>(&root);
    Node& heading = place(root, "title", {0.5f, 1}, {0, -80}, {740, 90});
    look::label(heading, text("Pause"), 56, paletteColor("ink"));
    prompts::onPress(look::closeButton(root), settings, &SettingP::guan);
    panel.soundspr = {"theme_shou/switchOff", "theme_shou/switchOn"};
    engine::Image& sound =
        switchCard(root, "Sound", "emoji/sound", "Sound", {0, -200}, {760, 110}, {0.5f, 1});
    onSwitch(sound, settings, &SettingP::sound);
    panel.soundIm = engine::Ref<engine::Image>(&sound);
    engine::Image& music =
        switchCard(root, "Music", "emoji/music", "Music", {0, -320}, {760, 110}, {0.5f, 1});
    onSwitch(music, settings, &SettingP::music);
    panel.MusicIm = engine::Ref<engine::Image>(&music);
    // quit and Home are declared by theme_Pause, so these two connections take the derived panel,
    // while the others in this menu go through the base reference.
    prompts::onPress(wideButton(root, "quit", text("Level Select"), {0, -460}, {640, 116}, kBlue, {0.5f, 1}),
                     panel, &theme_Pause::quit);
    prompts::onPress(wideButton(root, "Home", text("Home"), {0, -590}, {640, 116}, kOrange, {0.5f, 1}), panel,
                     &theme_Pause::Home);
    prompts::onPress(wideButton(root, "Help", text("How to Play"), {0, -720}, {640, 116}, kGreen, {0.5f, 1}),
                     settings, &SettingP::Help);
    engine::Button& daily =
        wideButton(root, "dailyobj", text("Daily Challenge"), {0, -850}, {640, 116}, kBlue, {0.5f, 1});
    // The scene is looked up at each press, so a press does nothing while the daily scene is not
    // registered. The handler captures nothing and does not depend on the panel.
    daily.onClick.connect([] {
        if (!engine::Engine::current().scenes().hasScene(std::string(scenes::DailySence))) return;
        PreLoading::loadScene(scenes::DailySence);
    });
    // Hidden to match the lower starting height. Showing it through dailyobj belongs together with
    // the height in y; at 890 the button would stick out below the panel, since it ends at 966.
    daily.node().setActive(false);
    panel.dailyobj = engine::Ref<Node>(&daily.node());
}

// A key of the demonstration's wheel or word: its picture, or its letter as text.
Node& letterTile(Node& parent, const std::string& name, Vec2 at, float size, const char* back) {
    // Both children are always created, and the code that fills the tile chooses between them.
    // Callers find the text by the child name "Letter", so that name must stay. A size of 112
    // gives a picture of 89.6 and a font size of 67, the fraction being cut off.
    Node& tile = place(parent, name, {0.5f, 0.5f}, at, {size, size});
    // A null back leaves the tile without a background, for letters that lie on a strip of their
    // own.
    if (back != nullptr) look::image(tile, back, {1, 1, 1, 1}, false, false);
    look::image(place(tile, "Art", {0.5f, 0.5f}, {0, 0}, {size * 0.8f, size * 0.8f}), "", {1, 1, 1, 1}, false,
                false);
    look::label(place(tile, "Letter", {0.5f, 0.5f}, {0, 0}, {size, size}), "", static_cast<int>(size * 0.6f),
                paletteColor("ink"));
    return tile;
}

// Index counts from 0. Page 1 starts at 800 + 10 = 810 and ends at 1590, inside its slot from 800
// to 1600, so neighbouring pages stay 20 units apart.
Node& helpPage(Node& strip, int index, const char* captionKey) {
    // Pages side by side from the strip's left edge, each a little inside its 800-unit slot.
    Node& page = place(strip, "page" + std::to_string(index), {0, 0.5f},
                       {helpParent::kPageWidth * static_cast<float>(index) + 10, 0}, {780, 900});
    prompts::message(page, {0, -360}, {740, 160}, 42).setText(text(captionKey));
    return page;
}

// Builds the pager and hands its moving parts to the panel through references: the scroll area and
// strip, the demonstration's pieces, the arrows and the dots. The close button and the OK button
// both end in skip.
void buildHelp(Node& root) {
    auto& panel = root.addBehaviour<theme_help>();
    helpParent& pager = panel;
    look::panelFrame(root, {900, 1360}, text("How to Play"));
    prompts::onPress(look::closeButton(root), pager, &helpParent::skip);

    Node& viewport = place(root, "Srect", {0.5f, 0.5f}, {0, 10}, {helpParent::kPageWidth, 920});
    // Fully transparent, so the viewport has an image without painting over the card. The mask on
    // the same node cuts off the neighbouring pages.
    viewport.addBehaviour<engine::Image>().setColor({1, 1, 1, 0});
    viewport.addBehaviour<engine::RectMask>();
    auto& scroll = viewport.addBehaviour<engine::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // Without inertia the strip does not glide on after a drag is released.
    scroll.inertia = false;
    Node& strip = viewport.addChild("rect");
    strip.rect().setSizeDelta({helpParent::kPageWidth * helpParent::kPages, 920});
    // The pivot at the middle of the first page: page n shows at local x -800 n.
    strip.rect().setPivot({0.5f / helpParent::kPages, 0.5f});
    scroll.setContent(&strip);
    panel.Srect = engine::Ref<engine::ScrollRect>(&scroll);
    panel.rect = engine::Ref<Node>(&strip);

    // Page 1: the hand swipes the word on a small wheel.
    Node& demo = helpPage(strip, 0, "HelpPage0");
    Node& wheel = place(demo, "wheel", {0.5f, 0.5f}, {0, -40}, {460, 460});
    look::image(wheel, "ui/circle", paletteColor("sky").withAlpha(0.45f), false, false);
    // The line lies under the keys, as on the board.
    Node& line = wheel.addChild("xian");
    line.rect().stretch();
    auto& strokes = line.addBehaviour<engine::LineStrip>();
    // Equal start and end values give the line one width and one colour along its whole length.
    strokes.startWidth = strokes.endWidth = 18;
    strokes.startColor = strokes.endColor = paletteColor("accent");
    auto& curve = line.addBehaviour<GUIBezierPath>();
    curve.isGuide = true;
    // The curve and the strip it draws with share the node "xian"; the curve reaches the strip
    // through this reference, so it must be set.
    curve.lineRenderer = engine::Ref<engine::LineStrip>(&strokes);
    panel.xian = engine::Ref<GUIBezierPath>(&curve);
    panel.Bezierxian = engine::Ref<Node>(&line);
    // The order is left, right, top, bottom and not a walk around the wheel. The panel's key array
    // uses the same indices, so reordering the points moves the keys the demonstration refers to.
    const Vec2 keys[] = {{-150, 0}, {150, 0}, {0, 150}, {0, -150}};
    for (std::size_t i = 0; i < 4; ++i)
        panel.key[i] =
            engine::Ref<Node>(&letterTile(wheel, "key" + std::to_string(i), keys[i], 112, "ui/circle"));
    Node& preview = place(demo, "vp", {0.5f, 0.5f}, {-145, 300}, {50, 100});
    // With the pivot on its left edge, the strip keeps that edge at -145 and grows to the right,
    // along the letters, when its width changes.
    preview.rect().setPivot({0, 0.5f});
    look::image(preview, "ui/panelFlat", paletteColor("primary"), true, false);
    preview.setActive(false);
    panel.vp = engine::Ref<Node>(&preview);
    for (std::size_t i = 0; i < 4; ++i) {
        // The four letters are centred at -120, -40, 40 and 120. They are created after the
        // preview strip and therefore lie over it.
        Node& letter = letterTile(demo, "value" + std::to_string(i), {-120 + 80 * static_cast<float>(i), 300},
                                  84, nullptr);
        // letterTile colours its text in ink; these letters lie on the primary-coloured strip and
        // take the paper colour instead.
        if (auto* t = letter.find("Letter")->component<engine::Text>()) t->setColor(paletteColor("paper"));
        letter.setActive(false);
        panel.value[i] = engine::Ref<Node>(&letter);
    }
    Node& hand = place(wheel, "shou", {0.5f, 0.5f}, {-350, 0}, {130, 130});
    // The pivot, 39 units from the left and about 120 up in the 130-unit picture, is the point
    // that a position places. As a child of the wheel the hand shares the keys' coordinates, so a
    // key's position can be used for it directly. It starts at -350, outside the wheel's radius of
    // 230.
    hand.rect().setPivot({0.3f, 0.92f});
    look::image(hand, "theme_shou/hand", {1, 1, 1, 1}, false, false);
    hand.setActive(false);
    panel.shou = engine::Ref<Node>(&hand);

    // Page 2: the word fills its row of boxes.
    Node& board = helpPage(strip, 1, "HelpPage1");
    // The boxes are centred at -195, -65, 65 and 195. At 120 wide and 130 apart they leave gaps of
    // 10.
    for (std::size_t i = 0; i < 4; ++i)
        panel.value2[i] =
            engine::Ref<Node>(&letterTile(board, "value2_" + std::to_string(i),
                                          {-195 + 130 * static_cast<float>(i), 60}, 120, "theme_shou/cell"));
    // Page 3: hints and coins.
    Node& hints = helpPage(strip, 2, "HelpPage2");
    prompts::picture(hints, "bulb", "emoji/bulb", {-110, 80}, {200, 200});
    prompts::picture(hints, "coin", "ui/coin", {120, 60}, {150, 150});

    const char* arrows[] = {"theme_shou/arrowNext", "theme_shou/arrowBack"};
    const float arrowX[] = {390, -390};
    for (int i = 0; i < 2; ++i) {
        engine::Button& arrow = view::iconButton(root, i == 0 ? "next" : "previous", {0.5f, 0.5f},
                                                 {arrowX[i], 10}, arrows[i], 96);
        // The handler copies the step, so each arrow keeps its own: button 0 goes forward by 1,
        // button 1 back by 1.
        const int step = i == 0 ? 1 : -1;
        arrow.onClick.connect(panel, [step](helpParent& p) { p.Buttonadd(step); });
        panel.btn[static_cast<std::size_t>(i)] = engine::Ref<Node>(&arrow.node());
    }
    // The pager opens on its first page, where there is nothing to go back to.
    panel.btn[1]->setActive(false);
    // Must be set before the loop below, which reads both pictures from it: the dot of the first
    // page starts with index 1, the others with index 0.
    panel.im = {"theme_shou/dot", "theme_shou/dotOn"};
    for (std::size_t i = 0; i < helpParent::kPages; ++i) {
        // Subtracting 1 centres a row of three dots, at -56, 0 and 56. Another number of pages
        // needs another offset.
        Node& dot = place(root, "dian" + std::to_string(i), {0.5f, 0.5f},
                          {(static_cast<float>(i) - 1) * 56, -480}, {30, 30});
        panel.dian[i] = engine::Ref<engine::Image>(
            &look::image(dot, panel.im[i == 0 ? 1 : 0], {1, 1, 1, 1}, false, false));
    }
    prompts::onPress(wideButton(root, "skip", text("OK"), {0, -580}, {420, 120}, kGreen), pager,
                     &helpParent::skip);
}

}  // namespace

// Pairs each dialog name with its builder. The dialogs are opened by these strings, so a rename
// has to be made at the openers as well.
void registerSettingTemplates(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "Setting", buildSetting);
    PreLoading::addTemplate(templates, "Pause", buildPause);
}

// Registered apart from the two dialogs above, so a start-up that needs all three has to call both
// functions.
void registerHelpTemplate(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "Help", buildHelp);
}

}  // namespace game::home
