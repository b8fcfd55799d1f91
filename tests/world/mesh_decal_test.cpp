/*
 * Checks how a decal is cut out of the surface it lies on. The first test slices single triangles
 * against one plane; the second builds a whole decal on a floor, looks at the mesh it makes, then
 * lifts it out of reach.
 */
#include "world/mesh_decal.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace coachline {
namespace {

using MeshDecalTest = EngineTest;

TEST_F(MeshDecalTest, AFaceCutsByWhichCornersLieInside) {
  // The plane is at x 1. With all corners inside nothing is cut, and with all beyond nothing is
  // left. One corner inside and two beyond leave one triangle; two inside leave a four-sided
  // piece, which takes two.
  const struct {
    float a, b, c;  // the corners' x
    bool cut;
    size_t pieces;
  } cases[] = {{0, 0.5f, -3, false, 0},
               {2, 3, 4, true, 0},
               {3, 0, 2, true, 1},
               {0, 0.5f, 2, true, 2},
               {1, 0, 2, false, 0}};
  for (const auto& [a, b, c, cut, count] : cases) {
    const MeshDecal::Triangle triangle{{{a, 0, 0}}, {{b, 1, 0}}, {{c, -2, 0}}};
    const auto facing = [](const MeshDecal::Triangle& t) {
      // The sign of the cross product gives the winding, so a piece must not come out facing the
      // other way.
      return Sign(Cross(t.B.position - t.A.position, t.C.position - t.A.position).z);
    };
    std::vector<MeshDecal::Triangle> pieces;
    EXPECT_EQ(triangle.Slice(kRight, pieces), cut);
    EXPECT_EQ(pieces.size(), count);
    for (const MeshDecal::Triangle& piece : pieces) {
      EXPECT_EQ(facing(piece), facing(triangle));
      EXPECT_LE(std::max({piece.A.position.x, piece.B.position.x, piece.C.position.x}), 1.0001f);
    }
  }
}

TEST_F(MeshDecalTest, CoversItsBoxOnTheSurfaceThatFacesIt) {
  constexpr Color kShaded = Rgb(0x806040);  // as baked into a floor's vertices
  GameObject& floor = GameObject::Create("Floor");
  AddMesh(floor, MeshBuilder().Tint(kShaded).Box({0, -0.25f, 0}, {20, 0.5f, 30}).Build());
  GameObject& object = floor.AddChild("Decals").AddChild("Decal", {3, 0, 1}, Euler(90, 30, 0));
  MeshDecal& decal = object.Add<MeshDecal>();
  decal.Recalculate();
  const Bounds bounds = object.Get<MeshRenderer>()->mesh->LocalBounds();
  EXPECT_TRUE(Near(bounds.min, {-1, -1, -decal.offset}));
  EXPECT_TRUE(Near(bounds.max, {1, 1, -decal.offset}));
  // Every corner is a cut one, and keeps the floor's shading.
  for (const Vertex& corner : object.Get<MeshRenderer>()->mesh->Vertices())
    EXPECT_EQ(corner.color, PackColor(kShaded));

  // Five metres up, the decal's box no longer reaches the floor, so there is nothing to cover and
  // the renderer goes off.
  object.SetPosition({3, 5, 1});
  decal.Recalculate();
  EXPECT_FALSE(object.Get<MeshRenderer>()->Enabled());
}

}  // namespace
}  // namespace coachline
