#include "game/core/debug/testEvent.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/state/ShareClass.h"

namespace game {

void testEvent::Gaevent(const std::string& str) {
    if (!ShareClass::TestMode) return;
    strlist.push_back(str);
    if (testEvent* host = single.get())
        if (cheshiEvent* view = host->cs.get()) view->setStr(str);
}

void testEvent::start() {
    if (!ShareClass::TestMode) {
        node().setActive(false);
        return;
    }
    engine::Node* view = engine::Engine::current().templates().instantiate(prb, &node());
    if (view == nullptr) return;
    view->rect().setLocalScale(1.f);
    view->rect().setAnchoredPosition({0, 0});
    cs = engine::Ref<cheshiEvent>(view->component<cheshiEvent>());
    single = engine::Ref<testEvent>(this);
    std::string all;
    for (std::size_t i = 0; i < strlist.size(); ++i) all += (i ? "\n" : "") + strlist[i];
    if (cheshiEvent* c = cs.get()) c->setText(std::move(all));
}

void testEvent::registerLogViewTemplate(engine::Templates& templates) {
    templates.add(std::string(kLogViewTemplate), [](engine::Node& root) {
        root.rect().stretch();
        auto& view = root.addBehaviour<cheshiEvent>();

        engine::Node& panel = root.addChild("panl");
        panel.rect().setAnchors({0.02f, 0.35f}, {0.98f, 0.9f});
        panel.rect().setSizeDelta({0, 0});
        auto& back = panel.addBehaviour<engine::Image>();
        back.setSprite("ui/panelFlat");
        back.setType(engine::Image::Type::Sliced);
        back.setColor(engine::paletteColor("shadow").withAlpha(0.85f));
        engine::Node& lines = panel.addChild("content");
        lines.rect().stretch();
        lines.rect().setOffsetMin({24, 24});
        lines.rect().setOffsetMax({-24, -24});
        auto& text = lines.addBehaviour<engine::Text>();
        text.setFontSize(28);
        text.setColor(engine::Color{1, 1, 1, 1});
        panel.setActive(false);

        engine::Node& toggle = root.addChild("zhankbtn");
        toggle.rect().place({0, 1}, {20, -140}, {160, 72});
        auto& image = toggle.addBehaviour<engine::Image>();
        image.setSprite("ui/pill");
        image.setType(engine::Image::Type::Sliced);
        image.setColor(engine::paletteColor("primary"));
        auto& button = toggle.addBehaviour<engine::Button>();
        engine::Node& label = toggle.addChild("zk");
        label.rect().stretch();
        auto& labelText = label.addBehaviour<engine::Text>();
        labelText.setText("展开");
        labelText.setFontSize(30);
        labelText.setAlignment(engine::TextAnchor::MiddleCenter);
        labelText.setColor(engine::Color{1, 1, 1, 1});
        look::fitToBox(labelText);

        view.panl = engine::Ref<engine::Node>(panel);
        view.content = engine::Ref<engine::Text>(text);
        view.zk = engine::Ref<engine::Text>(labelText);
        button.onClick.connect(view, &cheshiEvent::zhank);
    });
}

void cheshiEvent::start() {
    if (!ShareClass::TestMode) node().setActive(false);
}

const std::string& cheshiEvent::text() const {
    return lines_;
}

void cheshiEvent::setText(std::string text) {
    lines_ = std::move(text);
    if (engine::Text* t = content.get()) t->setText(lines_);
}

void cheshiEvent::setStr(const std::string& str) {
    setText(lines_.empty() ? str : lines_ + "\n" + str);
}

void cheshiEvent::zhank() {
    zhankf = !zhankf;
    if (engine::Node* p = panl.get()) p->setActive(zhankf);
    if (engine::Text* label = zk.get()) label->setText(zhankf ? "关闭" : "展开");
}

void testEvent::resetStatics() {
    strlist.clear();
    single.reset();
}

}  // namespace game
