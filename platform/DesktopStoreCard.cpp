/*
 * Builds the purchase card out of engine nodes and reports the player's choice once. open() lays
 * out the canvas, stores the answer callback, joins the buttons to confirm() and cancel(), and
 * sends the game to the background. The buttons and the back key all end in finish(), which brings
 * the game back, removes the card and only then calls the callback.
 */
#include "platform/DesktopStoreCard.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "platform/StandinTexts.h"

namespace platform {
namespace {

using engine::Node;
using engine::Vec2;

engine::Text& label(Node& parent, const std::string& name, std::string text, Vec2 at, Vec2 size, int fontSize,
                    engine::Color colour, bool bold) {
    Node& n = parent.addChild(name);
    n.rect().place({0.5f, 0.5f}, at, size);
    auto& t = n.addBehaviour<engine::Text>();
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    t.setBold(bold);
    t.setColor(colour);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    return t;
}

engine::Button& button(Node& parent, const std::string& name, const std::string& caption, Vec2 at,
                       const std::string& sprite) {
    Node& n = parent.addChild(name);
    n.rect().place({0.5f, 0.5f}, at, {400, 130});
    auto& art = n.addBehaviour<engine::Image>();
    art.setSprite(sprite);
    art.setType(engine::Image::Type::Sliced);
    auto& pressed = n.addBehaviour<engine::Button>();
    label(n, "label", caption, {0, 0}, {380, 110}, 48, {1, 1, 1, 1}, true);
    return pressed;
}

// Fills the first occurrence of the slot only; a text without it comes back unchanged.
std::string replaced(std::string text, std::string_view slot, const std::string& value) {
    if (const auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
    return text;
}

}  // namespace

DesktopStoreCard& DesktopStoreCard::open(const std::string& product, const std::string& price,
                                         Answer answer) {
    auto& engine = engine::Engine::current();
    Node& root = engine.scenes().keptScene().createNode("TestStoreCard");
    auto& canvas = root.addBehaviour<engine::Canvas>();
    canvas.setSortingOrder(kSortingOrder);
    root.addBehaviour<engine::CanvasScaler>().setMatchWidthOrHeight(1);
    root.addBehaviour<engine::GraphicRaycaster>();

    // The dim backdrop takes every touch meant for the game behind.
    Node& dim = root.addChild("Dim");
    dim.rect().stretch();
    dim.addBehaviour<engine::Image>().setColor(engine::paletteColor("dim"));

    Node& sheet = root.addChild("Sheet");
    // Anchored along the bottom edge with no extra width, so it spans the screen. Of its height of
    // 720, 40 lie below the edge and 680 show.
    sheet.rect().setAnchors({0, 0}, {1, 0});
    sheet.rect().setPivot({0.5f, 0});
    sheet.rect().setSizeDelta({0, 720});
    sheet.rect().setAnchoredPosition({0, -40});
    auto& paper = sheet.addBehaviour<engine::Image>();
    paper.setSprite("ui/panel");
    paper.setType(engine::Image::Type::Sliced);

    Node& badge = sheet.addChild("Badge");
    badge.rect().place({0.5f, 1}, {0, -90}, {620, 88});
    auto& pill = badge.addBehaviour<engine::Image>();
    pill.setSprite("ui/pill");
    pill.setType(engine::Image::Type::Sliced);
    pill.setColor(engine::paletteColor("danger"));
    label(badge, "label", StandinTexts::text("TestStoreTitle", "Test Store"), {0, 0}, {580, 80}, 42,
          {1, 1, 1, 1}, true);

    const std::string question = StandinTexts::text("TestStoreQuestion", "Buy {0} for {1}?");
    // The inner call runs first: with "250 Coins" and "$1.99", "Buy {0} for {1}?" becomes "Buy 250
    // Coins for {1}?" and then "Buy 250 Coins for $1.99?".
    label(sheet, "Question", replaced(replaced(question, "{0}", product), "{1}", price), {0, 120}, {960, 170},
          56, engine::paletteColor("ink"), true)
        .setWrap(true);
    label(sheet, "Note", StandinTexts::text("TestStoreNote", "This is a test store: nothing is charged."),
          {0, 10}, {960, 70}, 36, engine::paletteColor("inkSoft"), false)
        .setWrap(true);

    // Sits on the root node, so destroying its own node in finish() takes the backdrop and the
    // sheet along.
    auto& card = root.addBehaviour<DesktopStoreCard>();
    card.answer_ = std::move(answer);
    // The two centres are 460 apart and each button is 400 wide, which leaves a gap of 60.
    button(sheet, "Cancel", StandinTexts::text("Cancel", "Cancel"), {-230, -150}, "ui/button_blue")
        .onClick.connect(card, &DesktopStoreCard::cancel);
    button(sheet, "Confirm", StandinTexts::text("Confirm", "Confirm"), {230, -150}, "ui/button_green")
        .onClick.connect(card, &DesktopStoreCard::confirm);

    // The store's screen takes the game to the background until it is answered.
    engine.setApplicationFocus(false);
    engine.setApplicationPause(true);
    return card;
}

void DesktopStoreCard::onEnable() {
    backHook_ = engine::Engine::current().pointerPhase.connect(*this, &DesktopStoreCard::takeBackKey);
}

void DesktopStoreCard::onDisable() {
    engine::Engine::current().pointerPhase.disconnect(backHook_);
}

void DesktopStoreCard::takeBackKey() {
    auto& input = engine::Engine::current().input();
    if (!input.backPressed()) return;
    // Used up before cancelling, so the same press is not left for the game that comes back.
    input.consumeBack();
    cancel();
}

void DesktopStoreCard::finish(bool confirmed) {
    // Takes the callback out first, so a second confirm or cancel finds it empty and returns. The
    // explicit nullptr matters, as a moved-from std::function need not be empty. The local one
    // also outlives the card, which is destroyed before the call.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    if (!answer) return;
    auto& engine = engine::Engine::current();
    // Undoes the two calls at the end of open() in reverse order, so the game is running again
    // when the answer arrives.
    engine.setApplicationPause(false);
    engine.setApplicationFocus(true);
    node().destroy();
    answer(confirmed);
}

}  // namespace platform
