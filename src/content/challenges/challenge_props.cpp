/*
 * Builds the solid and painted parts of courses as children of the object passed in. Shapes are
 * gathered in a MeshBuilder and then attached as a mesh, with a collider or a tagged trigger where
 * a bus should hit or set off the part. Bridges and ramps share Deck, which is run twice, once for
 * the looks and once for a plainer collision shape. Chevron is the arrow painted on roads, decks
 * and boost pads alike.
 */
#include "content/challenges/challenge_props.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {
constexpr float kChevronSpacing = 16;  // m
constexpr float kRampLength = 18;      // m
constexpr float kRampWidth = 9;        // m
constexpr float kSmashBox = 2.2f;      // m
constexpr Color kSteel = Rgb(0x55606e);
constexpr Color kHazard = Rgb(0xffc21f);
constexpr Color kDeck = Rgb(0x3d4756);

// What is seen and what is driven on are separate shapes, so stripes and arrows raised off a deck
// don't become bumps under the wheels.
void AddSolid(GameObject& object, const MeshBuilder& looks, const MeshBuilder& solid) {
  AddMesh(object, looks.Build());
  // The indices come from the builder and the positions from the mesh it builds, so both must
  // number the vertices alike.
  object.Add<MeshCollider>(solid.Build()->Positions(), solid.indices);
}

// Draws one arm of an arrow pointing along +z and lets BothSides mirror it. At size 1.5 the tip
// lies 1.2 m ahead and the arrow is 3 m wide. The caller's tint and transform apply, and the scale
// pushed here is popped again.
void Chevron(MeshBuilder& shape, float size) {
  shape.Push(kZero, kZero, Vec3(size))
      .BothSides([&] {
        shape.Quad({0, 0, 0.25f}, {0, 0, 0.8f}, {1, 0, 0}, {1, 0, -0.55f});
      })
      .Pop();
}

void AddPaint(GameObject& object, const MeshBuilder& shape) {
  const MaterialPtr paint = Material::Make(Shader::Unlit);
  // Paint lies almost in the surface below it. The bias keeps the two from flickering through each
  // other.
  paint->depthBias = 0.2f;
  AddMesh(object, shape.Build(), paint).castShadows = false;
}

/// A deck along (z, height) points, with side walls down to the ground and striped edges.
MeshBuilder Deck(const std::vector<Vec2>& profile, float width, bool decorated) {
  MeshBuilder shape;
  const float x = width / 2;
  for (std::size_t i = 1; i < profile.size(); ++i) {
    // A profile point holds the distance along the deck in x and the height in y, so its x becomes
    // z here.
    const Vec3 a(0, profile[i - 1].y, profile[i - 1].x), b(0, profile[i].y, profile[i].x);
    shape.Tint(kDeck).Quad(a - kRight * x, b - kRight * x, b + kRight * x, a + kRight * x);
    shape.BothSides([&] {
      shape.Tint(Rgb(0xd9532c))
          .Quad({x, -0.1f, a.z}, a + kRight * x, b + kRight * x, {x, -0.1f, b.z});
      // Rounded up so that whole stripes fill the section: a 14 m slope gets 10 stripes of 1.4 m,
      // none longer than 1.5 m.
      const float stripes = std::ceil((b.z - a.z) / 1.5f);
      for (float s = 0; decorated && s < stripes; ++s) {
        const Vec3 from = Lerp(a, b, s / stripes) + kUp * 0.03f,
                   to = Lerp(a, b, (s + 1) / stripes) + kUp * 0.03f;
        shape.Tint(std::fmod(s, 2.f) == 0 ? kHazard : Rgb(0x20252d));
        shape.Quad(from + kRight * (x - 0.6f), to + kRight * (x - 0.6f), to + kRight * x,
                   from + kRight * x);
      }
    });
    // Sections under a metre long get no arrows. This leaves out the sheer drop at the end of a
    // ramp, which is 1 cm long.
    if (!decorated || b.z - a.z < 1) continue;
    for (float share : {0.25f, 0.5f, 0.75f}) {
      shape.Tint(kWhite).Push(Lerp(a, b, share) + kUp * 0.03f, ToEuler(LookRotation(b - a)));
      Chevron(shape, 1.5f);
      shape.Pop();
    }
  }
  return shape;
}

void AddDeck(GameObject& object, const std::vector<Vec2>& profile, float width) {
  AddSolid(object, Deck(profile, width, true), Deck(profile, width, false));
}

MeshPtr SmashBoxMesh(bool penalty) {
  // The mesh is shared under its name, so a course full of boxes uses one mesh for each of the two
  // kinds, and the names must differ.
  return Resources::Shared<Mesh>(penalty ? "Events/AntiBox" : "Events/PointBox", [penalty] {
    MeshBuilder shape;
    shape.Tint(Rgb(penalty ? 0xe0403c : 0x35c46a))
        .BevelBox(kUp * (kSmashBox / 2), Vec3(kSmashBox), 0.15f, Shading::Flat);
    for (float yaw = 0; yaw < 360; yaw += 90) {
      const Vec3 face(0, kSmashBox / 2, kSmashBox / 2 + 0.02f);
      shape.Tint(kWhite).Push(kZero, {0, yaw, 0}).Panel(face, {1.3f, 0.34f}, kForward);
      // The flat bar alone reads as a minus. The upright one turns it into a plus on boxes that
      // give points.
      if (!penalty) shape.Panel(face, {0.34f, 1.3f}, kForward);
      shape.Pop();
    }
    return shape.Build();
  });
}
}  // namespace

void AddChevrons(GameObject& course, const Polyline& line, Color color) {
  MeshBuilder shape;
  shape.Tint(color);
  // The first arrow stands one spacing in: a 50 m line gets them at 16, 32 and 48 m, and a line of
  // 16 m or less gets none.
  for (float along = kChevronSpacing; along < line.Length(); along += kChevronSpacing) {
    shape.Push(line.PositionAt(along) + kUp * 0.05f,
               ToEuler(LookRotation(line.DirectionAt(along))));
    Chevron(shape, 1.3f);
    shape.Pop();
  }
  AddPaint(course.AddChild("Chevrons"), shape);
}

void AddBridge(GameObject& course, const MapPose& middle, float width, float height) {
  // Both ends dip 5 cm below the ground, so a bus meets no lip. Between them lie two slopes of 14
  // m and a flat top of 12 m.
  AddDeck(course.AddChild("Bridge", middle.position, middle.Rotation()),
          {{-20, -0.05f}, {-6, height}, {6, height}, {20, -0.05f}}, width);
}

void AddRamp(GameObject& parent, float height) {
  // The slope starts gently and then steepens: for a height of 3 m it reaches 0.42 m at 17 m
  // before the lip and the full 3 m at the origin.
  AddDeck(parent.AddChild("Ramp"),
          {{-kRampLength - 6, -0.05f},
           {-kRampLength + 1, height * 0.14f},
           {0, height},
           {0.01f, -0.05f}},
          kRampWidth);
}

void AddGate(GameObject& course, const MapPose& middle, float gap) {
  constexpr Vec3 kContainer{12, 2.6f, 2.5f};
  GameObject& gate = course.AddChild("Gate", middle.position, middle.Rotation());
  MeshBuilder shape;
  for (const float side : {-1.f, 1.f}) {
    // Places each container's inner face half the gap from the middle: with a gap of 6 m the
    // centre is at 9 m and the 12 m container spans 3 to 15 m.
    const Vec3 centre(side * (gap + kContainer.x) / 2, kContainer.y / 2, 0);
    const Color color = Rgb(side < 0 ? 0x2f74b0 : 0xd9532c);
    shape.Tint(color).Box(centre, kContainer).Tint(color.Shaded(0.78f));
    for (float x = -5; x <= 5; ++x) shape.Box(centre + kRight * x, {0.35f, 2.3f, 2.62f});
    // The striped post reaches 10 cm into the gap but has no collider, so the width that can be
    // driven is still the full gap.
    shape.Tint(kHazard).Box({side * (gap / 2 + 0.1f), 1.5f, 0}, {0.4f, 3, 2.7f});
    gate.Add<BoxCollider>(kContainer, centre);
  }
  AddMesh(gate, shape.Build());
}

void AddSmashBox(GameObject& course, Vec3 ground, bool penalty) {
  GameObject& box = course.AddChild("Box", ground);
  box.tag = penalty ? "antibox" : "pointbox";
  AddMesh(box, SmashBoxMesh(penalty));
  // A trigger reports the touch without stopping the bus, and the tag tells the two kinds apart.
  box.Add<BoxCollider>(Vec3(kSmashBox), kUp * (kSmashBox / 2)).SetTrigger();
}

void AddCameraGantry(GameObject& parent) {
  MeshBuilder shape;
  shape.Tint(kSteel)
      .Cylinder({5, -0.5f, 0}, {5, 6.6f, 0}, 0.22f, 0.18f, 8)
      .Box({0.5f, 6.4f, 0}, {9.4f, 0.3f, 0.3f});
  for (const float x : {0.f, -3.6f}) {
    shape.Tint(kHazard).BevelBox({x, 5.8f, 0}, {0.9f, 0.9f, 1.2f}, 0.1f, Shading::Flat);
    // The lens sits 2 cm in front of the housing and faces -z, the side that buses come from.
    shape.Tint(Rgb(0x141a22)).Disc({x, 5.8f, -0.62f}, 0.28f, -kForward);
  }
  AddMeshChild(parent, "Gantry", shape.Build());
}

void AddBoostPad(GameObject& course, const MapPose& middle) {
  GameObject& pad = course.AddChild("BoostPad", middle.At(0, 0, 0.04f), middle.Rotation());
  pad.tag = "speedBoost";
  // The trigger is 5 m long and the painted pad 7 m, so a bus is already over the paint when the
  // push can begin.
  pad.Add<BoxCollider>(Vec3(4, 3, 5), kUp).SetTrigger();
  MeshBuilder shape;
  shape.Tint(Rgb(0x123a52)).Panel(kZero, {4.4f, 7}, kUp, 0.5f).Tint(Rgb(0x4fe3ff));
  for (const float z : {-2.2f, -0.3f, 1.6f}) {
    shape.Push({0, 0.03f, z});
    Chevron(shape, 1.7f);
    shape.Pop();
  }
  AddPaint(pad, shape);
}

}  // namespace coachline
