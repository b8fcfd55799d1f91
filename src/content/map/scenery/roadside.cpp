// What stands along the roads: lamps, street trees, rails, marker posts and direction signs.

#include "content/map/scenery/props.h"
#include "content/map/scenery/surfaces.h"

namespace coachline {
namespace {

constexpr float kSignDistance = 45;  // m before a junction
constexpr float kRailOffset = 1.7f;  // m from the road's edge

bool OnBridge(const Scenery& scenery, Vec3 at) {
  // Judged by the distance to the river, not by the road's `bridge` flags, so the banks near a
  // bridge stay bare as well.
  return scenery.map.land.RiverDistance(Plan(at)) < 60;
}

/// Whether something at the roadside would stand in the way onto an open ground.
bool BesideOpenGround(const Scenery& scenery, Vec3 at) {
  return std::ranges::any_of(scenery.map.grounds, [&](const OpenGround& ground) {
    return ground.plot.DistanceTo(at) < 12;
  });
}

void FurnishStreet(Scenery& scenery, const Polyline& edge, bool city) {
  int count = 0;
  ForEachPose(edge, 17, [&](const MapPose& kerb) {
    // On the pavement 0.9 m behind the kerb, turned left from the direction of travel to face the
    // road. A lamp's arm of 2.4 m therefore ends 1.5 m out over the road.
    const MapPose foot{kerb.At(0.9f, 0, kKerbHeight), kerb.yaw - 90};
    if (count++ % 2 == 0) {
      PlaceLamp(scenery, foot);
    } else if (city) {
      PlacePlant(scenery, Group::CityDetails, Plant::Palm, foot.At(0, -0.3f), false);
      // `count` has already been raised here. Poses 0 and 2 get lamps, pose 1 a palm, and pose 3 a
      // palm with a bench, so a bench comes at every fourth pose.
      if (count % 4 == 0) PlaceBench(scenery, Group::CityDetails, foot.Moved(4, -2.4f));
    }
  });
}

/// A rail along each stretch where the road bends left or the land falls away.
void BuildRails(Scenery& scenery, const Polyline& edge) {
  const Polyline line = edge.Offset(kRailOffset);
  std::vector<Vec3> run;
  const auto finishRun = [&] {
    // Runs of five points or fewer are dropped, so no short scraps of rail appear.
    if (run.size() > 5) {
      MeshBuilder rail;
      rail.Tint(Rgb(0xc9ced3))
          .Extrude({{0, 0.4f}, {-0.06f, 0.6f}, {0, 0.8f}, {0.06f, 0.6f}}, run, true);
      scenery.Pave(rail, nullptr);
      for (const Vec3& post : run) {
        // Each post picks the batch chunk at its own position, since a long rail can cross
        // several. Posts are only drawn; the rail, which is paved, has the collision.
        scenery.Batch(Group::Permanent)
            .At(post, surfaces::Detail())
            .Tint(Rgb(0x8a9096))
            .Cylinder(post - kUp * 0.4f, post + kUp * 0.7f, 0.08f, 0.08f, 3, false);
      }
    }
    run.clear();
  };
  for (size_t i = 0; i < line.Points().size(); ++i) {
    const Vec3 at = line.Points()[i];
    const Vec3 ahead = line.DirectionAt(line.DistanceOf(i));
    // Compares the heading here with the one 14 m on, flattened so that slopes do not count. Left
    // is negative, and more than 3 degrees means a bend tighter than a radius of about 270 m, with
    // this edge on its outside.
    const float turn =
        SignedAngle(Flat(ahead), Flat(line.DirectionAt(line.DistanceOf(i) + 14)), kUp);
    // How far the terrain lies below the rail 45 m out to the right.
    const float drop = at.y - scenery.terrain.HeightAt(Plan(at + RightOf(ahead) * 45.0f));
    if ((turn < -3 || drop > 4) && !OnBridge(scenery, at) && !BesideOpenGround(scenery, at)) {
      run.push_back(at);
    } else {
      finishRun();
    }
  }
  // Closes a run that reaches the end of the line.
  finishRun();
}

void FurnishOpenRoad(Scenery& scenery, const Polyline& edge, RoadKind kind) {
  const bool dirt = kind == RoadKind::Dirt;
  ForEachPose(edge, dirt ? 18 : 28, [&](const MapPose& side) {
    if (OnBridge(scenery, side.position)) return;
    scenery.Draw(Group::Permanent, side.Moved(1.2f, 0), surfaces::Detail(), [&](MeshBuilder& b) {
      b.Tint(dirt ? Rgb(0x8a6844) : kWhite).Cylinder(-kUp * 0.4f, kUp, 0.09f, 0.08f, 4, false);
      b.Tint(Rgb(0xe0483a)).Cylinder(kUp, kUp * 1.2f, 0.09f, 0, 4, false);
    });
  });
  if (dirt) return;
  BuildRails(scenery, edge);
  ForEachPose(edge, kind == RoadKind::Highway ? 64 : 70, [&](const MapPose& side) {
    // Highways are lit along their length, other roads only near a district.
    const bool lit =
        kind == RoadKind::Highway || scenery.map.land.DistrictAt(Plan(side.position), 40);
    // Stands 0.5 m behind the line of the rail and is turned to face the road.
    if (lit && !OnBridge(scenery, side.position)) PlaceLamp(scenery, side.Moved(2.2f, 0, -90), 10);
  });
}

/// Names, for each way on from a junction, the nearest station that it leads to.
void PlaceDirectionSign(Scenery& scenery, Way way, const Polyline& edge) {
  const WorldMap& map = scenery.map;
  const Vec3 heading = map.WayLine(way).DirectionAt(map.WayLine(way).Length());
  const Vec3 junction = map.junctions[map.EndOf(way)].position;
  std::vector<std::string> lines;
  for (const Way exit : map.ExitsAfter(way)) {
    const Road& road = map.roads[exit.road];
    const Vec3 onward = map.WayLine(exit).DirectionAt(0);
    const Vec3 beyond = map.junctions[map.EndOf(exit)].position;
    const auto nearest = std::ranges::min_element(map.stations, {}, [&](const Station& station) {
      const Vec3 gate = map.yards[station.yard].gate.position;
      const bool behind = Distance(gate, beyond) > Distance(gate, junction);
      // Stations that lie back towards this junction are pushed down the ranking but not ruled
      // out, so an exit still gets a name when nothing lies ahead. The map needs at least one
      // station for this.
      return Distance(gate, beyond) + (behind ? kMapHalfSize : 0);
    });
    const float turn = SignedAngle(heading, onward, kUp);
    lines.push_back((turn > 45    ? "→  "
                     : turn < -45 ? "←  "
                                  : "↑  ") +
                    (road.yard == kNone ? nearest->name : road.name));
  }
  const float along = edge.Length() - kSignDistance;
  const MapPose foot = MapPose::Facing(edge.PositionAt(along), edge.DirectionAt(along)).Moved(6, 0);
  // Tests a spot 16 m before the sign, within the strip that is reserved below, so two signs do
  // not share one approach.
  if (OnBridge(scenery, foot.position) || !scenery.IsFree(Plan(foot.At(0, -16)))) return;
  const float height = 0.95f * static_cast<float>(lines.size()) + 0.5f;
  scenery.Draw(Group::Permanent, foot, surfaces::Detail(), [&](MeshBuilder& b) {
    b.Tint(Rgb(0xe8ecee)).Box({0, 3 + height / 2, 0.05f}, {7.2f, height + 0.2f, 0.1f});
    // Faces back towards the approaching driver. The text hangs 7 cm in front of it.
    b.Tint(Rgb(0x1f6f4a)).Panel({0, 3 + height / 2, -0.03f}, {7, height}, -kForward);
    b.BothSides([&] { b.Tint(Rgb(0x8a9096)).Box({2.4f, 1.2f, 0.1f}, {0.18f, 3.6f, 0.18f}); });
  });
  for (size_t i = 0; i < lines.size(); ++i) {
    // Lines are 0.95 m apart from the top. With three of them the board spans 3 to 6.35 m and the
    // text sits at 5.65, 4.7 and 3.75 m.
    scenery.Sign(Group::Permanent,
                 {foot.At(0, -0.1f, 2.3f + height - 0.95f * static_cast<float>(i)), foot.yaw},
                 lines[i], {6.6f, 0.66f});
  }
  // Keeps the view clear from 27 m before the sign to 3 m beyond it.
  scenery.Reserve({foot.Moved(0, -12), {10, 30}});
}

}  // namespace

void BuildRoadside(Scenery& scenery) {
  const WorldMap& map = scenery.map;
  for (int number = 0; number < std::ssize(map.roads); ++number) {
    const Road& road = map.roads[number];
    // Roads that belong to a yard get nothing from here.
    if (road.yard != kNone) continue;
    // Each way has its own right edge, so the two passes cover both sides of the road.
    for (const Way way : {Way{number, true}, Way{number, false}}) {
      const Polyline edge = RightEdge(map, way);
      if (road.kind == RoadKind::Street) {
        // The region is read at the first point and holds for that whole side of the street.
        FurnishStreet(scenery, edge, map.RegionAt(edge.Points()[0]) == Region::City);
        continue;
      }
      FurnishOpenRoad(scenery, edge, road.kind);
      if (!map.junctions[map.EndOf(way)].lights) PlaceDirectionSign(scenery, way, edge);
    }
  }
}

}  // namespace coachline
