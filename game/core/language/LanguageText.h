#pragma once
// A scene text bound to a key of one localisation file. It fills its text when it starts and again on
// every "LanguageChange"; a key the language lacks keeps whatever the text showed before.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {
class LanguageService;
}

namespace game::Language {

class LanguageText final : public engine::Behaviour {
  public:
    std::string File;
    std::string Key;
    LanguageService* Localization = nullptr;
    engine::Ref<engine::Text> label;

    // Puts the bound text into the label now.
    void Refresh();

    // Binds the text on `node` to `key` of the localisation file `file` (nothing without a text).
    static void bind(engine::Node& node, const char* file, const char* key);

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void OnLanguageChange();
    bool listening_ = false;
};

}  // namespace game::Language
