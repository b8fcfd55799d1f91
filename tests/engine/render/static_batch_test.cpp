#include "engine/render/static_batch.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "support/engine_test.h"

namespace coachline {
namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A small screen and a camera that clears it to blue.
Camera& BlueCamera(RenderSystem& renderer) {
  renderer.screenSize = {128, 128};
  Camera& camera = GameObject::Create("camera").Add<Camera>();
  camera.background = Camera::Background::Color;
  camera.backgroundColor = kBlue;
  return camera;
}

/// The triangles of a mesh, each as its three corners in order, sorted.
std::vector<std::array<uint32_t, 3>> Triangles(const std::vector<uint32_t>& indices) {
  std::vector<std::array<uint32_t, 3>> triangles;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
  }
  std::ranges::sort(triangles);
  return triangles;
}

// A large chunk orders its triangles by the squares that they stand in, and is otherwise the same.
void ExpectSameMesh(const Mesh& actual, const MeshBuilder& expected) {
  ASSERT_EQ(actual.Vertices().size(), expected.vertices.size());
  for (size_t i = 0; i < expected.vertices.size(); ++i) {
    const Vertex &a = actual.Vertices()[i], &b = expected.vertices[i];
    // Normals are kept folded into two numbers, which is as good as exact for lighting.
    EXPECT_TRUE(a.position == b.position && Distance(a.normal, b.normal) < 1e-4f && a.uv == b.uv &&
                a.color == b.color)
        << "vertex " << i;
  }
  if (actual.Parts().empty()) {
    EXPECT_EQ(actual.Indices(), expected.indices);
  } else {
    EXPECT_EQ(Triangles(actual.Indices()), Triangles(expected.indices));
  }
  EXPECT_EQ(actual.TriangleCount(), static_cast<int>(expected.indices.size() / 3));
  EXPECT_EQ(actual.LocalBounds(), expected.Build()->LocalBounds());
}

// A chunk is merged only when it is needed, exactly as if its props had been copied in as they
// came, and a frame that draws and forgets it can have it made again.
TEST(StaticBatchTest, AChunkIsMergedWhenNeededInTheOrderItWasFilled) {
  Engine engine{{}};
  RenderSystem& renderer = GetSystem<RenderSystem>();
  Camera& camera = BlueCamera(renderer);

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

// A large chunk is drawn by the squares of its ground that a view sees, and looks the same for it:
// a wall of coloured tiles, of which the camera sees the first quarter.
TEST(StaticBatchTest, AViewDrawsOnlyThePartsOfALargeChunkThatItSees) {
  Engine engine{{}};
  RenderSystem& renderer = GetSystem<RenderSystem>();
  Camera& camera = BlueCamera(renderer);
  camera.Owner().SetPosition({8, 8, 0});

  const auto tiles = [](MeshBuilder& b) {
    for (int column = 0; column < 32; ++column) {
      for (int row = 0; row < 8; ++row) {
        const Color tint{static_cast<float>(column) / 32, static_cast<float>(row) / 8, 0.5f, 1};
        b.Tint(tint).Panel({column * 2 + 1, row * 2 + 1, 10}, Vec2(1), -kForward);
      }
    }
  };
  const MaterialPtr look = Material::Make(Shader::Unlit);
  MeshBuilder whole;
  tiles(whole);
  GameObject& plain = GameObject::Create("plain");
  AddMesh(plain, whole.Build(), look);
  const Image expected = renderer.Capture();
  plain.SetActive(false);
  const long beside = renderer.DrawFrame().triangles;  // what the picture's own passes draw

  StaticBatch batch;
  tiles(batch.At(kZero, {look}));
  GameObject& root = GameObject::Create("scenery");
  batch.Build(root);
  const MeshPtr chunk = root.Child(0).Get<MeshRenderer>()->mesh;
  // Its parts are known once it is made, which the first frame that shows it does.
  EXPECT_TRUE(chunk->Parts().empty());
  EXPECT_EQ(renderer.DrawFrame().triangles, beside + 512);
  ASSERT_EQ(chunk->Parts().size(), 4u);
  int from = 0;
  for (const MeshPart& part : chunk->Parts()) {
    EXPECT_EQ(part.firstTriangle, from);
    EXPECT_LE(part.bounds.Size().x, 16);
    from += part.triangleCount;
  }
  EXPECT_EQ(from, 512);
  ExpectSameMesh(*chunk, whole);
  // Within a part, the triangles keep the order in which they were drawn.
  const std::vector<uint32_t>& indices = chunk->Indices();
  for (size_t i = 3; i < 3 * static_cast<size_t>(chunk->Parts()[0].triangleCount); i += 3) {
    EXPECT_LE(indices[i - 3], indices[i]);
  }

  EXPECT_EQ(renderer.DrawFrame().triangles, beside + 128);
  const Image picture = renderer.Capture();
  EXPECT_EQ(picture.pixels, expected.pixels);
  // Turned to face the other way, the camera sees none of it.
  camera.Owner().SetRotation(Euler(0, 180, 0));
  EXPECT_EQ(renderer.DrawFrame().triangles, beside);
  ExpectNoLoggedErrors();
}

TEST(StaticBatchTest, AChunkOfMoreCornersThanSixteenBitsCountKeepsItsIndicesWhole) {
  Engine engine{{}};
  StaticBatch batch;
  MeshBuilder& drawn = batch.At(kZero, {});
  for (int i = 0; i < 17000; ++i) {
    const int row = i / 100, column = i % 100;
    const Vec3 at(static_cast<float>(column) * 0.5f, 0, static_cast<float>(row) * 0.3f);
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
