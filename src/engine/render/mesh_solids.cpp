// The solid shapes of `MeshBuilder`.
#include <algorithm>

#include "engine/render/mesh_builder.h"
#include "engine/render/vectors.h"

namespace coachline {
namespace {

using Rings = std::vector<std::vector<Vec3>>;

/// Points on a circle, clockwise as seen with the given right and up.
std::vector<Vec3> Circle(Vec3 centre, Vec3 right, Vec3 up, float radius, int sides) {
  std::vector<Vec3> ring;
  for (int i = 0; i < sides; ++i) {
    // Starts at up and turns towards right: 4 sides give up, right, down, left. The first point is
    // not repeated at the end.
    const float angle = glm::radians(360.0f * i / sides);
    ring.push_back(centre + (right * std::sin(angle) + up * std::cos(angle)) * radius);
  }
  return ring;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
  const Vec3 h = size / 2.0f;
  for (const float s : {-1.0f, 1.0f}) {
    Panel(centre + Vec3(s * h.x, 0, 0), {size.z, size.y}, {s, 0, 0});
    Panel(centre + Vec3(0, s * h.y, 0), {size.x, size.z}, {0, s, 0});
    Panel(centre + Vec3(0, 0, s * h.z), {size.x, size.y}, {0, 0, s});
  }
  return *this;
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 centre, Vec3 size, float bevel, Shading shading) {
  // Staying below half the shortest side keeps every face from vanishing or turning over: a unit
  // cube asked for 0.8 gets 0.49, which leaves faces 0.02 wide.
  bevel = std::min({bevel, size.x * 0.49f, size.y * 0.49f, size.z * 0.49f});
  // Each of the 8 corners has 3 points, one on each face that meets there.
  const auto normalOf = [](int point) {
    // A point is corner * 3 + axis, and bit k of the corner is set on the positive side of axis k.
    // Point 16 is corner 5 (+x, -y, +z) on axis 1, so its normal is -y.
    Vec3 normal(0);
    normal[point % 3] = (point / 3 >> point % 3 & 1) ? 1 : -1;
    return normal;
  };
  const auto offsetOf = [&](int point) {
    const Vec3 sign = Vec3(point / 3 & 1, point / 3 >> 1 & 1, point / 3 >> 2) * 2.0f - 1.0f;
    // The point reaches the full half size along its normal and stops a bevel short on the other
    // two axes: with size 2 and bevel 0.25, that is 1 and 0.75.
    return sign * (size / 2.0f - bevel) + normalOf(point) * bevel;
  };
  const auto first = static_cast<uint32_t>(vertices.size());
  for (int point = 0; point < 24 && shading == Shading::Smooth; ++point) {
    AddVertex(centre + offsetOf(point), normalOf(point), Vec2(0.5f));
  }
  const auto triangle = [&](int a, int b, int c) {
    const Vec3 pa = offsetOf(a);
    // The solid is convex around its centre, so a triangle facing outwards has a normal that
    // points the same way as its corners. Swapping the others lets the calls below list points in
    // either turn.
    if (glm::dot(glm::cross(offsetOf(b) - pa, offsetOf(c) - pa), pa) < 0) std::swap(b, c);
    if (shading == Shading::Smooth) {
      AddTriangle(first + a, first + b, first + c);
    } else {
      Triangle(centre + pa, centre + offsetOf(b), centre + offsetOf(c));
    }
  };
  const auto quad = [&](int a, int b, int c, int d) { triangle(a, b, c), triangle(a, c, d); };
  for (int corner = 0; corner < 8; ++corner) {
    triangle(corner * 3, corner * 3 + 1, corner * 3 + 2);
    for (int axis = 0; axis < 3; ++axis) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const auto across = [&](int bits, int face) { return (corner | bits) * 3 + face; };
      // Each edge is shared by two corners; only the one on the negative side adds its strip,
      // which makes 12 strips and no doubles.
      if (!(corner & 1 << axis)) {
        quad(across(0, u), across(0, v), across(1 << axis, v), across(1 << axis, u));
      }
      // Likewise a face belongs to the one of its four corners that is negative on both u and v,
      // which gives two faces for each axis.
      if (!(corner & (1 << u | 1 << v))) {
        quad(across(0, axis), across(1 << u, axis), across(1 << u | 1 << v, axis),
             across(1 << v, axis));
      }
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides,
                                   bool caps, Shading shading) {
  const ViewAxes axes(UnitOr(to - from));
  Rings rings{Circle(from, axes.right, axes.up, fromRadius, sides),
              Circle(to, axes.right, axes.up, toRadius, sides)};
  Loft(rings, true, shading);
  // The far cap must face the opposite way to the near one. This has to wait until Loft is done,
  // since Loft pairs points of the two rings by index.
  std::ranges::reverse(rings[1]);
  if (caps && fromRadius > 0) Polygon(rings[0]);
  if (caps && toRadius > 0) Polygon(rings[1]);
  return *this;
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides, int rings,
                                    Shading shading) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    const float angle = glm::radians(180.0f * i / rings);
    // The sine of a rounded pi is not quite 0. An exact 0 makes the points of the top ring
    // coincide, which Skin's equality tests need to drop the collapsed triangles.
    profile.emplace_back(i == rings ? 0 : std::sin(angle), -std::cos(angle));
  }
  return Push(centre, Vec3(0), radii).Lathe(profile, sides, shading).Pop();
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Shading shading) {
  Rings rings;
  for (const Vec2& p : profile) {
    // Profile x is the radius and y the height. A profile that rises, like Ellipsoid's, makes
    // faces that look outwards; a falling one turns them inwards.
    rings.push_back(Circle({0, p.y, 0}, {1, 0, 0}, {0, 0, -1}, p.x, sides));
  }
  return Loft(rings, true, shading);
}

MeshBuilder& MeshBuilder::Loft(const Rings& rings, bool closed, Shading shading) {
  std::vector<float> ringV;
  for (size_t i = 0; i < rings.size(); ++i) ringV.push_back(1 - i / (rings.size() - 1.0f));
  Skin(rings, closed, shading, ringV);
  return *this;
}

void MeshBuilder::Skin(const Rings& rings, bool closed, Shading shading,
                       const std::vector<float>& ringV) {
  // The point count is taken from the first ring, so no other ring may be shorter.
  if (rings.size() < 2 || rings[0].size() < 2) return;
  const int rows = static_cast<int>(rings.size()), count = static_cast<int>(rings[0].size());
  const int spans = closed ? count : count - 1;
  const auto at = [&](int row, int i) { return rings[row][i % count]; };
  const auto faceNormal = [&](int row, int i) {
    // Wrapping gives both ends of the seam the same neighbours, so smooth shading shows no crease
    // there: -1 becomes the last span, and spans becomes 0.
    if (closed) i = (i + spans) % spans;
    if (row < 0 || row >= rows - 1 || i < 0 || i >= spans) return Vec3(0);
    // The cross product of the diagonals still gives a normal when one side has shrunk to a point,
    // as at a pole. A quad without area gives zero, and is skipped below.
    return UnitOr(glm::cross(at(row + 1, i + 1) - at(row, i), at(row, i + 1) - at(row + 1, i)),
                  Vec3(0));
  };
  const auto vertex = [&](int row, int i, Vec3 normal) {
    return AddVertex(at(row, i), normal, {static_cast<float>(i) / spans, ringV[row]});
  };

  const auto first = static_cast<uint32_t>(vertices.size());
  for (int row = 0; row < rows && shading == Shading::Smooth; ++row) {
    // A closed ring's first point is added again at the end, because it needs u = 0 and u = 1: 8
    // sides take 9 vertices a row.
    for (int i = 0; i <= spans; ++i) {
      vertex(row, i,
             faceNormal(row, i) + faceNormal(row - 1, i) + faceNormal(row, i - 1) +
                 faceNormal(row - 1, i - 1));
    }
  }
  for (int row = 0; row < rows - 1; ++row) {
    for (int i = 0; i < spans; ++i) {
      const Vec3 normal = faceNormal(row, i);
      if (normal == Vec3(0)) continue;
      const auto corner = [&](int r, int k) {
        // Smooth corners index the grid made above: with 8 sides, row 2 and point 3 are first +
        // 21. Flat ones get new vertices, because neighbouring faces can't share a normal.
        return shading == Shading::Smooth ? first + r * (spans + 1) + k : vertex(r, k, normal);
      };
      const uint32_t a = corner(row, i), b = corner(row + 1, i);
      const uint32_t c = corner(row + 1, i + 1), d = corner(row, i + 1);
      if (at(row + 1, i) != at(row + 1, i + 1)) AddTriangle(a, b, c);
      if (at(row, i) != at(row, i + 1)) AddTriangle(a, c, d);
    }
  }
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& outline, float bottom, float top) {
  float area = 0;
  std::vector<Vec3> lid;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // Sums to twice the signed area, of which only the sign is used. The square (0,0), (1,0),
    // (1,1), (0,1) gives 2 and is reversed, so callers may list the outline in either turn.
    area += a.x * b.y - b.x * a.y;
    lid.emplace_back(a.x, top, a.y);
  }
  if (area > 0) std::ranges::reverse(lid);
  for (size_t i = 0; i < lid.size(); ++i) {
    const Vec3 a = lid[(i + 1) % lid.size()], b = lid[i];
    Quad({a.x, bottom, a.z}, a, b, {b.x, bottom, b.z});
  }
  // Only the sides and the lid are made; the underside stays open.
  return Polygon(lid);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& profile, const std::vector<Vec3>& path,
                                  bool closedProfile, Shading shading, float metresPerRepeat) {
  Rings rings;
  std::vector<float> ringV;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 before = path[i] - path[i > 0 ? i - 1 : i];
    const Vec3 after = path[std::min(i + 1, path.size() - 1)] - path[i];
    // The ring faces midway between the segments that meet here. At either end one of them is
    // zero, and the other decides alone.
    const ViewAxes axes(UnitOr(UnitOr(before, Vec3(0)) + UnitOr(after, Vec3(0))));
    std::vector<Vec3>& ring = rings.emplace_back();
    for (const Vec2& p : profile) ring.push_back(path[i] + axes.right * p.x + axes.up * p.y);
    // Counts down by length, so that the texture keeps its scale on uneven paths: segments of 2 m
    // at 4 m per repeat give 0, -0.5, -1. Loft would stretch it to fit from 1 to 0.
    ringV.push_back(i > 0 ? ringV.back() - glm::length(before) / metresPerRepeat : 0);
  }
  Skin(rings, closedProfile, shading, ringV);
  return *this;
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides) {
  if (path.size() < 2) return *this;
  // Each ring keeps as near to the last one's axes as it can, so that the tube never twists.
  Rings rings;
  Vec3 right = ViewAxes(UnitOr(path[1] - path[0])).right;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 forward = UnitOr(UnitOr(path[i] - path[i > 0 ? i - 1 : i], Vec3(0)) +
                                UnitOr(path[std::min(i + 1, path.size() - 1)] - path[i], Vec3(0)));
    // Removes the part of the last right that lies along the new direction, leaving the nearest
    // axis at right angles to the path.
    right = UnitOr(right - forward * glm::dot(right, forward));
    rings.push_back(Circle(path[i], right, glm::cross(forward, right), radius, sides));
  }
  return Loft(rings);
}

}  // namespace coachline
