/*
 * Tests boxes against the six planes of a view, and gathers the triangles made for one frame into
 * a batch for each material, so that sprites and quads sharing one are drawn together.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace coachline {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  // A visible point has each of x, y and z between -w and w. Even planes are the lower limits and
  // odd ones the upper.
  for (int i = 0; i < 6; ++i) planes[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec3 centre = bounds.Center(), extents = bounds.Extents();
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // Tests the corner farthest along the plane's normal, so a box is rejected if it lies wholly
    // outside one plane.
    return Dot(Vec3(plane), centre) + plane.w + Dot(glm::abs(Vec3(plane)), extents) >= 0;
  });
}

void DrawList::AddQuad(const Material& material, const Vertex (&c)[4]) {
  auto batch = std::ranges::find(loose, &material, &Loose::material);
  if (batch == loose.end()) batch = loose.insert(batch, {&material, {}});
  batch->vertices.insert(batch->vertices.end(), {c[0], c[1], c[2], c[0], c[2], c[3]});
}

void DrawList::AddSprite(const Material& material, Vec3 centre, Vec3 halfRight, Vec3 halfUp,
                         Color color, Vec2 u) {
  const uint32_t packed = PackColor(color);
  AddQuad(material, {{centre - halfRight - halfUp, kUp, {u.x, 1}, packed},
                     {centre - halfRight + halfUp, kUp, {u.x, 0}, packed},
                     {centre + halfRight + halfUp, kUp, {u.y, 0}, packed},
                     {centre + halfRight - halfUp, kUp, {u.y, 1}, packed}});
}

}  // namespace coachline
