/*
 * Cuts the triangles of another mesh down to a box and draws the result as a mesh of its own.
 * `Recalculate` moves each source triangle into the box's axes, where the faces lie at distance 1
 * from the origin, and `Clip` then passes it through `Slice` face by face. The pieces gather in
 * `vertices`, get picture coordinates and a lift, and go to the renderer in `RefreshMesh`.
 * `OnEnable` chooses between a new cut and the kept one.
 */
#include "world/mesh_decal.h"

#include <numeric>

#include "engine/render/mesh_renderer.h"

namespace coachline {
namespace {

constexpr Vec3 kFaces[] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {0, 0, 1}};

// The picture's coordinates are worked out afterwards; the shading baked into the colour is kept.
Vertex Between(const Vertex& a, const Vertex& b, float share) {
  return {.position = Lerp(a.position, b.position, share),
          .normal = Lerp(a.normal, b.normal, share),
          .color = PackColor(Lerp(UnpackColor(a.color), UnpackColor(b.color), share))};
}

// A quick test before the clipping. A triangle that passes it can still end with no pieces, such
// as one that runs past an edge of the box.
bool AllBeyondOneFace(const MeshDecal::Triangle& t) {
  return std::ranges::any_of(kFaces, [&](Vec3 n) {
    return Dot(n, t.A.position) > 1 && Dot(n, t.B.position) > 1 && Dot(n, t.C.position) > 1;
  });
}

std::vector<MeshDecal::Triangle> Clip(const MeshDecal::Triangle& triangle) {
  std::vector<MeshDecal::Triangle> pieces{triangle};
  for (const Vec3& face : kFaces) {
    // The list is emptied before each face and filled again from its old pieces. Where `Slice`
    // returns true, the piece is replaced by what was added, which is nothing if it lay wholly
    // outside.
    for (const MeshDecal::Triangle& piece : std::exchange(pieces, {})) {
      if (!piece.Slice(face, pieces)) pieces.push_back(piece);
    }
  }
  return pieces;
}

}  // namespace

bool MeshDecal::Triangle::Slice(Vec3 faceNormal, std::vector<Triangle>& output) const {
  const Vertex* corners[] = {&A, &B, &C};
  const auto depth = [&](int i) { return Dot(faceNormal, corners[i % 3]->position); };
  if (depth(0) > 1 && depth(1) > 1 && depth(2) > 1) return true;
  for (int i = 0; i < 3; ++i) {
    const float p = depth(i), q = depth(i + 1), r = depth(i + 2);
    const bool aloneInside = p < 1 && q > 1 && r > 1;
    if (!aloneInside && !(p > 1 && q < 1 && r < 1)) continue;
    const Vertex &P = *corners[i], &Q = *corners[(i + 1) % 3], &R = *corners[(i + 2) % 3];
    // With p = 0.5 and q = 1.5 the share is 0.5 / 1 = 0.5, so the cut lies halfway from P to Q.
    const Vertex PQ = Between(P, Q, (1 - p) / (q - p));
    const Vertex PR = Between(P, R, (1 - p) / (r - p));
    if (aloneInside) {
      output.push_back({P, PQ, PR});
    } else {
      // Here P is cut off, and the four-sided rest Q, R, PR, PQ is split in two with its winding
      // kept.
      output.insert(output.end(), {{Q, R, PR}, {Q, PR, PQ}});
    }
    return true;
  }
  return false;
}

bool MeshDecal::IsInsideUnitCube(Vec3 point) {
  return std::abs(point.x) <= 1 && std::abs(point.y) <= 1 && std::abs(point.z) <= 1;
}

void MeshDecal::OnEnable() {
  // A decal dressed with a renderer of its own keeps that renderer's material.
  if (const auto renderer = Owner().Get<MeshRenderer>(); renderer && !m_Material)
    m_Material = renderer->material;
  if (!serialized) {
    Recalculate();
  } else if (!meshIsRefreshed) {
    RefreshMesh();
  }
}

void MeshDecal::Recalculate() {
  const Ref<GameObject> parent = Owner().Parent();
  const Ref<GameObject> source = targetMesh ? targetMesh : parent ? parent->Parent() : nullptr;
  const Ref<MeshRenderer> holder = source ? source->Get<MeshRenderer>() : nullptr;
  if (!holder || !holder->mesh) return;

  const Mat4 toBox = glm::inverse(Owner().WorldMatrix()) * source->WorldMatrix();
  const Quat turn = Inverse(Owner().Rotation()) * source->Rotation();
  const std::vector<uint32_t>& indices = holder->mesh->Indices();
  const auto corner = [&](size_t index) {
    const Vertex& vertex = holder->mesh->Vertices()[indices[index]];
    return Vertex{.position = Vec3(toBox * Vec4(vertex.position, 1)),
                  .normal = turn * vertex.normal,
                  .color = vertex.color};
  };
  vertices.clear();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Triangle triangle{corner(i), corner(i + 1), corner(i + 2)};
    // The picture travels along +z, so a surface that meets it has normals towards -z. The sum
    // decides for the triangle as a whole.
    const bool facesAway = triangle.A.normal.z + triangle.B.normal.z + triangle.C.normal.z > 0;
    if (AllBeyondOneFace(triangle) || (removeBackfaces && facesAway)) continue;
    for (const Triangle& piece : Clip(triangle))
      vertices.insert(vertices.end(), {piece.A, piece.B, piece.C});
  }
  for (Vertex& vertex : vertices) {
    // Textures start at their top, so +y of the box is up in the picture.
    vertex.uv = Vec2(vertex.position.x, -vertex.position.y) * 0.5f + 0.5f;
    // The lift comes after the picture coordinates, so it can't shift the picture.
    vertex.position += vertex.normal * offset;
  }
  RefreshMesh();
}

void MeshDecal::RefreshMesh() {
  Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
  if (!renderer) renderer = Owner().Add<MeshRenderer>();
  renderer->SetEnabled(!vertices.empty());
  if (vertices.empty()) return;
  std::vector<uint32_t> indices(vertices.size());
  std::iota(indices.begin(), indices.end(), 0);
  renderer->mesh = std::make_shared<Mesh>(vertices, std::move(indices));
  renderer->material = m_Material;
  renderer->castShadows = false;
  // Only a kept cut counts as refreshed. One that isn't kept is dropped once its mesh is built,
  // since `OnEnable` cuts again.
  meshIsRefreshed = serialized;
  if (!serialized) vertices.clear();
}

}  // namespace coachline
