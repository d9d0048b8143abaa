#pragma once
// The test-mode event log: lines other code appends while the build's test mode is on, shown by an
// on-screen view in the scenes that carry a log host.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class Node;
class Templates;
class Text;
}  // namespace engine

namespace game {

class cheshiEvent;

// The log host of a scene: makes the view from its template and shows every line logged so far.
class testEvent final : public engine::Behaviour {
  public:
    static constexpr std::string_view kLogViewTemplate = "cheshiEvent";

    // Appends a line in test mode; nothing otherwise.
    static void Gaevent(const std::string& str);

    static inline std::vector<std::string> strlist;
    static inline engine::Ref<testEvent> single;
    static void resetStatics();

    std::string prb{kLogViewTemplate};
    engine::Ref<cheshiEvent> cs;

    // The template of the view: a show/hide button and a panel of lines.
    static void registerLogViewTemplate(engine::Templates& templates);

  protected:
    void start() override;
};
WORDGAME_RESET_STATICS(testEvent);

// The log view: a panel holding the lines and a button that shows or hides it.
class cheshiEvent final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> panl;
    engine::Ref<engine::Text> content;
    bool zhankf = false;
    engine::Ref<engine::Text> zk;

    void setStr(const std::string& str);
    void zhank();
    const std::string& text() const;
    void setText(std::string text);

  protected:
    void start() override;

  private:
    std::string lines_;  // kept here too, so the log works without a text element
};

}  // namespace game
