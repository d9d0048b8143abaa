#pragma once
// The swipe curve: a smooth line through one anchor per selected key and a free end that follows
// the finger, with the finger-trail sparkles. `GUIBezierPathTool` gives the same curve maths to
// callers outside the wheel.
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class LineStrip;
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class GUIBezierPath final : public engine::Behaviour {
  public:
    static inline engine::Ref<GUIBezierPath> single;
    static void resetStatics();

    bool iskeyxian = false;
    bool isGuide = false;
    // Line looks cycled level by level (the line's colour).
    std::vector<engine::Color> mats;
    engine::Ref<engine::ParticleEmitter> ps;
    // The panel whose local coordinates the anchors use.
    engine::Ref<engine::Node> targetRect;
    std::vector<engine::Vec3> anchorPointsList;
    std::vector<std::array<engine::Vec3, 2>> controlPointsVectors;
    std::vector<engine::Vec3> anchorBiPoints;
    engine::Ref<engine::LineStrip> lineRenderer;
    int layerOrder = 0;
    int SEGMENT_COUNT = 50;
    int index = 0;
    float scale = 0.3f;

    void addAnchorPoint(engine::Vec3 p);
    void updateLastAnchorPoint(float x, float y, float z);
    void removeAnchorPoint();
    void cleanAllAnchorPoints();
    void GenerateCurve();
    void SetLineMat();
    void SetParticleSystem(bool on);

    void CalculateControlPointsForAllAnchorPoints();
    static engine::Vec3 CalculateBiPointForVector(engine::Vec3 a, engine::Vec3 next, engine::Vec3 prev);
    std::array<engine::Vec3, 2> CalculateControlerPointsForPosition(int i,
                                                                    const std::vector<engine::Vec3>& anchors,
                                                                    bool first, bool last) const;
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2,
                                                  engine::Vec3 p3);
    static engine::Vec3 CalculateQuadraticBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                      engine::Vec3 p2);

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;
};
WORDGAME_RESET_STATICS(GUIBezierPath);

class GUIBezierPathTool final {
  public:
    static constexpr float kCtrlPointToLine = 1;
    static constexpr float kCtrlPointToNearPoint = 1;

    // `points` joined by `k` curve points per span: (n - 1) * k + 1 points, or the first point alone
    // when k < 1.
    static std::vector<engine::Vec3> bezierPathForPoints(const std::vector<engine::Vec3>& points, int k);
};

}  // namespace game
