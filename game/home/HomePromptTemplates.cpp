// The looks of the home screen's prompts, on the common paper card.
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/PreLoading.h"
#include "game/home/HomePrompts.h"
#include "game/services/Prompts.h"

namespace game::home {
namespace {

using engine::Node;

constexpr const char* kGreen = "ui/button_green";
constexpr const char* kRed = "ui/button_red";

engine::Text& caption(engine::Button& button) {
    return *button.node().find("label")->component<engine::Text>();
}

void buildUpdate(Node& root) {
    auto& panel = root.addBehaviour<gengxpanl>();
    engine::Text* heading =
        look::panelFrame(root, {880, 820}, LanguageService::Instance().GetStringByKey("New Version"));
    panel.title = engine::Ref<engine::Text>(heading);
    prompts::picture(root, "party", "emoji/party", {0, 170}, {180, 180});
    panel.content = engine::Ref<engine::Text>(&prompts::message(root, {0, -20}, {760, 200}));
    engine::Button& update =
        prompts::button(root, "UpdateBtn", LanguageService::Instance().GetStringByKey("Update"), {0, -250},
                        {480, 140}, kGreen);
    panel.button = engine::Ref<engine::Text>(&caption(update));
    prompts::onPress(update, panel, &gengxpanl::UpdateBtn);
    engine::Button& close = look::closeButton(root);
    panel.guanbtn = engine::Ref<Node>(&close.node());
    prompts::onPress(close, panel, &gengxpanl::CloseBtn);
}

void buildQuit(Node& root) {
    auto& panel = root.addBehaviour<quitPanl>();
    look::panelFrame(root, {840, 700}, LanguageService::Instance().GetStringByKey("Quit"));
    prompts::picture(root, "home", "emoji/home", {0, 120}, {150, 150});
    prompts::message(root, {0, -50}, {720, 130})
        .setText(LanguageService::Instance().GetStringByKey("QuitQuestion"));
    prompts::onPress(prompts::button(root, "No", LanguageService::Instance().GetStringByKey("No"),
                                     {-190, -190}, {320, 130}, kGreen),
                     panel, &quitPanl::NoBtn);
    prompts::onPress(prompts::button(root, "Yes", LanguageService::Instance().GetStringByKey("Yes"),
                                     {190, -190}, {320, 130}, kRed),
                     panel, &quitPanl::YesBtn);
}

}  // namespace

void registerHomePromptTemplates(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "gengxPanl", buildUpdate);
    PreLoading::addTemplate(templates, "quit", buildQuit);
}

}  // namespace game::home
