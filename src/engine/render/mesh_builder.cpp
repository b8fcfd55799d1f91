/*
 * Collects shapes as vertices and indices, which pass through AddVertex and AddTriangle to take on
 * the current placement, texture area, colour and winding. Vertices are stored already
 * transformed, so a later change of state affects only later shapes. The stack of placements
 * always keeps its first, identity entry. Shading by height and box mapping rewrite stored
 * vertices in place, so they belong after the shapes they change. Building copies the vectors, and
 * the builder can go on being used.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <numeric>

#include "engine/render/vectors.h"

namespace coachline {
namespace {

// Multiplies each byte as a fraction of 255, rounding down: 255 leaves the other value as it is,
// and 128 by 128 gives 64.
uint32_t Multiplied(uint32_t a, uint32_t b) {
  uint32_t product = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    product |= (a >> shift & 255) * (b >> shift & 255) / 255 << shift;
  }
  return product;
}

/// Whether the corner at `b` is convex and holds none of the outline's other corners.
bool IsEar(const std::vector<Vec3>& corners, const std::vector<uint32_t>& left, Vec3 a, Vec3 b,
           Vec3 c, Vec3 normal) {
  const auto turn = [&](Vec3 p, Vec3 q, Vec3 r) {
    return glm::dot(glm::cross(q - p, r - p), normal);
  };
  // Corners are compared by position, so a repeat of `a`, `b` or `c` doesn't block the ear. Any
  // other corner on the triangle's edge does.
  return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](uint32_t i) {
           const Vec3 p = corners[i];
           return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                  turn(c, a, p) >= 0;
         });
}

}  // namespace

std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
  // A larger radius would make neighbouring corners overlap.
  radius = std::min({radius, size.x / 2, size.y / 2});
  if (radius <= 0) cornerSteps = 0;
  const Vec2 signs[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= cornerSteps; ++step) {
      const float share = static_cast<float>(step) / std::max(cornerSteps, 1);
      // The first corner, bottom left, turns from 270 degrees (down) to 180 (left). Without a
      // radius this leaves bottom left, top left, top right, bottom right, the order that `Quad`
      // needs.
      const float angle = glm::radians(270 - 90 * (corner + share));
      outline.push_back(signs[corner] * (size / 2.0f - radius) +
                        radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return outline;
}

MeshBuilder& MeshBuilder::Tint(Color tint) {
  color = PackColor(tint);
  return *this;
}

MeshBuilder& MeshBuilder::Uv(UvRect area) {
  uvArea = area;
  return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 euler, Vec3 scale) {
  return Push(Compose(position, Euler(euler), scale));
}

// The new matrix applies first, inside the current placement. The inverse transpose keeps normals
// perpendicular under uneven scaling, so no axis may be scaled to 0. A negative determinant means
// that the placement mirrors.
MeshBuilder& MeshBuilder::Push(const Mat4& matrix) {
  const Mat4 whole = placements.back().matrix * matrix;
  const glm::mat3 linear(whole);
  placements.push_back({whole, glm::transpose(glm::inverse(linear)), glm::determinant(linear) < 0});
  return *this;
}

MeshBuilder& MeshBuilder::Pop() {
  if (placements.size() > 1) placements.pop_back();
  return *this;
}

// `draw` must pop whatever it pushes, or the final `Pop` removes the wrong placement.
MeshBuilder& MeshBuilder::BothSides(const std::function<void()>& draw) {
  draw();
  Push(Vec3(0), Vec3(0), {-1, 1, 1});
  draw();
  return Pop();
}

// Normals may have any length, as they are made unit length here. With a texture area from 0.5 to
// 1, a coordinate of 0.5 becomes 0.75.
uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  const Placement& place = placements.back();
  vertices.push_back({Vec3(place.matrix * Vec4(position, 1)), UnitOr(place.normalMatrix * normal),
                      uvArea.min + uv * (uvArea.max - uvArea.min), color});
  return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // Mirroring reverses the winding; swapping two corners makes the front face outwards again.
  if (placements.back().mirrored) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const uint32_t first = AddVertex(a, normal, {0, 1});
  AddVertex(b, normal, {0.5f, 0});
  AddVertex(c, normal, {1, 1});
  AddTriangle(first, first + 1, first + 2);
  return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The cross product of the diagonals takes in all four corners, so it also suits a quad that
  // isn't quite flat.
  const Vec3 normal = glm::cross(c - a, d - b);
  const uint32_t first = AddVertex(a, normal, {0, 1});
  AddVertex(b, normal, {0, 0});
  AddVertex(c, normal, {1, 0});
  AddVertex(d, normal, {1, 1});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
  return *this;
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec3>& corners) {
  if (corners.size() < 3) return *this;
  Vec3 normal(0);
  for (size_t i = 2; i < corners.size(); ++i) {
    // Each product is as long as twice its triangle's area, and those of a concave outline's
    // reversed triangles subtract, so the sum still points to the front.
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  normal = UnitOr(normal);

  // The texture is stretched over the outline's extent.
  const ViewAxes axes(-normal);
  // The second coordinate is negated because v is 0 at the top of a texture.
  const auto flat = [&](Vec3 p) { return Vec2(glm::dot(p, axes.right), -glm::dot(p, axes.up)); };
  Vec2 low = flat(corners[0]), high = low;
  for (const Vec3& p : corners) low = glm::min(low, flat(p)), high = glm::max(high, flat(p));
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const Vec3& p : corners) AddVertex(p, normal, (flat(p) - low) / glm::max(high - low, 1e-6f));

  std::vector<uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  // Cuts off one ear at a time. `misses` counts the corners refused in a row, and a full round
  // without an ear ends the loop, so a degenerate outline can't run forever. The corner after a
  // cut ear is skipped at first, which spreads the cuts round the outline.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    const size_t n = left.size();
    at %= n;
    const uint32_t a = left[(at + n - 1) % n], b = left[at], c = left[(at + 1) % n];
    if (IsEar(corners, left, corners[a], corners[b], corners[c], normal)) {
      AddTriangle(first + a, first + b, first + c);
      left.erase(left.begin() + static_cast<ptrdiff_t>(at));
      misses = 0;
    } else {
      ++misses;
    }
    ++at;
  }
  return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 centre, Vec2 size, Vec3 normal, float cornerRadius) {
  // Looking against the normal gives right and up as seen from the front.
  const ViewAxes axes(-UnitOr(normal));
  std::vector<Vec3> corners;
  for (const Vec2& p : RoundedRectangle(size, cornerRadius)) {
    corners.push_back(centre + axes.right * p.x + axes.up * p.y);
  }
  return cornerRadius > 0 ? Polygon(corners) : Quad(corners[0], corners[1], corners[2], corners[3]);
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, float radius, Vec3 normal, int sides) {
  const ViewAxes axes(-UnitOr(normal));
  const auto first = static_cast<uint32_t>(vertices.size());
  for (int i = 0; i < sides; ++i) {
    const float angle = glm::radians(360.0f * i / sides);
    // Sine before cosine starts at the top and runs clockwise. The fan from the first corner needs
    // no centre: 12 sides make 10 triangles.
    const Vec2 p(std::sin(angle), std::cos(angle));
    AddVertex(centre + (axes.right * p.x + axes.up * p.y) * radius, normal,
              0.5f + p * Vec2(0.5f, -0.5f));
    if (i >= 2) AddTriangle(first, first + i - 1, first + i);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  const auto first = static_cast<uint32_t>(vertices.size());
  for (const Vertex& vertex : mesh.Vertices()) {
    AddVertex(vertex.position, vertex.normal, vertex.uv);
    // Replaces the plain current colour that AddVertex has just stored.
    vertices.back().color = Multiplied(color, vertex.color);
  }
  const std::vector<uint32_t>& from = mesh.Indices();
  for (size_t i = 0; i + 2 < from.size(); i += 3) {
    AddTriangle(first + from[i], first + from[i + 1], first + from[i + 2]);
  }
  return *this;
}

MeshBuilder& MeshBuilder::ShadeByHeight(float bottom, float top, float strength, size_t first) {
  for (size_t i = first; i < vertices.size(); ++i) {
    // Heights are measured after placement, and `top` must differ from `bottom`. From 0 to 2 with
    // strength 0.4, a vertex at 0.5 has height 0.25 and keeps 0.7 of its light.
    const float height = std::clamp((vertices[i].position.y - bottom) / (top - bottom), 0.0f, 1.0f);
    const float light = 1 - strength * (1 - height);
    vertices[i].color = Multiplied(vertices[i].color, PackColor({light, light, light, 1}));
  }
  return *this;
}

MeshBuilder& MeshBuilder::BoxMap(float metres, size_t first) {
  for (size_t i = first; i < vertices.size(); ++i) {
    const Vec3 n = glm::abs(vertices[i].normal), p = vertices[i].position / metres;
    // Using positions instead of each shape's own coordinates lets the pattern run on across
    // neighbouring shapes. It replaces any texture area set earlier. A tie with y counts as
    // ground.
    vertices[i].uv = n.y >= n.x && n.y >= n.z ? Vec2(p.x, -p.z) : Vec2(n.x > n.z ? p.z : p.x, -p.y);
  }
  return *this;
}

MeshPtr MeshBuilder::Build() const { return std::make_shared<Mesh>(vertices, indices); }

}  // namespace coachline
