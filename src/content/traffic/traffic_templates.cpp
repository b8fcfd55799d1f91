/*
 * Assembles traffic vehicles from the models: rigid body, hull, rays, looks and sounds.
 * BuildVehicle does what cars, lorries and the bus have in common, with values worked out from the
 * model. The templates change what differs afterwards, because BuildVehicle writes the same
 * fields. Meshes and the paint and shadow materials go through Resources::Shared by name, so that
 * vehicles of one model and paint can use the same ones.
 */
#include "content/map/scenery/surfaces.h"
#include "content/traffic/traffic_content.h"
#include "content/traffic/traffic_models.h"
#include "core/layers.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "traffic/traffic_car.h"
#include "traffic/traffic_car_bus.h"
#include "traffic/traffic_layers.h"

namespace coachline {
namespace {

constexpr float kDrag = 2;                // 1/s; from street speed it coasts to rest in 5.5 m
constexpr float kAngularDrag = 12;        // 1/s
constexpr float kSteeringStiffness = 64;  // 1/s²
constexpr float kLead = 8;                // m that the cart runs ahead at full speed
constexpr float kPushShare = 0.5f;        // of the physics steps follow a driving tick
constexpr float kRayHeight = 2.2f;  // m that a collider reaches at least, for the rays of others
constexpr float kLongVehicle = 6;   // m

/// The forces that hold a body of this size at `metresPerSecond` against its drag.
TrafficVehicle::Pace PaceOf(const TrafficModel& model, float metresPerSecond) {
  const auto mass = static_cast<float>(model.mass);
  // This is the inertia of a solid box about its upright axis, about 1523 kg m² for the hatchback.
  const float yawInertia = mass * (model.size.x * model.size.x + model.size.z * model.size.z) / 12;
  // At a steady speed drag takes mass * kDrag * speed, and the push gets 15% more. Dividing by
  // kLead and kPushShare allows for a push that grows with the cart's lead and falls on half the
  // steps. For the 1000 kg hatchback at 11.5 m/s: 1.15 * 1000 * 2 * 11.5 / (8 * 0.5) = 6612.5.
  return {.speed = 1.15f * mass * kDrag * metresPerSecond / (kLead * kPushShare),
          .turnSpeed = yawInertia * kSteeringStiffness * kDegToRad / kPushShare,
          .targetSpeed = metresPerSecond,
          .maxFollowSpeed = kLead};
}

template <class Build>
MeshPtr SharedMesh(const TrafficModel& model, const std::string& piece, Build build) {
  // The key is made of model and piece, such as Traffic/Van/Axle, so two meshes of a model that
  // differ must not share a piece name.
  return Resources::Shared<Mesh>(std::string("Traffic/") + model.name + "/" + piece, build);
}

GameObject& AddPiece(GameObject& root, const char* name, MeshPtr mesh, MaterialPtr material,
                     float seenFrom) {
  MeshRenderer& renderer = AddMeshChild(root, name, std::move(mesh), std::move(material));
  renderer.castShadows = false;
  renderer.maxDistance = seenFrom;
  return renderer.Owner();
}

void AddLooks(GameObject& root, TrafficVehicle& vehicle, const TrafficModel& model) {
  // The index also names the body mesh, so each paint has a mesh of its own. A model needs at
  // least one paint.
  const int paint = Random().Range(0, static_cast<int>(model.paints.size()));
  AddMesh(root,
          SharedMesh(model, std::to_string(paint),
                     [&] { return BuildTrafficBody(model, model.paints[paint]); }),
          Resources::Shared<Material>("Traffic/Paint", [] {
            MaterialPtr material = Material::Make(Shader::Paint);
            material->reflectionGlossiness = 0.35f;
            return material;
          }));
  const MeshPtr axle = SharedMesh(model, "Axle", [&] { return BuildTrafficAxle(model); });
  vehicle.frontWheels = AddPiece(root, "FrontWheels", axle, {}, 110);
  vehicle.rearWheels = AddPiece(root, "RearWheels", axle, {}, 110);
  vehicle.frontWheels->SetLocalPosition({0, model.wheelRadius, model.wheelbase / 2});
  vehicle.rearWheels->SetLocalPosition({0, model.wheelRadius, -model.wheelbase / 2});
  // kRadToDeg / wheelRadius is the turn per metre rolled, about 179 degrees for a 0.32 m wheel.
  // rayCheckRate is read here, so it must have its final value before the looks are added.
  vehicle.velocitySpeedWhell =
      vehicle.rayCheckRate / 2.5f * kRadToDeg / model.wheelRadius / Time::kTickSeconds;

  const MeshPtr blob = SharedMesh(model, "Shadow", [&] {
    // The panel is 1.6 times the footprint because the soft dot fades towards its edge, and 6 cm
    // up to clear the road's surface.
    return MeshBuilder().Panel({0, 0.06f, 0}, Vec2(model.size.x, model.size.z) * 1.6f, kUp).Build();
  });
  vehicle.shadow = AddPiece(root, "Shadow", blob,
                            Resources::Shared<Material>("Traffic/Shadow",
                                                        [] {
                                                          return Material::Make(
                                                              Shader::Unlit, kBlack.WithAlpha(0.6f),
                                                              Texture::SoftDot(), Blend::Alpha);
                                                        }),
                            110);
  vehicle.fakeLight = AddPiece(root, "NightLights",
                               SharedMesh(model, "Glow", [&] { return BuildTrafficGlow(model); }),
                               surfaces::LightPool().material, 300);
  vehicle.fakeLight->SetActive(false);
}

/// A box with its lower edges cut away, so that it slides over the seams of a road.
std::vector<Vec3> HullOf(const TrafficModel& model) {
  // Nose and tail stand out beyond the corners, so that turning on the spot touches nothing new.
  const float end = model.size.z / 2;
  std::vector<Vec3> points{
      {0, 0.35f, end}, {0, kRayHeight, end}, {0, 0.35f, -end}, {0, kRayHeight, -end}};
  // A corner gives a drawn-in point on the ground, one at full width 0.35 m up and one at the top.
  // For the hatchback these are (0.7, 1.04) at 0, then (0.875, 1.6) at 0.35 and at 2.2, since its
  // own 1.5 m is below kRayHeight.
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const Vec2 half = corner * Vec2(model.size.x / 2, end - 0.35f);
    points.insert(points.end(), {Lifted(half * Vec2(0.8f, 0.65f)), Lifted(half, 0.35f),
                                 Lifted(half, std::max(model.size.y, kRayHeight))});
  }
  return points;
}

void BuildVehicle(GameObject& root, TrafficVehicle& vehicle, const TrafficModel& model) {
  root.tag = "TrafficCar";
  root.SetLayer(kTrafficLayer);
  RigidBody& body = root.Add<RigidBody>(static_cast<float>(model.mass));
  body.drag = kDrag;
  body.angularDrag = kAngularDrag;
  // A low centre of mass keeps the body from tipping when it is pushed or hit.
  body.SetCenterOfMass({0, 0.2f, 0});
  body.ridesGround = true;
  root.Add<ConvexCollider>(HullOf(model))
      .SetMaterial(PhysicsMaterial::Shared({"Traffic", 0.12f, 0, true}));

  // Of the models, the lorry (7.2 m) and the bus (9.6 m) count as long; the longest of the others
  // has 5.2 m.
  const bool isLong = model.size.z > kLongVehicle;
  vehicle._trafficCarType =
      isLong ? TrafficVehicle::TrafficCarType::truck : TrafficVehicle::TrafficCarType::normal;
  vehicle.carMass = model.mass;
  vehicle.gravity = static_cast<float>(model.mass) * 0.4f;
  vehicle.pace = PaceOf(model, isLong ? 10.5f : 11.5f);
  vehicle.highWayPace = PaceOf(model, isLong ? 16 : 17);
  vehicle.maxDistanceToTarget = static_cast<int>(kLead);
  vehicle.followDistance = model.size.z / 2 + 14;
  // The StopLine triggers of the lights are on the traffic layer too, so the mask covers them
  // along with vehicles and the player's bus.
  vehicle.layer = MaskOf(kTrafficLayer, layers::kBus);
  const Vec3 corner(model.size.x / 2 - 0.1f, 0, model.size.z / 2 - 0.3f);
  vehicle.rightRay = root.AddChild("RightRay", corner + kUp * 0.8f, Euler(0, 10, 0));
  vehicle.lefttRay = root.AddChild("LeftRay", corner * Vec3(-1, 1, 1), Euler(0, -10, 0));
  AddLooks(root, vehicle, model);

  AudioSource& source = root.Add<AudioSource>();
  source.spatial = true;
  source.minDistance = 10;
  source.volume = 0.6f;
  vehicle.carSounds = Resources::LoadAll<AudioClip>("Audios/Traffic/Passing");
  vehicle.carHitSounds = Resources::LoadAll<AudioClip>("Audios/Traffic/Hit");
  GameObject& earshot = root.AddChild("Earshot");
  // SeparateLayers lets this layer meet just the bus's, so other traffic does not set the sphere
  // off.
  earshot.SetLayer(kTrafficSoundLayer);
  earshot.Add<SphereCollider>(9).SetTrigger();
}

}  // namespace

std::vector<Template> TrafficCarTemplates() {
  // Made once, so that every drive shares the prototypes that the first one built.
  static const std::vector<Template> templates = [] {
    std::vector<Template> made;
    for (const TrafficModel& model : TrafficCarModels()) {
      made.emplace_back(model.name, [&model](GameObject& root) {
        BuildVehicle(root, root.Add<TrafficCar>(), model);
        // Has to follow BuildVehicle, which adds the body. Cars begin kinematic, while the bus
        // template leaves its body as built.
        root.Get<RigidBody>()->SetKinematic();
      });
    }
    return made;
  }();
  return templates;
}

Template TrafficBusTemplate() {
  return Template("TrafficBus", [](GameObject& root) {
    TrafficCarBus& bus = root.Add<TrafficCarBus>();
    BuildVehicle(root, bus, TrafficBusModel());
    // BuildVehicle has made it a truck because of its length, so type and street pace are replaced
    // here; the highway pace of 16 m/s stays.
    bus._trafficCarType = TrafficVehicle::TrafficCarType::bus;
    bus.followDistance -= 2.5f;  // or it would wait in its bay for a bus at the platform
    bus.pace = PaceOf(TrafficBusModel(), 8.5f);
  });
}

}  // namespace coachline
