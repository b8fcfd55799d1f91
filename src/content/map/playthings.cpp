/*
 * Sets out things to play with: cones and drums to knock over, litter heaps, moving obstacles, a
 * no-gravity zone, a lake creature and items to pick up. BuildPlaythings puts the objects under
 * one permanent root, while fixed parts such as the gantry are drawn through the scenery. Places
 * come from the map's grounds, yards and lake, so the roads must be laid out first: only then do
 * yard gates have their height and outbound lines their points. No helper reads what another has
 * made.
 */
#include "content/map/scenery/surfaces.h"
#include "content/map/world_things.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "world/collectibles.h"
#include "world/destructible_prop.h"
#include "world/interactive_trigger.h"
#include "world/lake_monster.h"
#include "world/spinners.h"
#include "world/timed_destroyer.h"
#include "world/trash_hit.h"

namespace coachline {
namespace {

constexpr Color kWarning = Rgb(0xf2c23c);

/// Something that a bus knocks over: it stands as a trigger, and flies off as a short-lived body.
struct Breakable {
  Breakable(MeshPtr shape, Vec3 box) : mesh(std::move(shape)), size(box) {
    // The closure holds its own copies of the mesh and size instead of `this`, because the
    // Breakables are locals of PlaceBreakables and may be gone when debris is made.
    debris = Template("Debris", [mesh = mesh, size = size](GameObject& root) {
      AddMesh(root, mesh);
      root.Add<RigidBody>(8).drag = 0.3f;
      root.Add<BoxCollider>(size, kUp * (size.y / 2));
      root.Add<TimedDestroyer>(6.0f);
    });
  }

  void Place(GameObject& parent, const MapPose& foot) const {
    GameObject& prop = parent.AddChild("Breakable", foot.position, foot.Rotation());
    prop.tag = "destructibleProp";
    AddMesh(prop, mesh).maxDistance = 130;
    // The trigger reaches half a metre beyond the shape on each side, so a bus sets it off just
    // before it would touch: a cone of 0.5 m gets a box 1.5 m wide. The debris keeps the exact
    // size.
    prop.Add<BoxCollider>(size + Vec3(1, 0, 1), kUp * (size.y / 2)).SetTrigger();
    prop.Add<DestructibleProp>().objectToInstantiate = debris;
  }

  MeshPtr mesh;
  Vec3 size;
  Template debris;
};

void PlaceBreakables(GameObject& parent, const WorldMap& map) {
  MeshBuilder coneShape, drumShape;
  coneShape.Tint(Rgb(0xf26a21))
      .Box({0, 0.03f, 0}, {0.6f, 0.06f, 0.6f})
      .Lathe({{0.24f, 0}, {0.16f, 0.4f}}, 6);
  // The orange tip and the white band share their radii with the base (0.16 at 0.4 m, 0.11 at 0.62
  // m), so the three pieces join without gaps.
  coneShape.Lathe({{0.11f, 0.62f}, {0, 1}}, 6)
      .Tint(kWhite)
      .Lathe({{0.16f, 0.4f}, {0.11f, 0.62f}}, 6);
  drumShape.Tint(Rgb(0x2f74b0)).Cylinder(kZero, kUp * 1.2f, 0.42f, 0.42f, 8);
  const Breakable cone(coneShape.Build(), {0.5f, 1, 0.5f});
  const Breakable drum(drumShape.Build(), {0.8f, 1.2f, 0.8f});
  for (const OpenGround& ground : map.grounds) {
    const Vec2 half = ground.plot.size / 2.0f;
    // Nine cones, 6 m inside the near edge.
    for (float x = -40; x <= 40; x += 10)
      cone.Place(parent, ground.plot.centre.Moved(x, 6 - half.y));
    // Five drums a metre apart, in a row that curves back towards the near edge: x * x / 6 gives
    // 0, 0.17, 0.67, 1.5 and 2.67 m.
    for (float x = 0; x < 5; ++x)
      drum.Place(parent, ground.plot.centre.Moved(half.x - 18 - x, half.y - 6 - x * x / 6));
  }
  for (const FuelStation& station : map.fuelStations) {
    for (float x = -3; x <= 3; x += 2)
      cone.Place(parent, map.yards[station.yard].gate.Moved(x, 30));
  }
}

void PlaceLitter(GameObject& parent, const MapPose& foot) {
  GameObject& heap = parent.AddChild("Litter", foot.position);
  MeshBuilder sacks;
  sacks.Tint(Rgb(0x39424c))
      .Ellipsoid({0, 0.3f, 0}, Vec3(0.5f), 5, 3)
      .Ellipsoid({0.7f, 0.25f, 0.3f}, Vec3(0.4f), 5, 3);
  AddMesh(heap, sacks.Build()).maxDistance = 110;
  heap.Add<SphereCollider>(1.2f).SetTrigger();
  // Pitched by -90 degrees so that the papers fly upwards.
  GameObject& burst = heap.AddChild("Papers", kUp, Euler(-90, 0, 0));
  ParticleSystem& papers = burst.Add<ParticleSystem>();
  // Nothing is emitted until the system is played: it does not start by itself, and with a rate of
  // 0 a play gives one burst of 40. TrashHit below is handed the object that holds it.
  papers.playOnEnable = papers.loop = false;
  papers.rate = 0;
  papers.burst = 40;
  papers.coneDegrees = 55;
  papers.speed = {4, 9};
  papers.size = {0.2f, 0.4f};
  papers.lifetime = {1.2f, 2};
  papers.gravity = 6;
  heap.Add<TrashHit>().particle = burst;
}

// `middle` shifts the mesh and the collider alike, so the object's origin stays its pivot. The
// hammer needs this, as its head hangs far below the point it turns about.
GameObject& AddObstacle(GameObject& parent, const char* name, const MapPose& pose, Vec3 middle,
                        Vec3 size) {
  GameObject& object = parent.AddChild(name, pose.position, pose.Rotation());
  AddMesh(object, MeshBuilder().Tint(kWarning).BevelBox(middle, size, 0.2f, Shading::Flat).Build());
  object.Add<RigidBody>().SetKinematic();
  object.Add<BoxCollider>(size, middle);
  return object;
}

/// A row of obstacles along the far edge of the container yard, out of the way of its open ground.
void PlaceMovers(Scenery& scenery, GameObject& parent) {
  const Plot& yard = scenery.map.GroundNamed("Container Yard").plot;
  // At 13 m from the edge, the sweeper's 8 m radius still leaves about 5 m of ground behind it.
  const MapPose row = yard.centre.Moved(0, yard.size.y / 2 - 13);
  AddObstacle(parent, "Sweeper", row.Moved(-50, 0), {0, 1.3f, 0}, {16, 1.2f, 1.2f})
      .Add<RigidbodyRotator>()
      .velocity = {0, 45, 0};
  // Starts 7 m short of the row, half of the 14 m in moveDistance, so that the travel is centred
  // on the row. Its box begins 0.1 m above the ground.
  PlatformMover& slider = AddObstacle(parent, "Slider", row.Moved(-10, -7), {0, 1.6f, 0}, {3, 3, 6})
                              .Add<PlatformMover>();
  slider.moveDistance = {0, 0, 14};

  const MapPose gantry = row.Moved(30, 0);
  // The pivot is 13 m up and the head reaches 12 m below it, so the head clears the ground by 1 m
  // when it hangs straight down. The rod covers the 9 m from the pivot to the top of the head.
  GameObject& hammer =
      AddObstacle(parent, "Hammer", {gantry.At(0, 0, 13), 0}, {0, -10.5f, 0}, {4, 3, 3});
  AddMeshChild(hammer, "Rod",
               MeshBuilder().Tint(Rgb(0x39424c)).Box({0, -4.5f, 0}, {0.4f, 9, 0.4f}).Build());
  // Starts tilted to one side by the same angle as rotateZ. Turning about z swings the head across
  // x, between the gantry's posts at 8 m to each side along z.
  hammer.SetLocalEulerAngles({0, 0, -50});
  hammer.Add<HammerMover>().rotateZ = 50;
  scenery.Draw(Group::Permanent, gantry, surfaces::Plain(), [](MeshBuilder& b) {
    b.Tint(Rgb(0xe0602e))
        .Box({0, 6.5f, 8}, {1, 13, 1})
        .Box({0, 6.5f, -8}, {1, 13, 1})
        .Box({0, 13.3f, 0}, {1.2f, 1, 17});
  });
  // Only the posts are made solid here; the beam's underside is 12.8 m up.
  for (const float ahead : {-8.0f, 8.0f})
    scenery.Solid(Group::Permanent, gantry.Moved(0, ahead), {1, 13, 1});
}

void PlaceNoGravityPad(Scenery& scenery, GameObject& parent) {
  const Plot& airfield = scenery.map.GroundNamed("Old Airfield").plot;
  const MapPose pad = airfield.centre.Moved(26 - airfield.size.x / 2, 16 - airfield.size.y / 2);
  scenery.Draw(Group::Permanent, pad, surfaces::Glow(), [](MeshBuilder& b) {
    // Three rings of 9 m radius. Each profile ends on its first point, which closes it into a
    // diamond-shaped tube.
    for (const float height : {0.1f, 3.0f, 6.0f}) {
      b.Tint(Rgb(0xa98cff))
          .Lathe({{9, height},
                  {9.3f, height + 0.15f},
                  {9, height + 0.3f},
                  {8.7f, height + 0.15f},
                  {9, height}},
                 20);
    }
  });
  GameObject& zone = parent.AddChild("NoGravity", pad.At(0, 0, 2));
  zone.tag = "interactiveTrigger";
  // Centred 2 m up, the box reaches from the ground to 4 m. Its corners lie 9.2 m from the middle,
  // so the square just meets the rings.
  zone.Add<BoxCollider>(Vec3(13, 4, 13)).SetTrigger();
  InteractiveTrigger& trigger = zone.Add<InteractiveTrigger>();
  trigger.voidEnterName = "EnterNoGravityZone";
  trigger.voidExitName = "ExitNoGravityZone";
}

MeshPtr CreatureMesh() {
  MeshBuilder b;
  b.Tint(Rgb(0x2f8f78)).Tube({{0, -2, 2}, {0, 4, 4}, {0, 9, 4.4f}, {0, 12, 6}}, 1.1f, 7);
  b.Ellipsoid({0, 12.4f, 7.2f}, {1.4f, 1.3f, 2.7f}, 8, 5);
  // The humps shrink towards the tail: the factor is 0.93 at z = -4, 0.76 at -13 and 0.62 at -21.
  for (const float z : {-4.0f, -13.0f, -21.0f})
    b.Ellipsoid({0, -0.5f, z}, Vec3(2.2f, 4, 3.8f) * (1 + z / 55), 8, 5);
  b.BothSides([&] {
    b.Tint(kWhite).Ellipsoid({1.05f, 13, 7.6f}, Vec3(0.42f), 6, 4);
    // Set further out than the white of the eye, so that the pupil shows through its surface.
    b.Tint(kBlack).Ellipsoid({1.3f, 13.05f, 7.8f}, Vec3(0.22f), 5, 3);
  });
  return b.Build();
}

/// It swims after a point that circles the lake.
void PlaceLakeCreature(GameObject& parent, const Land& land) {
  GameObject& lake = parent.AddChild("Lake", Lifted(land.lake));
  // Keeps the huge trigger sphere below from being hit by raycasts.
  lake.SetLayer(physics::kIgnoreRaycastLayer);
  lake.Add<SphereCollider>(land.lakeRadius + 330).SetTrigger();
  GameObject& pivot = lake.AddChild("Circling");
  pivot.Add<Rotateobject>().speed = 5;
  // The lure rides on the turning pivot, while the creature is a child of the lake and so is not
  // carried round with it. In a lake of 100 m radius the lure circles at 62 m and the trigger
  // reaches 430 m.
  GameObject& lure = pivot.AddChild("Lure", {-land.lakeRadius * 0.62f, 0, 0});
  GameObject& creature = lake.AddChild("Creature");
  AddMesh(creature, CreatureMesh());
  creature.Add<LakeMonster>().followTarget = lure;
  // Both sleep until the trigger deals with them. The lake itself has to stay active, because it
  // carries that trigger.
  pivot.SetActive(false);
  creature.SetActive(false);
  lake.Add<LakeMonsterTrigger>().objs = {pivot, creature};
}

void PlaceCollectibles(GameObject& parent, const WorldMap& map) {
  MeshBuilder scroll;
  scroll.Tint(Rgb(0xf3e2b0))
      .Box(kZero, {1.7f, 1.2f, 0.08f})
      .Tint(Rgb(0xd8463a))
      .Box({0.3f, 0.1f, 0}, {0.3f, 0.3f, 0.12f});
  scroll.Tint(Rgb(0xc9a45c)).BothSides([&] {
    scroll.Cylinder({0.9f, -0.7f, 0}, {0.9f, 0.7f, 0}, 0.14f, 0.14f, 6);
  });
  const MeshPtr mesh = scroll.Build();
  int count = 0;
  const auto place = [&](Vec3 at) {
    ItemProperties& item = AddPickup(parent, "item", at, mesh).Add<ItemProperties>();
    item.itemType = "CollectibleMap";
    // IDs follow the order of placing, grounds first and then fuel stations. With three grounds
    // the first fuel station's item is "3", so adding or reordering places renumbers the items
    // after them.
    item.itemID = std::to_string(count++);
  };
  for (const OpenGround& ground : map.grounds)
    place(ground.plot.centre.At(ground.plot.size.x / 2 - 20, 14 - ground.plot.size.y / 2));
  // The outbound line starts near the yard's far end, so 22 m along it is deep in the yard, not
  // near the gate.
  for (const FuelStation& station : map.fuelStations)
    place(map.yards[station.yard].outbound.PositionAt(22));
}

}  // namespace

void BuildPlaythings(Scenery& scenery) {
  GameObject& parent = scenery.Root(Group::Permanent).AddChild("Playthings");
  PlaceBreakables(parent, scenery.map);
  PlaceCollectibles(parent, scenery.map);
  PlaceMovers(scenery, parent);
  PlaceNoGravityPad(scenery, parent);
  PlaceLakeCreature(parent, scenery.map.land);
  for (const FuelStation& station : scenery.map.fuelStations) {
    PlaceLitter(parent, scenery.map.yards[station.yard].gate.Moved(-14, 3));
  }
}

}  // namespace coachline
