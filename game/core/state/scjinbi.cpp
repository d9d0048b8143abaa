/*
 * Keeps the coin balance in two places, the stored "Totalcoin" and the counter's `jb`, and runs
 * the animations that let the shown number catch up with them. An immediate change sets `jb`, the
 * text and the store in one go. An animated gain books the whole amount first, then starts one
 * sequence per coin, each carrying the number to show when it lands. Two timed calls frame the
 * animation: tuxian raises the counter at the start, and shuaxin shows the final balance and puts
 * the counter back. Cloud sync, shop, quest and coin scattering are reached through the optional
 * slots of scjinbiLinks.
 */
#include "game/core/state/scjinbi.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/media/PlaySound.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbiLinks.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/widgets/ArcMove.h"

namespace game {

namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Changes the value without saving; callers follow up with save(), so that several changes share
// one write.
void addToStore(std::string_view key, int n) {
    prefs().setInt(key, prefs().getInt(key) + n);
}

// Arc coins start from the middle of their source; burst coins start from its worldPosition()
// instead.
engine::Vec3 centreOf(const engine::Node& node) {
    const engine::Rect r = node.rect().worldRect();
    const engine::Vec2 c = r.center();
    return {c.x, c.y, 0};
}

}  // namespace

// Created on first use, so slots can be filled from any place without regard to static
// initialization order.
scjinbiLinks& scjinbiLinks::get() {
    static scjinbiLinks links;
    return links;
}

void scjinbiLinks::resetStatics() {
    get() = scjinbiLinks{};
}

void scjinbiLinks::visitSlots(const SlotVisitor& visit) const {
    // A new slot needs both a line below and a higher count here; the assertion stops the build
    // when the count no longer fits.
    static_assert(holdsSlots<scjinbiLinks>(6), "list every slot here");
    WORDGAME_VISIT_SLOT(visit, syncCloud);
    WORDGAME_VISIT_SLOT(visit, refreshSpecialOffer);
    WORDGAME_VISIT_SLOT(visit, addCoinsSpent);
    WORDGAME_VISIT_SLOT(visit, openShop);
    WORDGAME_VISIT_SLOT(visit, swipeInProgress);
    WORDGAME_VISIT_SLOT(visit, scatterCoin);
}

void scjinbi::awake() {
    single = engine::Ref<scjinbi>(this);
    // Remembered so that fuwei can undo the raise done by tuxian.
    subinparent = node().siblingIndex();
    canv = engine::Ref<engine::CanvasGroup>(node().component<engine::CanvasGroup>());
    if (engine::Scene* scene = node().scene()) canvas = engine::Ref<engine::Node>(scene->find("Canvas"));
    // -1 marks a balance not loaded yet; a counter that was given a value beforehand keeps it.
    // Loading goes through setJinbinum and therefore also calls syncCloud.
    if (jb == -1) setJinbinum(prefs().getInt("Totalcoin"));
    show();
}

// When several counters exist, the one enabled last becomes the current one. It may have missed
// changes to its text, so it draws `jb` again.
void scjinbi::onEnable() {
    single = engine::Ref<scjinbi>(this);
    show();
}

void scjinbi::onDestroy() {
    // A newer counter may already have registered itself before this one is destroyed; its
    // registration must survive.
    if (single.get() == this) single.reset();
}

void scjinbi::setJinbinum(int value) {
    // Assigned before the slot is called, so a sync that asks the counter gets the new balance.
    jb = value;
    if (const auto& sync = scjinbiLinks::get().syncCloud) sync();
}

void scjinbi::show() {
    showValue(jb);
}

void scjinbi::showValue(int value) {
    if (engine::Text* text = jinbitext.get()) text->setText(std::to_string(value));
}

void scjinbi::addcoin(int n) {
    // Zero means "reload": the balance is read again from the store, for use after something else
    // has written it. There is no sound, no save and no offer refresh.
    if (n == 0) {
        setJinbinum(prefs().getInt("Totalcoin"));
        show();
        return;
    }
    setJinbinum(jb + n);
    show();
    // Overwrites the stored value with `jb` instead of adding n. A change written only to the
    // store is lost here unless addcoin(0) has picked it up first.
    prefs().setInt("Totalcoin", jb);
    prefs().save();
    // The threshold is read on every change: a purchase moves it.
    if (NewCelue::single && jb < NewCelue::single->ToSpecialCoin())
        if (const auto& refresh = scjinbiLinks::get().refreshSpecialOffer) refresh();
    if (n < 0) {
        // The slot gets a positive amount: addcoin(-30) reports 30 coins spent.
        if (const auto& spent = scjinbiLinks::get().addCoinsSpent) spent(-n);
    } else {
        PlaySound::Play("GetCoin");
    }
}

void scjinbi::bucAddcoin(int n) {
    if (scjinbi* counter = single.get()) {
        counter->addcoin(n);
        return;
    }
    // With no counter alive, the store alone is enough: the next one starts at -1 and loads the
    // total in awake.
    addToStore("Totalcoin", n);
    prefs().save();
}

std::vector<int> scjinbi::burstValues(int jb, int num) {
    // The running value grows by num / 10 as an exact decimal; each coin shows its whole part.
    std::vector<int> values;
    // Multiplying before dividing keeps rounding errors from adding up, and long long keeps 10 *
    // jb from overflowing. With jb = 100 and num = 25 the values are 102, 105, 107 and so on, and
    // the tenth is exactly 125.
    for (long long k = 1; k <= 10; ++k) values.push_back(static_cast<int>((10LL * jb + k * num) / 10));
    return values;
}

// One coin per unit below ten, otherwise ten coins with equal steps, the last taking up the
// remainder. From 100, a gain of 3 gives 101, 102, 103; a gain of 25 has step 2 and gives 102, 104
// up to 118, then 125.
std::vector<int> scjinbi::arcValues(int jb, int num) {
    std::vector<int> values;
    if (num <= 0) return values;
    const int count = num < 10 ? num : 10;
    const int step = num < 10 ? 1 : num / 10;
    for (int k = 1; k < count; ++k) values.push_back(jb + step * k);
    values.push_back(jb + num);
    return values;
}

void scjinbi::newaddcoin(int num, engine::Node* parent, float delay) {
    addbeforecoins = prefs().getInt("Totalcoin");
    // The gain is in the store before any coin flies, so ending the animation early can't lose it.
    addToStore("Totalcoin", num);
    invoke(
        "tuxian", [this] { tuxian(); }, delay);
    const engine::Vec3 from = parent ? parent->rect().worldPosition() : landingPoint();
    // Must be computed before setJinbinum below, since it counts up from the old balance.
    const std::vector<int> values = burstValues(jb, num);
    // All ten coins take off together after `delay`; the growing t makes each fly 0.1 s longer
    // than the one before.
    for (std::size_t i = 0; i < values.size(); ++i)
        startSequence(burstCoin(from, delay, 0.1f * static_cast<float>(i + 1), values[i]));
    // From here on `jb` is the full new balance while the text still shows the old one. Spending
    // during the animation therefore works with the right amount.
    setJinbinum(jb + num);
    addToStore("coins_given", num);
    prefs().save();
    // The last coin has t = 1 and changes the number at delay + 2.75, so delay + 3 comes just
    // after it.
    invoke(
        "shuaxin", [this] { shuaxin(); }, 1.0f + delay + 2);
}

void scjinbi::addcoin(int num, engine::Node* parent, float delay) {
    addbeforecoins = prefs().getInt("Totalcoin");
    addToStore("Totalcoin", num);
    invoke(
        "tuxian", [this] { tuxian(); }, delay);
    // Nothing to fly for zero or a loss: the amount is booked at once and the text follows 0.6 s
    // after `delay`.
    if (num <= 0) {
        setJinbinum(jb + num);
        addToStore("coins_given", num);
        prefs().save();
        invoke(
            "shuaxin", [this] { shuaxin(); }, delay + 0.6f);
        return;
    }
    const engine::Vec3 from = parent ? centreOf(*parent) : landingPoint();
    const std::vector<int> values = arcValues(jb, num);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float wait = delay + 0.1f * static_cast<float>(i + 1);
        // The source is passed as a Ref because it may be destroyed while the coin is still
        // waiting.
        startSequence(arcCoin(engine::Ref<engine::Node>(parent), from, wait, values[i]));
    }
    setJinbinum(jb + num);
    addToStore("coins_given", num);
    prefs().save();
    // The last coin shows its value 0.5 s after it starts, so 0.6 s leaves a margin of 0.1 s. With
    // three coins and no delay that is 0.8 s for the last number and 0.9 s for this call.
    invoke(
        "shuaxin", [this] { shuaxin(); }, delay + 0.1f * static_cast<float>(values.size()) + 0.6f);
}

engine::Vec3 scjinbi::landingPoint() const {
    if (engine::Node* icon = jibitran.get()) return icon->rect().worldPosition();
    return node().rect().worldPosition();
}

// Coins are children of the counter. The result is null when the template can't be created; the
// sequences then skip the flight but still update the number.
engine::Node* scjinbi::makeCoin(engine::Vec3 worldPosition) {
    engine::Node* coin = engine::Engine::current().templates().instantiate(jibiArc, &node());
    if (!coin) return nullptr;
    coin->rect().setWorldPosition(worldPosition);
    coin->rect().setLocalScale(1);
    return coin;
}

engine::Task scjinbi::burstCoin(engine::Vec3 from, float delay, float t, int value) {
    co_await engine::wait(delay);
    if (engine::Node* coin = makeCoin(from)) {
        const float flight = t + 1;
        // The slot takes over the coin, including its removal; only the fallback flight below
        // destroys it here.
        if (const auto& scatter = scjinbiLinks::get().scatterCoin) {
            scatter(*coin, flight, landingPoint());
        } else {
            // Without the home theme's coin the coin simply flies straight in.
            engine::tween::move(*coin, landingPoint(), flight)
                .onComplete([coin = engine::Ref<engine::Node>(coin)] {
                    if (engine::Node* c = coin.get()) c->destroy();
                });
        }
    }
    // Counted from take-off, not from arrival: the flight lasts t + 1, so the number changes 0.75
    // s after its end.
    co_await engine::wait(t + 1.75f);
    showValue(value);
    jinbiAction();
}

engine::Task scjinbi::arcCoin(engine::Ref<engine::Node> parent, engine::Vec3 from, float wait, int value) {
    co_await engine::wait(wait);
    // Looked up again at take-off, so a source that moved during the wait is followed; `from`
    // serves when it is gone.
    const engine::Vec3 start = parent ? centreOf(*parent) : from;
    if (engine::Node* coin = makeCoin(start)) {
        ArcMove* arc = coin->component<ArcMove>();
        // The standard template brings an ArcMove that is switched off; one is added for a
        // template set in `jibiArc` that has none.
        if (!arc) arc = &coin->addBehaviour<ArcMove>();
        arc->setEnabled(true);
        const engine::Vec3 end = landingPoint();
        arc->end = {end.x, end.y};
    }
    // A fixed time that does not ask ArcMove whether the coin has arrived, so changing the flight
    // time there means changing this too.
    co_await engine::wait(0.5);
    showValue(value);
    PlaySound::Play("GetCoin");
    jinbiAction();
    co_await engine::wait(0.1);
}

void scjinbi::jinbiAction() {
    engine::Image* puff = nullptr;
    // jibiyunarr is a pool of puffs whose animation has ended. Entries whose image has since been
    // destroyed come back null and are dropped on the way.
    while (!jibiyunarr.empty() && !puff) {
        puff = jibiyunarr.back().get();
        jibiyunarr.pop_back();
    }
    if (puff) {
        // The last run left the puff transparent and at 1.5 times its size. Its position is kept
        // from when it was made.
        puff->setColor(engine::Color{1, 1, 1, 1});
        puff->node().rect().setLocalScale(1);
    } else {
        engine::Node* made = engine::Engine::current().templates().instantiate(jinbiyun, &node());
        if (!made || !(puff = made->component<engine::Image>())) return;
        // Copying the local position works because the icon, as build() makes it, has the same
        // parent as the puff.
        if (engine::Node* icon = jibitran.get()) made->rect().setLocalPosition(icon->rect().localPosition());
        made->rect().setLocalScale(1);
    }
    engine::Node& n = puff->node();
    // Fade and growth take the same 0.5 s, so by the time the puff returns to the pool no tween
    // should still be working on it.
    engine::tween::fade(*puff, 0, 0.5f);
    // The puff's tween lives with the puff, which may outlast this counter.
    engine::tween::scale(n, 1.5f, 0.5f)
        .onComplete([self = engine::Ref<scjinbi>(this), image = engine::Ref<engine::Image>(puff)] {
            if (self && image) self->jibiyunarr.push_back(image);
        });
}

// Raises the counter above its siblings. When there is no mask, or the mask is showing, the
// counter also stops taking touches until fuwei.
void scjinbi::tuxian() {
    node().setAsLastSibling();
    engine::Node* mask = ShareClass::zhepanl();
    if (!mask || mask->activeSelf())
        if (engine::CanvasGroup* group = canv.get()) group->setBlocksRaycasts(false);
}

void scjinbi::fuwei() {
    node().setSiblingIndex(subinparent);
    if (engine::CanvasGroup* group = canv.get()) group->setBlocksRaycasts(true);
}

void scjinbi::shuaxin() {
    show();
    fuwei();
}

void scjinbi::AddFast() {
    // A gain still inside its delay would otherwise raise the counter after fuwei has put it back,
    // with shuaxin cancelled and nothing left to lower it.
    cancelInvoke("tuxian");
    fuwei();
    stopAllSequences();
    cancelInvoke("shuaxin");
    // The stopped sequences may have left a value from halfway. The store already holds the full
    // gain, since both animated calls book it first.
    showValue(prefs().getInt("Totalcoin"));
    if (engine::CanvasGroup* group = canv.get()) group->setBlocksRaycasts(true);
}

void scjinbi::scbtn() {
    const auto& swiping = scjinbiLinks::get().swipeInProgress;
    // An unset slot counts as "no swipe", so the button still works where nothing has filled it.
    if (swiping && swiping()) return;
    if (const auto& open = scjinbiLinks::get().openShop) open();
}

scjinbi& scjinbi::build(engine::Node& parent, const std::string& name) {
    // The pill keeps the icon, the number and the "+" side by side: six digits fit between them at
    // full size, and a longer number shrinks rather than run into either.
    constexpr float kIcon = 84, kPlus = 68, kGap = 8;
    const engine::Vec2 size = kCounterSize;
    engine::Node& root = parent.addChild(name);
    root.rect().place({0, 1}, {190, -90}, size);
    auto& group = root.addBehaviour<engine::CanvasGroup>();
    auto& pill = root.addBehaviour<engine::Image>();
    pill.setSprite("ui/pill");
    pill.setType(engine::Image::Type::Sliced);
    pill.setColor(engine::Color{0, 0, 0, 0.35f});

    engine::Node& icon = root.addChild("jibitran");
    icon.rect().place({0, 0.5f}, {kGap, 0}, {kIcon, kIcon});
    icon.addBehaviour<engine::Image>().setSprite("ui/coin");

    engine::Node& number = root.addChild("jinbitext");
    // With the width of 360, left is 100 and right is 276, which leaves 176 for the number. A
    // change to any of the sizes moves these with it.
    const float left = kGap + kIcon + kGap, right = size.x - kGap - kPlus - kGap;
    number.rect().place({0, 0.5f}, {left, 0}, {right - left, 76});
    auto& text = look::label(number, "", 44, engine::Color{1, 1, 1, 1});
    text.setWrap(false);

    engine::Node& plus = root.addChild("add");
    plus.rect().place({1, 0.5f}, {-kGap, 0}, {kPlus, kPlus});
    plus.addBehaviour<engine::Image>().setSprite("ui/button_green");
    auto& button = plus.addBehaviour<engine::Button>();
    engine::Node& plusText = plus.addChild("Text");
    plusText.rect().stretch();
    look::label(plusText, "+", 48, engine::Color{1, 1, 1, 1});

    auto& counter = root.addBehaviour<scjinbi>();
    counter.jinbitext = engine::Ref<engine::Text>(text);
    counter.canv = engine::Ref<engine::CanvasGroup>(group);
    counter.jibitran = engine::Ref<engine::Node>(icon);
    // The "+" is a child with its own button, so touches on the rest of the pill don't open the
    // shop.
    button.onClick.connect(counter, &scjinbi::scbtn);
    return counter;
}

void scjinbi::registerTemplates(engine::Templates& templates) {
    templates.add(kCoinTemplate, [](engine::Node& root) {
        root.setName("jinbi_coin");
        root.rect().setSizeDelta({80, 80});
        auto& image = root.addBehaviour<engine::Image>();
        image.setSprite("ui/coin");
        // A coin crossing the screen must not catch touches meant for what lies beneath it.
        image.setRaycastTarget(false);
        auto& arc = root.addBehaviour<ArcMove>();
        arc.size = 80;
        // Burst coins use the same template but are moved by a tween or by scatterCoin, so the arc
        // stays off until arcCoin enables it.
        arc.setEnabled(false);
    });
    templates.add(kPuffTemplate, [](engine::Node& root) {
        root.setName("jinbi_puff");
        root.rect().setSizeDelta({120, 120});
        auto& image = root.addBehaviour<engine::Image>();
        image.setSprite("ui/glow");
        image.setRaycastTarget(false);
    });
}

void scjinbi::resetStatics() {
    // Only the registration is dropped; the counter itself belongs to its node.
    single.reset();
}

}  // namespace game
