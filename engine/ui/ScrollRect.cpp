#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

float& at(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float at(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance past the edge: the further out, the less the content follows the finger.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

}  // namespace

void ScrollRect::setHorizontalScrollbar(Scrollbar* s) {
    hbar_ = Ref<Scrollbar>(s);
    if (!s) return;
    s->onValueChanged.connect(*this, [](ScrollRect& self, float v) {
        if (!self.syncingBars_) self.setNormalizedAxis(0, v);
    });
}

void ScrollRect::setVerticalScrollbar(Scrollbar* s) {
    vbar_ = Ref<Scrollbar>(s);
    if (!s) return;
    s->onValueChanged.connect(*this, [](ScrollRect& self, float v) {
        if (!self.syncingBars_) self.setNormalizedAxis(1, v);
    });
}

void ScrollRect::updateBounds() {
    Node* view = viewport();
    Rect vr = view->rect().rect();
    view_ = {vr.min(), vr.max()};
    Node* c = content_.get();
    if (!c) {
        content_b_ = view_;
        return;
    }
    Vec2 corners[4];
    c->rect().worldCorners(corners);
    Affine toView = view->rect().worldToLocal();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (Vec2 p : corners) {
        Vec2 l = toView.apply(p);
        lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
        hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
    }
    // Content smaller than the view counts as view-sized, grown about its pivot.
    Vec2 pivot = c->rect().pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = at(view_.size(), a) - (at(hi, a) - at(lo, a));
        if (excess > 0) {
            at(lo, a) -= excess * at(pivot, a);
            at(hi, a) += excess * (1 - at(pivot, a));
        }
    }
    content_b_ = {lo, hi};
}

Vec2 ScrollRect::calculateOffset(Vec2 delta) {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 lo = content_b_.min + delta, hi = content_b_.max + delta;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float minOffset = at(view_.min, a) - at(lo, a);
        float maxOffset = at(view_.max, a) - at(hi, a);
        if (minOffset < -0.001f)
            at(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            at(offset, a) = maxOffset;
    }
    return offset;
}

Vec2 ScrollRect::normalizedPosition() {
    updateBounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = at(content_b_.size(), a) - at(view_.size(), a);
        if (hidden <= 0.001f)
            at(out, a) = at(view_.min, a) > at(content_b_.min, a) + 0.001f ? 1.0f : 0.0f;
        else
            at(out, a) = (at(view_.min, a) - at(content_b_.min, a)) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalizedAxis(0, p.x);
    setNormalizedAxis(1, p.y);
}

void ScrollRect::setNormalizedAxis(int axis, float v) {
    Node* c = content_.get();
    if (!c) return;
    updateBounds();
    float hidden = at(content_b_.size(), axis) - at(view_.size(), axis);
    float wantedMin = at(view_.min, axis) - clamp01(v) * hidden;
    Vec2 pos = c->rect().anchoredPosition();
    float next = at(pos, axis) + wantedMin - at(content_b_.min, axis);
    if (std::abs(next - at(pos, axis)) > 0.01f) {
        at(pos, axis) = next;
        c->rect().setAnchoredPosition(pos);
        at(velocity_, axis) = 0;
        updateBounds();
    }
}

void ScrollRect::setContentPosition(Vec2 p) {
    Node* c = content_.get();
    if (!c) return;
    Vec2 pos = c->rect().anchoredPosition();
    if (horizontal) pos.x = p.x;
    if (vertical) pos.y = p.y;
    c->rect().setAnchoredPosition(pos);
    updateBounds();
}

void ScrollRect::onPointerDown(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!content_) return;
    updateBounds();
    pointerStart_ = viewport()->rect().worldToLocal().apply(e.position);
    contentStart_ = content_->rect().anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !content_) return;
    Vec2 local = viewport()->rect().worldToLocal().apply(e.position);
    updateBounds();
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = calculateOffset(position - content_->rect().anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= rubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, view_.size().y);
    }
    setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    Node* c = content_.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    updateBounds();
    Vec2 offset = calculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = c->rect().anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && at(offset, a) != 0) {
                float speed = at(velocity_, a);
                at(position, a) =
                    smoothDamp(at(position, a), at(position, a) + at(offset, a), speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                at(velocity_, a) = speed;
            } else if (inertia) {
                at(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::abs(at(velocity_, a)) < 1) at(velocity_, a) = 0;
                at(position, a) += at(velocity_, a) * dt;
            } else {
                at(velocity_, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 o = calculateOffset(position - c->rect().anchoredPosition());
            position += o;
        }
        setContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vec2 now = c->rect().anchoredPosition();
        Vec2 fresh = (now - prevPosition_) / dt;
        velocity_ = lerp(velocity_, fresh, std::min(dt * 10, 1.0f));
    }
    prevPosition_ = c->rect().anchoredPosition();
    updateScrollbars();
    Vec2 np = normalizedPosition();
    if (np != lastNotified_) {
        lastNotified_ = np;
        onValueChanged.emit(np);
    }
}

void ScrollRect::updateScrollbars() {
    Vec2 offset = calculateOffset({});
    Vec2 np = normalizedPosition();
    // The bars report the move to their listeners, but their report must not move the content back.
    syncingBars_ = true;
    if (Scrollbar* s = hbar_.get()) {
        float cs = content_b_.size().x;
        s->setSize(cs > 0 ? clamp01((view_.size().x - std::abs(offset.x)) / cs) : 1);
        s->setValue(np.x);
    }
    if (Scrollbar* s = vbar_.get()) {
        float cs = content_b_.size().y;
        s->setSize(cs > 0 ? clamp01((view_.size().y - std::abs(offset.y)) / cs) : 1);
        s->setValue(np.y);
    }
    syncingBars_ = false;
}

}  // namespace engine
