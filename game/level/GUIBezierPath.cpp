/*
 * Keeps a list of anchors whose last entry is a free end, and turns it into a chain of cubic
 * curves for the line strip. The calls that change the list finish in GenerateCurve, which derives
 * blend points, then control points, then samples the spans. That order matters because the
 * control points read the blend points by anchor index. With `iskeyxian` set, the component moves
 * its own free end while the pointer is held. GUIBezierPathTool shares the blend and sampling
 * steps but needs no component.
 */
#include "game/level/GUIBezierPath.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/LineStrip.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "game/level/KeyParent.h"

namespace game {
namespace {

using engine::Vec3;

Vec3 mid(Vec3 a, Vec3 b) {
    return (a + b) * 0.5f;
}

// Blend points of every anchor: the point between the two midpoints weighed by the neighbours'
// distances.
std::vector<Vec3> blendPoints(const std::vector<Vec3>& a) {
    const int n = static_cast<int>(a.size());
    std::vector<Vec3> h(a.size());
    // Neighbours wrap round, so the first anchor takes the last one as its predecessor. This keeps
    // the indices valid and does not shape the curve, because both curve builders replace the
    // outer control points of the first and last span with the anchors themselves.
    for (int i = 0; i < n; ++i)
        h[static_cast<std::size_t>(i)] = GUIBezierPath::CalculateBiPointForVector(
            a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>((i + 1) % n)],
            a[static_cast<std::size_t>((n + i - 1) % n)]);
    return h;
}

}  // namespace

void GUIBezierPath::start() {
    // A guide curve does not register, so starting one leaves `single` pointing at the curve it
    // already held.
    if (!isGuide) {
        single = engine::Ref<GUIBezierPath>(this);
        if (ps) ps->stop();
    }
    if (!lineRenderer) lineRenderer = engine::Ref<engine::LineStrip>(node().component<engine::LineStrip>());
    EventManager::StartListening("BlackMask", this, &GUIBezierPath::SetParticleSystem);
    if (iskeyxian) Kthemes::guixian = engine::Ref<GUIBezierPath>(this);
}

void GUIBezierPath::onDestroy() {
    EventManager::StopListening("BlackMask", this, &GUIBezierPath::SetParticleSystem);
}

void GUIBezierPath::update() {
    if (!iskeyxian || !targetRect) return;
    const engine::Input& input = engine::Engine::current().input();
    if (!input.pointerHeld()) return;
    const engine::Vec2 l = targetRect->rect().worldToLocal().apply(input.pointerPosition());
    updateLastAnchorPoint(l.x, l.y, 0);
    // The emitter's parent is moved rather than the emitter, so the emitter keeps its own offset
    // inside that holder.
    if (KeyParent::press && ps)
        if (engine::Node* holder = ps->node().parent()) holder->rect().setLocalPosition({l, 0});
}

void GUIBezierPath::addAnchorPoint(Vec3 p) {
    // The new anchor goes in front of the free end: [A, free] becomes [A, B, free]. The free end
    // must therefore exist before a second anchor is added; updateLastAnchorPoint creates it.
    if (anchorPointsList.empty())
        anchorPointsList.push_back(p);
    else
        anchorPointsList.insert(anchorPointsList.end() - 1, p);
    GenerateCurve();
}

void GUIBezierPath::updateLastAnchorPoint(float x, float y, float z) {
    // Without a first anchor there is nothing to draw from, so pointer movement is ignored. With
    // exactly one anchor the free end is appended; after that it is overwritten in place.
    if (anchorPointsList.empty()) return;
    if (anchorPointsList.size() == 1)
        anchorPointsList.push_back({x, y, z});
    else
        anchorPointsList.back() = {x, y, z};
    GenerateCurve();
}

void GUIBezierPath::removeAnchorPoint() {
    // Drops the newest fixed anchor and keeps the free end: [A, B, free] becomes [A, free]. With
    // two entries or fewer no fixed anchor would remain, so the whole list is cleared and the line
    // disappears.
    if (anchorPointsList.size() > 2)
        anchorPointsList.erase(anchorPointsList.end() - 2);
    else
        anchorPointsList.clear();
    GenerateCurve();
}

void GUIBezierPath::cleanAllAnchorPoints() {
    anchorPointsList.clear();
    GenerateCurve();
}

void GUIBezierPath::GenerateCurve() {
    engine::LineStrip* line = lineRenderer.get();
    const int n = static_cast<int>(anchorPointsList.size());
    // A line needs two anchors. Returning here leaves the control and blend points of the previous
    // curve in their vectors, so they are current only when at least two anchors exist.
    if (n <= 1) {
        if (line) line->setPointCount(0);
        return;
    }
    CalculateControlPointsForAllAnchorPoints();
    if (!line) return;
    const int segments = SEGMENT_COUNT;
    line->setPointCount(static_cast<std::size_t>((n - 1) * segments));
    for (int i = 0; i < n - 1; ++i) {
        const auto& c = controlPointsVectors[static_cast<std::size_t>(i)];
        // Starting at 1 avoids storing a shared anchor twice, as the end of one span and the start
        // of the next. Three anchors with 50 segments give 100 points: indices 0 to 49, then 50 to
        // 99.
        for (int j = 1; j <= segments; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(segments);
            const Vec3 p = CalculateCubicBezierPoint(t, anchorPointsList[static_cast<std::size_t>(i)], c[0],
                                                     c[1], anchorPointsList[static_cast<std::size_t>(i + 1)]);
            line->setPoint(static_cast<std::size_t>(i * segments + j - 1), {p.x, p.y});
        }
    }
}

void GUIBezierPath::CalculateControlPointsForAllAnchorPoints() {
    const int n = static_cast<int>(anchorPointsList.size());
    // Must come before the loop, since CalculateControlerPointsForPosition reads `anchorBiPoints`
    // instead of taking them as a parameter.
    anchorBiPoints = blendPoints(anchorPointsList);
    controlPointsVectors.clear();
    for (int i = 0; i < n - 1; ++i)
        controlPointsVectors.push_back(
            CalculateControlerPointsForPosition(i, anchorPointsList, i == 0, i == n - 2));
}

Vec3 GUIBezierPath::CalculateBiPointForVector(Vec3 a, Vec3 next, Vec3 prev) {
    const Vec3 m1 = mid(a, next);
    const Vec3 m2 = mid(a, prev);
    const float d1 = (a - next).length();
    const float d2 = (a - prev).length();
    // Coincident points would divide zero by zero, so the ratio falls back to 0. On one axis with
    // a = 0, next = 30 and prev = -10, the midpoints are 15 and -5, r is 0.75 and the result is 0,
    // the anchor itself.
    const float r = d1 + d2 > 0 ? engine::clamp01(d1 / (d1 + d2)) : 0.f;
    return m1 + (m2 - m1) * r;
}

std::array<Vec3, 2> GUIBezierPath::CalculateControlerPointsForPosition(int i,
                                                                       const std::vector<Vec3>& anchors,
                                                                       bool first, bool last) const {
    const Vec3 a = anchors[static_cast<std::size_t>(i)];
    const Vec3 b = anchors[static_cast<std::size_t>(i + 1)];
    const Vec3 m = mid(a, b);
    // Shifting the midpoint by the anchor's offset from its blend point puts the control points on
    // either side of an anchor on one straight line through it, so the spans join without a kink.
    Vec3 c0 = m + (a - anchorBiPoints[static_cast<std::size_t>(i)]);
    Vec3 c1 = m + (b - anchorBiPoints[static_cast<std::size_t>(i + 1)]);
    // Pulls both control points towards their anchors: 0 keeps the full bend, 1 makes the span
    // straight.
    c0 += (a - c0) * engine::clamp01(scale);
    c1 += (b - c1) * engine::clamp01(scale);
    if (first) c0 = a;
    if (last) c1 = b;
    return {c0, c1};
}

Vec3 GUIBezierPath::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vec3 GUIBezierPath::CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void GUIBezierPath::SetLineMat() {
    if (mats.empty()) return;
    // Advances before use, so with three colours and `index` at 0 successive calls pick 1, 2, 0.
    ++index;
    if (index >= static_cast<int>(mats.size())) index = 0;
    if (engine::LineStrip* line = lineRenderer.get()) {
        line->startColor = mats[static_cast<std::size_t>(index)];
        line->endColor = mats[static_cast<std::size_t>(index)];
    }
}

void GUIBezierPath::SetParticleSystem(bool on) {
    engine::ParticleEmitter* effect = ps.get();
    if (effect == nullptr) return;
    if (on) {
        // Sparkles do not start while this node is active, whereas a request to stop is carried
        // out regardless.
        engine::Node* mask = ShareClass::zhepanl();
        if (mask != nullptr && mask->activeSelf()) return;
        if (!effect->isPlaying()) effect->play();
    } else {
        effect->stop();
    }
}

std::vector<Vec3> GUIBezierPathTool::bezierPathForPoints(const std::vector<Vec3>& points, int k) {
    std::vector<Vec3> out;
    if (points.empty()) return out;
    out.push_back(points[0]);
    if (k < 1) return out;
    const int n = static_cast<int>(points.size());
    const std::vector<Vec3> h = blendPoints(points);
    for (int i = 0; i < n - 1; ++i) {
        const Vec3 a = points[static_cast<std::size_t>(i)];
        const Vec3 b = points[static_cast<std::size_t>(i + 1)];
        const Vec3 m = mid(a, b);
        const Vec3 hi = h[static_cast<std::size_t>(i)];
        const Vec3 hj = h[static_cast<std::size_t>(i + 1)];
        // With both constants at 1 this reduces to m + (a - hi), the component's control point
        // before its `scale` pull. Three points with k = 10 give 1 + 2 * 10 = 21 points.
        Vec3 c0 = hi + (m - hi) * engine::clamp01(kCtrlPointToNearPoint) + (a - hi) * kCtrlPointToLine;
        Vec3 c1 = hj + (m - hj) * engine::clamp01(kCtrlPointToNearPoint) + (b - hj) * kCtrlPointToLine;
        if (i == 0) c0 = a;
        if (i == n - 2) c1 = b;
        for (int j = 1; j <= k; ++j)
            out.push_back(GUIBezierPath::CalculateCubicBezierPoint(
                static_cast<float>(j) / static_cast<float>(k), a, c0, c1, b));
    }
    return out;
}

void GUIBezierPath::resetStatics() {
    single.reset();
}

}  // namespace game
