// The looks of the rating prompts: a paper card with a picture, the question or offer, and its
// buttons; every text from the localisation tables.
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/PreLoading.h"
#include "game/services/Prompts.h"
#include "game/services/RatePrompts.h"

namespace game {
namespace {

using engine::Node;

// The art of the button that agrees to the prompt; the other buttons keep the default blue of
// prompts::button.
constexpr const char* kGreen = "ui/button_green";

// The question has no close button: it is left by Yes, by No, or by the escape key, which counts
// as No. The panel keeps no Ref to its text, as nothing changes it after the build.
void buildDoYouLike(Node& root) {
    auto& panel = root.addBehaviour<DoYouLike>();
    look::panelFrame(root, {860, 680}, "");
    prompts::picture(root, "face", "emoji/smile", {0, 170}, {200, 200});
    prompts::message(root, {0, -10}, {740, 150}, 54)
        .setText(LanguageService::Instance().GetStringByKey("DoYouLikeQuestion"));
    // The two buttons are 320 wide and their positions 380 apart, which leaves a gap of 60 between
    // them. A wider button needs a larger offset on both sides.
    prompts::onPress(prompts::button(root, "No", LanguageService::Instance().GetStringByKey("No"),
                                     {-190, -210}, {320, 130}),
                     panel, &DoYouLike::No);
    prompts::onPress(prompts::button(root, "Yes", LanguageService::Instance().GetStringByKey("Yes"),
                                     {190, -210}, {320, 130}, kGreen),
                     panel, &DoYouLike::Yes);
}

void buildRate(Node& root) {
    auto& panel = root.addBehaviour<rate>();
    look::panelFrame(root, {880, 840}, LanguageService::Instance().GetStringByKey("Rate Us"));
    prompts::starRow(root, 200);
    // Left without text here, because rate::start() chooses the wording from the prompt index n,
    // which is known only when the dialog opens.
    panel.contenttext = engine::Ref<engine::Text>(&prompts::message(root, {0, 20}, {760, 200}));
    prompts::onPress(prompts::button(root, "RateBtn", LanguageService::Instance().GetStringByKey("Rate"),
                                     {0, -170}, {460, 130}, kGreen),
                     panel, &rate::RateBtn);
    // Feedback leads to SuggestBtn, which leaves for the support mail without going through the
    // usual Hide.
    prompts::onPress(
        prompts::button(root, "SuggestBtn", LanguageService::Instance().GetStringByKey("Feedback"), {0, -320},
                        {460, 110}),
        panel, &rate::SuggestBtn);
    prompts::onPress(look::closeButton(root), panel, &rate::CloseBtn);
}

// Unlike the rate dialog, this one names its reward, so its message is fixed at build time and
// needs no Ref in the panel.
void buildFreePanl(Node& root) {
    auto& panel = root.addBehaviour<Freepanl>();
    look::panelFrame(root, {880, 860}, LanguageService::Instance().GetStringByKey("Free Coins"));
    prompts::starRow(root, 230);
    prompts::picture(root, "coin", "ui/coin", {-80, 90}, {120, 120});
    Node& amount = root.addChild("amount");
    amount.rect().place({0.5f, 0.5f}, {60, 90}, {200, 120});
    // Reads "+200" from the same constant that Freepanl::RateBtn() pays out, so the promised and
    // the granted amount cannot drift apart.
    look::label(amount, "+" + std::to_string(rate::kCoins), 64, engine::paletteColor("ink"));
    prompts::message(root, {0, -60}, {760, 150}, 42)
        .setText(LanguageService::Instance().GetStringByKey("RateForCoins"));
    prompts::onPress(prompts::button(root, "RateBtn", LanguageService::Instance().GetStringByKey("Rate"),
                                     {0, -200}, {460, 130}, kGreen),
                     panel, &Freepanl::RateBtn);
    // Later and the close button both dismiss the dialog, but BackBtn plays the click sound and
    // CloseBtn stays silent.
    prompts::onPress(prompts::button(root, "Later", LanguageService::Instance().GetStringByKey("Later"),
                                     {0, -335}, {460, 110}),
                     panel, &Freepanl::BackBtn);
    prompts::onPress(look::closeButton(root), panel, &Freepanl::CloseBtn);
}

}  // namespace

// These names are the keys the rating code opens its dialogs by, so a rename has to be made in
// both places.
void registerRatePromptTemplates(engine::Templates& templates) {
    PreLoading::addTemplate(templates, "DoYouLike", buildDoYouLike);
    PreLoading::addTemplate(templates, "Rate", buildRate);
    PreLoading::addTemplate(templates, "FreePanl", buildFreePanl);
}

}  // namespace game
