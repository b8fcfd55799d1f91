/*
 * Builds a polyline from road points, straight or curved from one point to the next, and gives the
 * same points to each ribbon.
 */
#include "traffic/guidance/guidance_line.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"

namespace coachline {
namespace {

constexpr float kSegmentMetres = 3;
constexpr float kStraightDegrees = 6;

}  // namespace

void GuidanceLine::ShowRoadPoints(const RefList<GameObject>& points) {
  Polyline shape;
  for (size_t i = 0; i < points.size(); ++i) {
    const GameObject& from = *points[i > 0 ? i - 1 : 0];
    const GameObject& to = *points[i];
    const Vec3 chord = to.Position() - from.Position();
    // The first point has no chord, so it is appended before an angle is taken. Later points get a
    // curve if either heading is 6 degrees or more off the chord; a 10 m chord then passes 1 + 3 =
    // 4.
    if (i == 0 ||
        std::max(Angle(from.Forward(), chord), Angle(to.Forward(), chord)) < kStraightDegrees) {
      shape.Append(to.Position());
    } else {
      shape.Append(CurveBetween(from.Position(), from.Forward(), to.Position(), to.Forward(),
                                1 + static_cast<int>(Length(chord) / kSegmentMetres)));
    }
  }
  Show(std::move(shape));
}

void GuidanceLine::Show(Polyline shape) {
  line = std::move(shape);
  SetEnabled(!line.Empty());
  for (const Ref<LineRenderer>& ribbon : ribbons) ribbon->points = line.Points();
}

}  // namespace coachline
