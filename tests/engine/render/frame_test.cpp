#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"

namespace coachline {
namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A red panel up left, a green one down right, and one that faces away, on blue.
class FrameTest : public EngineTest {
 protected:
  FrameTest() {
    renderer.screenSize = {128, 128};
    camera.background = Camera::Background::Color;
    camera.backgroundColor = kBlue;
    MeshBuilder panels;
    panels.Tint(kRed).Panel({-3, 3, 10}, Vec2(3), -kForward);
    panels.Tint(kGreen).Panel({3, -3, 10}, Vec2(3), -kForward).Panel({3, 3, 10}, Vec2(3), kForward);
    AddMesh(panelsObject, panels.Build(), Material::Make(Shader::Unlit));
  }

  /// Top left, top right, bottom left, bottom right.
  static std::vector<Color> Corners(const Image& image) {
    return {image.Pixel(32, 32), image.Pixel(96, 32), image.Pixel(32, 96), image.Pixel(96, 96)};
  }

  RenderSystem& renderer = GetSystem<RenderSystem>();
  GameObject& panelsObject = GameObject::Create("panels");
  Camera& camera = GameObject::Create("camera").Add<Camera>();
};

TEST_F(FrameTest, TheScreenAndATextureShowThingsWhereTheyAre) {
  const std::vector expected{kRed, kBlue, kBlue, kGreen};
  EXPECT_EQ(Corners(renderer.Capture()), expected);

  camera.target = Texture::RenderTarget(128, 128);
  renderer.Capture();
  EXPECT_EQ(Corners(renderer.ReadBack(*camera.target)), expected);

  camera.mirrored = true;
  renderer.Capture();
  EXPECT_EQ(Corners(renderer.ReadBack(*camera.target)), (std::vector{kBlue, kRed, kGreen, kBlue}));
}

// Mirrored, the front faces still face the camera and the back one still faces away.
TEST_F(FrameTest, AThingScaledByMinusOneShowsItsMirrorImage) {
  panelsObject.SetLocalScale({-1, 1, 1});
  EXPECT_EQ(Corners(renderer.Capture()), (std::vector{kBlue, kRed, kGreen, kBlue}));
}

// The parts of a whole model are drawn one look after another, copies of a mesh in one call for
// each way round, and far things one program after another, whatever order they come in: what is
// nearer still hides what is behind. Twenty times as large and as far, the scene shows the same.
TEST_F(FrameTest, AWholeModelsPartsMirroredCopiesAndFarThingsShowAsTheyStand) {
  panelsObject.SetActive(false);
  for (const float scale : {1.0f, 20.0f}) {
    SCOPED_TRACE(scale);
    GameObject& scene = GameObject::Create("scene");
    GameObject& model = scene.AddChild("model");
    model.Add<WholeModel>();
    const MaterialPtr plain = Material::Make(Shader::Unlit), lit = Material::Make(Shader::Lit);
    const auto panel = [scale](Color color, Vec3 at) {
      return MeshBuilder().Tint(color).Panel(at * scale, Vec2(3 * scale), -kForward).Build();
    };
    AddMeshChild(model, "near", panel(kRed, {-3, 3, 8}), plain);
    AddMeshChild(model, "behind", panel(kGreen, {-3, 3, 12}), lit);
    AddMeshChild(model, "beside", panel(kGreen, {3, 3, 12}), plain);

    const MeshPtr copy = panel(kRed, kZero);
    const Vec3 places[] = {{-3, -3, 10}, {3, -3, 10}, {-3, -3, 11}, {3, -3, 11}};
    const long parts = renderer.DrawFrame().drawCalls;
    for (int i = 0; i < 4; ++i) {
      GameObject& object = scene.AddChild("copy");
      object.SetPosition(places[i] * scale);
      if (i % 2) object.SetLocalScale({-1, 1, 1});
      AddMesh(object, copy, plain);
    }
    EXPECT_EQ(renderer.DrawFrame().drawCalls - parts, 2);
    EXPECT_EQ(Corners(renderer.Capture()), (std::vector{kRed, kGreen, kRed, kRed}));
    scene.SetActive(false);
  }
}

TEST_F(FrameTest, ATargetIsDrawnInTheFrameThatShowsIt) {
  // The camera films the panels into a texture, which a second camera sees on a wall of its own.
  camera.target = Texture::RenderTarget(64, 64);
  camera.layerMask = MaskOf(0);
  GameObject& wall = GameObject::Create("wall");
  wall.SetLayer(5);
  AddMesh(wall, MeshBuilder().Panel({0, 0, 10}, Vec2(12), -kForward).Build(),
          Material::Make(Shader::Unlit, kWhite, camera.target));
  Camera& screen = GameObject::Create("screen").Add<Camera>();
  screen.layerMask = MaskOf(5);
  screen.background = Camera::Background::Color;
  // A target that nothing in the picture shows is still drawn, in the same frame.
  Camera& unseen = GameObject::Create("unseen").Add<Camera>();
  unseen.target = Texture::RenderTarget(32, 32);
  unseen.layerMask = MaskOf(0);
  unseen.background = Camera::Background::Color;

  std::vector<std::vector<Color>> seen;
  for (const Vec3& at : {Vec3(0), Vec3(-6, 0, 0)}) {
    panelsObject.SetPosition(at);
    unseen.backgroundColor = at == Vec3(0) ? kGreen : kRed;
    seen.push_back(Corners(renderer.Capture()));
    EXPECT_EQ(renderer.ReadBack(*unseen.target).Pixel(1, 1), unseen.backgroundColor);
    // A frame late, the first picture after the move would still show the panels where they were.
    EXPECT_EQ(seen.back(), Corners(renderer.Capture()));
  }
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[0], std::vector(4, Color{}));
}

TEST_F(FrameTest, LayerMaskAndFarClipHideThings) {
  camera.layerMask = MaskOf(5);
  EXPECT_EQ(Corners(renderer.Capture()), std::vector(4, kBlue));
  camera.layerMask = kAllLayers;
  camera.farClip = 9;
  EXPECT_EQ(Corners(renderer.Capture()), std::vector(4, kBlue));
}

TEST_F(FrameTest, StillThingsAreFoundWhereverTheyAreAndSeenToMoveOrChange) {
  // Far behind the camera at first, so that it is filed where no view looks.
  MeshRenderer& other =
      AddMesh(GameObject::Create("other"),
              MeshBuilder().Tint(kRed).Panel({0, 0, -300}, Vec2(3), kForward).Build(),
              Material::Make(Shader::Unlit));
  for (int frame = 0; frame < 40; ++frame) renderer.DrawFrame();
  EXPECT_EQ(Corners(renderer.Capture()), (std::vector{kRed, kBlue, kBlue, kGreen}));

  panelsObject.SetPosition({-6, 0, 0});
  EXPECT_EQ(Corners(renderer.Capture()), (std::vector{kBlue, kBlue, kGreen, kBlue}));

  other.mesh = MeshBuilder().Tint(kRed).Panel({3, 3, 9}, Vec2(3), -kForward).Build();
  EXPECT_EQ(Corners(renderer.Capture()), (std::vector{kBlue, kRed, kGreen, kBlue}));
}

// Until the first frame no renderer hears of its moves; from then on each does, and so does one
// shown later. Each stands behind the camera long enough to be filed there by place.
TEST_F(FrameTest, ThingsMovedBeforeAndAfterTheFirstFrameAreSeenWhereTheyAre) {
  panelsObject.SetPosition({0, 0, 6});
  panelsObject.SetPosition({0, 0, -40});
  renderer.DrawFrame();
  GameObject& late = GameObject::Create("late");
  AddMesh(late, MeshBuilder().Tint(kRed).Panel({-3, -3, 10}, Vec2(3), -kForward).Build(),
          Material::Make(Shader::Unlit));
  late.SetPosition({0, 0, -40});
  for (int frame = 0; frame < 40; ++frame) renderer.DrawFrame();
  EXPECT_EQ(Corners(renderer.Capture()), std::vector(4, kBlue));

  panelsObject.SetPosition({0, 0, 0});
  EXPECT_EQ(Corners(renderer.Capture()), (std::vector{kRed, kBlue, kBlue, kGreen}));
  late.SetPosition({6, 6, 0});
  EXPECT_EQ(Corners(renderer.Capture()), (std::vector{kRed, kRed, kBlue, kGreen}));
}

// Joints are posed for the frames that show them, however many ticks went by undrawn.
TEST_F(FrameTest, AFrameShowsAFigureInItsLatestPose) {
  panelsObject.SetActive(false);
  GameObject& figure = GameObject::Create("figure");
  GameObject& joint = figure.AddChild("joint");
  AddMesh(joint, MeshBuilder().Tint(kRed).Panel({-3, 3, 10}, Vec2(3), -kForward).Build(),
          Material::Make(Shader::Unlit));
  Animator& animator = figure.Add<Animator>();
  animator.clips = std::make_shared<const std::vector<AnimationClip>>(
      std::vector<AnimationClip>{{"over", 1, {{0, {}, {{6, 0, 0}}}}}, {"back", 1, {}}});
  animator.AddJoint(joint);
  const std::vector leftUp{kRed, kBlue, kBlue, kBlue}, rightUp{kBlue, kRed, kBlue, kBlue};
  EXPECT_EQ(Corners(renderer.Capture()), leftUp);

  engine.Tick();
  EXPECT_EQ(Corners(renderer.Capture()), rightUp);
  EXPECT_TRUE(Near(joint.LocalPosition(), {6, 0, 0}));

  // Blending back over a fifth of a second, with no frame drawn until it is over.
  ASSERT_TRUE(animator.SetTrigger("back"));
  for (int tick = 0; tick < 30; ++tick) engine.Tick();
  EXPECT_EQ(Corners(renderer.Capture()), leftUp);
  EXPECT_TRUE(Near(joint.LocalPosition(), kZero));
}

// A texture whose recipe changes in a few rows paints and uploads those rows alone, and keeps the
// rest of what it showed, as the widget atlas does for each new glyph.
TEST_F(FrameTest, ATextureRepaintedInSomeRowsShowsThemBesideTheRest) {
  std::vector<Color> rows(4, kRed);
  int wholePaintings = 0;
  std::vector<std::pair<int, int>> paintedRows;
  const auto paint = [&](int top, int bottom) {
    Image image(4, bottom - top);
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < 4; ++x) image.SetPixel(x, y - top, rows[y]);
    }
    return image;
  };
  TexturePtr texture = Texture::Lazy(4, 4, [&] { return ++wholePaintings, paint(0, 4); });
  texture->makeRows = [&](int top, int bottom) {
    paintedRows.emplace_back(top, bottom);
    return paint(top, bottom);
  };
  texture->mipmaps = texture->repeat = false;
  panelsObject.SetActive(false);
  GameObject& wall = GameObject::Create("wall");
  AddMesh(wall, MeshBuilder().Panel({0, 0, 10}, Vec2(12), -kForward).Build(),
          Material::Make(Shader::Unlit, kWhite, texture));
  EXPECT_EQ(Corners(renderer.Capture()), (std::vector{kRed, kRed, kRed, kRed}));

  rows[2] = rows[3] = kGreen;
  texture->Repainted(2, 2);
  const std::vector<Color> corners = Corners(renderer.Capture());
  EXPECT_EQ(std::ranges::count(corners, kGreen), 2);
  EXPECT_EQ(corners[0], corners[1]);
  EXPECT_NE(corners[0], corners[2]);
  EXPECT_EQ(wholePaintings, 1);
  EXPECT_EQ(paintedRows, (std::vector<std::pair<int, int>>{{2, 4}}));
}

// A texture kept in 16 bits is packed from its pixels on upload: in their own place for one that is
// painted again when wanted, beside them for one that keeps them. Both show what was painted.
TEST_F(FrameTest, AnOpaqueTextureShowsItsColoursWhetherItKeepsItsPixelsOrNot) {
  const std::vector<Color> quarters{kRed, kGreen, kBlue, kWhite};
  const auto paint = [&](Canvas& canvas) {
    for (int i = 0; i < 4; ++i) {
      const int row = i / 2, column = i % 2;
      canvas.Rect(static_cast<float>(column) * 4, static_cast<float>(row) * 4, 4, 4, quarters[i]);
    }
  };
  Image kept(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) kept.SetPixel(x, y, quarters[y / 4 * 2 + x / 4]);
  }
  panelsObject.SetActive(false);
  std::vector<std::vector<Color>> seen;
  GameObject* shown = nullptr;
  for (const TexturePtr& texture :
       {Texture::FromImage(kept), Texture::Painted(8, 8, paint), Texture::FromImage(kept)}) {
    texture->opaque = !seen.empty();
    texture->mipmaps = texture->repeat = false;
    if (shown) shown->SetActive(false);
    shown = &GameObject::Create("wall");
    AddMesh(*shown, MeshBuilder().Panel({0, 0, 10}, Vec2(12), -kForward).Build(),
            Material::Make(Shader::Unlit, kWhite, texture));
    seen.push_back(Corners(renderer.Capture()));
  }
  EXPECT_THAT(seen[0], testing::UnorderedElementsAreArray(quarters));
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(seen[2], seen[0]);
}

// Far off, a texture of red and green columns reads from its smallest levels, which the game
// makes itself: there the columns are mixed half and half, whether the texture keeps eight bits a
// channel or sixteen a pixel, keeps its pixels or paints them again, or is changed once drawn.
TEST_F(FrameTest, AFarTextureShowsTheMeanOfItsPixels) {
  const Color yellow{0.5f, 0.5f, 0, 1};
  const auto columns = [](Color even, Color odd) {
    Image image(64, 48);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) image.SetPixel(x, y, x % 2 ? odd : even);
    }
    return image;
  };
  panelsObject.SetActive(false);
  GameObject* shown = nullptr;
  const auto far = [&](const TexturePtr& texture) {
    if (shown) shown->SetActive(false);
    shown = &GameObject::Create("far");
    AddMesh(*shown, MeshBuilder().Panel({0, 0, 10}, Vec2(0.6f), -kForward).Build(),
            Material::Make(Shader::Unlit, kWhite, texture));
    return renderer.Capture().Pixel(64, 64);
  };
  const auto near = [&](Color seen, Color wanted) {
    EXPECT_NEAR(seen.r, wanted.r, 0.035f);
    EXPECT_NEAR(seen.g, wanted.g, 0.035f);
    EXPECT_NEAR(seen.b, wanted.b, 0.035f);
  };
  for (const bool opaque : {false, true}) {
    SCOPED_TRACE(opaque ? "16 bits" : "32 bits");
    const TexturePtr kept = Texture::FromImage(columns(kRed, kGreen));
    const TexturePtr painted = Texture::Lazy(64, 48, [&] { return columns(kGreen, kRed); });
    for (const TexturePtr& texture : {kept, painted}) {
      texture->opaque = opaque;
      near(far(texture), yellow);
    }
    kept->Edit() = columns(kBlue, kBlue);
    near(far(kept), kBlue);
  }
}

// A large painted texture is painted and uploaded in bands; near and far, it shows what it shows
// painted whole, Grain and shapes across the bands' edges too, in eight bits a channel or in 16 a
// pixel.
TEST_F(FrameTest, ATexturePaintedInBandsShowsWhatItWouldWhole) {
  constexpr int kSide = 1024;
  const auto paint = [](Canvas& canvas) {
    canvas.Fill(kBlue);
    for (int i = 0; i < 8; ++i) {
      const float y = static_cast<float>(i) * (kSide / 8.0f) + 40;
      canvas.Rect(30, y, kSide - 60, 70, i % 2 ? kRed : kGreen, 12);
    }
    const Vec2 middle(kSide / 2.0f);
    const float radius = kSide / 3.0f;
    canvas.Circle(middle, radius, Brush::Radial(middle, radius, kWhite, kRed));
    canvas.Text("Bands", middle, {.size = 200});
    canvas.Grain(0.2f, 4);
  };
  const auto whole = [&] {
    Canvas canvas(kSide, kSide);
    paint(canvas);
    return std::move(canvas).TakeImage();
  };
  panelsObject.SetActive(false);
  GameObject* shown = nullptr;
  const auto seen = [&](const TexturePtr& texture, float size) {
    if (shown) shown->SetActive(false);
    shown = &GameObject::Create("wall");
    AddMesh(*shown, MeshBuilder().Panel({0, 0, 10}, Vec2(size), -kForward).Build(),
            Material::Make(Shader::Unlit, kWhite, texture));
    return renderer.Capture().pixels;
  };
  for (const bool opaque : {false, true}) {
    SCOPED_TRACE(opaque ? "16 bits" : "32 bits");
    for (const float size : {12.0f, 1.5f}) {
      const TexturePtr banded = Texture::Painted(kSide, kSide, paint);
      const TexturePtr unbanded = Texture::Lazy(kSide, kSide, whole);
      banded->opaque = unbanded->opaque = opaque;
      EXPECT_EQ(seen(banded, size), seen(unbanded, size)) << size << " m across";
    }
  }
}

}  // namespace
}  // namespace coachline

namespace coachline {
namespace {

// A shared mesh keeps its copy for the graphics library when the world that first drew it
// goes, and the next world's painter draws it after things of its own.
TEST(SharedMeshTest, AMeshFirstDrawnInOneWorldIsDrawnWhereItStandsInTheNext) {
  MeshBuilder builder;
  builder.Tint(kRed).Panel({0, 0, 10}, Vec2(3), -kForward);
  const MeshPtr shared = builder.Build();
  const MaterialPtr unlit = Material::Make(Shader::Unlit);
  const auto draw = [&](float sharedX, bool nearerFirst) {
    Engine engine{{.now = DateTime::ParseIso("2030-01-01T12:00:00Z")}};
    auto& renderer = GetSystem<RenderSystem>();
    renderer.screenSize = {128, 128};
    Camera& camera = GameObject::Create("camera").Add<Camera>();
    camera.background = Camera::Background::Color;
    camera.backgroundColor = kBlue;
    if (nearerFirst) {
      MeshBuilder near;
      near.Tint(kGreen).Panel({-1.8f, -1.8f, 6}, Vec2(1.5f), -kForward);
      AddMesh(GameObject::Create("near"), near.Build(), unlit);
    }
    GameObject& object = GameObject::Create("shared");
    object.SetLocalPosition({sharedX, 3, 0});
    AddMesh(object, shared, unlit);
    const Image image = renderer.Capture();
    return std::vector{image.Pixel(32, 32), image.Pixel(96, 32), image.Pixel(32, 96)};
  };
  EXPECT_EQ(draw(-3, false), (std::vector{kRed, kBlue, kBlue}));
  EXPECT_EQ(draw(3, true), (std::vector{kBlue, kRed, kGreen}));
}

}  // namespace
}  // namespace coachline
