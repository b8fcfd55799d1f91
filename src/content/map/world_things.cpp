/*
 * Builds the parts of the world that the game logic works with: start points, offer and restart
 * points, water triggers, area triggers, road lock barriers and the minimap picture. Each public
 * function reads poses from the map, adds game objects for them, and hands the parents to the
 * manager or menu that uses them. Several of those lists are matched by position, so the order in
 * which children and entries are added matters. Collectors such as `BuildAreas` also need the
 * scenery's group roots.
 */
#include "content/map/world_things.h"

#include "content/map/map_picture.h"
#include "content/map/scenery/surfaces.h"
#include "core/layers.h"
#include "drive/map_areas.h"
#include "drive/map_markers.h"
#include "drive/road_locks.h"
#include "engine/physics/physics.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "traffic/traffic_layers.h"
#include "world/game_play_manager.h"
#include "world/interactive_trigger.h"
#include "world/restart_car_positions.h"
#include "world/unlock_trigger_for_ui.h"

namespace coachline {
namespace {

// Applies to each pose placed through `AddPoint`, so restart and online places are raised as well
// as station starts.
constexpr float kStartLift = 0.6f;      // m; a bus is set down from a little above the road
constexpr float kRestartSpacing = 140;  // m
constexpr float kDrowningDepth = 1.6f;  // m
constexpr float kAreaTile = 200;        // m
constexpr Color kLockRed = Rgb(0xe8483c);

GameObject& AddPoint(GameObject& parent, const std::string& name, const MapPose& pose) {
  return parent.AddChild(name, pose.At(0, 0, kStartLift), pose.Rotation());
}

// `middle` is the centre of the box, not its base, so callers work out the height of the top
// themselves.
GameObject& AddTrigger(GameObject& parent, const std::string& name, Vec3 middle, Vec3 size) {
  GameObject& object = parent.AddChild(name, middle);
  object.SetLayer(physics::kIgnoreRaycastLayer);
  object.Add<BoxCollider>(size).SetTrigger();
  return object;
}

/// A hoarding beside the road between two junctions.
GameObject& AddHoarding(Scenery& scenery, const char* name, Vec2 near, const char* text,
                        Color color) {
  // The board stands 15 m to the side of whichever lane is nearest to `near`. The two directions
  // have opposite poses, so moving that point over the road's middle puts the board on the other
  // side.
  const MapPose side = scenery.map.PoseAt(scenery.map.NearestLane(Lifted(near))).Moved(15, 0);
  // The reserved plot is centred 14 m back along the lane, so most of it lies in front of the
  // poster, which faces that way.
  scenery.Reserve({side.Moved(0, -14), {18, 34}});
  GameObject& board =
      scenery.Root(Group::Permanent)
          .AddChild(name, scenery.terrain.Ground(Plan(side.position)), side.Rotation());
  // The post runs from 2 m below the ground to 6 m above it, which leaves no gap where the land
  // slopes. It ends behind the board, whose lower edge is at 5.05 m.
  MeshBuilder b;
  b.Tint(Rgb(0x59626c))
      .Box({0, 2, 0.4f}, {0.6f, 8, 0.6f})
      .Box({0, 7.5f, 0.2f}, {12.4f, 4.9f, 0.3f});
  AddMesh(board, b.Build());
  // 512 by 192 has the same proportions as the 12 by 4.5 m panel, so the lettering is not
  // stretched. Change them together.
  const TexturePtr poster = Texture::Painted(512, 192, [text, color](Canvas& canvas) {
    canvas.Fill(Brush::Linear({0, 0}, color, {512, 192}, color.Shaded(0.6f)));
    canvas.Circle({470, 30}, 70, Rgb(0xffd45c));
    canvas.Text(text, {256, 116}, {.size = 60, .maxWidth = 470});
  });
  // The panel lies 0.05 m in front of the board's face, which keeps the two from being drawn in
  // the same plane.
  AddMeshChild(board, "Poster", MeshBuilder().Panel({0, 7.5f, 0}, {12, 4.5f}, -kForward).Build(),
               Material::Make(Shader::SelfLit, kWhite, poster))
      .material->intensity = 0.4f;
  return board;
}

/// Traffic drives through a road lock, so it is drawn as a curtain of light under a gantry.
void AddBarrier(GameObject& parent, const LockGate& gate, int level, const MaterialPtr& curtain) {
  // The posts stand 3 m outside each edge of the road: a half width of 6.4 gives a width of 18.8
  // and posts at 9.4 on either side.
  const float width = gate.halfWidth * 2 + 6;
  GameObject& barrier = parent.AddChild("Barrier", gate.pose.position, gate.pose.Rotation());
  barrier.SetLayer(kBarrierLayer);
  // This collider is solid, not a trigger. It reaches from 1 m below the gate's position to 7 m
  // above it, so it also closes the space under the curtain's lower edge.
  barrier.Add<BoxCollider>(Vec3(width, 8, 1), Vec3(0, 3, 0));
  barrier.Add<UnlockTriggerForUi>().level = level;
  MeshBuilder frame;
  // The beam starts at 6.5 m, just where the posts and the curtain end, so the three heights have
  // to change together.
  frame.Tint(kLockRed).Box({0, 6.8f, 0}, {width + 0.6f, 0.6f, 0.6f});
  frame.Tint(kWhite).BothSides([&] { frame.Box({width / 2, 3, 0}, {0.5f, 7, 0.5f}); });
  AddMesh(barrier, frame.Build());
  MeshBuilder sheet;
  // One panel for each side, so that the curtain and its lettering read correctly from both
  // directions.
  for (const Vec3& facing : {kForward, -kForward})
    sheet.Panel({0, 3.25f, 0}, {width, 6.5f}, facing);
  AddMeshChild(barrier, "Curtain", sheet.Build(), curtain).castShadows = false;
}

void PaintPadlock(Canvas& canvas, Vec2 at, Color color) {
  // The body covers the lower part of the ring, and what shows above it forms the shackle.
  canvas.Ring(at + Vec2(0, -12), 15, 7, color);
  canvas.Rect(at.x - 24, at.y - 8, 48, 38, color, 6);
}

MaterialPtr CurtainFor(int level) {
  return Material::Make(
      Shader::Unlit, kWhite,
      Texture::Painted(
          576, 200,
          [level](Canvas& canvas) {
            canvas.Fill(kLockRed.WithAlpha(0.38f));
            canvas.Rect(0, 166, 576, 34, kLockRed.WithAlpha(0.85f));
            // Each stripe leans 24 pixels to the left, so the loop goes one step past the last
            // full stripe: the one at x = 576 fills the bottom right corner.
            for (float x = 0; x < 600; x += 48)
              canvas.Polygon({{x, 166}, {x + 24, 166}, {x, 200}, {x - 24, 200}}, kWhite);
            PaintPadlock(canvas, {170, 78}, kWhite);
            canvas.Text("LEVEL " + std::to_string(level), {215, 82}, {.size = 54, .align = 0});
          }),
      Blend::Alpha);
}

}  // namespace

void BuildStartPoints(GameObject& world, const WorldMap& map, GamePlayManager& manager) {
  manager.carStartPositionMain = world.AddChild("StartPoints");
  manager.carGarageStartPositionMain = world.AddChild("StationStartPoints");
  // `i` is a pin number for the first parent and a station number for the second. Pin 1 therefore
  // starts at station 3, while the garage child at 1 belongs to station 1. More than eight
  // stations would read past `kStationOfPin`.
  for (size_t i = 0; i < map.stations.size(); ++i) {
    AddPoint(*manager.carStartPositionMain, std::to_string(i),
             map.stations[kStationOfPin[i]].freeStart);
    AddPoint(*manager.carGarageStartPositionMain, map.stations[i].name,
             map.stations[i].garageStart);
  }
  manager.carStartPositionOnline = world.AddChild("OnlineGrid");
  GameObject& meeting = world.AddChild("OnlineFreeRoam");
  // A player who roams online starts in the row of the bots; a race moves everyone to its course.
  for (const float right : {-12.0f, -4.0f, 4.0f, 12.0f}) {
    // The four seats are 8 m apart in a row, and each is turned by 90 degrees from the ground's
    // own heading. The map must have a ground of this name, or the lookup throws.
    const MapPose seat = map.GroundNamed("Stadium Park").plot.centre.Moved(0, right, 90);
    AddPoint(*manager.carStartPositionOnline, "Place", seat);
    manager.freeOnlinePosList.push_back(AddPoint(meeting, "Place", seat));
  }

  manager.freeMoneySpawnpositions = world.AddChild("OfferPoints");
  // One child for each region, in the order of the enumerators, because the points below find
  // their parent by the region's number.
  for (int region = 0; region < 4; ++region)
    manager.freeMoneySpawnpositions->AddChild(NameOf(static_cast<Region>(region)));
  // On the verge, where a bus passes an offer by unless it steers for it.
  for (const Road& road : map.roads) {
    // Yard roads and city streets get no offers.
    if (road.yard != kNone || road.kind == RoadKind::Street) continue;
    ForEachPose(
        road.centre.Offset(ProfileOf(road.kind).halfWidth + 4), 330, [&](const MapPose& pose) {
          // Points within 80 m of the river are dropped. The region is looked up for each point,
          // so a long road can serve more than one.
          if (map.land.RiverDistance(Plan(pose.position)) < 80) return;
          manager.freeMoneySpawnpositions->Child(static_cast<int>(map.RegionAt(pose.position)))
              .AddChild("Point", pose.position);
        });
  }
}

void BuildRestartZone(GameObject& world, const WorldMap& map, MenuController& menu) {
  GameObject& root = world.AddChild("Restart");
  RestartCarPositions& restart = root.Add<RestartCarPositions>();
  // By road lock. Roads of the last one, which opens after level 5, get no points.
  RefList<GameObject>* lists[] = {&restart.NonLockPoints,  &restart.Lvl2LockPoints,
                                  &restart.Lvl2LockPoints, &restart.Lvl3LockPoints,
                                  &restart.Lvl4LockPoints, &restart.Lvl5LockPoints};
  for (int number = 0; number < std::ssize(map.roads); ++number) {
    const Road& road = map.roads[number];
    // `lock + 1` picks the list: -1 goes to `NonLockPoints`, locks 0 and 1 share `Lvl2LockPoints`,
    // and lock 4 goes to `Lvl5LockPoints`. Roads of yards are left out too.
    if (road.yard != kNone || road.lock + 1 >= std::ssize(lists)) continue;
    for (const bool forward : {true, false}) {
      ForEachPose(map.WayLine({number, forward}), kRestartSpacing, [&](const MapPose& pose) {
        // No bus is set down within 30 m of a toll.
        const bool atToll = std::ranges::any_of(map.tolls, [&](const Toll& toll) {
          return Distance(toll.centre.position, pose.position) < 30;
        });
        if (!atToll) lists[road.lock + 1]->push_back(AddPoint(root, "Point", pose));
      });
    }
  }
  // Four half sizes make 6400 m, so the boxes reach 1600 m beyond each edge of the map.
  const Vec3 size(kMapHalfSize * 4, 60, kMapHalfSize * 4);
  // The box's top lies at -1.6 m and that of the water at 0, so something that sinks enters
  // "water" first and "restartZone" only once it is deeper.
  AddTrigger(root, "Deep", {0, -kDrowningDepth - size.y / 2, 0}, size).tag = "restartZone";
  AddTrigger(root, "Water", {0, -size.y / 2, 0}, size).tag = "water";
  menu.RestartZones.push_back(root);
}

void BuildAreas(Scenery& scenery, GamePlayManager& manager) {
  manager.cityParent = scenery.Root(Group::City);
  manager.portParent = scenery.Root(Group::Port);
  manager.airportParent = scenery.Root(Group::Airport);
  manager.offroadParent = scenery.Root(Group::Offroad);
  manager.cityDetailsParent = scenery.Root(Group::CityDetails);
  manager._GarageCars = {scenery.Root(Group::ParkedCars)};
  manager.cityAirportConnection =
      AddHoarding(scenery, "CityAirportLink", {330, -96}, "FLY SOLMARE", Rgb(0x2f8fd0));
  manager.cityOffroadConnection =
      AddHoarding(scenery, "CityOffroadLink", {-100, 806}, "Visit Mirror Lake", Rgb(0xe0862e));
  manager.airportOffroadConnection =
      AddHoarding(scenery, "AirportOffroadLink", {806, 40}, "Ride with Coachline", Rgb(0x1d3557));
  manager.portCityConnection =
      AddHoarding(scenery, "PortCityLink", {-280, -774}, "Pelican Quay Ferries", Rgb(0x2aa090));

  GameObject& areas = scenery.Root(Group::Permanent).AddChild("Areas");
  manager.detailAreasParent = areas.AddChild("DetailAreas");
  manager.allGatesLockedParent = areas.AddChild("LockedGates");
  // Each 200 m tile takes the name of the region at its middle, so borders between regions are
  // only as fine as a tile. At -100 m the tiles lie below both water boxes, which end at -60 and
  // -61.6.
  ForEachPoint({{}, Vec2(kMapHalfSize * 2)}, kAreaTile, [&](Vec2 at) {
    AddTrigger(areas, NameOf(scenery.map.RegionAt(Lifted(at))), Lifted(at, -100),
               {kAreaTile, 1, kAreaTile})
        .SetLayer(kAreaDetectLayer);
  });
  // A challenge hides the other areas. Rings of triggers bring each back before it comes in sight,
  // or, for a challenge that ended close by, before the bus can reach it.
  for (const District& district : scenery.map.land.districts) {
    for (const float margin : {450.0f, 220.0f, 60.0f}) {
      // The margin counts on both sides: a district 600 m wide gets triggers 1500, 1040 and 720 m
      // wide.
      GameObject& trigger = AddTrigger(areas, district.name, district.plot.centre.position,
                                       Lifted(district.plot.size + margin * 2, 400));
      trigger.tag = "interactiveTrigger";
      // The name is put together from the region, such as "EnableCity", so the strings in `NameOf`
      // are part of what the trigger calls and not just labels.
      trigger.Add<InteractiveTrigger>().voidEnterName =
          std::string("Enable") + NameOf(district.region);
    }
  }
}

void BuildRoadLocks(GameObject& world, const WorldMap& map, MenuController& menu) {
  RoadLocking& locking = menu.Topic<RoadLocking>();
  const MaterialPtr mark = Material::Make(Shader::Unlit, kWhite,
                                          Texture::Painted(96, 96,
                                                           [](Canvas& canvas) {
                                                             canvas.Circle({48, 48}, 46, kLockRed);
                                                             PaintPadlock(canvas, {48, 46}, kWhite);
                                                           }),
                                          Blend::Alpha);
  // Both lists get an entry for each lock, even one without gates, so that index `lock` means the
  // same lock in each.
  for (int lock = 0; lock < kRoadLockCount; ++lock) {
    GameObject& barriers = world.AddChild("RoadLock" + std::to_string(lock));
    GameObject& marks = world.AddChild("RoadLockMarks" + std::to_string(lock));
    marks.SetLayer(layers::kMinimap);
    // Signs show `lock + 1` because a road opens once its lock is below the career level: lock 2
    // reads "LEVEL 3", as 2 < 3.
    const MaterialPtr curtain = CurtainFor(lock + 1);
    MeshBuilder icons;
    for (const LockGate& gate : GatesOfLock(map, lock)) {
      AddBarrier(barriers, gate, lock + 1, curtain);
      // All padlocks of a lock share one mesh. They face up 120 m above the gates, and so lie over
      // the map picture at height 0.
      icons.Panel(gate.pose.At(0, 16, 120), Vec2(42), kUp);
    }
    AddMesh(marks, icons.Build(), mark).castShadows = false;
    // The padlocks pulse, so that a closed road stands out on the map.
    marks.Add<minimapBgLockAnim>().animCurve = {{0, 0.6f}, {1, 1}, {2, 0.6f}};
    locking.RoadLocks.push_back(barriers);
    locking.RoadLocksForMinimap.push_back(marks);
  }
}

void BuildMapLayer(GameObject& world) {
  GameObject& picture = world.AddChild("MapPicture");
  picture.SetLayer(layers::kMinimap);
  // The panel spans the map's full 3200 m about the origin, so a place in the world and its spot
  // on the picture coincide without any conversion.
  AddMesh(picture, MeshBuilder().Panel(kZero, Vec2(kMapHalfSize * 2), kUp).Build(),
          Material::Make(Shader::Unlit, kWhite, MapPicture()))
      .castShadows = false;
}

}  // namespace coachline
