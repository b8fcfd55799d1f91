/*
 * Furnishes the driver's place: dashboard, steering wheels, instruments, driver, live mirrors,
 * wipers and the rain on the glass. Most positions in the cab are taken from the driver's eye, so
 * these parts keep their distance from him when a plan moves it. BuildCab makes two interiors, a
 * simple one that starts shown and a detailed one that starts hidden, and hands the objects over
 * through the record. The mirrors and the rain sheet start hidden as well. Needles and wipers are
 * built in their resting pose.
 */
#include "content/models/bus/bus_cab.h"

#include "content/models/bus/bus_body.h"
#include "core/layers.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "vehicle/bus_wiper_system.h"
#include "vehicle/speedometer_keeper.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

// From the driver's eye, in metres. Nothing that he should see may come nearer than 0.6.
constexpr Vec3 kWheelHub{0, -0.53f, 0.78f}, kBinnacle{0, -0.4f, 1.1f};
constexpr float kWheelTilt = 48, kPanelTilt = 20;  // degrees
constexpr float kWheelRadius = 0.22f;
constexpr float kSimpleWheelRest = -75;  // degrees; the controller turns it from there
constexpr Color kDash = Rgb(0x4b515c), kSkin = Rgb(0xd9a47c);

GameObject& AddPiece(const BusPlan& plan, GameObject& parent, const char* name,
                     const BusPiece& piece, Vec3 position = kZero, Quat rotation = kNoRotation) {
  GameObject& object = parent.AddChild(name, position, rotation);
  piece.AttachTo(object, plan.bus.figures.carID);
  return object;
}

GameObject& AddSteeringWheel(const BusPlan& plan, GameObject& parent, bool fine) {
  BusPiece piece;
  const float rest = fine ? 0 : kSimpleWheelRest;
  // The drawing is turned by minus the rest angle and the object by the angle itself, so the
  // simple wheel's +75 and -75 cancel and its spokes lie level at rest.
  MeshBuilder& b =
      piece(Finish::Cabin, plan.bus.chrome ? plan.bus.accent : kRubber).Push(kZero, {0, 0, -rest});
  std::vector<Vec2> section;
  const int sides = fine ? 6 : 3;
  for (int i = 0; i <= sides; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    section.push_back({kWheelRadius + 0.019f * std::cos(angle), 0.019f * std::sin(angle)});
  }
  b.Push(kZero, {90, 0, 0}).Lathe(section, fine ? 28 : 10).Pop();
  b.Tint(kPlastic).Box({0, 0, 0.01f}, {2 * kWheelRadius, 0.045f, 0.015f});
  if (fine) {
    b.Box({0, -kWheelRadius / 2, 0.01f}, {0.06f, kWheelRadius, 0.014f});
    b.Tint(Rgb(0x3d424b)).BevelBox(kZero, {0.17f, 0.12f, 0.05f}, 0.022f);
    b.Tint(kChrome).Disc({0, 0, -0.027f}, 0.024f, -kForward);
  }
  return AddPiece(plan, parent, "SteeringWheel", piece, plan.bus.Eye() + kWheelHub,
                  Euler(kWheelTilt, 0, rest));
}

/// The shelf from the driver's knees to the foot of the windscreen.
void DrawDashboard(const BusPlan& plan, BusPiece& piece) {
  const BusDesign& bus = plan.bus;
  const Shell& body = plan.body;
  const Vec3 eye = bus.Eye();
  const float edgeY = eye.y - 0.55f, edgeZ = eye.z + 1.15f, foot = bus.shell.waist;
  piece.BothSides([&](int) {
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= 5; ++i) {
      const Vec3 screen =
          body.At(Lerp(body.Nose(), body.SideFront(), i / 5.f), foot, -0.03f).position;
      // The edge stands 1.15 m ahead of the eye, but at least 15 cm behind the glass. With the
      // edge at 5.0, glass at 5.6 leaves it there, while a corner where the glass has curved back
      // to 4.9 pulls it to 4.75.
      const float z = std::min(edgeZ, screen.z - 0.15f);
      rings.push_back({{screen.x, bus.Floor(), z + 0.1f},
                       {screen.x, edgeY - 0.07f, z - 0.04f},
                       {screen.x, edgeY, z + 0.03f},
                       screen});
    }
    std::ranges::reverse(rings);
    piece(Finish::Cabin, bus.chrome ? Rgb(0x6b4428) : kDash).Loft(rings, false);
  });
  piece(Finish::Cabin, kRubber)
      .Cylinder(eye + kWheelHub + Vec3(0, -0.03f, 0.03f), eye + Vec3(0, -0.9f, 1.15f), 0.04f, 0.06f,
                6, false);
}

GameObject& BuildInstruments(const BusPlan& plan, GameObject& chassis) {
  BusPiece housing;
  MeshBuilder faces;
  // The faces gather in a mesh of their own, because they take their pictures from the decal sheet
  // while the housing is plain colour. Every call, those made by gauge included, has to come
  // before faces.Build() below.
  const auto face = [&](Decal decal, Vec3 at, Vec2 size) {
    faces.Uv(DecalArea(decal)).Panel(at, size, -kForward);
  };
  MeshBuilder& b = housing(Finish::Cabin, Rgb(0x363b44));
  b.BevelBox({0, -0.05f, 0.09f}, {0.6f, 0.34f, 0.17f}, 0.05f);
  for (const auto& [side, decal] : {std::pair{1.f, Decal::Screen}, {-1.f, Decal::Switches}}) {
    const Vec3 at(side * 0.43f, -0.05f, -0.03f), turn(0, side * 20, 0);
    b.Push(at, turn).Tint(kDash).BevelBox({0, -0.05f, 0.09f}, {0.3f, 0.32f, 0.17f}, 0.035f).Pop();
    faces.Push(at, turn);
    face(plan.bus.chrome ? Decal::Switches : decal, kZero, {0.22f, 0.14f});
    faces.Pop();
  }
  // A ticket machine by the aisle.
  const Vec3 machine(0.82f, -0.08f, 0), facing(10, 28, 0);
  b.Push(machine, facing)
      .Tint(Rgb(0xd9a520))
      .BevelBox({0, -0.08f, 0.08f}, {0.2f, 0.32f, 0.15f}, 0.025f)
      .Pop();
  faces.Push(machine, facing);
  face(Decal::Switches, kZero, {0.14f, 0.11f});
  faces.Pop();
  GameObject& panel = AddPiece(plan, chassis, "Instruments", housing, plan.bus.Eye() + kBinnacle,
                               Euler(kPanelTilt, 0, 0));

  MeshBuilder needle;
  // Drawn upright and then turned by 120 degrees, the needle points down to the left, at the
  // dials' first mark, while its object has no turn. The object's own angle thus counts from the
  // zero of the scale.
  needle.Tint(Rgb(0xff5a2a))
      .Push(kZero, {0, 0, 120})
      .Triangle({-0.005f, -0.015f, 0}, {0, 0.072f, 0}, {0.005f, -0.015f, 0});
  const auto gauge = [&](Decal decal, float x) -> GameObject& {
    face(decal, {x, 0, 0}, Vec2(0.18f));
    GameObject& arrow =
        AddMeshChild(panel, "Needle", needle.Build(), Material::Make(Shader::Unlit)).Owner();
    arrow.Get<MeshRenderer>()->castShadows = false;
    arrow.SetLocalPosition({x, 0, -0.015f});
    return arrow;
  };
  auto& keeper = panel.Add<SpeedometerKeeper>();
  keeper.speedArrow = gauge(Decal::SpeedDial, -0.11f);
  keeper.rpmArrow = gauge(Decal::RevDial, 0.11f);
  AddMeshChild(panel, "Dials", faces.Build(), CarMaterial("dials")).castShadows = false;
  return panel;
}

GameObject& BuildDriver(const BusPlan& plan, GameObject& chassis) {
  BusPiece piece;
  MeshBuilder& b = piece(Finish::Cabin, kSkin);
  b.Ellipsoid(kZero, {0.1f, 0.125f, 0.11f}, 6, 4);
  b.Tint(Rgb(0x1d2c4d)).Cylinder({0, 0.06f, 0}, {0, 0.14f, 0.01f}, 0.105f, 0.125f, 6);
  b.Box({0, 0.06f, 0.12f}, {0.15f, 0.015f, 0.1f}).Box({0, -0.73f, 0.2f}, {0.36f, 0.15f, 0.5f});
  b.Tint(Rgb(0xcfe2f5)).Box({0, -0.43f, -0.04f}, {0.39f, 0.56f, 0.2f});
  b.BothSides([&] {
    b.Tube({{0.21f, -0.2f, -0.03f},
            {0.27f, -0.48f, 0.3f},
            kWheelHub + Vec3(kWheelRadius, 0.02f, -0.04f)},
           0.045f, 4);
  });
  return AddPiece(plan, chassis, "Driver", piece, plan.bus.Eye());
}

/// While it is shown, it draws the view behind into a pane over the mirror's dull glass.
GameObject& BuildLiveMirror(const BusPlan& plan, GameObject& chassis, float side) {
  GameObject& mirror = chassis.AddChild("Mirror", MirrorPosition(plan) * Vec3(side, 1, 1));
  mirror.SetActive(false);
  // Looks backwards, 7 degrees down and 9 degrees away from the bus's side: the yaw is 171 for the
  // right mirror and 189 for the left.
  auto& camera =
      mirror.AddChild("Camera", {0, 0, -0.1f}, Euler(7, 180 - side * 9, 0)).Add<Camera>();
  // The two mirrors see different views, so each has a target of its own. Its 96 by 184 pixels
  // have nearly the shape of the glass, 0.2 by 0.38, which keeps the picture from being stretched.
  camera.target = Texture::RenderTarget(96, 184);
  camera.fieldOfView = 48;
  camera.mirrored = true;
  camera.shadows = false;
  camera.detailScale = 0.35f;
  camera.frameInterval = 2;
  camera.order = -1;
  camera.layerMask = ~MaskOf(layers::kMinimap);
  MeshBuilder pane;
  pane.Push(kZero, {0, side * kMirrorTurn, 0}).Panel({0, 0, -0.004f}, kMirrorGlass, -kForward);
  const MaterialPtr picture = Material::Make(Shader::Unlit, kWhite, camera.target);
  AddMeshChild(mirror, "Glass", pane.Build(), picture).castShadows = false;
  return mirror;
}

MaterialPtr RainOnGlass() {
  const TexturePtr drops = Texture::Painted(512, 512, [](Canvas& c) {
    // The fixed seed makes the pattern repeatable. A drop is a dark circle with a paler one set
    // lower inside it: at radius 3 the pale one has radius 1.8 and sits 0.9 down, so it reaches
    // 2.7 and leaves a dark rim.
    Rng rng(7);
    for (int i = 0; i < 420; ++i) {
      const Vec2 at(rng.Range(0.f, 512.f), rng.Range(0.f, 512.f));
      const float radius = rng.Range(1.f, 3.2f);
      c.Circle(at, radius, Rgb(0x51606e, 0.35f));
      c.Circle(at + Vec2(0, radius * 0.3f), radius * 0.6f, Rgb(0xe6f0f8, 0.5f));
    }
  });
  MaterialPtr material = Material::Make(Shader::Lit, kWhite, drops, Blend::Alpha);
  material->doubleSided = true;
  return material;
}

}  // namespace

void BuildCab(const BusPlan& plan, GameObject& chassis, StockCarProperties& record) {
  BusPiece dashboard;
  DrawDashboard(plan, dashboard);
  AddPiece(plan, chassis, "Dashboard", dashboard);
  record.lowInterior = chassis.AddChild("LowInterior");
  record.steeringWheelObjLowInterior = AddSteeringWheel(plan, *record.lowInterior, false);
  record.driverObj = BuildDriver(plan, chassis);

  record.highInterior = chassis.AddChild("HighInterior");
  record.steeringWheelObj = AddSteeringWheel(plan, *record.highInterior, true);
  record.speedometerObj = BuildInstruments(plan, *record.highInterior);
  // BuildInstruments leaves the needles in the keeper, so these two lines have to follow it.
  record.speedArrow = record.speedometerObj->Get<SpeedometerKeeper>()->speedArrow;
  record.rpmArrow = record.speedometerObj->Get<SpeedometerKeeper>()->rpmArrow;
  record.highInterior->SetActive(false);
  record.leftCamera = BuildLiveMirror(plan, chassis, -1);
  record.rightCamera = BuildLiveMirror(plan, chassis, 1);
}

void BuildWipers(const BusPlan& plan, GameObject& chassis, BusWiperSystem& system) {
  const Shell& body = plan.body;
  const Area& screen = plan.screens.front();
  const float half = plan.bus.shell.width / 2;
  // With a half width of 1.25 and a screen 1.2 high the length is 0.9, set by the width. On a low
  // screen the height takes over, so that an upright blade stays on the glass.
  const float length = std::min(0.72f * half, 0.9f * (screen.y1 - screen.y0));
  BusPiece blade;
  blade(Finish::Matt, kRubber)
      .Box({0, length * 0.3f, 0}, {0.014f, length * 0.6f, 0.014f})
      .Box({0.012f, length * 0.68f, 0.01f}, {0.022f, length * 0.64f, 0.02f});
  for (float x : {-0.62f * half, 0.08f * half}) {
    const Vec3 flip(Sign(x), 1, 1);
    // The shell is asked for a point by its distance from the middle and answers for the positive
    // side; flip carries that over to the wiper at negative x.
    const float u = body.Nose(std::abs(x));
    const Shell::Spot foot = body.At(u, screen.y0 + 0.01f, 0.05f),
                      tip = body.At(u, screen.y0 + length / 2, 0.06f);
    const Vec3 up = Normalized(tip.position - foot.position) * flip;
    // Up runs along the glass and forward points into it, so the wiper turns in the plane of the
    // glass. Foot and tip stand off by 5 and 6 cm, which leaves up not quite square to the normal,
    // hence the projection.
    GameObject& mount = chassis.AddChild("WiperMount", foot.position * flip,
                                         LookRotation(ProjectOnPlane(-tip.normal * flip, up), up));
    // The wiper rests 84 degrees from upright and its marker stands 12 degrees beyond upright, a
    // sweep of 96 degrees.
    system.wipers.push_back({AddPiece(plan, mount, "Wiper", blade, kZero, Euler(0, 0, 84)),
                             mount.AddChild("WiperSwept", kZero, Euler(0, 0, -12)),
                             {},
                             {}});
  }
  MeshBuilder sheet;
  sheet.BothSides([&] { body.Patch(sheet, screen, {.lift = 0.005f, .picture = screen}); });
  // The sheet lies 5 mm off the glass, beneath the wipers. Its material is shared by name, so
  // buses don't each paint their own drops.
  MeshRenderer& rain = AddMeshChild(chassis, "Rain", sheet.Build(),
                                    Resources::Shared<Material>("CarMaterials/rain", RainOnGlass));
  rain.castShadows = rain.receiveShadows = false;
  system.rainPlane = rain.Owner();
  system.rainPlane->SetActive(false);
}

}  // namespace coachline
