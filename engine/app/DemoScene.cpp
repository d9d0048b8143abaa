#include "engine/app/DemoScene.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LineStrip.h"
#include "engine/ui/Palette.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace engine {

namespace {

Node& place(Node& parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) {
    Node& n = parent.addChild(name);
    n.rect().place(anchor, pos, size);
    return n;
}

Image& image(Node& n, const std::string& sprite, Image::Type type = Image::Type::Simple) {
    Image& img = n.addBehaviour<Image>();
    img.setSprite(sprite);
    img.setType(type);
    return img;
}

Text& label(Node& n, const std::string& text, int size, Color color,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Text& t = n.addBehaviour<Text>();
    t.setText(text);
    t.setFontSize(size);
    t.setColor(color);
    t.setAlignment(align);
    return t;
}

Node& button(Node& parent, const std::string& name, const std::string& sprite, const std::string& caption) {
    Node& b = parent.addChild(name);
    b.rect().setSizeDelta({240, 120});
    image(b, sprite, Image::Type::Sliced);
    b.addBehaviour<Button>();
    Node& t = b.addChild("Text");
    t.rect().stretch();
    label(t, caption, 44, Color{1, 1, 1, 1}).setBold(true);
    t.addBehaviour<Shadow>().effectDistance = {0, -3};
    return b;
}

}  // namespace

void buildDemoScene(Scene& scene) {
    Node& canvasNode = scene.createNode("Canvas");
    canvasNode.addBehaviour<Canvas>();
    canvasNode.addBehaviour<CanvasScaler>().setMatchWidthOrHeight(0.25f);
    canvasNode.addBehaviour<GraphicRaycaster>();
    scene.createNode("EventSystem").addBehaviour<EventSystem>();

    Node& bg = canvasNode.addChild("Background");
    bg.rect().stretch();
    image(bg, "ui/background");

    // Title with a round outline.
    Node& title = place(canvasNode, "Title", {0.5f, 1}, {0, -150}, {1000, 160});
    Text& titleText = label(title, "Word Wheel", 110, Color{1, 1, 1, 1});
    titleText.setBold(true);
    auto& outline = title.addBehaviour<CircleOutline>();
    outline.effectColor = Color{0.18f, 0.32f, 0.62f, 1};
    outline.effectDistance = {6, 6};

    // The main panel: a vertical stack of sections.
    Node& panel = place(canvasNode, "Panel", {0.5f, 0.5f}, {0, -40}, {960, 1480});
    image(panel, "ui/panel", Image::Type::Sliced);
    auto& column = panel.addBehaviour<VerticalLayoutGroup>();
    column.padding = {60, 60, 60, 60};
    column.spacing = 28;
    column.childForceExpandHeight = false;
    column.childAlignment = TextAnchor::UpperCenter;

    Node& scripts = panel.addChild("Scripts");
    scripts.addBehaviour<LayoutElement>().preferredHeight = 150;
    label(scripts, "Hello, Привет, สวัสดีครับ, こんにちは 😀", 46, paletteColor("ink")).setWrap(true);

    // Buttons in a row.
    Node& row = panel.addChild("Buttons");
    row.addBehaviour<LayoutElement>().preferredHeight = 120;
    auto& rowGroup = row.addBehaviour<HorizontalLayoutGroup>();
    rowGroup.spacing = 24;
    rowGroup.childForceExpandWidth = true;
    button(row, "Play", "ui/button_green", "Play");
    button(row, "Shop", "ui/button_orange", "Shop");
    Node& disabled = button(row, "Locked", "ui/button_blue", "Locked");
    disabled.component<Button>()->setInteractable(false);

    // Toggle and a radial timer side by side.
    Node& options = panel.addChild("Options");
    options.addBehaviour<LayoutElement>().preferredHeight = 130;
    auto& optionsGroup = options.addBehaviour<HorizontalLayoutGroup>();
    optionsGroup.spacing = 30;
    optionsGroup.childControlWidth = false;
    optionsGroup.childForceExpandWidth = false;
    optionsGroup.childAlignment = TextAnchor::MiddleLeft;
    Node& toggleNode = options.addChild("Sound");
    toggleNode.rect().setSizeDelta({130, 130});
    image(toggleNode, "ui/circleShadow").setColor(Color{1, 1, 1, 1});
    Toggle& toggle = toggleNode.addBehaviour<Toggle>();
    Node& check = toggleNode.addChild("Check");
    check.rect().place({0.5f, 0.5f}, {0, 0}, {80, 80});
    image(check, "emoji/sound").setRaycastTarget(false);
    toggle.setGraphic(check.component<Image>());
    Node& timer = options.addChild("Timer");
    timer.rect().setSizeDelta({130, 130});
    Image& radial = image(timer, "ui/circle", Image::Type::Filled);
    radial.setColor(paletteColor("success"));
    radial.setFillMethod(Image::FillMethod::Radial360);
    radial.setFillOrigin(2);
    radial.setFillAmount(0.7f);
    Node& stars = options.addChild("Stars");
    stars.rect().setSizeDelta({420, 130});
    auto& starRow = stars.addBehaviour<HorizontalLayoutGroup>();
    starRow.spacing = 10;
    for (int i = 0; i < 3; ++i)
        image(stars.addChild("Star" + std::to_string(i)), i < 2 ? "ui/star" : "ui/starEmpty");

    // A progress bar whose rounded ends keep their shape at any fill.
    Node& bar = panel.addChild("Progress");
    bar.addBehaviour<LayoutElement>().preferredHeight = 56;
    image(bar, "ui/bar_track", Image::Type::Sliced);
    Node& fill = bar.addChild("Fill");
    fill.rect().stretch();
    SlicedFilledImage& fillImage = fill.addBehaviour<SlicedFilledImage>();
    fillImage.setSprite("ui/bar_fill");
    fillImage.setType(Image::Type::Sliced);
    fillImage.setFillAmount(0.15f);
    tween::fillAmount(fillImage, 0.85f, 2.0f).setLoops(-1, LoopType::Yoyo);

    // A scroll view of rows with a scrollbar.
    Node& view = panel.addChild("List");
    view.addBehaviour<LayoutElement>().preferredHeight = 420;
    image(view, "ui/card", Image::Type::Sliced);
    view.addBehaviour<RectMask>();
    Node& content = view.addChild("Content");
    content.rect().setAnchors({0, 1}, {1, 1});
    content.rect().setPivot({0.5f, 1});
    auto& list = content.addBehaviour<VerticalLayoutGroup>();
    list.padding = {20, 60, 20, 20};
    list.spacing = 12;
    list.childForceExpandHeight = false;
    content.addBehaviour<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 1; i <= 12; ++i) {
        Node& item = content.addChild("Row" + std::to_string(i));
        item.addBehaviour<LayoutElement>().preferredHeight = 80;
        image(item, "ui/pill", Image::Type::Sliced);
        Node& t = item.addChild("Text");
        t.rect().stretch();
        t.rect().setOffsetMin({30, 0});
        label(t, "Level " + std::to_string(i), 38, paletteColor("ink"), TextAnchor::MiddleLeft);
    }
    ScrollRect& scroll = view.addBehaviour<ScrollRect>();
    scroll.setContent(&content);
    Node& track = view.addChild("Scrollbar");
    track.rect().setAnchors({1, 0}, {1, 1});
    track.rect().setPivot({1, 0.5f});
    track.rect().setSizeDelta({24, -30});
    track.rect().setAnchoredPosition({-12, 0});
    image(track, "ui/bar_track", Image::Type::Sliced);
    Node& handle = track.addChild("Handle");
    image(handle, "ui/line", Image::Type::Sliced).setColor(paletteColor("primary"));
    Scrollbar& scrollbar = track.addBehaviour<Scrollbar>();
    scrollbar.setHandle(&handle);
    scroll.setVerticalScrollbar(&scrollbar);

    // Letter keys in a grid, one of them under a fading group.
    Node& keys = panel.addChild("Keys");
    keys.addBehaviour<LayoutElement>().preferredHeight = 260;
    auto& grid = keys.addBehaviour<GridLayoutGroup>();
    grid.cellSize = {120, 120};
    grid.spacing = {14, 14};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 6;
    grid.childAlignment = TextAnchor::MiddleCenter;
    const char* letters[] = {"W", "O", "R", "D", "Ж", "Key_th60", "あ", "A", "B", "C", "Ñ", "Ü"};
    for (int i = 0; i < 12; ++i) {
        Node& key = keys.addChild(std::string("Key") + std::to_string(i));
        image(key, "ui/circleShadow");
        Node& glyph = key.addChild("Glyph");
        glyph.rect().stretch();
        image(glyph, letters[i]).setRaycastTarget(false);
        if (i == 11) tween::fade(key.addBehaviour<CanvasGroup>(), 0.2f, 1.5f).setLoops(-1, LoopType::Yoyo);
    }

    // The swipe line over the keys and a sparkle burst.
    Node& line = place(canvasNode, "SwipeLine", {0.5f, 0.5f}, {0, 0}, {10, 10});
    LineStrip& strip = line.addBehaviour<LineStrip>();
    for (int i = 0; i <= 24; ++i) {
        float t = i / 24.0f;
        strip.setPointCount(strip.pointCount() + 1);
        strip.setPoint(static_cast<std::size_t>(i), {-380 + 760 * t, -560 + 60 * std::sin(t * 6.28f)});
    }
    strip.startWidth = 14;
    strip.endWidth = 30;
    strip.startColor = paletteColor("accent").withAlpha(0.4f);
    strip.endColor = paletteColor("accent").withAlpha(0.95f);
    Node& sparkles = place(canvasNode, "Sparkles", {0.5f, 0.5f}, {380, -500}, {10, 10});
    ParticleEmitter& emitter = sparkles.addBehaviour<ParticleEmitter>();
    emitter.settings.sprite = "ui/sparkle";
    emitter.settings.rate = 30;
    emitter.settings.burst = 20;
    emitter.settings.startSize = 44;
    emitter.settings.endSize = 8;
    emitter.settings.speed = 260;
    emitter.settings.speedSpread = 120;
    emitter.settings.startColor = Color{1, 0.9f, 0.4f, 1};
    emitter.settings.endColor = Color{1, 1, 1, 0};
    emitter.settings.gravity = {0, -300};
}

void registerDemoScene(SceneManager& scenes) {
    scenes.registerScene(kDemoSceneName, buildDemoScene);
}

}  // namespace engine
