/*
 * Ties a text component to a localisation entry: bind attaches the behaviour, start fills the
 * label and subscribes to "LanguageChange", and each event runs Refresh again until onDestroy
 * unsubscribes.
 */
#include "game/core/language/LanguageText.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/language/LanguageService.h"

namespace game::Language {

void LanguageText::start() {
    Localization = &LanguageService::Instance();
    label = engine::Ref<engine::Text>(node().component<engine::Text>());
    Refresh();
    EventManager::StartListening("LanguageChange", this, &LanguageText::OnLanguageChange);
    listening_ = true;
}

void LanguageText::Refresh() {
    engine::Text* text = label.get();
    if (text == nullptr) return;
    // The service may have been made anew since start (a fresh run in tests): ask the live one.
    Localization = &LanguageService::Instance();
    // The label's present text is the fallback, so a missing file or key leaves the display
    // unchanged.
    text->setText(Localization->GetFromFile(File, Key, text->text()));
}

void LanguageText::OnLanguageChange() {
    Refresh();
}

void LanguageText::onDestroy() {
    // A behaviour destroyed before start ran never subscribed, so there is nothing to remove.
    if (listening_) EventManager::StopListening("LanguageChange", this, &LanguageText::OnLanguageChange);
    listening_ = false;
}

void LanguageText::bind(engine::Node& text, const char* file, const char* key) {
    if (text.component<engine::Text>() == nullptr) return;
    auto& bound = text.addBehaviour<LanguageText>();
    // Refresh looks up by File and Key, so both must be set before start runs.
    bound.File = file;
    bound.Key = key;
}

}  // namespace game::Language
