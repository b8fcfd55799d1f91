/*
 * Builds a ribbon afresh each time it is collected, since a ribbon that isn't flat depends on the
 * camera. A first pass measures the length, and a second walks the points and adds a quad between
 * neighbours. Each point's two edge corners are carried over to the next quad, so the pieces meet
 * without gaps.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/vectors.h"
#include "engine/scene/game_object.h"

namespace coachline {

void LineRenderer::Collect(DrawList& list) {
  static const MaterialPtr plain = Material::Make(Shader::Unlit, kWhite, {}, Blend::Alpha);
  const size_t count = points.size();
  if (count < 2) return;
  const auto point = [&](size_t i) {
    return worldSpace ? points[i] : Owner().TransformPoint(points[i]);
  };
  float total = 0;
  for (size_t i = 1; i < count; ++i) total += Distance(point(i - 1), point(i));
  // Points that all coincide would make the divisions by `total` fail.
  if (total <= 0) return;

  Vertex left, right;
  float along = 0;
  for (size_t i = 0; i < count; ++i) {
    const Vec3 at = point(i), before = point(i > 0 ? i - 1 : i);
    // Adding the directions in and out turns the edge halfway through a bend.
    const Vec3 heading =
        Normalized(at - before) + Normalized(point(std::min(i + 1, count - 1)) - at);
    const Vec3 facing = flat ? kUp : list.view.position - at;
    const Vec3 side = UnitOr(Cross(facing, heading), kRight) * (width / 2);
    along += Distance(before, at);
    // With 10 metres in all and a repeat of 4, u runs from -2.5 to 0.
    const float u = metresPerRepeat > 0 ? (along - total) / metresPerRepeat : along / total;
    const uint32_t color = PackColor(Lerp(startColor, endColor, along / total));
    const Vertex nextLeft{at - side, kUp, {u, 0}, color}, nextRight{at + side, kUp, {u, 1}, color};
    if (i > 0 &&
        list.view.frustum.Touches({glm::min(before, at) - width, glm::max(before, at) + width})) {
      list.AddQuad(material ? *material : *plain, {left, nextLeft, nextRight, right});
    }
    left = nextLeft;
    right = nextRight;
  }
}

}  // namespace coachline
