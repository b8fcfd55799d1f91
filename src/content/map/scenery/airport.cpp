// The airport: runway, apron, terminal, tower, hangars and aircraft.

#include "content/map/scenery/buildings.h"
#include "content/map/scenery/props.h"
#include "content/map/scenery/surfaces.h"

namespace coachline {
namespace {

// Shared by the paving, the edge lines and the lamps, so all of them move together when the width
// changes.
constexpr float kRunwayWidth = 42;  // m

void DrawAirliner(MeshBuilder& b, Color livery) {
  b.Tint(kWhite).Push({0, 4, 0}, {90, 0, 0});
  b.Lathe({{0, -20}, {0.7f, -19}, {2.1f, -10}, {2.1f, 13}, {1.5f, 16.5f}, {0, 18.6f}}, 10).Pop();
  b.Tint(Rgb(0x2c4254))
      .Box({0, 4.85f, 15.3f}, {2.5f, 0.5f, 1.8f})
      .Box({0, 4.6f, 1}, {4.1f, 0.35f, 22});
  b.BothSides([&] {
    b.Tint(Rgb(0xd5d9de)).Prism({{1, 4}, {18, -5}, {18, -7}, {1, -3}}, 2.9f, 3.25f);
    b.Prism({{0, -15}, {7, -19}, {7, -20.4f}, {0, -18.6f}}, 4.4f, 4.6f);
    b.Tint(livery).Cylinder({6.5f, 1.9f, -0.5f}, {6.5f, 1.9f, 3.6f}, 0.8f, 1.1f, 8);
    b.Tint(Rgb(0x202226)).Box({2.6f, 1.2f, -1.5f}, {0.7f, 2.4f, 1});
  });
  b.Box({0, 1.1f, 13}, {0.5f, 2.2f, 0.7f});
  // The fin is a flat wing outline rolled a quarter turn about z, which turns its x values of 4.4
  // to 13 into heights.
  b.Tint(livery)
      .Push(kZero, {0, 0, 90})
      .Prism({{5, -11}, {13, -17.5f}, {13, -20}, {4.4f, -18.6f}}, -0.2f, 0.2f)
      .Pop();
}

void PlaceAirliner(Scenery& scenery, const MapPose& pose) {
  static constexpr Color kLiveries[] = {Rgb(0xd8463a), Rgb(0x2f74b0), Rgb(0xf5a623), Rgb(0x2aa090)};
  const Color livery = scenery.rng.Pick(kLiveries);
  scenery.Draw(Group::Airport, pose, surfaces::Plain(),
               [&](MeshBuilder& b) { DrawAirliner(b, livery); });
  // The solid box is as wide as the fuselage, twice its radius of 2.1 m. The wings, which reach 18
  // m to either side, stay out of it.
  scenery.Solid(Group::Airport, pose, {4.2f, 6, 36});
}

// Paves a plot along its forward axis. The top is flat over the plot's full width, and a skirt
// falls 0.3 m over one more metre on each side. The reserved ground is 5 m wider all round, so a
// 42 by 880 m runway keeps 52 by 890 m.
void PaveStrip(Scenery& scenery, const Plot& plot, const MaterialPtr& material, float slabMetres) {
  MeshBuilder strip;
  const Polyline line =
      Polyline({plot.centre.At(0, -plot.size.y / 2), plot.centre.At(0, plot.size.y / 2)})
          .Resampled(40);
  const float half = plot.size.x / 2;
  strip.Extrude({{-half - 1, -0.3f}, {-half, 0}, {half, 0}, {half + 1, -0.3f}}, line.Points());
  scenery.Pave(strip.BoxMap(slabMetres), material);
  scenery.Reserve({plot.centre, plot.size + 10.0f});
}

void BuildRunway(Scenery& scenery, const Plot& runway) {
  PaveStrip(scenery, runway, surfaces::Asphalt(), kRoadRepeatMetres);
  const float half = runway.size.y / 2;
  // Each step marks the middle of a 40 m section. With a half length of 440 m they run from -420
  // to 420, so the 40 m edge lines join without gaps, while the 22 m stripes leave 18 m between
  // them.
  for (float z = 20 - half; z < half; z += 40) {
    const MapPose at = runway.centre.Moved(0, z);
    // Only the first and last sections pass: 420 is above 395, and the next one in, at 380, is
    // not.
    const bool threshold = std::abs(z) > half - 45;
    scenery.Draw(Group::Permanent, at, surfaces::Markings(), [&](MeshBuilder& b) {
      b.Tint(kRoadPaint).BothSides([&] {
        b.Panel({kRunwayWidth / 2 - 1.5f, 0.01f, 0}, {0.8f, 40}, kUp);
        for (float x = 0.3f; x < (threshold ? 17 : 1); x += 4)
          b.Panel({x, 0.01f, 0}, {threshold ? 1.8f : 0.6f, 22}, kUp);
      });
    });
    scenery.Draw(Group::Night, at, surfaces::Glow(), [](MeshBuilder& b) {
      b.Tint(Rgb(0x8fc4ff)).BothSides([&] {
        b.Ellipsoid({kRunwayWidth / 2, 0.5f, 0}, Vec3(0.5f), 4, 2);
      });
    });
  }
  PlaceAirliner(scenery, runway.centre.Moved(0, 70 - half));
}

void PlaceTower(Scenery& scenery, const MapPose& foot) {
  scenery.Draw(Group::Airport, foot, surfaces::Plain(), [](MeshBuilder& b) {
    b.Tint(Rgb(0xeeeae0)).Lathe({{4.5f, -1}, {2.8f, 14}, {2.8f, 32}, {6, 36}}, 8, Shading::Flat);
    b.Tint(Rgb(0x3f8fb8)).Lathe({{6, 36}, {7, 40.5f}}, 8, Shading::Flat);
    b.Tint(Rgb(0xd8463a)).Lathe({{7, 40.5f}, {7.6f, 41}, {0.3f, 43}, {0, 51}}, 8, Shading::Flat);
  });
  scenery.Solid(Group::Airport, foot, {7, 36, 7});
  scenery.Reserve({foot, Vec2(14)});
}

}  // namespace

void BuildAirport(Scenery& scenery, const District& district) {
  // Laid out east of the road that runs up the middle of the district.
  MapPose middle = district.plot.centre;
  // Everything below is placed from this pose, so the paving, the buildings and the aircraft rise
  // together.
  middle.position.y += 0.1f;
  BuildRunway(scenery, {middle.Moved(190, 0), {kRunwayWidth, 880}});
  PaveStrip(scenery, {middle.Moved(102, 0), {116, 560}}, surfaces::Slabs(), 28);

  const MapPose terminal = middle.Moved(56, 20, -90);
  PlaceBuilding(scenery, Group::Airport, {terminal, {130, 26}}, {3, Facade::BlueGlass, kWhite});
  scenery.Draw(Group::Airport, terminal, surfaces::Plain(), [](MeshBuilder& b) {
    // Five flattened vaults, each 26 m across, cover the terminal's 130 m exactly. Their ends
    // reach z = 20, which is why the sign hangs at 20.2.
    for (float x = -52; x < 60; x += 26) {
      b.Tint(kWhite)
          .Push({x, 12.2f, 2}, kZero, {1, 0.2f, 1})
          .Cylinder({0, 0, -18}, {0, 0, 18}, 13, 13, 12)
          .Pop();
    }
  });
  scenery.Sign(Group::Airport, {terminal.At(0, 20.2f, 12.2f), terminal.yaw + 180}, district.name,
               {20, 2.6f}, Rgb(0x1d3557));
  PlaceTower(scenery, middle.Moved(52, 115));
  for (const float z : {-240.0f, -180.0f, -120.0f, -70.0f, 150.0f, 200.0f}) {
    // The turn depends on the distance from the middle, so the noses lean in towards the terminal:
    // -60 degrees at z = -240 and -115 at z = 200.
    PlaceAirliner(scenery, middle.Moved(70, z, -90 - z / 8));
  }
  // These park nose in behind the terminal. Its back wall is at 69 m and the noses, 18.6 m ahead
  // of the poses, stop at about 77 m.
  for (const float z : {-20.0f, 30.0f, 76.0f}) PlaceAirliner(scenery, middle.Moved(96, z, -90));
  for (const float z : {250.0f, 310.0f, -320.0f}) {
    const Plot hangar{middle.Moved(62, z, -90), {46, 36}};
    // PlaceBuilding reserves no ground itself, and the hangars at 310 and -320 lie past the ends
    // of the apron's own reservation.
    scenery.Reserve(hangar);
    PlaceBuilding(scenery, Group::Airport, hangar,
                  {4, Facade::Shed, Rgb(0xc4ccd4), Roof::Gable, Rgb(0x4f7fa8)});
  }
  // Seen from the highway and from the station, on the near side of the road.
  PaveStrip(scenery, {middle.Moved(-165, 170), {84, 200}}, surfaces::Slabs(), 28);
  for (const float z : {105.0f, 170.0f, 235.0f})
    PlaceAirliner(scenery, middle.Moved(-175, z, -115));
  PlaceTower(scenery, middle.Moved(-190, -50));
  // Two rows of 33 bays. Each bay is drawn by lot, so changing the spacing or the chance also
  // shifts what later users of the shared generator get.
  for (float z = -200; z < -90; z += 3.4f) {
    for (const float x : {-180.0f, -160.0f}) {
      if (scenery.rng.Chance(0.55f)) PlaceParkedCar(scenery, middle.Moved(x, z, 90));
    }
  }
  PaveStrip(scenery, {middle.Moved(-170, -145), {36, 120}}, surfaces::Asphalt(), kRoadRepeatMetres);
}

}  // namespace coachline
