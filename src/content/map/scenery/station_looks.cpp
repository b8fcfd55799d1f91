/*
 * Holds a table of eight looks and hands out the one that belongs to a station's number. A look
 * joins colours, facades and a plant with a pointer to one of the drawing functions here, which is
 * run at the middle of the station's island. Those functions work in the island's own axes, in
 * metres, with y up and the gate on the -z side. A tint stays in force until the next one, and
 * every Push is closed by a Pop.
 */
#include "content/map/scenery/station_looks.h"

namespace coachline {
namespace {

constexpr Color kStone = Rgb(0xe6dfd0);
constexpr Color kRed = Rgb(0xd8463a);
constexpr Color kSlate = Rgb(0x39424c);
constexpr Color kTile = Rgb(0xc8623c);
constexpr Color kTimber = Rgb(0x8a6844);

// The points are radius and height: the side leans in from 4.2 m to 4 m, and the last point closes
// the top at 1.3 m. BuildStation's solid box has the same height, so the two belong together.
void Plinth(MeshBuilder& b) {
  b.Tint(kStone).Lathe({{4.2f, 0}, {4, 1.3f}, {0, 1.3f}}, 12, Shading::Flat);
}

void ClockTower(MeshBuilder& b) {
  Plinth(b);
  b.Tint(Rgb(0xb5654a)).Box({0, 5, 0}, {2.4f, 8, 2.4f});
  b.Tint(kStone).Box({0, 10.4f, 0}, {3, 2.8f, 3});
  b.Tint(Rgb(0x4f9484)).Lathe({{2.3f, 11.8f}, {0, 15}}, 8, Shading::Flat);
  for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // The head's walls lie 1.5 m out, the dial at 1.53 m and the hands from 1.54 m, so no two
    // surfaces share a plane and flicker.
    b.Push({0, 10.4f, 0}, {0, turn, 0}).Tint(kWhite).Disc({0, 0, 1.53f}, 1.15f, {0, 0, 1});
    b.Tint(kSlate).Box({0, 0.4f, 1.56f}, {0.14f, 0.9f, 0.04f});
    b.Box({0.3f, 0, 1.56f}, {0.7f, 0.14f, 0.04f}).Pop();
  }
}

void Lighthouse(MeshBuilder& b) {
  Plinth(b);
  for (int band = 0; band < 5; ++band) {
    // Radius falls 0.1 m per metre of height, which is the 0.18 m each band loses, so the bands
    // meet: band 0 narrows from 2.17 m to 1.99 m, where band 1 starts. The fifth ends at 10.3 m,
    // the foot of the lamp.
    const float low = 1.3f + static_cast<float>(band) * 1.8f, radius = 2.3f - low * 0.1f;
    b.Tint(band % 2 ? kWhite : kRed).Lathe({{radius, low}, {radius - 0.18f, low + 1.8f}}, 10);
  }
  b.Tint(Rgb(0xffe9a0)).Lathe({{0.9f, 10.3f}, {0.9f, 11.8f}}, 8);
  b.Tint(kSlate).Lathe({{1.2f, 10}, {1.9f, 10.4f}, {0, 10.4f}}, 10, Shading::Flat);
  b.Lathe({{1.3f, 11.8f}, {0, 13}}, 8, Shading::Flat);
}

void Aeroplane(MeshBuilder& b) {
  Plinth(b);
  b.Tint(kSlate).Cylinder(kUp, kUp * 6.0f, 0.4f, 0.2f, 6, false);
  b.Push(kUp * 6.3f, {-20, 130, 15}).Tint(kWhite).Ellipsoid(kZero, {0.7f, 0.7f, 4}, 8, 6);
  b.Tint(kRed).Box({0, -0.2f, 0.6f}, {8, 0.16f, 1.5f}).Box({0, 0.2f, -3.2f}, {3, 0.12f, 0.8f});
  b.Box({0, 0.9f, -3.2f}, {0.12f, 1.5f, 0.9f}).Pop();
}

void RockArch(MeshBuilder& b) {
  b.Tint(Rgb(0xcf8a52)).Ellipsoid({0, 0.6f, 0}, {4.2f, 1.2f, 3.8f}, 7, 4, Shading::Flat);
  b.BothSides([&] { b.Ellipsoid({2.3f, 3, 0}, {1.2f, 3.4f, 1.5f}, 6, 4, Shading::Flat); });
  b.Tint(Rgb(0xb9713f)).Ellipsoid({0, 6, 0}, {4, 1.1f, 1.7f}, 6, 4, Shading::Flat);
}

void Bandstand(MeshBuilder& b) {
  Plinth(b);
  for (float turn = 0; turn < 360; turn += 60)
    b.Push(kZero, {0, turn, 0}).Tint(kTimber).Box({0, 3, 3.2f}, {0.3f, 3.6f, 0.3f}).Pop();
  b.Tint(kSlate).Lathe({{0, 4.7f}, {4.4f, 4.7f}, {1, 6.8f}, {0, 8.6f}}, 6, Shading::Flat);
}

void Fountain(MeshBuilder& b) {
  // The profile stops inside the rim and leaves the basin without a floor. The water disc, 3.8 m
  // in radius, reaches into the wall at 3.7 m and covers the hole.
  b.Tint(kStone).Lathe({{4.2f, 0}, {4.2f, 1.3f}, {3.7f, 1.3f}, {3.7f, 1}}, 12, Shading::Flat);
  b.Lathe({{0.5f, 1}, {0.4f, 2.4f}, {1.8f, 3}, {0, 2.9f}}, 8, Shading::Flat);
  b.Tint(Rgb(0x6fd0e0)).Disc(kUp * 1.1f, 3.8f, kUp);
  b.Lathe({{0.3f, 2.9f}, {0.5f, 4.2f}, {0, 4.8f}}, 6);
}

void Windmill(MeshBuilder& b) {
  Plinth(b);
  b.Tint(kWhite).Lathe({{2.6f, 1.3f}, {1.7f, 8}}, 8, Shading::Flat);
  b.Tint(kTile).Lathe({{2.1f, 8}, {0, 10.4f}}, 8, Shading::Flat);
  for (float turn = 30; turn < 360; turn += 90) {
    // The hub lies 2.5 m out, clear of the cap's 2.1 m eaves.
    b.Push({0, 7.8f, -2.5f}, {0, 0, turn}).Tint(kTimber).Box({0, 2.2f, 0}, {0.2f, 4.6f, 0.2f});
    b.Tint(Rgb(0xf3e2b8)).Box({0.6f, 2.8f, 0}, {1, 3.2f, 0.08f}).Pop();
  }
}

void CubeStack(MeshBuilder& b) {
  Plinth(b);
  float height = 2.8f;
  for (const uint32_t color : {0x7a5cd6, 0x2aa8c4, 0xf5a623}) {
    b.Push(kUp * height, {25, height * 12, 20}).Tint(Rgb(color)).Box(kZero, Vec3(2.6f)).Pop();
    height += 3;
  }
}

using enum Facade;
// Rows go by station number and values by the order of StationLook's fields, so a row that moves
// changes the look of stations.
constexpr StationLook kLooks[] = {{Rgb(0x1d3557), Rgb(0xf5a623), Rgb(0xf6e3c2), kTile,
                                   Rgb(0xd9d6d0), BlueGlass, Flats, 5, Plant::Bush, ClockTower},
                                  {Rgb(0x17466b), kRed, Rgb(0xb9d0e8), kSlate, Rgb(0xb4b8bc),
                                   Offices, Shed, 2, Plant::Rock, Lighthouse},
                                  {kSlate, Rgb(0x5fb0e8), kWhite, Rgb(0x9aa6b0), Rgb(0xe8ecf0),
                                   BlueGlass, Offices, 3, Plant::Bush, Aeroplane},
                                  {Rgb(0x7a3f22), Rgb(0x3aa0a0), Rgb(0xe8b982), kTimber,
                                   Rgb(0xe6c99a), Shutters, Shutters, 1, Plant::Cactus, RockArch},
                                  {Rgb(0x24503c), kTimber, Rgb(0xd9c3a0), kSlate, Rgb(0xcbb89a),
                                   Shutters, Balconies, 3, Plant::Bush, Bandstand},
                                  {Rgb(0x16788a), Rgb(0xf58a7a), Rgb(0xf9c9c0), kTile,
                                   Rgb(0xe8b8a4), Balconies, Balconies, 4, Plant::Bush, Fountain},
                                  {Rgb(0x6e2a26), Rgb(0x5d9a48), Rgb(0xf7d67e), Rgb(0x9c3f30),
                                   Rgb(0xd3a08a), Flats, Shutters, 2, Plant::Bush, Windmill},
                                  {Rgb(0x35286b), Rgb(0x9b82ec), kWhite, kSlate, Rgb(0xc8c2d8),
                                   GreenGlass, GreenGlass, 4, Plant::Bush, CubeStack}};

}  // namespace

// Station 8 gets row 0 again, station 9 row 1.
const StationLook& LookOfStation(size_t number) { return kLooks[number % std::size(kLooks)]; }

}  // namespace coachline
