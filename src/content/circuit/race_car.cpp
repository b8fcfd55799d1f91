/*
 * Builds a racing car out of generated meshes and tuned components. BuildRaceCar gives a root
 * object its body, collider, engine and four wheels, then its lamps, map marker and sound.
 * BuildCockpit runs afterwards, for the player's car only, and adds the dash, dials and steering
 * wheel, storing links to the moving parts in the engine and the race manager. Both work in the
 * car's axes, with z forward and the ground at y 0, and share the wheel and axle measurements
 * below.
 */
#include "content/circuit/race_car.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/render/texture.h"
#include "template/race_effects.h"
#include "template/ui_manager.h"

namespace coachline::circuit {
namespace {

constexpr Color kCarbon = Rgb(0x1b1d22);
constexpr float kWheelRadius = 0.34f, kWheelX = 0.82f, kFrontAxle = 1.35f, kRearAxle = -1.4f;
// Used both for the engine's suspension range and for the height of the wheel mounts, which must
// agree.
constexpr float kTravel = 0.08f;  // m
// Colliders are given its address, so it has to outlive every car.
const PhysicsMaterial kBodywork{"RaceCar", 0.05f, 0.1f, true};

/// One cross-section of a rounded tube that runs along z.
struct Section {
  float z, halfWidth, bottom, top;
};

/// Sections run from back to front.
void DrawHull(MeshBuilder& b, std::initializer_list<Section> sections) {
  // Every ring is made with the same corner detail and so has the same number of points, which
  // lets the loft join them one to one.
  std::vector<std::vector<Vec3>> rings;
  for (const Section& s : sections) {
    auto& ring = rings.emplace_back();
    const Vec2 size(2 * s.halfWidth, s.top - s.bottom);
    // The corner radius is 0.4 of the shorter side. The section at z -0.4 is 0.76 by 0.56, which
    // gives 0.224; staying under half keeps opposite corners from meeting.
    for (const Vec2& p : RoundedRectangle(size, 0.4f * std::min(size.x, size.y), 2)) {
      ring.push_back({p.x, p.y + (s.top + s.bottom) / 2, s.z});
    }
  }
  b.Loft(rings).Polygon(rings.front());
  // The two end caps face opposite ways, so the front ring is reversed to make its cap face
  // outwards. This must follow the loft, which needs all rings wound alike.
  std::ranges::reverse(rings.back());
  b.Polygon(rings.back());
}

MeshPtr BodyMesh(Color paint, Color trim) {
  MeshBuilder b;
  DrawHull(b.Tint(paint), {{-1.95f, 0.12f, 0.25f, 0.45f},
                           {-1.1f, 0.3f, 0.12f, 0.62f},
                           {-0.4f, 0.38f, 0.1f, 0.66f},
                           {0.5f, 0.33f, 0.1f, 0.68f},
                           {1.35f, 0.19f, 0.2f, 0.56f},
                           {2.15f, 0.08f, 0.17f, 0.29f}});
  DrawHull(b.Tint(trim),
           {{-1.75f, 0.02f, 0.4f, 0.6f}, {-1, 0.14f, 0.5f, 0.96f}, {-0.58f, 0.17f, 0.5f, 1.08f}});
  b.Tint(kCarbon).Panel({0, 0.97f, -0.57f}, {0.2f, 0.14f}, kForward, 0.05f);
  // The panel lies at 0.685, just clear of the hull, whose top reaches 0.68; any lower and the
  // hull would cover it.
  b.Panel({0, 0.685f, -0.08f}, {0.44f, 0.9f}, kUp, 0.18f).Box({0, 0.1f, -0.3f}, {1.45f, 0.04f, 2});
  b.Box({0, 0.7f, -1.88f}, {0.05f, 0.5f, 0.2f});
  b.Tint(trim).Push({0, 0.14f, 2}, {10, 0, 0}).Box(kZero, {1.75f, 0.03f, 0.42f}).Pop();
  b.Push({0, 0.95f, -1.95f}, {16, 0, 0}).Box(kZero, {1.2f, 0.035f, 0.42f}).Pop();
  b.BothSides([&] {
    // Moves the side pod 0.5 m out. The matching Pop comes after the dark panel, so the parts that
    // follow are placed in the car's own axes again.
    b.Push({0.5f, 0, 0});
    DrawHull(
        b.Tint(paint),
        {{-1.05f, 0.06f, 0.12f, 0.28f}, {-0.4f, 0.2f, 0.12f, 0.48f}, {0.35f, 0.2f, 0.16f, 0.52f}});
    b.Tint(kCarbon).Panel({0, 0.36f, 0.355f}, {0.3f, 0.22f}, kForward, 0.07f).Pop();
    // The end plates close off the wings: 0.61 against the rear wing's half width of 0.6, and 0.88
    // against the front one's 0.875.
    b.Tint(paint)
        .Box({0.61f, 0.82f, -1.95f}, {0.03f, 0.46f, 0.52f})
        .Box({0.88f, 0.19f, 2}, {0.03f, 0.2f, 0.48f});
    b.Tint(kCarbon);
    for (float z : {kFrontAxle, kRearAxle}) {
      // Two rods per wheel start 0.56 m apart at the body and meet at x 0.72, hidden inside the
      // wheel, whose inner face is at 0.65.
      for (float spread : {-0.28f, 0.28f}) {
        b.Cylinder({0.15f, 0.42f, z + spread}, {kWheelX - 0.1f, 0.38f, z}, 0.018f, 0.018f, 3,
                   false);
      }
    }
  });
  return b.Build();
}

MeshPtr WheelMesh(Color trim) {
  MeshBuilder b;
  // The lathe turns its profile about y; the quarter turn about z lays the axle along x.
  b.Tint(Rgb(0x232427)).Push(kZero, {0, 0, 90});
  b.Lathe({{0.2f, -0.16f},
           {0.3f, -0.17f},
           {kWheelRadius, -0.12f},
           {kWheelRadius, 0.12f},
           {0.3f, 0.17f},
           {0.2f, 0.16f}},
          16)
      .Pop();
  // Both faces are finished, because the same mesh serves the left and the right wheels.
  b.BothSides([&] {
    b.Tint(Rgb(0x3c4048)).Disc({0.15f, 0, 0}, 0.21f, kRight, 16);
    // Three bars through the centre make six spokes. They sit 1 cm outside the disc so that the
    // two do not flicker.
    for (float turn : {0.f, 60.f, 120.f})
      b.Tint(trim).Push({0.16f, 0, 0}, {turn, 0, 0}).Panel(kZero, {0.04f, 0.39f}, kRight).Pop();
  });
  return b.Build();
}

// Without a material the shape gets a plain unlit one of its own, and its colour comes from the
// mesh tint.
MeshRenderer& AddUnlit(GameObject& parent, const char* name, const MeshBuilder& shape,
                       MaterialPtr material = {}) {
  MeshRenderer& renderer = AddMeshChild(parent, name, shape.Build(),
                                        material ? material : Material::Make(Shader::Unlit));
  renderer.castShadows = false;
  return renderer;
}

CarEngine::Wheel AddWheel(GameObject& root, Vec3 hub, MeshPtr mesh, SkidMarks& marks) {
  // The mount sits half the travel above the hub, 0.38 for a hub at 0.34, so the modelled position
  // is the middle of the suspension's range.
  GameObject& mount = root.AddChild("WheelCollider", hub + kUp * (kTravel / 2));
  auto& collider = mount.Add<WheelCollider>();
  collider.radius = kWheelRadius;
  auto& effects = mount.Add<WheelEffects>();
  effects.marks = marks;
  effects.sound = mount.Add<AudioSource>(LoadClip("Audios/Vehicle/Skid"), true);
  effects.sound->spatial = true;
  // Turned so that its forward axis points up. With a rate of 0 it gives no smoke until the rate
  // is raised.
  effects.smoke = mount.AddChild("Smoke", -kUp * 0.25f, Euler(-90, 0, 0)).Add<ParticleSystem>();
  effects.smoke->rate = 0;
  effects.smoke->maxParticles = 24;
  effects.smoke->lifetime = {0.3f, 0.6f};
  effects.smoke->startColor = kWhite.WithAlpha(0.35f);
  effects.smoke->growth = 3;
  // The visible wheel hangs on the car and not on the mount, so it can be moved apart from the
  // collider.
  GameObject& model = AddMeshChild(root, "Wheel", std::move(mesh)).Owner();
  model.SetLocalPosition(hub);
  return {collider, model, effects};
}

void Tune(CarEngine& car) {
  car._suspensionRange = kTravel;
  car._suspensionSpringFront = car._suspensionSpringRear = 70000;
  car._suspensionDamper = 5000;
  car._slipfactor = 0.8f;
  car._diffRatio = 5.2f;
  // Pairs of rpm and torque. The pull peaks at 4500 and drops steeply by 5500.
  car._engineTorqueCurve = {{1000, 70}, {3000, 130}, {4500, 175}, {5500, 60}};
  car._autoRPMChangeDown = 2800;
  car._tractionControl = true;
}

void PaintDial(Canvas& c) {
  c.Circle({64, 64}, 64, Rgb(0x0c1018));
  c.Ring({64, 64}, 61, 4, Rgb(0xaab2bc));
  // Thirteen marks, 20 degrees apart, run from -120 through 0 at the sixth step to 120. Those
  // after the ninth are red.
  for (int mark = 0; mark <= 12; ++mark) {
    c.Push({64, 64}, static_cast<float>(mark) * 20 - 120);
    c.Line({{0, -44}, {0, -55}}, 4, mark > 9 ? Rgb(0xff4030) : kWhite);
    c.Pop();
  }
}

}  // namespace

CarEngine& BuildRaceCar(GameObject& root, Color paint, Color trim, SkidMarks& marks) {
  root.Add<RigidBody>(900).angularDrag = 0.5f;
  // Pointed at both ends, so that cars slide off one another.
  std::vector<Vec3> hull;
  for (const Vec2& p :
       {Vec2(0.25f, 2.25f), Vec2(0.98f, 1.5f), Vec2(0.98f, -1.6f), Vec2(0.3f, -2.2f)}) {
    // Four outline points, two sides and two heights make 16 corners. The lowest are 0.14 m up,
    // which keeps the hull off the road while the wheels carry the car.
    for (float side : {-1.f, 1.f}) {
      for (float y : {0.14f, 0.8f}) hull.push_back({side * p.x, y, p.y});
    }
  }
  root.Add<ConvexCollider>(hull).SetMaterial(&kBodywork);
  auto& car = root.Add<CarEngine>();
  Tune(car);
  // Well below the wheel hubs at 0.34, which makes the car harder to roll over.
  car._centerOfMass = root.AddChild("CenterOfMass", {0, 0.16f, 0.1f});
  const MeshPtr wheel = WheelMesh(trim);
  // Wheels 0 and 1 are in front, 2 and 3 behind, and odd ones are on the negative x side: wheel 3
  // goes to (-0.82, 0.34, -1.4).
  for (int i = 0; i < 4; ++i) {
    car.wheels[i] =
        AddWheel(root, {i % 2 ? -kWheelX : kWheelX, kWheelRadius, i < 2 ? kFrontAxle : kRearAxle},
                 wheel, marks);
  }

  const MaterialPtr gloss = Material::Make(Shader::Paint);
  AddMeshChild(root, "Body", BodyMesh(paint, trim), gloss);
  MeshBuilder helmet;
  helmet.Tint(kWhite).Ellipsoid({0, 0.8f, -0.3f}, {0.14f, 0.15f, 0.16f});
  helmet.Tint(kCarbon).Ellipsoid({0, 0.82f, -0.23f}, {0.125f, 0.05f, 0.11f}, 8, 3);
  // Kept apart from the body, so that it can be hidden by itself. BuildCockpit finds it by this
  // name.
  AddMeshChild(root, "Helmet", helmet.Build(), gloss);
  const auto lamp = [&](const char* name, Color color, float y) -> GameObject& {
    return AddUnlit(root, name,
                    MeshBuilder().Tint(color).Panel({0, y, -2}, {0.24f, 0.09f}, -kForward))
        .Owner();
  };
  car.brakeEffects = lamp("BrakeLamp", Rgb(0xff2a18), 0.42f);
  car.reverseEffect = lamp("ReverseLamp", kWhite, 0.31f);
  // Far larger than the car, which would be a mere speck on the map. The layer keeps it out of the
  // race views and the mirror.
  AddUnlit(root, "MapMarker", MeshBuilder().Tint(paint).Disc(kUp * 5.f, 13, kUp))
      .Owner()
      .SetLayer(layers::kMinimap);

  root.Add<AudioSource>(LoadClip("Audios/Vehicle/EngineRun"), true, true).spatial = true;
  root.Add<EngineNote>();
  return car;
}

void BuildCockpit(CarEngine& car, UiManager& race, MaterialPtr map, MaterialPtr mirror) {
  // Relies on BuildRaceCar having added the helmet.
  race.interiorLow = car.Owner().Find("Helmet");
  race.interiorHi = car.Owner().AddChild("Cockpit");
  GameObject& dash = race.interiorHi->AddChild("Dash", {0, 0.79f, 0.48f}, Euler(16, 0, 0));
  MeshBuilder housing;
  // The front face ends at z 0.005 and the dials, map and text lie at 0, so they stand 5 mm nearer
  // the driver and are not buried.
  housing.Tint(kCarbon).BevelBox({0, -0.05f, 0.035f}, {0.62f, 0.24f, 0.06f}, 0.025f);
  housing.BevelBox({0, 0.47f, 0.03f}, {0.38f, 0.11f, 0.03f}, 0.008f)
      .Box({0, 0.6f, 0.03f}, {0.02f, 0.2f, 0.015f});
  AddMeshChild(dash, "Housing", housing.Build()).castShadows = false;
  AddUnlit(dash, "Mirror", MeshBuilder().Panel({0, 0.47f, 0.01f}, {0.36f, 0.09f}, -kForward),
           std::move(mirror));
  AddUnlit(dash, "Map", MeshBuilder().Panel({0.235f, 0, 0}, Vec2(0.1f), -kForward), std::move(map));

  // Painted once and shared by both dials.
  const MaterialPtr face =
      Material::Make(Shader::Unlit, kWhite, Texture::Painted(128, 128, PaintDial));
  const auto dial = [&](float x) {
    // The needle reaches from 0.007 below its pivot to 0.043 above, inside the dial's 0.052
    // radius. It sits 3 mm in front of the face and rests at 120, the start of its range, which is
    // the face's first mark.
    AddUnlit(dash, "Dial", MeshBuilder().Disc({x, 0, 0}, 0.052f, -kForward, 20), face);
    GameObject& needle =
        AddUnlit(dash, "Needle",
                 MeshBuilder().Tint(Rgb(0xff7a2a)).Panel(kUp * 0.018f, {0.004f, 0.05f}, -kForward))
            .Owner();
    needle.SetLocalPose({x, 0, -0.003f}, Euler(0, 0, 120));
    return CarEngine::Needle{needle, {120, -120}};
  };
  car.SpeedNeedle = dial(-0.235f);
  car.RpmNeedle = dial(-0.12f);
  // The sweep becomes 390 degrees for 9000 rpm, so 5500 rpm, the end of the torque curve, stands
  // near -118, at the last mark.
  car.RpmNeedle.range.y = -270;  // half of the range is 4500 rpm
  car._NeedleSmoothing = 10;
  const auto readout = [&](float y, float height, const char* text) -> Text3D& {
    auto& line = dash.AddChild("Readout", {0.055f, y, 0}).Add<Text3D>();
    line.text = text;
    line.height = height;
    line.color = Rgb(0x7fe3ff);
    return line;
  };
  race.txtSpeedPainel = readout(0.03f, 0.04f, "000 Km/h");
  race.txtRPMPainel = readout(-0.01f, 0.028f, "0");

  MeshBuilder wheel;
  std::vector<Vec3> rim;
  for (const Vec2& p : RoundedRectangle({0.3f, 0.18f}, 0.075f, 4)) rim.emplace_back(p, 0);
  // Repeating the first point closes the loop; repeating the second gives both ends of the tube
  // the same direction, so the seam does not show.
  rim.insert(rim.end(), {rim[0], rim[1]});
  wheel.Tint(Rgb(0x4a4f59)).Tube(rim, 0.013f).Box(kZero, {0.29f, 0.06f, 0.015f});
  wheel.Tint(Rgb(0xffb81f)).Box({0, 0.09f, 0}, {0.015f, 0.03f, 0.03f});
  car.steeringWheel = AddMeshChild(*race.interiorHi, "SteeringWheel", wheel.Build()).Owner();
  car.steeringWheel->SetLocalPose({0, 0.68f, 0.3f}, Euler(-15, 180, 0));
}

}  // namespace coachline::circuit
