/*
 * Turns the template copy of another player's bus into the bus its owner drives, and carries that
 * bus's calls. The owner's `Start` sends a table to the others; there `Receive` passes it to
 * `SetCarProperties`, which takes a seat in the roster, fits the parts, applies the performance
 * and paints, in that order. `levels`, `nosLightEffectParent` and `brakeMaterial` are filled on
 * the way and serve the upgrades, the state replay and the brake lights. Until a table comes, a
 * copy has its template's look and its owner's id for a name.
 */
#include "online/the_manager_online.h"

#include "core/progression.h"
#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "garage/logo_plates.h"
#include "online/bus_table.h"
#include "online/network.h"
#include "online/online_car_manager.h"
#include "vehicle/bus_assembly.h"
#include "vehicle/car_keeper.h"
#include "vehicle/lens_flares_array.h"
#include "vehicle/part_keeper_simple.h"
#include "vehicle/stock_car_properties.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_wheel.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

constexpr float kBrakeTorque = 6000;   // N m
constexpr float kNameHeight = 2;       // m; the label's template lifts it over the roof
constexpr float kRimRange = 50;        // m
constexpr float kTireRange = 100;      // m
constexpr float kRimPlaneOut = 0.09f;  // m outside the rim, so that it covers the tyre's hub
constexpr float kHeadLightDip = 10;    // degrees
constexpr float kNosGlowAhead = 0.2f;  // m
constexpr float kAnchorMass = 1;       // kg, nothing beside a bus

// Fixes an anchor to the bus's body where it is now: the joint takes its place on the body from
// the two poses at the first physics step. It hangs from the body itself, as the swaying chassis
// would otherwise drag it about.
void HoldToBody(GameObject& anchor, RigidBody& body) {
  // A joint means the anchor is already held; a second one would tie it twice.
  if (anchor.Get<Joint>()) return;
  anchor.SetParent(body.Owner());
  anchor.Add<RigidBody>(kAnchorMass).useGravity = false;
  Joint& joint = anchor.Add<Joint>();
  joint.connectedBody = body;
}

void HideBeyond(const RefList<GameObject>& objects, float metres) {
  for (const auto& object : objects) {
    for (const auto& renderer : object->GetAllInChildren<MeshRenderer>())
      renderer->maxDistance = metres;
  }
}

// Swaps a shared material for one copy of it, everywhere on the bus.
Material& MakeOwn(const GameObject& bus, const std::string& path, std::vector<MaterialPtr>& keep) {
  // Renderers are matched by pointer, so a second call for one path finds nothing left to swap.
  // The copy's address stays good while `keep` grows, since the list holds pointers.
  const MaterialPtr shared = Resources::Require<Material>(path);
  const MaterialPtr& own = keep.emplace_back(shared->Copy());
  for (const auto& renderer : bus.GetAllInChildren<Renderer>()) {
    if (renderer->material == shared) renderer->material = own;
  }
  return *own;
}

}  // namespace

void TheManagerOnline::Start() {
  GameObject& bus = Owner();
  // The player's own bus announces itself and joins the roster here; a copy joins in
  // `SetCarProperties`, when its table comes.
  if (TheManager::carObject.Get() == &bus) {
    SendProperties(GetPlayerProperties());
    OnlineCarManager::AddCar(TheNetwork().client.UserId(), bus);
    return;
  }
  const StockCarProperties& record = *bus.Get<StockCarProperties>();
  ShowAll({record.leftCamera, record.rightCamera, record.highInterior}, false);
  ShowIfPresent(record.lowInterior, true);
  // The plates would carry this player's company.
  if (const auto plates = bus.GetInChildren<LogoandCorpSystem>()) {
    ShowAll(plates->logoPosition, false);
    ShowAll(plates->NamePosition, false);
  }
}

void TheManagerOnline::Tell(const char* call, const WireTable& argument) const {
  // `Others` leaves out the sender, whose own bus is already as described. The object's number
  // leads the call to the same bus's `Receive` on each client.
  TheNetwork().client.Call(Owner().Get<NetworkView>()->id, call, RoomClient::To::Others, argument);
}

void TheManagerOnline::SendProperties(const WireTable& table) const {
  Tell("RPCProperties", table);
}
void TheManagerOnline::SendComplete() const { Tell("RPCComplate"); }
void TheManagerOnline::StopAI() const { Tell("RPCStopAI"); }

void TheManagerOnline::Receive(const std::string& call, const WireTable& argument) {
  if (call == "RPCProperties") SetCarProperties(argument);
  if (call == "RPCComplate") RPCComplate();
}

void TheManagerOnline::RPCComplate() {
  // The list grows in the order in which the calls arrive, and a repeated call must not add the
  // name again.
  if (!std::exchange(completed, true))
    GamePlayManager::Instance->CompleteList.push_back(DisplayName());
}

std::string TheManagerOnline::DisplayName() const {
  return _userName.empty() ? Owner().Get<NetworkView>()->ownerId : _userName;
}

void TheManagerOnline::SetCarProperties(const WireTable& table) {
  GameObject& bus = Owner();
  // One table per bus: fitting adds parts and moves the wheels from where they stand, so a second
  // pass would double both.
  if (std::exchange(rebuilt, true)) return;
  // On false the bus has been destroyed, so nothing below may touch it.
  if (!OnlineCarManager::AddCar(bus.Get<NetworkView>()->ownerId, bus)) return;
  const BusDescription description(table, *bus.Get<StockCarProperties>());
  _userName = description.nickname;
  _carID = bus.Get<StockCarProperties>()->carID;
  // Needed by `SetCarPerformance`, which works from `levels` and not from the description.
  levels = description.levels;
  InstantiateBodyParts(description);
  SetCarPerformance();
  // Comes after the parts, so that the shared materials on newly fitted ones are swapped too.
  SetPartColors(description);
  bus.tag = "Untagged";
}

void TheManagerOnline::InstantiateBodyParts(const BusDescription& description) {
  GameObject& bus = Owner();
  VehicleController& controller = *bus.Get<VehicleController>();
  const LensFlaresArray& lights = *bus.Get<LensFlaresArray>();
  const PartKeeperSimple& parts = *bus.Get<PartKeeperSimple>();
  CarKeeper& keeper = *bus.Get<CarKeeper>();
  lights.ShowStartingLights();
  for (const Ref<GameObject>& anchor : {keeper.hoodCameraTransform, keeper.insideCameraTransform}) {
    HoldToBody(*anchor, *bus.Get<RigidBody>());
  }
  ShowAll({keeper.hoodCameraTransform, keeper.insideCameraTransform}, true);
  if (!controller.offroadDefaultParticleObject) FitRoadEffects(controller);
  GameObject& rumble = Instantiate(Resources::RequireTemplate("Misc/OffroadSound"), bus);
  controller.offroadAudioSource = rumble.Get<AudioSource>();
  rumble.SetActive(false);

  nosLightEffectParent =
      controller.chassis->AddChild("NosLightEffectParent", kForward * kNosGlowAhead);
  // Off until `ReplayControls` sees the owner use nitro.
  nosLightEffectParent->SetActive(false);
  for (const auto& lamp : lights.brakelights->Children()) {
    Instantiate(Resources::RequireTemplate("Misc/NosLightEffect"), lamp->Position(), bus.Rotation(),
                nosLightEffectParent);
  }
  // Dark until someone switches it on, like the player's.
  const Ref<GameObject> lamp = lights.headlights->Child(0);
  headLightsParent =
      Instantiate(Resources::RequireTemplate("Misc/HeadLight"), lamp->Position(),
                  controller.chassis->Rotation() * Euler(kHeadLightDip, 0, 0), controller.chassis);
  headLightsParent->name = "HeadLight";
  // Zeroing x moves the light from the lamp it was placed at to the middle of the bus: (-0.8, 0.5,
  // 4) becomes (0, 0.5, 4).
  headLightsParent->SetLocalPosition(headLightsParent->LocalPosition() * Vec3(0, 1, 1));
  if (description.ledEnabled) {
    keeper.CreateLedProjector();
    Destroy(keeper.shadowProjector);
  }
  HideBeyond(FitRims(parts.wheelPositions, description.rimID, description.tireSizeID), kRimRange);
  HideBeyond(FitTires(parts.wheelPositions, description.tireType, description.tireSizeID),
             kTireRange);
  FitRimPlanes(description.rimID);
  FitCalipers(parts.wheelPositions);
  SetDampers(controller);
  // Comes after `FitCalipers`, because the x positions read here must include the widening done
  // there.
  SetStance(controller.Wheels(), controller.FrontRightWheelCollider->Owner().LocalPosition().x,
            controller.RearRightWheelCollider->Owner().LocalPosition().x, description.camber,
            description.suspensionHeight);
  keeper.CreateLensPivots(*parts.partsParentPosition);
}

// A wide body pushes the wheels out; each wheel steers its own caliper.
void TheManagerOnline::FitCalipers(const RefList<GameObject>& positions) const {
  const RefList<VehicleWheel>& wheels = Owner().Get<VehicleController>()->Wheels();
  for (std::size_t wheel = 0; wheel < 4 && wheel < positions.size(); ++wheel) {
    VehicleWheel& fitted = *wheels[wheel];
    GameObject& collider = fitted.Owner();
    // Odd wheels are on the right and move towards +x, even ones towards -x. With a width of 0.4
    // and a factor of 0.5, wheel 1 moves by 0.2 and wheel 0 by -0.2.
    const float out = wheel % 2 == 1 ? 1.f : -1.f;
    collider.SetLocalPosition(collider.LocalPosition() + kRight * out * currentWideBodyWidth *
                                                             TheManager::widthFactorForWideBodies);
    // The caliper is the second child of its wheel position; with fewer children there is none to
    // steer.
    if (positions[wheel]->ChildCount() < 2) continue;
    fitted.caliper = positions[wheel]->Child(1);
    // A caliper is made for a left wheel; the right ones are its mirror image.
    if (out > 0) fitted.caliper->SetLocalScale({-1, 1, 1});
  }
}

// Far off, a flat picture of the rim stands in for its mesh.
void TheManagerOnline::FitRimPlanes(const std::string& rimID) {
  StockCarProperties& record = *Owner().Get<StockCarProperties>();
  const RefList<GameObject>& positions = Owner().Get<PartKeeperSimple>()->wheelPositions;
  const Template plane = Resources::RequireTemplate("Wheels/RimLodPlane");
  MaterialPtr picture;
  for (std::size_t wheel = 0; wheel < record.LodRims.size() && wheel < positions.size(); ++wheel) {
    const bool right = wheel % 2 == 1;
    GameObject& planeObject = Instantiate(plane, *positions[wheel]);
    // The right-hand plane is turned by half a circle, so that its face points outwards as the
    // left one's does.
    planeObject.SetLocalPose({right ? kRimPlaneOut : -kRimPlaneOut, 0, 0},
                             Euler(0, right ? 180.f : 0.f, 90));
    MeshRenderer& renderer = *planeObject.GetInChildren<MeshRenderer>();
    // The first plane's material is copied once and shared by the others, so the bus needs one
    // picture and the template stays unchanged.
    if (!picture) {
      picture = renderer.material->Copy();
      picture->texture = Resources::Require<Texture>("Wheels/RimsTextureLod/" + rimID);
    }
    renderer.material = picture;
    // Must equal the range given to the rim meshes in `InstantiateBodyParts`, or a wheel would
    // show both or neither between the two distances.
    renderer.minDistance = kRimRange;
    record.LodRims[wheel] = planeObject;
  }
}

void TheManagerOnline::GetNormalizedPerformanceValues(bool /*getRealStockValues*/) {
  // Worked out afresh from the stock values and `levels` on each call. It must run before
  // `performance` is read, and `RefillNOSTank` depends on the tank size kept here.
  performance.emplace(*Owner().Get<StockCarProperties>(), levels);
  maxNosTank = performance->nosTank;
}

void TheManagerOnline::SetCarPerformance() {
  GetNormalizedPerformanceValues();
  VehicleController& controller = *Owner().Get<VehicleController>();
  performance->ApplyTo(controller, *Owner().Get<CarKeeper>());
  // Set after `ApplyTo`, so that this fixed torque has the last word.
  controller.brakeTorque = kBrakeTorque;
  controller.ownOffroadAbility = performance->offroadAbility;
  controller.engineRunning = true;
}

std::string TheManagerOnline::defaultDrivelineTransmission() const {
  return DrivelineFor(levels.transmission);
}

void TheManagerOnline::RepairCarBody() const { Owner().Get<VehicleController>()->repairNow = true; }

void TheManagerOnline::RefillNOSTank() const { Owner().Get<VehicleController>()->NoS = maxNosTank; }

void TheManagerOnline::EnableCarSounds(bool enabledSources) const {
  for (const auto& source : Owner().GetAllInChildren<AudioSource>())
    source->SetEnabled(enabledSources);
}

float TheManagerOnline::currentCarPointMultiplier() const {
  // The saves are this client's and the key is the model, so for a copy this is the local player's
  // value for that model, not its owner's.
  return keys::CarPointMultiplier(_carID).Get();
}

float TheManagerOnline::currentCarAttraction() const { return keys::CarAttraction(_carID).Get(); }

float TheManagerOnline::currentLevelPointMultiplier() const {
  return TheManager::LevelPointMultiplierOf(_carID);
}

void TheManagerOnline::SetControllerType(const std::string& controllerType) {
  TheManager::SetControllerType(controllerType);
}
std::string TheManagerOnline::GetControllerType() { return TheManager::GetControllerType(); }
void TheManagerOnline::AlphaTweener(Ref<GameObject> object) { TheManager::AlphaTweener(object); }
void TheManagerOnline::PositionTweener(Ref<GameObject> object) {
  TheManager::PositionTweener(object);
}
void TheManagerOnline::ScaleTweener(Ref<GameObject> object) { TheManager::ScaleTweener(object); }
void TheManagerOnline::RotationTweener(Ref<GameObject> object) {
  TheManager::RotationTweener(object);
}
void TheManagerOnline::ColorTweener(Ref<GameObject> object) { TheManager::ColorTweener(object); }

void TheManagerOnline::SetPartColors(const BusDescription& description) {
  // Keeps the copies alive while they are set up; afterwards the renderers that wear them do.
  std::vector<MaterialPtr> copies;
  const auto own = [&](const char* name, std::optional<Color> color) -> Material& {
    Material& material = MakeOwn(Owner(), std::string("CarMaterials/") + name, copies);
    material.color = color.value_or(material.color);
    return material;
  };
  const auto paint = [&](const char* name, const BusDescription::Finish& finish) -> Material& {
    Material& material = own(name, finish.color);
    material.glossiness = finish.softness * TheManager::softnessMultiplier;
    material.reflectionGlossiness = finish.softness;
    material.metallic = finish.metallic;
    return material;
  };
  // The table has no entry for the primary paint; left shared, it would wear the player's own.
  for (Material* panel :
       {&paint("carpaint_main", description.body), &paint("carpaint_primary", description.body),
        &paint("carpaint_secondary", description.hood),
        &paint("carpaint_roof", description.roof)}) {
    // The vinyl covers these four panels alike, and main and primary also share the body's finish.
    panel->overlay = Resources::Require<Texture>(description.vinylPath);
    panel->overlayColor = description.vinylColor.value_or(panel->overlayColor);
  }
  paint("carpaint_spoiler", description.spoiler);
  paint("caliper", description.caliper);
  // `paint` has just scaled the glossiness by `softnessMultiplier`; the rim takes the softness
  // unscaled. With 0.6 and a multiplier of 0.5 that is 0.6 instead of 0.3.
  paint("rim", description.rim).glossiness = description.rim.softness;
  own("carpaint_windows", description.windowColor);
  own("carpaint_windows_sideback", description.windowColor);
  own("carled", description.ledColor);
  MakeOwn(Owner(), "BrakeLightMaterials/" + Owner().Get<StockCarProperties>()->carID, copies);
  // The brake light's copy is the last one made, so this must directly follow its `MakeOwn`.
  // Keeping it lets `SetBrakeMaterial` light this bus without lighting others of its model.
  brakeMaterial = copies.back();
}

void TheManagerOnline::SetNickname(int rosterIndex) const {
  // The player's own name would only be in the way.
  if (TheManager::carObject.Get() == &Owner()) return;
  const GamePlayManager& world = *GamePlayManager::Instance;
  Text3D& label = *Instantiate(world.namePrefab, Owner().Position() + kUp * kNameHeight,
                               Owner().Rotation(), Owner())
                       .GetInChildren<Text3D>();
  // `at` throws beyond the list of colours; `StartGame` passes 0 to 3.
  label.color = world.colorsName.at(rosterIndex);
  label.text = DisplayName();
}

void TheManagerOnline::SetBrakeMaterial(float emission) const {
  // Null until the bus has been painted, while states may already be arriving. An emission of 1
  // gives an intensity of 2.
  if (brakeMaterial) brakeMaterial->intensity = 2 * emission;
}

void TheManagerOnline::SetActiveLensFlares(bool active) const {
  const LensFlaresArray& lights = *Owner().Get<LensFlaresArray>();
  // The brake pedal lights one set: with a direction of 1 the brake lights, otherwise the
  // reversing lights. When it is released, both go dark.
  const bool forward = Owner().Get<VehicleController>()->direction == 1;
  lights.brakelights->SetActive(active && forward);
  lights.reverselights->SetActive(active && !forward);
}

}  // namespace coachline
