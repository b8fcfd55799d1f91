// What marks the open country: farms, power lines, wind turbines and the city's stadium.

#include "content/map/scenery/buildings.h"
#include "content/map/scenery/land_cover.h"
#include "content/map/scenery/props.h"
#include "content/map/scenery/surfaces.h"
#include "engine/render/mesh_renderer.h"
#include "world/spinners.h"

namespace coachline {
namespace {

constexpr float kFarmSpacing = 330;   // m along an open road
constexpr float kPylonSpacing = 110;  // m
constexpr float kPylonHeight = 26;    // m

void PlaceFarm(Scenery& scenery, const MapPose& yard) {
  // Sets each part of the farm on the ground under its own spot, so that the yard may slope.
  const auto plotAt = [&](float right, float ahead, float turn, Vec2 size) {
    const MapPose pose = yard.Moved(right, ahead, turn);
    return Plot{scenery.OnGround(Plan(pose.position), pose.yaw), size};
  };
  PlaceBuilding(scenery, Group::Permanent, plotAt(-13, 8, 0, {13, 9}),
                {2, Facade::Shutters, Rgb(0xf6e9cf), Roof::Gable, Rgb(0xc8623c)});
  PlaceBuilding(scenery, Group::Permanent, plotAt(9, -4, 0, {20, 12}),
                {2, Facade::Shed, Rgb(0xc4493a), Roof::Gable, Rgb(0x6c7480)});
  const MapPose silo = plotAt(-7, -10, 0, {}).centre;
  scenery.Draw(Group::Permanent, silo, surfaces::Plain(), [](MeshBuilder& b) {
    b.Tint(Rgb(0xd5d9dc)).Lathe({{3, -2}, {3, 14}, {2.2f, 16}, {0, 17}}, 10);
  });
  scenery.Solid(Group::Permanent, silo, {5, 14, 5});
  // The offset also sets the turn, so the bales lie at 92, 161, 253 and 368 degrees and don't line
  // up.
  for (const float right : {4.0f, 7.0f, 11.0f, 16.0f}) {
    scenery.Draw(
        Group::Permanent, plotAt(right, 12, right * 23, {}).centre, surfaces::Detail(),
        [](MeshBuilder& b) {
          b.Tint(Rgb(0xe0bf62)).Cylinder({-0.7f, 0.75f, 0}, {0.7f, 0.75f, 0}, 0.85f, 0.85f, 8);
        });
  }
}

void BuildFarms(Scenery& scenery) {
  for (int road = 0; road < std::ssize(scenery.map.roads); ++road) {
    ForEachPose(
        RightEdge(scenery.map, {road, road % 2 == 0}), kFarmSpacing, [&](const MapPose& side) {
          // The yard lies 32 m to the right of the road's edge and is turned left to face it.
          const MapPose yard = side.Moved(32, 0, -90);
          const Vec2 at = Plan(yard.position);
          // Claim stands last because it takes the ground; a place that fails an earlier test must
          // not use any up.
          if (!scenery.map.land.DistrictAt(at, 50) && Woodland(at) < 0.6f &&
              scenery.map.land.RiverDistance(at) > 90 && scenery.Claim({yard, {46, 36}}, 8)) {
            PlaceFarm(scenery, yard);
          }
        });
  }
}

void DrawPylon(MeshBuilder& b) {
  b.Tint(Rgb(0x8d969e));
  // One leg and one brace are drawn four times, a quarter turn apart. The legs lean inwards and
  // meet on the axis 3 m above the upper arm.
  for (int leg = 0; leg < 4; ++leg) {
    b.Push(kZero, {0, static_cast<float>(leg) * 90, 0});
    b.Tube({{2.6f, -2, 2.6f}, {0.8f, 15, 0.8f}, {0, kPylonHeight + 3, 0}}, 0.16f, 3);
    b.Tube({{2.4f, 0, 2.4f}, {-1.6f, 7.5f, 1.6f}, {0.8f, 15, 0.8f}}, 0.1f, 3).Pop();
  }
  b.Box({0, kPylonHeight, 0}, {11, 0.4f, 0.4f}).Box({0, kPylonHeight - 5, 0}, {8, 0.4f, 0.4f});
}

/// Pylons beside the highway, wherever there is room, with wires between neighbours.
void BuildPowerLines(Scenery& scenery) {
  // The last pylon that was built, kept from one highway to the next. Places that are refused
  // leave it unchanged, so the distance check below decides whether the gap can be wired.
  std::optional<MapPose> last;
  for (const Road& road : scenery.map.roads) {
    if (road.kind != RoadKind::Highway) continue;
    ForEachPose(road.centre.Offset(-44), kPylonSpacing, [&](const MapPose& place) {
      const Vec2 at = Plan(place.position);
      if (scenery.map.land.DistrictAt(at) || !scenery.Claim({place, Vec2(8)}, 6)) return;
      const MapPose foot = scenery.OnGround(at, place.yaw);
      scenery.Draw(Group::Permanent, foot, surfaces::Plain(), DrawPylon);
      scenery.Solid(Group::Permanent, foot, {4, 15, 4});
      for (const float side : {-5.2f, 5.2f}) {
        // The limit is 198 m. One missing pylon leaves a gap of about 220 m on a straight road, so
        // no wire is strung across it.
        if (!last || Distance(last->position, foot.position) > kPylonSpacing * 1.8f) break;
        const Vec3 from = last->At(side, 0, kPylonHeight), to = foot.At(side, 0, kPylonHeight);
        // The two inner points hang 3 m below the straight line, which gives the wire its sag.
        scenery.Batch(Group::Permanent)
            .At(Lerp(from, to, 0.5f), surfaces::Detail())
            .Tint(Rgb(0x4a5056))
            .Tube({from, Lerp(from, to, 0.3f) - kUp * 3.0f, Lerp(from, to, 0.7f) - kUp * 3.0f, to},
                  0.06f, 3);
      }
      last = foot;
    });
  }
}

// Builds one rotor mesh and shares it among all turbines. Each hill is offered three places in a
// slanting row, and each place is claimed separately, so a crowded hill may get fewer.
void BuildWindTurbines(Scenery& scenery) {
  MeshBuilder blades;
  for (const float turn : {0.0f, 120.0f, 240.0f}) {
    blades.Push(kZero, {0, 0, turn}, {1, 1, 0.25f})
        .Lathe({{0.4f, 0}, {1.2f, 4}, {0.15f, 20}}, 4)
        .Pop();
  }
  const MeshPtr rotor = blades.Ellipsoid(kZero, {1, 1, 1.5f}, 6, 3).Build();
  for (const Land::Hill& hill : scenery.map.land.hills) {
    for (const float step : {-60.0f, 0.0f, 60.0f}) {
      const MapPose foot = scenery.OnGround(hill.at + Vec2(step, step * 0.4f), 205);
      if (scenery.map.land.DistrictAt(hill.at, 60) || !scenery.Claim({foot, Vec2(8)}, 22)) continue;
      scenery.Draw(Group::Permanent, foot, surfaces::Plain(), [](MeshBuilder& b) {
        b.Lathe({{1.5f, -2}, {0.8f, 44}}, 8).Box({0, 44.6f, -0.6f}, {2, 2, 5.6f});
      });
      scenery.Solid(Group::Permanent, foot, {2.4f, 40, 2.4f});
      // The hub is an object of its own because it turns. It sits just ahead of the nacelle, and
      // `step` sets its starting angle, so the middle rotor is out of step with the outer two.
      GameObject& hub =
          scenery.Root(Group::Permanent)
              .AddChild("Rotor", foot.At(0, 2.8f, 44.6f), foot.Rotation() * Euler(0, 0, step));
      AddMesh(hub, rotor);
      RotateGameObject& spinner = hub.Add<RotateGameObject>();
      spinner.rot_speed_z = 50;
      // The rotor has to spin about its own axis, since the turbine itself is turned to 205
      // degrees.
      spinner.local = true;
    }
  }
}

void BuildStadium(Scenery& scenery) {
  const Plot& carPark = scenery.map.GroundNamed("Stadium Park").plot;
  // The middle lies 62 m beyond the car park's side and the reserved ground is 56 m wide on that
  // side, which leaves 6 m between them.
  const MapPose middle = carPark.centre.Moved(-carPark.size.x / 2 - 62, 0);
  scenery.Reserve({middle, {112, 150}});
  scenery.Draw(Group::City, middle, surfaces::Plain(), [](MeshBuilder& b) {
    // Stretching z makes the round shapes oval: the outer wall's radius of 44 m becomes 59.4 m
    // lengthways.
    b.Push(kZero, kZero, {1, 1, 1.35f});
    b.Tint(Rgb(0xd9d2c4))
        .Lathe({{44, -6}, {44, 6}}, 24)
        .Tint(Rgb(0x2f74b0))
        .Lathe({{44, 6}, {50, 19}}, 24, Shading::Flat);
    b.Tint(kWhite).Lathe({{50, 19}, {53, 21}, {38, 25}, {46, 18}}, 24, Shading::Flat);
    b.Tint(Rgb(0xe0602e))
        .Lathe({{46, 18}, {26, 8}}, 24)
        .Tint(Rgb(0x5fae4a))
        .Disc(kUp * 8.0f, 27, kUp, 24);
    // The 24 ribs stand 15 degrees apart, as many as the bowl has sides.
    for (float turn = 0; turn < 360; turn += 15) {
      b.Tint(kWhite).Push(kZero, {0, turn, 0}).Tube({{0, -4, 47}, {0, 21, 52}}, 0.5f, 3).Pop();
    }
    b.Pop();
  });
  // Two crossed boxes stand in for the oval, one covering its width and the other its length.
  scenery.Solid(Group::City, middle, {84, 20, 60});
  scenery.Solid(Group::City, middle, {50, 20, 112});
}

}  // namespace

// The stadium has a fixed place, so it reserves its ground first. Farms, pylons and turbines then
// claim what is left, and changing their order changes which of them wins a contested spot.
void BuildLandmarks(Scenery& scenery) {
  BuildStadium(scenery);
  BuildFarms(scenery);
  BuildPowerLines(scenery);
  BuildWindTurbines(scenery);
}

}  // namespace coachline
