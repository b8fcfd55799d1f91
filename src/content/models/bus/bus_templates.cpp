/*
 * Assembles complete buses from their designs and registers each as a template: the drivable bus,
 * a display copy without driving parts, and a bare ground shadow. `BuildModel` makes all that can
 * be seen and is shared by the first two; `BuildBus` then adds the vehicle rig, cameras, boarding
 * points, plates and door sound. Later steps fetch components that earlier ones added to the root,
 * such as the record, the wheel holders and the inside points, so the order of calls matters. The
 * builders keep references to the designs, which must live as long as the templates.
 */
#include "content/models/bus/bus_templates.h"

#include "content/models/bus/bus_body.h"
#include "content/models/bus/bus_cab.h"
#include "content/models/bus/bus_effects.h"
#include "content/models/bus/bus_portrait.h"
#include "content/models/bus/vinyls.h"
#include "content/models/bus/wheel_models.h"
#include "core/layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/render/text_3d.h"
#include "engine/scene/resources.h"
#include "garage/logo_plates.h"
#include "vehicle/bus_door_system.h"
#include "vehicle/bus_wiper_system.h"
#include "vehicle/car_collision.h"
#include "vehicle/car_keeper.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_rig.h"
#include "vehicle/vehicle_wheel.h"
#include "world/bus_inside_points.h"
#include "world/bus_station_system.h"
#include "world/bus_text_anim.h"
#include "world/tree_switches.h"

namespace coachline {
namespace {

constexpr float kStockTravel = 0.14f;  // m
constexpr int kEngineLevels = 21;
// `mount` moves each camera anchor back by this much, so the camera itself ends up at the intended
// eye point.
constexpr float kMountSetBack = 3;  // m; a camera stands this far ahead of its mount
constexpr float kKerbSide = 0.95f;  // m from the body to where people stand

void FillRecord(StockCarProperties& record, const BusDesign& bus) {
  // Copies the design's figures into the base part of the record in one go; the fields set below
  // belong to the record itself.
  static_cast<BusFigures&>(record) = bus.figures;
  record.logo = BusPortrait(bus);
  record.stockColor = bus.paint;
  record.stockRimColor = bus.rimColor;
  record.stockRimMetallic = 0.35f;
  record.stockWindowColor = bus.windows;
  record.stockCaliperColor = Rgb(0xc8321e);
  record.stockRimID = bus.rim;
  record.stockTireSizeID = bus.tire;
  record.stockSuspensionHeight = kStockTravel;
  record.stockFrontPositionX = record.stockRearPositionX = bus.WheelX();
  // High enough to see the road over the roof, and far enough to keep the tail clear of the gauges.
  record.stockCarViewDistance = bus.length / 2 + 2.6f * bus.shell.height + 2.5f;
  record.stockCarViewHeight = 1.45f * bus.shell.height + 1.3f;
  record.camPositionY = 0.7f * bus.shell.height;
  // The larger of the two ratios decides. A bus of 10.5 by 3.6 m gets 1; one of 12 by 3.2 m gets
  // 0.3 + 0.7 * 1.143 = 1.1.
  record.zoomMultipyGarage = 0.3f + 0.7f * std::max(bus.length / 10.5f, bus.shell.height / 3.6f);
}

GameObject& AddBlobShadow(GameObject& parent, const BusDesign& bus) {
  constexpr float kHeight = 1;  // m
  GameObject& object = parent.AddChild("Shadow", kUp * kHeight, Euler(90, 0, 0));
  // Hangs 1 m up and is pitched by 90 degrees to look straight down.
  auto& blob = object.Add<Projector>();
  blob.material = CarMaterial("shadow");
  blob.orthographicSize = bus.length / 2 + 0.55f;
  // The size is half the shadow's length, so the ratio is half its width over that. A bus of 12 by
  // 2.5 m gives 6.55 and 1.95 / 6.55, about 0.3.
  blob.aspectRatio = (bus.shell.width / 2 + 0.7f) / blob.orthographicSize;
  blob.distance = kHeight;
  // The rigid body is looked up once, as the shadow is built, so it has to be on the parent or
  // above it by then. The ray starts from that body and reaches 2 m, twice the projector's height.
  // With no body or no hit, no ground is reported.
  blob.findGround = [body = parent.GetInParent<RigidBody>()](Vec3 origin, Vec3 down) {
    const auto hit = body ? physics::RaycastSolid(*body, origin, down, 2 * kHeight) : std::nullopt;
    return hit ? std::optional(Projector::Ground{hit->point, hit->normal}) : std::nullopt;
  };
  return object;
}

void AddSign(const BusPlan& plan, GameObject& chassis) {
  const Shell::Spot spot = plan.body.At(plan.body.Nose(), plan.sign.Middle().y, 0.04f);
  // Taken from the sign's lower to its upper edge, so the text leans with the slope of the nose.
  // The forward axis built from it points into the bus.
  const Vec3 up = plan.body.At(plan.body.Nose(), plan.sign.y1).position -
                  plan.body.At(plan.body.Nose(), plan.sign.y0).position;
  GameObject& sign =
      chassis.AddChild("DestinationSign", spot.position, LookRotation(Cross(up, kRight), up));
  auto& text = sign.Add<Text3D>();
  text.color = Rgb(0xffb52e);
  text.height = 0.18f;
  // The sign's area covers half the nose, hence the doubling; 0.16 m is left as a border. The
  // second limit keeps long texts off the rounded corners.
  text.maxWidth = std::min(2 * (plan.sign.u1 - plan.sign.u0) - 0.16f,
                           plan.bus.shell.width - 1.3f * plan.bus.shell.corner);
  // Shrinks rather than scrolls, so that a still picture never shows a cut word.
  text.scrolls = false;
  text.maxDistance = 80;
  sign.Add<BusTextAnim>();
}

void AddPlates(const BusPlan& plan, GameObject& chassis, LogoandCorpSystem& plates) {
  const BusDesign& bus = plan.bus;
  // `side` mirrors both the spot and its normal in x, since the shell gives right-hand positions.
  // The plate's forward axis points into the body.
  const auto slot = [&](float side, float u, float y, float scale) -> GameObject& {
    const Shell::Spot spot = plan.body.At(u, y, 0.03f);
    const Vec3 flip(side, 1, 1);
    GameObject& object =
        chassis.AddChild("Plate", spot.position * flip, LookRotation(-spot.normal * flip));
    object.SetLocalScale(Vec3(scale));
    return object;
  };
  // `room` is the height between the hatches and the windows. The name sits in the middle of it
  // and shrinks with it: 0.4 m gives a scale of 0.8, and the scale stays between 0.6 and 1.
  const float top = bus.sill - 0.1f, room = top - plan.hatches.front().y1;
  const float z = bus.hold.y > 0 ? (bus.hold.x + bus.hold.y) / 2 : (bus.doors.x + bus.doors.y) / 2;
  for (float side : {-1.f, 1.f}) {
    plates.NamePosition.push_back(slot(side, z, top - room / 2, Clamp(room * 2, 0.6f, 1)));
  }
  // The order is the left side first, then the tail.
  plates.logoPosition.push_back(slot(-1, bus.doors.x, top - 0.55f, 0.8f));
  plates.logoPosition.push_back(slot(1, plan.body.Tail(), plan.rearWindow.y0 - 0.36f, 0.7f));
}

/// Everything that can be seen; returns the chassis.
GameObject& BuildModel(const BusPlan& plan, GameObject& root, StockCarProperties& record) {
  const BusDesign& bus = plan.bus;
  root.SetLayer(layers::kBus);
  // Some forty parts in eight looks, which hide little of one another.
  root.Add<WholeModel>();
  GameObject& chassis = root.AddChild("Chassis");
  // All three drawing calls have to come before `AttachTo`, which builds the meshes from what the
  // piece holds at that moment.
  BusPiece piece;
  DrawBody(plan, piece);
  DrawFittings(plan, piece);
  auto& points = root.Add<BusInsidePoints>();
  for (const Vec3& cushion : DrawSaloon(plan, piece)) {
    // The points are children of the chassis, the same parent as the drawn body, so they move
    // along with the seats.
    points.seatPoints.push_back(chassis.AddChild("Seat", cushion, Euler(0, -90, 0)));
  }
  GameObject& body = chassis.AddChild("Body");
  piece.AttachTo(body, bus.figures.carID);
  // `AttachTo` turned shadow casting off for every mesh. The first renderer is switched back on
  // and casts the simple shape from `ShadowShape` in place of its own mesh.
  MeshRenderer& panels = *body.GetInChildren<MeshRenderer>();
  panels.castShadows = true;
  panels.shadowMesh = ShadowShape(plan);

  BuildDoors(plan, chassis, root.Add<BusDoorSystem>());
  BuildCab(plan, chassis, record);
  BuildWipers(plan, chassis, root.Add<BusWiperSystem>());
  BuildLights(plan, chassis, root.Add<LensFlaresArray>());
  AddSign(plan, chassis);

  auto& parts = root.Add<PartKeeperSimple>();
  parts.partsParentPosition = chassis.AddChild("Parts");
  GameObject& wheels = root.AddChild("Wheels");
  // Holders are added axle by axle, left before right. The vehicle rig gets this list along with
  // the axles, and the portrait painter draws tyres and rims at the same holders. Their height of
  // one wheel radius sets the wheels down on y = 0.
  for (float z : bus.axles) {
    for (float side : {-1.f, 1.f}) {
      parts.wheelPositions.push_back(AddWheelHolder(wheels, bus.wheelRadius));
      parts.wheelPositions.back()->SetLocalPosition({side * bus.WheelX(), bus.wheelRadius, z});
    }
  }
  return chassis;
}

// Needs the `BusInsidePoints` from `BuildModel` and the record already on the root.
void AddBoardingPoints(const BusDesign& bus, GameObject& root, GameObject& chassis) {
  const float side = bus.shell.width / 2, floor = bus.Floor();
  const float kerb = side + kKerbSide, front = bus.doors.x, middle = bus.doors.y;
  const float step = Lerp(bus.shell.skirt, floor, 0.4f);
  auto& points = *root.Get<BusInsidePoints>();
  // The way in runs from the kerb over the step to the aisle, then back along it. With a width of
  // 2.5 m, x goes 2.2, 0.9, 0.4, 0.05, 0. The last point lies 1 m behind the door or the driver,
  // whichever is further back.
  for (const Vec3& at :
       {Vec3(kerb, 0, front), Vec3(side - 0.35f, step, front), Vec3(side - 0.85f, floor, front),
        Vec3(0.05f, floor, front - 0.25f), Vec3(0, floor, std::min(front, bus.Eye().z) - 1)}) {
    points.enterPoints.push_back(root.AddChild("Enter", at));
  }
  // The way out is in walking order too, so it starts in the aisle and ends at the kerb.
  for (const Vec3& at :
       {Vec3(0, floor, middle), Vec3(side - 0.35f, step, middle), Vec3(kerb, 0, middle)}) {
    points.exitPoints.push_back(root.AddChild("Exit", at));
  }
  const float hold = (bus.hold.x + bus.hold.y) / 2;
  points.luggagePoint = root.AddChild("LuggagePoint", {kerb + 0.3f, 0, hold + 0.45f});
  root.Get<StockCarProperties>()->asPoint =
      root.AddChild("Conductor", {kerb, 0, hold - 0.45f}, Euler(0, 40, 0));
  // One place every 0.28 m, clear of the hold's ends. A hold from -1 to 1 gets six, from -0.8 to
  // 0.6.
  for (float z = bus.hold.x + 0.2f; z < bus.hold.y - 0.15f; z += 0.28f) {
    points.LuggageAreas.push_back(
        chassis.AddChild("Luggage", {side - 0.4f, bus.shell.skirt + 0.08f, z}, Euler(0, 90, 0)));
  }
  const Vec3 box(bus.shell.width, bus.shell.height, bus.length);
  // Starts switched off. The box is raised by half its height, so it stands on the ground rather
  // than being centred on it.
  root.Add<NavMeshObstacle>(box, kUp * (box.y / 2)).SetEnabled(false);
  root.Add<BusStationSystem>();
}

// Runs after the vehicle rig has been added, and expects the "Wheels" object from `BuildModel` by
// that name.
void AddAnchors(const BusDesign& bus, GameObject& root, GameObject& chassis) {
  auto& keeper = root.Add<CarKeeper>();
  const auto mount = [&](const char* name, Vec3 eye, float pitch) -> GameObject& {
    const Quat look = Euler(pitch, 0, 0);
    return chassis.AddChild(name, eye - look * kForward * kMountSetBack, look);
  };
  keeper.insideCameraTransform = mount("InsideCamera", bus.Eye(), 6);
  keeper.hoodCameraTransform =
      mount("HoodCamera", {0, bus.Eye().y + 0.1f, bus.shell.front + 0.1f}, 6);
  keeper.wheelTransforms = root.Find("Wheels");
  keeper.shadowProjector = AddBlobShadow(root, bus);
  keeper.updateEnginePitch = true;
  for (int level = 0; level < kEngineLevels; ++level) {
    // The 21 levels rise evenly from the design's own pitch to 0.3 above it.
    keeper.enginePitch.push_back(bus.enginePitch + 0.015f * static_cast<float>(level));
  }
  root.AddChild("c");
  if (bus.offer) {
    root.Get<StockCarProperties>()->offerPoint =
        root.AddChild("OfferPoint", {0, bus.shell.height + 0.7f, 0});
  }
}

void BuildBus(GameObject& root, const BusDesign& bus) {
  // Shared by the model and the plates, so both are laid out from the same areas.
  const BusPlan plan(bus);
  root.tag = "Player";
  auto& record = root.Add<StockCarProperties>();
  FillRecord(record, bus);
  GameObject& chassis = BuildModel(plan, root, record);

  VehicleController& controller =
      AddVehicleRig(root, {.length = bus.length,
                           .width = bus.shell.width,
                           .height = bus.shell.height,
                           .wheelRadius = bus.wheelRadius,
                           .wheelX = bus.WheelX(),
                           .axleZ = bus.axles,
                           .suspensionDistance = kStockTravel,
                           .chassis = chassis,
                           .wheelModels = root.Get<PartKeeperSimple>()->wheelPositions});
  // Read after `BuildModel`, which passes the record on to `BuildCab`.
  controller.SteeringWheel = record.steeringWheelObj;
  for (const auto& wheel : controller.Wheels()) {
    // Depends on the order of children in the wheel holder: the second one must be the caliper.
    wheel->caliper = wheel->wheelModel->Child(1);
    // Made for a left wheel, a caliper is mirrored on the right.
    if (wheel->Owner().LocalPosition().x > 0) wheel->caliper->SetLocalScale({-1, 1, 1});
  }
  root.Add<CarCollision>();
  AddAnchors(bus, root, chassis);
  AddBoardingPoints(bus, root, chassis);

  AddPlates(plan, chassis, root.Add<LogoandCorpSystem>());

  auto& hiss = chassis.AddChild("DoorSound", {0, 1, bus.doors.x})
                   .Add<AudioSource>(LoadClip("Audios/Vehicle/Door"));
  hiss.spatial = true;
  hiss.minDistance = 18;
  root.Get<BusDoorSystem>()->soundDoor = hiss;
}

/// The model on a plain box, without its driving machinery.
void BuildDisplayBus(GameObject& root, const BusDesign& bus) {
  auto& record = root.Add<StockCarProperties>();
  FillRecord(record, bus);
  // A temporary plan is enough, since it lasts until `BuildModel` returns.
  BuildModel(BusPlan(bus), root, record);
  // With no vehicle rig to supply one, the display copy gets its own body, kinematic so that
  // gravity and knocks don't move it.
  root.Add<RigidBody>(bus.figures.weight).SetKinematic();
  const Vec3 box(bus.shell.width, bus.shell.height, bus.length);
  root.Add<BoxCollider>(box, kUp * (box.y / 2));
  auto& shadows = root.Add<MeshShadowEditor>();
  shadows.callManually = shadows.editReceivingShadows = true;
}

}  // namespace

void RegisterBuses() {
  // The materials, wheels, vinyls and effects come first, so their names are known before any bus
  // is built from them.
  RegisterBusMaterials();
  RegisterWheels();
  RegisterVinyls();
  RegisterBusEffects();
  // `bus` must refer to lasting storage and not to a copy, as the three builders capture it by
  // reference and run later.
  for (const BusDesign& bus : BusDesigns()) {
    Resources::RegisterTemplate(BusTemplatePath(bus.figures.carID),
                                [&bus](GameObject& root) { BuildBus(root, bus); });
    Resources::RegisterTemplate("CarPartsSimple/" + bus.figures.carID + "_PartsSimple",
                                [&bus](GameObject& root) { BuildDisplayBus(root, bus); });
    Resources::RegisterTemplate("CarShadows/" + bus.figures.carID,
                                [&bus](GameObject& root) { AddBlobShadow(root, bus); });
  }
}

}  // namespace coachline
