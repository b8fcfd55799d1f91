// The docks: a quay wall, cranes, ships, tanks, a lighthouse and stacks of containers.

#include "content/map/scenery/props.h"
#include "content/map/scenery/surfaces.h"

namespace coachline {
namespace {

constexpr Vec3 kContainer{2.6f, 2.7f, 12};  // m
constexpr Color kFreight[] = {Rgb(0xc9483a), Rgb(0x2f74b0), Rgb(0xe6a52e), Rgb(0x3f9468),
                              Rgb(0xe4e0d6), Rgb(0xd9702e), Rgb(0x2f9aa8)};

/// Draws containers side by side, each pile of its own height. They take the ribs of `Crops`.
void DrawStack(MeshBuilder& b, Rng& rng, Vec3 base, int across, int tallest) {
  // The row is centred on `base`: four piles stand at x = -4.125, -1.375, 1.375 and 4.125, 10.85 m
  // wide in total.
  for (int i = 0; i < across; ++i) {
    const float x =
        (static_cast<float>(i) - static_cast<float>(across - 1) / 2) * (kContainer.x + 0.15f);
    // The height is drawn in the loop's initialiser, so it stays fixed while the pile's levels are
    // drawn. Boxes are placed by their centre, hence the half: level 1 spans 2.7 to 5.4 m.
    for (int level = 0, height = rng.Range(1, tallest + 1); level < height; ++level) {
      b.Tint(rng.Pick(kFreight)).Uv({{0, 0}, {2, 1}});
      b.Box(base + Vec3(x, (static_cast<float>(level) + 0.5f) * kContainer.y, 0), kContainer);
    }
  }
}

// Forwards is towards the water. The boom runs from 20 m behind the foot to 48 m ahead, and the
// load beam hangs 28 m ahead, which is near the middle of a ship once `BuildQuay` has set both in
// place.
void DrawCrane(MeshBuilder& b, Color paint) {
  b.BothSides([&] {
    b.Tint(paint).Box({7, 16, -8}, {1.3f, 32, 1.3f}).Box({7, 16, 8}, {1.3f, 32, 1.3f});
    b.Box({7, 13, 0}, {1, 1.2f, 16}).Tube({{7, 13, -8}, {7, 31, 8}}, 0.4f, 4);
    b.Tube({{7, 32, 8}, {0, 47, 5}, {7, 32, -8}}, 0.45f, 4);
  });
  b.Box({0, 31.5f, -8}, {15, 1.4f, 1.4f}).Box({0, 31.5f, 8}, {15, 1.4f, 1.4f});
  b.Tint(kWhite).Box({0, 33, 14}, {3.4f, 1.8f, 68}).Box({0, 36, -13}, {7, 4.4f, 10});
  b.Tint(Rgb(0x39424c)).Tube({{0, 34, -19}, {0, 47, 5}, {0, 34, 44}}, 0.15f, 3);
  b.Tube({{0, 32, 28}, {0, 22, 28}}, 0.12f, 3)
      .Tint(Rgb(0xe6a52e))
      .Box({0, 21.6f, 28}, {11, 0.8f, 2.4f});
}

void PlaceShip(Scenery& scenery, const MapPose& middle, Color paint) {
  scenery.Draw(Group::Port, middle, surfaces::Plain(), [&](MeshBuilder& b) {
    // The outline runs from the stern at z = -62 to the bow at z = 68. It is raised twice: a red
    // band from -1 to 2 m, then the ship's own paint up to the deck at 9 m.
    const std::vector<Vec2> deck{{-9, -62}, {-11, -50}, {-11, 40}, {-7, 57}, {0, 68},
                                 {7, 57},   {11, 40},   {11, -50}, {9, -62}};
    b.Tint(Rgb(0x9a3028)).Prism(deck, -1, 2).Tint(paint).Prism(deck, 2, 9);
    b.Tint(kWhite).Box({0, 16, -49}, {17, 14, 11}).Box({0, 24.5f, -48}, {22, 3, 8});
    b.Tint(Rgb(0x2c4254)).Box({0, 24.8f, -47.8f}, {21, 1.2f, 8});
    b.Tint(Rgb(0xe6a52e)).Cylinder({0, 9, -58}, {0, 28, -58}, 2.4f, 2, 8);
  });
  scenery.Draw(Group::Port, middle, {surfaces::Crops()}, [&](MeshBuilder& b) {
    // Seven rows fit, from z = -34 to 41.6, with 0.6 m between containers 12 m long. The first row
    // starts at -40, just ahead of the white deckhouse, which ends at -43.5.
    for (float z = -34; z < 42; z += 12.6f) DrawStack(b, scenery.rng, {0, 9, z}, 7, 3);
  });
}

void PlaceLighthouse(Scenery& scenery, const MapPose& foot) {
  scenery.Draw(Group::Port, foot, surfaces::Plain(), [](MeshBuilder& b) {
    for (float band = 0; band < 5; ++band) {
      b.Tint(static_cast<int>(band) % 2 ? Rgb(0xd8463a) : kWhite);
      // Each band starts with the radius that the one below ends with, so the tower tapers without
      // steps: band 0 narrows from 4 to 3.65 m and band 1 goes on from 3.65 m. The last one ends
      // at 29 m, where the gallery sits.
      b.Lathe({{4 - band * 0.35f, band * 6 - 1}, {3.65f - band * 0.35f, band * 6 + 5}}, 10);
    }
    b.Tint(Rgb(0x39424c)).Cylinder(kUp * 29.0f, kUp * 29.5f, 3.4f, 3.4f, 10);
    b.Tint(Rgb(0xd8463a)).Cylinder(kUp * 32.0f, kUp * 34.5f, 2.6f, 0, 10);
  });
  scenery.Draw(Group::Port, foot, surfaces::Glow(), [](MeshBuilder& b) {
    b.Tint(Rgb(0xfff0b8)).Cylinder(kUp * 29.5f, kUp * 32.0f, 1.8f, 1.8f, 8, false);
  });
  scenery.Solid(Group::Port, foot, {6.5f, 30, 6.5f});
}

void BuildQuay(Scenery& scenery, const District& district) {
  const Vec3 middle = district.plot.centre.position;
  const float length = district.plot.size.x;
  const MapPose quay{{middle.x, middle.y, scenery.map.land.southCoast}, 180};
  MeshBuilder wall;
  // The top lies 5 cm above the plot, and the wall reaches 10 m beyond the coast line. The box
  // ignores the quay's yaw, which works because half a turn maps it onto itself.
  wall.Tint(Rgb(0xd0cbc0)).Box(quay.At(0, -8, -4.95f), {length, 10, 36});
  scenery.Pave(wall.BoxMap(8), surfaces::Slabs());
  scenery.Reserve({quay.Moved(0, -8), {length, 40}});
  // With a length of 400 m this gives cranes at x = -130, -52, 26 and 104. The far end stays free
  // for the lighthouse.
  for (float x = 70 - length / 2; x < length / 2 - 30; x += 78) {
    const MapPose foot = quay.Moved(x, -3);
    const Color paint = scenery.rng.Chance(0.5f) ? Rgb(0xe0602e) : Rgb(0x2f74b0);
    scenery.Draw(Group::Port, foot, surfaces::Plain(),
                 [&](MeshBuilder& b) { DrawCrane(b, paint); });
    // Only the legs are solid, so vehicles can pass between them under the crane.
    for (const Vec2& leg : {Vec2(-7, -8), Vec2(-7, 8), Vec2(7, 8), Vec2(7, -8)}) {
      scenery.Solid(Group::Port, foot.Moved(leg.x, leg.y), {1.3f, 30, 1.3f});
    }
  }
  // Ships lie 23 m out and are 22 m wide, which leaves 2 m to the wall. They are about 130 m long
  // and their closest centres are 0.31 of the length apart, so on a plot much shorter than 420 m
  // they would overlap.
  PlaceShip(scenery, {Flat(quay.At(-length * 0.27f, 23)), 90}, Rgb(0x22384f));
  PlaceShip(scenery, {Flat(quay.At(length * 0.05f, 23)), -90}, Rgb(0x2c6e5a));
  PlaceShip(scenery, {Flat(quay.At(length * 0.36f, 23)), 90}, Rgb(0x2f74b0));
  PlaceLighthouse(scenery, quay.Moved(length / 2 - 12, 0));
}

}  // namespace

/// Rows of stacks beside the port's roads, so that it reads as the docks from a bus, not only
/// from the quay.
void LineRoads(Scenery& scenery, const District& district) {
  constexpr float kFromEdge = 9;  // m, beyond the pavement
  constexpr float kApart = 30;    // m
  for (const Road& road : scenery.map.roads) {
    const float reach = ProfileOf(road.kind).halfWidth + kPavementWidth + kFromEdge;
    for (const float side : {-1.0f, 1.0f}) {
      ForEachPose(road.centre.Offset(side * reach), kApart, [&](const MapPose& along) {
        // Distances are negative inside the plot, so stacks keep 20 m within its border.
        if (district.plot.DistanceTo(along.position) > -20 || !scenery.rng.Chance(0.6f)) return;
        const MapPose foot = scenery.OnGround(Plan(along.position), along.yaw);
        if (!scenery.Claim({foot, {12, 13}}, 6)) return;
        scenery.Draw(Group::Port, foot, {surfaces::Crops()},
                     [&](MeshBuilder& b) { DrawStack(b, scenery.rng, kZero, 4, 3); });
        // One box covers the four piles. It is two containers high, 5.4 m, whatever heights were
        // drawn.
        scenery.Solid(Group::Port, foot, {11, kContainer.y * 2, kContainer.z});
      });
    }
  }
}

void BuildPort(Scenery& scenery, const District& district) {
  BuildQuay(scenery, district);
  LineRoads(scenery, district);
  Rng& rng = scenery.rng;
  ForEachPoint(district.plot, 27, [&](Vec2 at) {
    // Freight gathers in patches, which leaves room for the warehouses between them.
    const float use = LandNoise(at, 80, 21);
    const MapPose foot = scenery.OnGround(at, use > 0.7f ? 90 : 0);
    // The noise is tested before the claim, so a spot that gets nothing stays free for
    // `BuildTown`, which runs later. Values from 0.17 to 0.45 leave the ground empty.
    if (use < 0.17f && scenery.Claim({foot, Vec2(20)}, 7)) {
      scenery.Draw(Group::Port, foot, surfaces::Plain(), [](MeshBuilder& b) {
        b.Tint(Rgb(0xe8e8e2)).Lathe({{9, -1}, {9, 9}}, 14).Lathe({{9, 11}, {0, 12.6f}}, 14);
        b.Tint(Rgb(0x2f74b0)).Lathe({{9, 9}, {9, 11}}, 14);
      });
      // A square stands in for the round tank of radius 9 m: its sides lie 1.5 m inside the wall
      // and its corners 1.6 m outside.
      scenery.Solid(Group::Port, foot, {15, 11, 15});
    } else if (use > 0.45f && scenery.Claim({foot, Vec2(13)}, 7)) {
      scenery.Draw(Group::Port, foot, {surfaces::Crops()},
                   [&](MeshBuilder& b) { DrawStack(b, rng, kZero, 4, 3); });
      scenery.Solid(Group::Port, foot, {11, kContainer.y * 2, kContainer.z});
    }
  });
}

}  // namespace coachline
