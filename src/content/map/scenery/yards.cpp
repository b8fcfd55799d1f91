// Bus stations, fuel forecourts and toll plazas.

#include "content/map/scenery/buildings.h"
#include "content/map/scenery/props.h"
#include "content/map/scenery/station_looks.h"
#include "content/map/scenery/surfaces.h"
#include "traffic/traffic_layers.h"

namespace coachline {
namespace {

constexpr Color kNavy = Rgb(0x1d3557);
constexpr Color kFuelRed = Rgb(0xd8463a);
constexpr Color kPost = Rgb(0xdfe3e6);

// Corners are in the gate's axes, x across and y into the yard. Callers mirror x for the left
// side, so low.x may exceed high.x, but low.y must be the smaller. From -15 to -25 the middle is
// -20 and the width 10.
void PaveSlab(Scenery& scenery, const MapPose& gate, Vec2 low, Vec2 high, Color tint) {
  MeshBuilder slab;
  const Vec2 middle = (low + high) / 2.0f;
  slab.Tint(tint).Push(gate.position, {0, gate.yaw, 0});
  // The box is 0.6 m thick with its top at kerb height, so most of it is buried and no gap shows
  // under its edges.
  slab.Box({middle.x, kKerbHeight - 0.3f, middle.y},
           {std::abs(high.x - low.x), 0.6f, high.y - low.y});
  scenery.Pave(slab.Pop().BoxMap(4), surfaces::Slabs());
  // The mesh is already in world coordinates, because it was built under the gate's pose; the same
  // one serves for drawing, driving and walking.
  scenery.AddWalkable(slab, kPedestrianArea);
}

void PaveYard(Scenery& scenery, const Yard& yard, Color paving) {
  const MapPose& gate = yard.gate;
  MeshBuilder apron;
  apron.Push(gate.position, {0, gate.yaw, 0})
      .Panel({0, 0, yard.length / 2}, yard.Paved().size, kUp);
  scenery.Pave(apron.Pop().BoxMap(kRoadRepeatMetres), surfaces::Asphalt());
  // The asphalt gets another area than the slabs, which lets navigation tell where buses drive
  // from where people walk.
  scenery.AddWalkable(apron, kWalkableArea);

  const Plot premises = yard.Premises();
  const float outer = premises.size.x / 2;
  // The far side of the premises, measured from the gate, which is where the slab behind the yard
  // ends.
  const float far = gate.Local(premises.centre.position).y + premises.size.y / 2;
  const float street = ProfileOf(RoadKind::Street).halfWidth + kPavementWidth;
  for (const float side : {-1.0f, 1.0f}) {
    PaveSlab(scenery, gate, {side * yard.halfWidth, 0}, {side * outer, yard.length}, paving);
    // This strip fills the 4 m in front of the gate, but starts beyond the street's own pavement
    // so that the mouth of the yard stays open.
    PaveSlab(scenery, gate, {side * street, -4}, {side * outer, 0}, paving);
    for (float z = 8; z < yard.length; z += 22) {
      // The pose faces the yard from either side, 1.8 m inside the outer edge.
      MapPose foot = gate.Moved(side * (outer - 1.8f), z, side * -90);
      foot.position.y += kKerbHeight;
      PlacePlant(scenery, Group::Permanent,
                 gate.position.y < 8.5f || scenery.map.land.Dunes(Plan(gate.position)) > 0.5f
                     ? Plant::Palm
                     : Plant::Poplar,
                 foot.position, true);
      // Because the two sides face opposite ways, side * 11 leads further into the yard on both.
      // Lamps thus stand midway between plants: at 19 m, between those at 8 m and 30 m.
      PlaceLamp(scenery, foot.Moved(side * 11, 0.6f));
    }
  }
  PaveSlab(scenery, gate, {-outer, yard.length}, {outer, far}, paving);
  for (const Polyline* loop : {&yard.inbound, &yard.outbound}) {
    ForEachPose(loop->Offset(-2.4f), 4, [&](const MapPose& pose) {
      scenery.Draw(Group::Permanent, pose, surfaces::Markings(), [](MeshBuilder& b) {
        b.Tint(kRoadPaint).Panel({0, 0.01f, 0}, {0.16f, 2}, kUp);
      });
    });
  }
}

/// A board on two posts that can be read from both sides.
void PlaceBoard(Scenery& scenery, const MapPose& foot, Vec2 size, float height, Color color,
                const std::string& text) {
  scenery.Draw(Group::Permanent, foot, surfaces::Plain(), [&](MeshBuilder& b) {
    b.Tint(color).Box({0, height, 0}, {size.x, size.y, 0.3f});
    b.BothSides([&] {
      // The post runs from the ground to the top edge of the board: with a height of 8.6 m and a
      // board 1.7 m tall, that is 9.45 m.
      b.Tint(kPost).Box({size.x / 2, height / 2 + size.y / 4, 0},
                        {0.25f, height + size.y / 2, 0.36f});
    });
  });
  for (const float turn : {0.0f, 180.0f}) {
    const MapPose face = foot.Moved(0, 0, turn);
    // A sign is read by someone who faces the way its pose does, so the text goes on the near
    // side, at -0.2. That clears the board's face at 0.15 m and the posts' at 0.18 m.
    scenery.Sign(Group::Permanent, {face.At(0, -0.2f, height), face.yaw}, text,
                 {size.x - 0.6f, size.y * 0.6f});
  }
}

/// Shelters along the back of a platform, which leave its front clear for passengers.
void FurnishPlatform(Scenery& scenery, const Plot& platform, const StationLook& look,
                     const char* title) {
  // Roofs 8.4 m wide at 11 m spacing leave gaps of 2.6 m between shelters.
  for (const float along : {-11.0f, 0.0f, 11.0f}) {
    const MapPose shelter = platform.centre.Moved(platform.size.x / 2 + 0.4f, along, -90);
    scenery.Draw(Group::Permanent, shelter, surfaces::Plain(), [&](MeshBuilder& b) {
      b.Tint(look.canopies).Push({0, 3.1f, 0.6f}, {-6, 0, 0}).Box(kZero, {8.4f, 0.18f, 3.4f}).Pop();
      b.Tint(Rgb(0xa9d3e0)).Box({0, 1.6f, -0.9f}, {7.6f, 2.2f, 0.06f});
      for (const float x : {-3.8f, 0.0f, 3.8f})
        b.Tint(look.boards).Box({x, 1.5f, -0.9f}, {0.18f, 3, 0.18f});
    });
    PlaceBench(scenery, Group::Permanent, shelter.Moved(-1.9f, -0.3f));
    PlaceBench(scenery, Group::Permanent, shelter.Moved(1.9f, -0.3f));
    // Only the glass at the back is solid, so people can walk under the roof.
    scenery.Solid(Group::Permanent, shelter.Moved(0, -0.9f), {7.8f, 3, 0.3f});
    PlaceLightPool(scenery, shelter.Moved(0, 4), 16);
  }
  PlaceBoard(scenery, platform.centre.Moved(-0.5f, platform.size.y / 2 + 1), {4.4f, 0.9f}, 3.6f,
             look.boards, title);
  scenery.Draw(Group::Permanent, platform.centre, surfaces::Markings(), [&](MeshBuilder& b) {
    // The platform's front is its -x side; the line runs from 5 cm to 55 cm inside that edge.
    b.Tint(kYellowPaint)
        .Panel({0.3f - platform.size.x / 2, 0.01f, 0}, {0.5f, platform.size.y}, kUp);
  });
}

void PlaceGarden(Scenery& scenery, const MapPose& middle, float radius, Plant plant) {
  MeshBuilder island;
  // A rim 0.2 m high with a mound that rises to 0.7 m in the middle. The shape is round, so the
  // pose's yaw isn't needed.
  island.Push(middle.position).Tint(kPost).Lathe({{radius, 0}, {radius - 0.3f, 0.2f}}, 20);
  island.Tint(Rgb(0x86b852)).Lathe({{radius - 0.3f, 0.2f}, {0, 0.7f}}, 20).Pop();
  scenery.Pave(island.BoxMap(8), surfaces::Earth());
  scenery.AddWalkable(island, kPedestrianArea);
  for (int i = 0; i < 9; ++i) {
    // Nine plants 40 degrees apart close the circle. The mound is about 0.3 m high at three
    // quarters of the radius, so a foot at 0.25 m sinks in slightly.
    PlacePlant(scenery, Group::Permanent, plant,
               middle.Moved(0, 0, static_cast<float>(i) * 40).At(0, radius * 0.75f, 0.25f), true);
  }
}

/// The bays of the other buses, across the middle of a station's yard.
void MarkBays(MeshBuilder& b) {
  // Lines at 40, 44.8, 49.6, 54.4 and 59.2 m bound four bays. They reach from x = -10 to 3, in the
  // axes of the gate.
  for (float z = 40; z < 60; z += 4.8f)
    b.Tint(kYellowPaint).Panel({-3.5f, 0.01f, z}, {13, 0.18f}, kUp);
  // Closes the bays at x = -10. It runs from 39.9 m to 59.3 m, so that it covers the ends of the
  // outer lines.
  b.Panel({-10, 0.01f, 49.6f}, {0.18f, 19.4f}, kUp);
}

void BuildTerminal(Scenery& scenery, const Yard& yard, const StationLook& look,
                   const std::string& name) {
  // The terminal's front line, 9 m behind the yard and turned to face it. Forward is now towards
  // the buses, so the buildings lie at negative distances.
  MapPose front = yard.gate.Moved(0, yard.length + 9, 180);
  front.position.y += kKerbHeight;
  // Half the depth of 16 m puts the hall's front exactly on the line. The wings' fronts lie 2.5 m
  // further back, and their inner walls meet the hall's at 13 m.
  PlaceBuilding(scenery, Group::Permanent, {front.Moved(0, -8), {26, 16}},
                {3, look.hall, look.walls, Roof::Flat});
  for (const float side : {-1.0f, 1.0f}) {
    PlaceBuilding(scenery, Group::Permanent, {front.Moved(side * 21, -9), {16, 13}},
                  {look.wingStoreys, look.wings, look.walls, Roof::Hipped, look.roofs, true});
  }
  scenery.Draw(Group::Permanent, front, surfaces::Plain(), [&](MeshBuilder& b) {
    b.Tint(look.boards).Box({0, 12.4f, -0.4f}, {27, 3.4f, 0.8f});
    b.Tint(look.canopies)
        .Box({0, 10.5f, -0.3f}, {27.4f, 0.4f, 1.2f})
        .Box({0, 4.2f, 2.4f}, {28, 0.3f, 5});
    for (const float x : {-13.0f, -4.5f, 4.5f, 13.0f}) {
      b.Tint(kPost).Cylinder({x, 0, 4.3f}, {x, 4.1f, 4.3f}, 0.18f, 0.18f, 6, false);
    }
  });
  // The text takes the gate's yaw, not the front's, because its readers come in through the gate.
  scenery.Sign(Group::Permanent, {front.At(0, 0.1f, 12.4f), yard.gate.yaw}, name, {25, 2.4f});
}

void BuildStation(Scenery& scenery, const Station& station, const StationLook& look) {
  const Yard& yard = scenery.map.yards[station.yard];
  FurnishPlatform(scenery, station.platform, look, "DEPARTURES");
  FurnishPlatform(scenery, station.arrivalPlatform, look, "ARRIVALS");
  BuildTerminal(scenery, yard, look, station.name);
  // The island lies near the far end of the yard, with room for a lane behind it.
  const MapPose island = yard.gate.Moved(0, yard.length - yard.lane - 6);
  PlaceGarden(scenery, island, 10, look.garden);
  scenery.Draw(Group::Permanent, island, surfaces::Plain(), look.monument);
  // As high as most monuments' plinths; what rises above it has no collider.
  scenery.Solid(Group::Permanent, island, {6.6f, 1.3f, 6.6f});
  scenery.Draw(Group::Permanent, yard.gate, surfaces::Markings(), MarkBays);
  PlaceBoard(scenery, yard.gate.Moved(0, -3), {17, 1.7f}, 8.6f, look.boards, station.name);
  for (const MapPose& bay : {station.stopZone, station.parking}) {
    scenery.Draw(Group::Permanent, bay, surfaces::Markings(), [](MeshBuilder& b) {
      // The tint lies at 5 mm, below the 1 cm of other paint, so lines that cross it stay on top.
      b.Tint(Rgb(0x8a5a4e)).Panel({0.1f, 0.005f, 0}, {4.4f, 30}, kUp);
    });
  }
}

/// A flat roof on four posts, high enough for any bus and its camera.
void PlaceCanopy(Scenery& scenery, const MapPose& middle, Vec2 size, Vec2 posts, Color fascia) {
  constexpr float kHeadroom = 8.2f;
  scenery.Draw(Group::Permanent, middle, surfaces::Plain(), [&](MeshBuilder& b) {
    // The fascia spans 8.35 m to 9.65 m. The white slab is 0.25 m smaller on each side but taller,
    // so it shows as a ceiling at exactly 8.2 m and as a low rise on top.
    b.Tint(fascia).Box({0, kHeadroom + 0.8f, 0}, {size.x, 1.3f, size.y});
    b.Tint(kWhite).Box({0, kHeadroom + 0.8f, 0}, {size.x - 0.5f, 1.6f, size.y - 0.5f});
  });
  // The posts' distances count from the middle, so 4.8 and 6 put them 9.6 m and 12 m apart.
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const MapPose foot = middle.Moved(corner.x * posts.x, corner.y * posts.y);
    scenery.Draw(Group::Permanent, foot, surfaces::Plain(), [](MeshBuilder& b) {
      // Posts start 1 m below the pose, so that they still meet the ground where it falls away.
      b.Tint(kPost).Cylinder(-kUp, kUp * kHeadroom, 0.28f, 0.28f, 6, false);
    });
    scenery.Solid(Group::Permanent, foot, {0.5f, kHeadroom, 0.5f});
  }
  PlaceLightPool(scenery, middle, size.x * 1.6f);
}

void TitleCanopy(Scenery& scenery, const MapPose& middle, Vec2 size, const std::string& title) {
  for (const float turn : {0.0f, 180.0f}) {
    const MapPose face = middle.Moved(0, 0, turn);
    // The text hangs 5 cm outside the fascia, at the fascia's middle height of 9 m.
    scenery.Sign(Group::Permanent, {face.At(0, -size.y / 2 - 0.05f, 9), face.yaw}, title,
                 {size.x - 1, 0.95f});
  }
}

void BuildForecourt(Scenery& scenery, const FuelStation& station) {
  const Yard& yard = scenery.map.yards[station.yard];
  const MapPose& stand = station.pumps.centre;
  const Vec2 roof(13, 16);
  PlaceCanopy(scenery, stand, roof, {4.8f, 6}, kFuelRed);
  TitleCanopy(scenery, stand, roof, station.name);
  // The islands stand in line with the canopy's posts. Each is 4.8 m long, so the two on a side
  // join into one strip of 9.6 m and leave the middle open for the bus.
  for (const Vec2& at :
       {Vec2(-4.8f, -2.4f), Vec2(-4.8f, 2.4f), Vec2(4.8f, -2.4f), Vec2(4.8f, 2.4f)}) {
    scenery.Draw(Group::Permanent, stand.Moved(at.x, at.y), surfaces::Detail(), [](MeshBuilder& b) {
      b.Tint(kPost).Box({0, 0.1f, 0}, {1.3f, 0.24f, 4.8f}).Box({0, 1.7f, 0}, {0.62f, 0.7f, 1.1f});
      b.Tint(kFuelRed).Box({0, 0.75f, 0}, {0.6f, 1.2f, 1.1f});
      b.Tint(kNavy).Box({0, 1.72f, 0}, {0.66f, 0.36f, 0.8f});
    });
    // Just the pump is solid; the low island under it is not.
    scenery.Solid(Group::Permanent, stand.Moved(at.x, at.y), {0.6f, 2, 1.1f});
  }
  MapPose shop = yard.gate.Moved(0, yard.length + 11, 180);
  shop.position.y += kKerbHeight;
  PlaceBuilding(scenery, Group::Permanent, {shop, {26, 12}},
                {1, Facade::Offices, kFuelRed, Roof::Flat, Rgb(0x8c8a88), true});
  PlaceGarden(scenery, yard.gate.Moved(0, yard.length - yard.lane - 6), 5.5f, Plant::Bush);
  // Turned by 90 degrees so that it is read by traffic passing on the street.
  PlaceBoard(scenery, yard.gate.Moved(yard.halfWidth, -2, 90), {4, 2.4f}, 8, kFuelRed, "FUEL");
}

void BuildTollPlaza(Scenery& scenery, const Toll& toll) {
  const Vec2 roof(19, 10);
  PlaceCanopy(scenery, toll.centre, roof, {8.4f, 3.6f},
              toll.diamonds ? Rgb(0x2aa8c4) : Rgb(0x2f8f5b));
  TitleCanopy(scenery, toll.centre, roof, toll.name);
  scenery.Draw(Group::Permanent, toll.centre, surfaces::Plain(), [](MeshBuilder& b) {
    // The box is centred on the ground, so 0.35 m of it shows.
    b.Tint(kYellowPaint).BevelBox({0, 0, 0}, {1.7f, 0.7f, 11}, 0.25f, Shading::Flat);
    b.Tint(kPost).Box({0, 0.9f, 0}, {1.4f, 1.2f, 3}).Box({0, 2.8f, 0}, {1.7f, 0.2f, 3.4f});
    b.Tint(Rgb(0x5f93b0)).Box({0, 2.1f, 0}, {1.3f, 1.2f, 2.9f});
  });
  scenery.Solid(Group::Permanent, toll.centre, {1.4f, 2.9f, 3});
  // Keeps the land around the plaza from being claimed later, so this must run before the steps
  // that fill free land.
  scenery.Reserve({toll.centre, {40, 24}});
}

}  // namespace

void BuildYards(Scenery& scenery) {
  // A station's yard has its station's number; the forecourts come after them.
  const std::vector<Yard>& yards = scenery.map.yards;
  for (size_t number = 0; number < yards.size(); ++number) {
    const bool station = number < scenery.map.stations.size();
    // The same number picks the look here and for BuildStation below, which makes the paving match
    // the buildings.
    PaveYard(scenery, yards[number], station ? LookOfStation(number).paving : kWhite);
  }
  for (size_t number = 0; number < scenery.map.stations.size(); ++number)
    BuildStation(scenery, scenery.map.stations[number], LookOfStation(number));
  for (const FuelStation& station : scenery.map.fuelStations) BuildForecourt(scenery, station);
  for (const Toll& toll : scenery.map.tolls) BuildTollPlaza(scenery, toll);
}

}  // namespace coachline
