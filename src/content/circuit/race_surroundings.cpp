/*
 * Fills the space outside the barriers with scenery. BuildSurroundings creates one StaticBatch,
 * the Draw functions and PlantTrees add their geometry to it in world coordinates, and batch.Build
 * then hands the result to the parent. Stands are placed before trees, because PlantTrees keeps
 * clear of the stand positions gathered on the way. The gantry's title and lamps are children of
 * the parent and stay out of the batch, so the lamp renderer can be returned to the caller.
 */
#include "content/circuit/race_track.h"
#include "content/map/scenery/surfaces.h"
#include "engine/base/random.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace coachline::circuit {
namespace {

constexpr Color kConcrete = Rgb(0xd9d6cf), kSteel = Rgb(0x2a3550);
constexpr Vec3 kMiddle{200, 0, 0};
constexpr float kLandHalf = 720, kLandCell = 36;  // m

/// The land lies a little below the road, and rises into hills away from it.
Vec3 LandAt(const RaceTrack& track, Vec3 place) {
  // Up to 85 m from the centre line the rise is 0 and the land stays at -0.12, just under the road
  // at 0, so the two surfaces do not flicker through each other. The hills reach their full height
  // from 330 m outwards.
  const float hills = 12 + 60 * PerlinNoise(place.x / 210 + 9, place.z / 210 + 9);
  return {place.x, SmoothRise(85, 330, track.DistanceTo(place)) * hills - 0.12f, place.z};
}

void DrawLand(const RaceTrack& track, StaticBatch& batch) {
  std::vector<std::vector<Vec3>> rows;
  for (float z = -kLandHalf; z <= kLandHalf; z += kLandCell) {
    auto& row = rows.emplace_back();
    for (float x = -kLandHalf; x <= kLandHalf; x += kLandCell)
      row.push_back(LandAt(track, kMiddle + Vec3(x, 0, z)));
  }
  MeshBuilder land;
  land.Loft(rows, false);
  for (Vertex& v : land.vertices) {
    v.color = PackColor(Lerp(Rgb(0x5f9a45), Rgb(0xa5b85c),
                             PerlinNoise(v.position.x / 90 + 20, v.position.z / 90 + 20)));
    v.uv = Vec2(v.position.x, v.position.z) / 14.f;
  }
  batch.Spread(*land.Build(), {surfaces::Earth(), false});
}

void PlantTrees(const RaceTrack& track, const std::vector<Vec3>& stands, StaticBatch& batch) {
  MeshBuilder pine, oak;
  // The trunks start 2 m below their origin, so no gap shows under a tree that stands on a slope.
  for (MeshBuilder* tree : {&pine, &oak})
    tree->Tint(Rgb(0x6b4a30)).Cylinder(-kUp * 2.f, kUp * 3.f, 0.35f, 0.25f, 3, false);
  pine.Tint(Rgb(0x2f7048));
  for (float y : {1.8f, 4.6f})
    pine.Cylinder(kUp * y, kUp * (y + 5.5f), 3.1f - y * 0.22f, 0, 6, false, Shading::Flat);
  oak.Tint(Rgb(0x5c9c3e)).Ellipsoid(kUp * 5.f, {3.3f, 2.9f, 3.3f}, 6, 3, Shading::Flat);
  const MeshPtr kinds[] = {pine.Build(), oak.Build()};
  Rng rng(14);
  for (int i = 0; i < 1100; ++i) {
    // Multiplying two random values crowds the trees towards the road: 0.5 and 0.5 give 24 + 110 *
    // 0.25 = 51.5 m, while the farthest possible is 134 m.
    const Vec3 at =
        track.At(rng.Range(0, track.Count()),
                 (rng.Chance(0.5f) ? 1.f : -1.f) * (24 + 110 * rng.Value() * rng.Value()));
    // This box also covers the fixed row of stands at x = -21, which is not listed in `stands`.
    const bool byThePits = std::abs(at.x) < 52 && std::abs(at.z) < 130;
    const bool byAStand =
        std::ranges::any_of(stands, [&](Vec3 foot) { return Distance(foot, at) < 24; });
    // The offset of at least 24 m holds only for the chosen point; the distance test drops trees
    // that would land on another stretch of the loop.
    if (byThePits || byAStand || track.DistanceTo(at) < 23 ||
        PerlinNoise(at.x / 70 + 5, at.z / 70 + 9) < 0.4f)
      continue;
    const Mat4 place =
        Compose(LandAt(track, at), Euler(0, rng.Range(0.f, 360.f), 0), Vec3(rng.Range(0.8f, 1.5f)));
    batch.Add(rng.Pick(kinds), place, {nullptr, true, 0, 420}, kWhite.Shaded(rng.Range(0.8f, 1.f)));
  }
}

void PaintCrowd(Canvas& c) {
  c.Fill(Rgb(0x3a4a6b));
  Rng rng(2);
  for (float y = 0; y < 256; y += 32) {
    c.Rect(0, y + 27, 512, 5, kConcrete);
    for (float x = 2; x < 500; x += 14) {
      if (rng.Chance(0.12f)) continue;
      c.Rect(x, y + 12, 12, 16, FromHsv({rng.Value(), rng.Range(0.1f, 0.8f), rng.Range(0.6f, 1.f)}),
             4);
      c.Circle({x + 6, y + 8}, 4.5f, Lerp(Rgb(0xf2c9a2), Rgb(0x7a4a2c), rng.Value()));
    }
  }
}

/// A covered stand whose front row is at `foot`; it rises along its own +z.
void DrawStand(StaticBatch& batch, const BatchStyle& crowd, Vec3 foot, float yaw) {
  constexpr float kHalf = 13;
  batch.At(foot, crowd)
      .Push(foot, {0, yaw, 0})
      .Quad({-kHalf, 1.8f, 0}, {-kHalf, 8, 10}, {kHalf, 8, 10}, {kHalf, 1.8f, 0})
      .Pop();
  MeshBuilder& b = batch.At(foot, {}).Push(foot, {0, yaw, 0});
  b.Tint(kConcrete)
      .Box({0, 0.9f, 0}, {2 * kHalf, 2, 0.3f})
      .Box({0, 5.5f, 10.2f}, {2 * kHalf, 11.4f, 0.4f});
  b.BothSides([&] {
    // The side wall's top runs from 2.4 m at the front to 8.6 m at the back, 0.6 m above the
    // crowd's slope from 1.8 to 8.
    b.Tint(kConcrete)
        .Push({kHalf, 0, 0}, {0, 0, 90})
        .Prism({{-0.2f, 0}, {2.4f, 0}, {8.6f, 10}, {-0.2f, 10}}, 0, 0.01f)
        .Pop();
    b.Push({kHalf, 0, 0}, {0, 0, 90}, {1, -1, 1})
        .Prism({{-0.2f, 0}, {2.4f, 0}, {8.6f, 10}, {-0.2f, 10}}, 0, 0.01f)
        .Pop();
    b.Tint(kSteel).Cylinder({kHalf - 0.3f, 5, 5}, {kHalf - 0.3f, 12, 2}, 0.15f, 0.15f, 4, false);
  });
  b.Push({0, 11.7f, 5}, {6, 0, 0});
  // Odd bays are white, also the negative ones, since -3 % 2 is -1 and so not zero.
  for (int bay = -3; bay <= 3; ++bay)
    b.Tint(bay % 2 ? kWhite : Rgb(0xd8322a)).Box({bay * 3.8f, 0, 0}, {3.8f, 0.2f, 11});
  // The first Pop ends the roof's tilt and the second the stand's own frame, which has been open
  // since the builder was fetched.
  b.Pop().Pop();
}

void DrawPits(StaticBatch& batch) {
  for (int bay = -7; bay <= 7; ++bay) {
    const Vec3 at(33, 0, static_cast<float>(bay) * 10);
    MeshBuilder& b = batch.At(at, {}).Push(at);
    // The apron spans x = 17 to 27, from the barrier line to the front of the building.
    b.Tint(Rgb(0x74777d)).Panel({-11, 0, 0}, {10, 10}, kUp);
    b.Tint(kWhite).Box({0, 3.8f, 0}, {12, 8, 10}).Box({-1, 8, 0}, {15, 0.3f, 10});
    b.Tint(Rgb(0x23272e)).Panel({-6.05f, 1.7f, 0}, {7.5f, 3.4f}, -kRight);
    // Dividing by 15 gives hues from 0 to 14/15, so the last bay does not come round to the first
    // one's red.
    b.Tint(FromHsv({static_cast<float>(bay + 7) / 15, 0.75f, 0.9f}))
        .Panel({-6.05f, 4, 0}, {7.5f, 0.8f}, -kRight);
    b.Tint(Rgb(0x3f7fae)).Panel({-6.05f, 6.2f, 0}, {9.6f, 2}, -kRight);
    if (bay == 0) {
      b.Tint(kWhite).Box({0, 11, 0}, {7, 6, 7}).Box({0, 17, 0}, {11, 0.5f, 11});
      b.Tint(Rgb(0x3f7fae)).Box({0, 15.4f, 0}, {9.5f, 2.8f, 9.5f});
    }
    b.Pop();
  }
}

MeshRenderer& BuildGantry(StaticBatch& batch, GameObject& parent) {
  constexpr float kReach = RaceTrack::kBarrier + 0.8f;
  const Vec3 beam(0, 7.2f, 4);
  MeshBuilder& b = batch.At(beam, {}).Tint(kSteel).Box(beam, {2 * kReach, 2, 0.8f});
  for (float x : {-kReach, kReach}) b.Box({x, 4, beam.z}, {1, 8.4f, 1});
  b.Tint(Rgb(0x121317)).Box(beam - kUp * 1.6f, {5.2f, 1.2f, 0.5f});
  auto& title = parent.AddChild("Title", beam - kForward * 0.45f).Add<Text3D>();
  title.text = "COACHLINE CIRCUIT";
  title.height = 1.3f;
  title.color = Rgb(0xffb81f);
  MeshBuilder lamps;
  // The discs sit 5 cm in front of the lamp box and face -z, towards cars that approach along +z.
  for (float x = -2; x <= 2; ++x) lamps.Disc(beam + Vec3(x, -1.6f, -0.3f), 0.4f, -kForward);
  return AddMeshChild(parent, "StartLamps", lamps.Build());
}

}  // namespace

MeshRenderer& BuildSurroundings(const RaceTrack& track, GameObject& parent) {
  StaticBatch batch(128);
  DrawLand(track, batch);
  std::vector<Vec3> stands;
  const BatchStyle crowd{
      Material::Make(Shader::SelfLit, kWhite, Texture::Painted(512, 256, PaintCrowd)), false};
  crowd.material->intensity = 0.4f;
  // A stand is 26 m wide, so steps of 28 m leave gaps of 2 m. The yaw of -90 makes the rows climb
  // towards -x, away from the road.
  for (float z = -84; z <= 84; z += 28) DrawStand(batch, crowd, {-21, 0, z}, -90);
  for (int i = 30; i < track.Count() - 30; i += 34) {
    // Bend is positive to the right, so the negated sign puts the stand on the outside of the
    // curve.
    const float side = -Sign(track.Bend(i));
    const Vec3 foot = track.At(i, side * 21);
    DrawStand(batch, crowd, foot, Heading(foot - track.At(i)));
    stands.push_back(foot);
  }
  PlantTrees(track, stands, batch);
  DrawPits(batch);
  MeshRenderer& lamps = BuildGantry(batch, parent);
  batch.Build(parent);
  return lamps;
}

}  // namespace coachline::circuit
