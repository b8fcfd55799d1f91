/*
 * Draws the hall round the bus stand, and a simpler stage for offers, from generated shapes. The
 * hall's floor and twelve walls are gathered in three builders, one for each material, so that the
 * whole room ends up as just three meshes. Every wall is drawn as if it stood at the origin, and
 * BuildShowroom moves the builders to its place beforehand. The firm's signs are separate objects,
 * because their text and logo can change. Both scenes share the ring-drawing code, the ground
 * collider and the sun.
 */
#include "content/models/showroom.h"

#include "engine/physics/collider.h"
#include "engine/render/canvas.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "garage/logo_plates.h"

namespace coachline {
namespace {

constexpr int kWalls = 12;
constexpr float kWallDistance = 21;  // metres from the stand
// Twelve walls 21 m from the centre need 2 * 21 * tan(15°), about 11.25 m each, so this width
// closes the ring with a slight overlap. It has to change along with kWalls or kWallDistance.
constexpr float kWallWidth = 11.3f;
constexpr float kWallHeight = 16;
constexpr float kSignYaw = -145;  // where the home camera looks
constexpr float kStandRadius = 7.4f;
constexpr Color kAmber = Rgb(0xffb81f);
constexpr Color kSteel = Rgb(0x34466a);
constexpr Vec3 kInwards{0, 0, -1};

/// Walls are drawn with their foot at the origin and the hall towards -z.
enum class Wall { Sign, Window, Bench, Door };
// In steps of 30 degrees from kSignYaw. The Sign walls must stay at 0 and 6, half a turn apart,
// because BuildShowroom hangs the firm's signs at kSignYaw and kSignYaw + 180.
constexpr Wall kWallKinds[kWalls] = {Wall::Sign,   Wall::Window, Wall::Bench, Wall::Door,
                                     Wall::Window, Wall::Bench,  Wall::Sign,  Wall::Window,
                                     Wall::Window, Wall::Bench,  Wall::Door,  Wall::Window};

/// The hall's three meshes: matt, glowing, and the view through the windows.
struct Hall {
  MeshBuilder solid, glow, view;
};

// A point on a circle about the hall's centre. Zero degrees is +z, and 90 degrees is +x.
Vec3 Around(float degrees, float radius, float y = 0) {
  return Euler(0, degrees, 0) * Vec3(0, y, radius);
}

// The coordinates assume the 384 x 256 picture that BuildShowroom asks for. Order matters, as
// later shapes cover earlier ones: the sea hides the foot of the hills, and the meadow the bottom
// of the sea.
void PaintCoast(Canvas& c) {
  c.Fill(Brush::Linear({0, 0}, Rgb(0x4d8fe0), {0, 170}, Rgb(0xffd9a8)));
  for (const Vec2& cloud : {Vec2(70, 50), Vec2(270, 84), Vec2(330, 34)}) {
    c.Rect(cloud.x - 40, cloud.y, 84, 13, kWhite.WithAlpha(0.7f), 7);
    c.Rect(cloud.x - 18, cloud.y - 9, 44, 14, kWhite.WithAlpha(0.7f), 7);
  }
  c.Polygon({{0, 172}, {0, 132}, {46, 112}, {98, 140}, {138, 128}, {206, 172}}, Rgb(0x7f9bb8));
  c.Rect(0, 170, 384, 86, Brush::Linear({0, 170}, Rgb(0x5fb4d6), {0, 240}, Rgb(0x1f7fae)));
  for (int i = 0; i < 7; ++i) {
    // Uneven but the same on every run: the towers are 22, 59, 55, 51 pixels high and so on.
    const auto height = static_cast<float>(22 + (i * 37) % 41);
    c.Rect(252 + static_cast<float>(i) * 18, 172 - height, 15, height,
           Rgb(i % 2 ? 0x9fb2cc : 0xc4cddd));
  }
  c.Polygon({{0, 256}, {0, 214}, {120, 226}, {260, 216}, {384, 228}, {384, 256}}, Rgb(0x6aa85a));
}

void AddRing(MeshBuilder& mesh, float inner, float outer, float y, Color innerColor,
             Color outerColor) {
  constexpr int kSteps = 64;
  // Rings are added to a mesh that may already hold others, so the triangles count from here and
  // not from zero.
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  // Makes 65 pairs for 64 steps. The last pair repeats the first one's position, so the triangles
  // need no wrap-around.
  for (int i = 0; i <= kSteps; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kSteps;
    mesh.Tint(innerColor).AddVertex(Around(degrees, inner, y), kUp);
    mesh.Tint(outerColor).AddVertex(Around(degrees, outer, y), kUp);
  }
  // Even vertices are inner and odd ones outer, so the first step gives the triangles 0, 1, 3 and
  // 0, 3, 2. With an inner radius of zero the second one shrinks to nothing, which does no harm.
  for (uint32_t i = first; i < first + 2 * kSteps; i += 2) {
    mesh.AddTriangle(i, i + 1, i + 3);
    mesh.AddTriangle(i, i + 3, i + 2);
  }
}

// The floor is unlit rings of colour: pools of light and shade for the price of the cheapest
// shader.
void AddFloor(MeshBuilder& floor) {
  // Each ring starts where the last one ended. They all lie at the same height, so an overlap
  // would flicker and a gap would show through.
  AddRing(floor, 0, kStandRadius - 0.5f, 0, Rgb(0xc5ccd8), Rgb(0x9aa5b9));
  AddRing(floor, kStandRadius - 0.5f, kStandRadius - 0.12f, 0, Rgb(0x2a3650), Rgb(0x222c44));
  AddRing(floor, kStandRadius - 0.12f, kStandRadius, 0, Rgb(0xffd77a), kAmber);
  AddRing(floor, kStandRadius, kStandRadius + 0.9f, 0, Rgb(0x8f7d62), Rgb(0x5a6782));
  AddRing(floor, kStandRadius + 0.9f, 15, 0, Rgb(0x5a6782), Rgb(0x3d4a66));
  AddRing(floor, 15, 15.45f, 0, Rgb(0xc9a64a), Rgb(0xc9a64a));
  // The corners between the walls are 21 / cos(15°), about 21.7 m out, so the floor has to run on
  // past the wall distance to reach them.
  AddRing(floor, 15.45f, kWallDistance + 2, 0, Rgb(0x39455f), Rgb(0x1f2940));
  // Two joints in the floor for each wall, raised 1 cm so as not to flicker. They run from 8.45 to
  // 14.95 m and stop just short of the yellow ring at 15 m.
  for (int i = 0; i < 2 * kWalls; ++i) {
    floor.Push(kZero, {0, kSignYaw + 15.0f * static_cast<float>(i), 0});
    floor.Tint(Rgb(0x414e6a)).Panel({0, 0.01f, 11.7f}, {0.11f, 6.5f}, kUp).Pop();
  }
}

void AddPlant(MeshBuilder& mesh, Vec3 at) {
  mesh.Tint(Rgb(0xe6e2d8)).Cylinder(at, at + kUp * 0.9f, 0.42f, 0.55f, 10);
  mesh.Tint(Rgb(0x7a5a3a)).Cylinder(at, at + kUp * 2.0f, 0.07f, 0.05f, 5);
  mesh.Tint(Rgb(0x3f9a55)).Ellipsoid(at + kUp * 2.2f, {0.9f, 0.8f, 0.9f}, 7, 4, Shading::Flat);
  mesh.Tint(Rgb(0x58b565)).Ellipsoid(at + Vec3(0.2f, 2.9f, -0.1f), Vec3(0.6f), 6, 4, Shading::Flat);
}

void AddTyres(MeshBuilder& mesh, Vec3 at, int count) {
  for (int i = 0; i < count; ++i) {
    // Tyres are 0.35 m high and stacked every 0.36 m, so the faces of neighbours never coincide.
    mesh.Push(at + kUp * 0.36f * static_cast<float>(i)).Tint(Rgb(0x24262c));
    mesh.Lathe({{0.46f, 0},
                {0.58f, 0.08f},
                {0.58f, 0.27f},
                {0.46f, 0.35f},
                {0.28f, 0.33f},
                {0.28f, 0.05f}},
               12)
        .Pop();
  }
}

void AddToolChest(MeshBuilder& mesh, Vec3 at, Color color) {
  mesh.Tint(color).BevelBox(at + kUp * 0.75f, {1.7f, 1.3f, 0.8f}, 0.05f);
  mesh.Tint(Rgb(0x1d222c)).Box(at + kUp * 1.43f, {1.76f, 0.07f, 0.86f});
  for (float y : {0.4f, 0.68f, 0.96f, 1.22f})
    mesh.Tint(Rgb(0xdfe4ec)).Box(at + Vec3(0, y, -0.42f), {1.3f, 0.04f, 0.04f});
}

void AddSignWall(Hall& hall) {
  // The planks alternate on the negative side too: there `i % 2` is -1 for odd numbers, which
  // still counts as true.
  for (int i = -11; i <= 11; ++i) {
    hall.solid.Tint(Rgb(i % 2 ? 0xb98650 : 0xa8743f))
        .Box({static_cast<float>(i) * 0.44f, 2.9f, -0.1f}, {0.3f, 5.8f, 0.16f});
  }
  hall.glow.Tint(kAmber).Panel({0, 7.5f, -0.2f}, {9.8f, 2.8f}, kInwards, 0.5f);
  // Lies 5 cm nearer the hall than the amber panel and is 8 cm smaller on each side, which leaves
  // an amber frame. The firm's logo and name hang another 10 cm in front.
  hall.glow.Tint(Rgb(0x0d1730)).Panel({0, 7.5f, -0.25f}, {9.64f, 2.64f}, kInwards, 0.44f);
  for (float x : {-4.2f, 4.2f}) AddPlant(hall.solid, {x, 0, -1.3f});
}

void AddWindowWall(Hall& hall) {
  hall.view.Panel({0, 5, -0.05f}, {9.6f, 7.2f}, kInwards);
  hall.solid.Tint(kSteel);
  // The outer posts and bars run along the edges of the view, at x = ±4.8 and y = 1.4 and 8.6, and
  // so hide its rim.
  for (float x : {-4.8f, -1.6f, 1.6f, 4.8f}) hall.solid.Box({x, 5, -0.12f}, {0.16f, 7.3f, 0.16f});
  for (float y : {1.4f, 6.4f, 8.6f}) hall.solid.Box({0, y, -0.12f}, {9.7f, 0.16f, 0.18f});
  hall.solid.Tint(Rgb(0xe08a2b))
      .BevelBox({0, 0.4f, -1.2f}, {4, 0.5f, 1.1f}, 0.12f)
      .BevelBox({0, 0.9f, -0.75f}, {4, 0.8f, 0.3f}, 0.12f);
  AddPlant(hall.solid, {3.6f, 0, -1.2f});
}

void AddBenchWall(Hall& hall) {
  MeshBuilder& mesh = hall.solid;
  mesh.Tint(Rgb(0x8593ab)).Box({-1, 3, -0.08f}, {5.6f, 2.2f, 0.1f});
  for (int i = 0; i < 11; ++i) {
    // The tools are 0.5, 0.82, 1.14, 0.66 and 0.98 m long, and then it starts again. Taking half
    // the length from 3.7 m hangs all of them from the same height.
    const float length = 0.5f + 0.16f * static_cast<float>(i * 7 % 5);
    mesh.Tint(Rgb(i % 3 ? 0x222a38 : 0xd9483b))
        .Box({-3.4f + 0.48f * static_cast<float>(i), 3.7f - length / 2, -0.16f},
             {0.12f, length, 0.06f});
  }
  for (float x : {-2.9f, -1.0f, 0.9f}) AddToolChest(mesh, {x, 0, -0.7f}, Rgb(0xd23c38));
  AddTyres(mesh, {3, 0, -1}, 5);
  AddTyres(mesh, {4.2f, 0, -1.5f}, 3);
  hall.glow.Tint(Rgb(0xfff4dc)).Box({-1, 4.35f, -0.3f}, {5.6f, 0.1f, 0.2f});
}

void AddDoorWall(Hall& hall) {
  for (int i = 0; i < 12; ++i) {
    hall.solid.Tint(Rgb(i % 2 ? 0xaab4c4 : 0x98a3b6))
        .Box({0, 0.27f + 0.54f * static_cast<float>(i), -0.1f}, {7, 0.5f, 0.14f});
  }
  for (float x : {-3.7f, 3.7f}) {
    hall.solid.Tint(kAmber)
        .Box({x, 3.3f, -0.2f}, {0.4f, 6.6f, 0.4f})
        .Cylinder({x, 0, -1.4f}, {x, 1.1f, -1.4f}, 0.13f, 0.13f, 8);
  }
  hall.solid.Tint(kSteel).Box({0, 6.9f, -0.3f}, {8, 0.7f, 0.6f});
  hall.glow.Tint(Rgb(0x6dffa0)).Box({0, 6.9f, -0.62f}, {0.9f, 0.2f, 0.05f});
}

void AddWall(Hall& hall, Wall kind) {
  // Marks where this wall's vertices begin. Without it the shading would also darken the floor and
  // the walls already in the mesh, again with every wall.
  const size_t first = hall.glow.vertices.size();
  hall.glow.Tint(Rgb(0x3b5283))
      .Panel({0, 4.9f, 0}, {kWallWidth, 9.8f}, kInwards)
      .ShadeByHeight(0, 9.8f, 0.45f, first);
  // The band under the roof is lit from below by a strip of lamps, so the hall's top half is
  // never a black frame round the bus.
  hall.glow.Tint(Rgb(0x44587f))
      .Panel({0, (kWallHeight + 9.8f) / 2, 0}, {kWallWidth, kWallHeight - 9.8f}, kInwards);
  hall.glow.Tint(Rgb(0xfff4dc)).Box({0, 10.6f, -0.35f}, {kWallWidth - 2.4f, 0.16f, 0.2f});
  hall.glow.Tint(Rgb(0x5d7cb5)).Box({0, 9.6f, -0.3f}, {kWallWidth - 1.6f, 0.14f, 0.2f});
  // One column, at the right edge only. The neighbouring wall brings the one for the other edge,
  // so every corner gets exactly one.
  hall.solid.Tint(kSteel)
      .Box({kWallWidth / 2, kWallHeight / 2, -0.2f}, {0.8f, kWallHeight, 0.8f})
      .Box({0, 9.95f, -0.3f}, {kWallWidth, 0.5f, 0.7f});
  hall.glow.Tint(Rgb(0x7fdcff)).Box({kWallWidth / 2, 4.8f, -0.62f}, {0.09f, 8, 0.05f});
  // Indexed by the value of Wall, so the order here must follow the enum.
  constexpr void (*kDress[])(Hall&) = {AddSignWall, AddWindowWall, AddBenchWall, AddDoorWall};
  kDress[static_cast<int>(kind)](hall);
}

void AddGroundAndLight(GameObject& room) {
  // The box is 2 m thick and centred 1 m down, which puts its top level with the drawn floor at y
  // = 0.
  room.Add<BoxCollider>(Vec3(60, 2, 60), Vec3(0, -1, 0));
  auto& light = room.AddChild("light", kZero, Euler(42, -125, 0)).Add<Light>();
  light.kind = Light::Kind::Sun;
  light.color = Rgb(0xfff3e0);
  light.shadows = false;
}

// `yaw` must be that of a Sign wall. The logo fills x = -4.5 to -2.5 m, and the name is held to
// 6.6 m so that it fits on the dark panel beside it.
Text3D& AddSign(GameObject& hall, float yaw, const MaterialPtr& logo) {
  GameObject& sign =
      hall.AddChild("sign", Around(yaw, kWallDistance - 0.35f, 7.5f), Euler(0, yaw, 0));
  AddMeshChild(sign, "firmLogo", MeshBuilder().Panel({-3.5f, 0, 0}, Vec2(2), kInwards).Build(),
               logo);
  auto& name = sign.AddChild("firmName", {1.1f, 0, 0}).Add<Text3D>();
  name.height = 1.15f;
  name.maxWidth = 6.6f;
  return name;
}

}  // namespace

void BuildShowroom(GameObject& object) {
  Hall hall;
  // Goes in before any wall's transform is pushed, so the rings lie round the origin.
  AddFloor(hall.glow);
  for (int i = 0; i < kWalls; ++i) {
    const float yaw = kSignYaw + 360.0f / kWalls * static_cast<float>(i);
    // A wall may draw into any of the three builders, so all of them get its transform. They must
    // all be popped again before the next wall, or the turns would add up.
    for (MeshBuilder* mesh : {&hall.solid, &hall.glow, &hall.view})
      mesh->Push(Around(yaw, kWallDistance), {0, yaw, 0});
    AddWall(hall, kWallKinds[i]);
    for (MeshBuilder* mesh : {&hall.solid, &hall.glow, &hall.view}) mesh->Pop();
  }
  AddMeshChild(object, "props", hall.solid.Build());
  AddMeshChild(object, "shell", hall.glow.Build(), Material::Make(Shader::Unlit));
  AddMeshChild(object, "view", hall.view.Build(),
               Material::Make(Shader::Unlit, kWhite, Texture::Painted(384, 256, PaintCoast)));
  AddGroundAndLight(object);

  auto& sign = object.Add<FirmLogoOnWalls>();
  // Both signs use this one material, so giving it a logo changes the two together.
  sign.companyLogoMat = Material::Make(Shader::Unlit, kWhite, {}, Blend::Alpha);
  sign.firmName = AddSign(object, kSignYaw, sign.companyLogoMat);
  sign.firmName2 = AddSign(object, kSignYaw + 180, sign.companyLogoMat);
}

void BuildOfferStage(GameObject& stage) {
  MeshBuilder floor;
  AddRing(floor, 0, 8, 0, Rgb(0x66728c), Rgb(0x2b3550));
  AddRing(floor, 8, 8.12f, 0, Rgb(0x7fdcff), Rgb(0x7fdcff));
  AddRing(floor, 8.12f, 24, 0, Rgb(0x1f3452), Rgb(0x0d121f));
  // Thin pillars of light, 15 degrees apart and 22 m out, which reach from the floor to 8 m. Their
  // number is even, so the two colours still alternate where the circle closes.
  for (int i = 0; i < 2 * kWalls; ++i) {
    floor.Tint(Rgb(i % 2 ? 0x7fdcff : 0xb088ff))
        .Box(Around(15.0f * static_cast<float>(i), 22, 4), {0.1f, 8, 0.1f});
  }
  AddMesh(stage, floor.Build(), Material::Make(Shader::Unlit));
  AddGroundAndLight(stage);
}

}  // namespace coachline
