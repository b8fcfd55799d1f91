#include "engine/render/static_batch.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "support/engine_test.h"

namespace coachline {
namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

void ExpectSameMesh(const Mesh& actual, const MeshBuilder& expected) {
  ASSERT_EQ(actual.Vertices().size(), expected.vertices.size());
  for (size_t i = 0; i < expected.vertices.size(); ++i) {
    const Vertex &a = actual.Vertices()[i], &b = expected.vertices[i];
    // Normals are kept folded into two numbers, which is as good as exact for lighting.
    EXPECT_TRUE(a.position == b.position && Distance(a.normal, b.normal) < 1e-4f && a.uv == b.uv &&
                a.color == b.color)
        << "vertex " << i;
  }
  EXPECT_EQ(actual.Indices(), expected.indices);
  EXPECT_EQ(actual.TriangleCount(), static_cast<int>(expected.indices.size() / 3));
  EXPECT_EQ(actual.LocalBounds(), expected.Build()->LocalBounds());
}

// A chunk is merged only when it is needed, exactly as if its props had been copied in as they
// came, and a frame that draws and forgets it can have it made again.
TEST(StaticBatchTest, AChunkIsMergedWhenNeededInTheOrderItWasFilled) {
  Engine engine{{}};
  RenderSystem& renderer = GetSystem<RenderSystem>();
  renderer.screenSize = {128, 128};
  Camera& camera = GameObject::Create("camera").Add<Camera>();
  camera.background = Camera::Background::Color;
  camera.backgroundColor = kBlue;

  StaticBatch batch;
  const BatchStyle style{Material::Make(Shader::Unlit)};
  MeshBuilder expected;  // the same drawing and props in one builder
  const auto draw = [&](const std::function<void(MeshBuilder&)>& shapes) {
    shapes(batch.At({0, 0, 10}, style));
    shapes(expected);
  };
  const auto place = [&](const MeshPtr& prop, const Mat4& placement, Color tint) {
    batch.Add(prop, placement, style, tint);
    expected.Uv({}).Tint(tint).Push(placement).Append(*prop).Pop().Tint({1, 1, 1, 1});
  };
  const MeshPtr prop = MeshBuilder().Panel(kZero, Vec2(3), -kForward).Build();

  draw([](MeshBuilder& b) { b.Tint(kRed).Panel({-3, 3, 10}, Vec2(3), -kForward); });
  // Mirrored, so that its corners turn the other way round.
  place(prop, Compose({3, -3, 10}, Euler(0, 0, 0), {-1, 1, 1}), kGreen);
  // A triangle on corners drawn before the prop, and a shape whose corners come after it.
  draw([](MeshBuilder& b) {
    b.AddTriangle(0, 2, 1);
    b.Tint(kRed).Panel({-3, 3, 12}, Vec2(3), -kForward);
  });
  place(prop, Compose({40, 3, 10}, Euler(0, 30, 0)), kWhite);  // out of sight
  place(prop, Compose({50, 3, 30}, Euler(0, 0, 0)), kRed);

  GameObject& root = GameObject::Create("scenery");
  batch.Build(root);
  ASSERT_EQ(root.ChildrenView().size(), 1u);
  const MeshPtr chunk = root.Child(0).Get<MeshRenderer>()->mesh;
  ExpectSameMesh(*chunk, expected);

  const Image picture = renderer.Capture();
  EXPECT_EQ(picture.Pixel(32, 32), kRed);
  EXPECT_EQ(picture.Pixel(96, 96), kGreen);
  EXPECT_EQ(picture.Pixel(96, 32), kBlue);
  ExpectSameMesh(*chunk, expected);

  // Out of sight long enough, it lets go of its uploaded copy, and is made again when seen.
  EXPECT_TRUE(chunk->Uploaded());
  camera.farClip = 1;
  for (int frame = 0; frame < 700 && chunk->Uploaded(); ++frame) renderer.DrawFrame();
  EXPECT_FALSE(chunk->Uploaded());
  camera.farClip = 1000;
  EXPECT_EQ(renderer.Capture().Pixel(96, 96), kGreen);
  EXPECT_TRUE(chunk->Uploaded());
  ExpectNoLoggedErrors();
}

TEST(StaticBatchTest, AChunkOfMoreCornersThanSixteenBitsCountKeepsItsIndicesWhole) {
  Engine engine{{}};
  StaticBatch batch;
  MeshBuilder& drawn = batch.At(kZero, {});
  for (int i = 0; i < 17000; ++i) {
    const Vec3 at(static_cast<float>(i % 100) * 0.5f, 0, static_cast<float>(i / 100) * 0.3f);
    drawn.Quad(at, at + kForward * 0.2f, at + Vec3(0.2f, 0, 0.2f), at + kRight * 0.2f);
  }
  const MeshBuilder expected = drawn;
  GameObject& root = GameObject::Create("scenery");
  batch.Build(root);
  ExpectSameMesh(*root.Child(0).Get<MeshRenderer>()->mesh, expected);
}

// A chunk keeps each kind of value by number where few of them differ; every corner comes back as
// it went in however many do: a few, thousands, or more than two bytes can number.
TEST(StaticBatchTest, EveryCornerComesBackAsItWentInHoweverManyOfItsValuesDiffer) {
  Engine engine{{}};
  for (const int differing : {3, 3000, 70000}) {
    StaticBatch batch;
    MeshBuilder& drawn = batch.At(kZero, {});
    for (int i = 0; i < 72000; ++i) {
      const auto k = static_cast<float>(i % differing);
      drawn.vertices.push_back({.position = Vec3(k * 0.01f, 0, -k),
                                .normal = glm::normalize(Vec3(1, k, 2)),
                                .uv = Vec2(k * 1e-3f, -k * 0.5f),
                                .color = 0xff000000u + static_cast<uint32_t>(i % differing) * 97});
      if (i % 3 == 2) drawn.indices.insert(drawn.indices.end(), {i - 2u, i - 1u, i + 0u});
    }
    const MeshBuilder expected = drawn;
    GameObject& root = GameObject::Create("scenery");
    batch.Build(root);
    ExpectSameMesh(*root.Child(0).Get<MeshRenderer>()->mesh, expected);
  }
}

}  // namespace
}  // namespace coachline
