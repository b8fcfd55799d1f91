/*
 * Exercises tools that build or alter meshes and that set properties throughout an object tree.
 * Each test builds its own small scene, runs one tool, then reads the result back from the
 * renderer or the returned boxes. The expected coordinates are worked out by hand, so a change of
 * vertex order, scale or origin in a tool shows up here.
 */
#include "world/mesh_tools.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "world/tree_switches.h"

namespace coachline {
namespace {

using MeshToolsTest = EngineTest;

// Without a height map BuildTerrain leaves the renderer with no mesh. The 2 by 2 picture gives one
// cell of two triangles; its only white pixel becomes vertex 1, raised to 30, while black stays at
// 0.
TEST_F(MeshToolsTest, AHeightMapBecomesACentredGridThatFacesUp) {
  Image picture(2, 2, kBlack);
  picture.SetPixel(1, 0, kWhite);
  GameObject& land = GameObject::Create("Land");
  MeshRenderer& renderer = AddMesh(land, nullptr);
  auto& terrain = land.Add<MeshFromHeightMap>();
  terrain.BuildTerrain();
  EXPECT_FALSE(renderer.mesh);

  terrain.HeightMap = Texture::FromImage(picture);
  terrain.BuildTerrain();
  EXPECT_EQ(renderer.mesh->TriangleCount(), 2);
  EXPECT_TRUE(Near(renderer.mesh->Vertices()[1].position, {-1, 30, 0}));
  EXPECT_TRUE(Near(renderer.mesh->Vertices()[2].position, {0, 0, -1}));
  EXPECT_TRUE(Near(renderer.mesh->Vertices()[2].normal, kUp));
}

// Corners 0.05 apart share a handle and the one at 0.1 gets its own, hence two groups for three
// corners. A handle carries its vertices by their offset: vertex 1 keeps its 0.05 of height when
// the handle moves to z = 1.
TEST_F(MeshToolsTest, NearVerticesShareAHandleAndTheOriginalMeshIsKept) {
  const MeshPtr original = MeshBuilder().Triangle(kZero, {0, 0.05f, 0}, {0.1f, 0, 0}).Build();
  GameObject& object = GameObject::Create("Shape");
  const MeshRenderer& renderer = AddMesh(object, original);
  const PaintVertices handles(object);
  ASSERT_EQ(handles.m_groups.size(), 2u);
  handles.m_groups[0]->SetPosition(kForward);
  handles.Apply();
  EXPECT_TRUE(Near(renderer.mesh->Vertices()[1].position, {0, 0.05f, 1}));
  EXPECT_TRUE(Near(renderer.mesh->Vertices()[2].position, {0.1f, 0, 0}));
  EXPECT_TRUE(Near(original->Vertices()[0].position, kZero));
}

TEST_F(MeshToolsTest, TheGridStartsAtTheFarCornerAndCoversTheWorld) {
  // Cells are 60 wide and laid from x = 50 downwards, so two are needed for a width of 100. The
  // second ends at 50 - 2 * 60 = -70, beyond the world's edge at -50.
  const std::vector<Bounds> boxes = GridDetailBoxes({100, 10, 60}, 60);
  ASSERT_EQ(boxes.size(), 20u);
  EXPECT_TRUE(Near(boxes[0].max, {50, 5, 30}));
  EXPECT_TRUE(Near(boxes[10].min, {-70, -5, -30}));
}

// The mesh sits two levels below the root, so both editors must reach past direct children.
TEST_F(MeshToolsTest, ManualSwitchesWaitToBeCalledAndLayersSpareTheRoot) {
  GameObject& root = BuildObject("Root", [](GameObject& object) {
    AddMesh(object.AddChild("Child").AddChild("Leaf"), MeshBuilder().Box(kZero, kOne).Build());
    object.Add<LayerEditor>(9);
    object.Add<MeshShadowEditor>(false, true).callManually = true;
  });
  const MeshRenderer& leaf = *root.GetInChildren<MeshRenderer>();
  EXPECT_EQ(root.Layer(), 0);
  EXPECT_EQ(leaf.Owner().Layer(), 9);
  EXPECT_TRUE(leaf.castShadows);
  root.Get<MeshShadowEditor>()->EditRenderers();
  EXPECT_FALSE(leaf.castShadows);
}

}  // namespace
}  // namespace coachline
