#pragma once
// The scene loader with its cache of panel templates, kept across scenes. A template named N is the
// engine template at the resource path "theme\Theme_" + N; a preload waits a frame, resolves it and
// caches it under N. Dialogs and a few screens take their templates from here.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Templates.h"

namespace game {

class PreLoading final : public engine::Behaviour {
  public:
    // The loader; made on a kept object "PreLoadobj" when there is none.
    static PreLoading& instance();
    static inline engine::Ref<PreLoading> _instance;

    // "theme\Theme_" + name, normalised as resources are: the engine template's name.
    static std::string templatePath(std::string_view name);
    // Registers the builder of panel template `name`.
    static void addTemplate(engine::Templates& templates, std::string_view name,
                            engine::TemplateBuilder builder);

    // Loads the scene at once, replacing the current one (at the end of the frame).
    static void loadScene(std::string_view name);

    // The template to instantiate: cached, else one of `preTrans` named "Theme_" + name, else resolved
    // at once (not cached); empty when there is no such template.
    std::string gettranForname(std::string_view name);
    void init();
    void ScenePreAdd(std::string_view name);
    void GlobalandTimeAdd(std::string_view name);
    void GlobalandTimeRemove(std::string_view name);
    void DailychallengeYd();

    bool isCached(std::string_view name) const { return pretran.contains(name); }
    bool isLoading(std::string_view name) const;

    // Templates the scene provides directly, by engine template name ("Theme_" + N).
    std::vector<std::string> preTrans;
    std::vector<std::string> namearr;
    std::vector<std::string> GlobalandTime;
    std::vector<std::string> Scenearr;
    std::map<std::string, std::string, std::less<>> pretran;
    static inline std::vector<std::string> needtoload;
    static void resetStatics();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void preload(std::string name);
    engine::Task preloadSequence(std::string name);
};
WORDGAME_RESET_STATICS(PreLoading);

}  // namespace game
