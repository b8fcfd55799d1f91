/*
 * Loads the circuit as a closed loop of points and builds the roadway from it. The constructor
 * rounds the listed bends into a curve and scales it to the lap length; At then gives places
 * beside the loop, and Bend tells how sharply it turns. BuildRoadway walks the points once for
 * road and verges, then adds markings and barriers to the same batch. Neighbouring strips share
 * the corners that At returns, so they join without gaps, and the wrapping index closes the loop.
 */
#include "content/circuit/race_track.h"

#include "content/map/scenery/surfaces.h"
#include "core/layers.h"
#include "engine/base/json.h"
#include "engine/physics/collider.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "template/waypoints.h"

namespace coachline::circuit {
namespace {

constexpr int kPointsPerBend = 14;
constexpr float kKerbFrom = 0.4f;  // degrees a metre
constexpr float kHalf = RaceTrack::kHalfWidth;
constexpr Color kKerbRed = Rgb(0xd8322a);
const PhysicsMaterial kBarrierSteel{"Barrier", 0.05f, 0.1f, true};

/// A flat strip beside the centre line, over a share of the way from one point to the next.
void Ribbon(MeshBuilder& b, const RaceTrack& track, int i, float left, float right, float y,
            Vec2 share = {0, 1}) {
  // Callers multiply offsets by a side of -1 or 1, which reverses their order on the left: -7.05
  // and -7.3 become -7.3 and -7.05. Sorting them keeps the quad facing up.
  if (left > right) std::swap(left, right);
  const auto at = [&](float t, float x) {
    return Lerp(track.At(i, x, y), track.At(i + 1, x, y), t);
  };
  b.Quad(at(share.x, left), at(share.y, left), at(share.y, right), at(share.x, right));
}

void PaintHoardings(Canvas& c) {
  const std::tuple<const char*, uint32_t, uint32_t> boards[] = {
      {"COACHLINE", 0x14233f, 0xffb81f},
      {"SUN COAST", 0xf4f1e8, 0xd8322a},
      {"GRAND TOUR", 0x1270c4, 0xffffff},
      {"FRESH MARKET", 0x1d8a52, 0xffffff}};
  float y = 0;
  for (const auto& [text, ground, ink] : boards) {
    c.Rect(0, y, 384, 64, Rgb(ground));
    c.Text(text, {192, y + 32}, {.size = 42, .color = Rgb(ink), .maxWidth = 340});
    y += 64;
  }
}

void DrawMarkings(const RaceTrack& track, StaticBatch& batch, const BatchStyle& paint) {
  for (int i = 0; i < track.Count(); ++i) {
    MeshBuilder& b = batch.At(track.At(i), paint);
    for (float side : {-1.f, 1.f}) {
      Ribbon(b.Tint(kRoadPaint), track, i, side * (kHalf - 0.45f), side * (kHalf - 0.2f), 0.01f);
      // The edge line runs all the way round, but kerbs appear only from 0.4 degrees a metre, a
      // radius of about 143 m or less.
      if (std::abs(track.Bend(i)) < kKerbFrom) continue;
      for (float part = 0; part < 4; ++part) {
        Ribbon(b.Tint(std::fmod(part, 2.f) == 0 ? kKerbRed : kRoadPaint), track, i, side * kHalf,
               side * (kHalf + 1.3f), 0.01f, Vec2(part, part + 1) / 4.f);
      }
    }
  }
  MeshBuilder& b = batch.At(kZero, paint).Tint(kRoadPaint);
  for (int square = 0; square < 60; square += 2) {
    // Stepping by two and shifting the middle row by one gives the chequers: square 20 is row 1,
    // column 1. The 20 columns span 14 m of the 15 m road.
    const int row = square / 20, column = square % 20 + row % 2;
    b.Panel({(column - 9.5f) * 0.7f, 0.01f, row * 0.7f}, Vec2(0.7f), kUp);
  }
}

void BuildBarriers(const RaceTrack& track, StaticBatch& batch, GameObject& parent) {
  const BatchStyle boards{
      Material::Make(Shader::Lit, kWhite, Texture::Painted(384, 256, PaintHoardings)), false};
  for (int i = 0; i < track.Count(); ++i) {
    for (float side : {-1.f, 1.f}) {
      // From left to right as a driver sees it.
      Vec3 from = track.At(i, side * RaceTrack::kBarrier),
           to = track.At(i + 1, side * RaceTrack::kBarrier);
      // The order also matters to the collider below: its local -x must point away from the road
      // on both sides.
      if (side > 0) std::swap(from, to);
      const Vec3 up = kUp * 1.15f;
      // Five segments in a row share a board: i = 7 gives row 0.25. The inset of 0.01 in the
      // texture keeps the neighbouring boards from bleeding in.
      const float row = static_cast<float>(i / 5 % 4) / 4;
      batch.At(from, boards)
          .Uv({{0, row + 0.01f}, {1, row + 0.24f}})
          .Quad(from, from + up, to + up, to);
      batch.At(from, {nullptr, false}).Tint(Rgb(0xb9bcc0)).Quad(to, to + up, from + up, from);
      GameObject& wall = parent.AddChild("Barrier", (from + to) / 2.f, LookRotation(to - from));
      // The box is 2 m thick and shifted by -1, so its inner face lies on the hoarding. It reaches
      // 5 m up, far above the visible 1.15 m, and the extra 0.3 m closes the joints in bends.
      wall.Add<BoxCollider>(Vec3(2, 6, Distance(from, to) + 0.3f), Vec3(-1, 2, 0))
          .SetMaterial(&kBarrierSteel);
    }
  }
}

}  // namespace

RaceTrack::RaceTrack() {
  const JsonNode file = JsonNode::LoadAsset("circuit.json");
  laps = file["laps"].Int();
  std::vector<Vec3> bends;
  for (const JsonNode& bend : file["bends"].Items())
    bends.emplace_back(bend.Vector2().x, 0, bend.Vector2().y);
  if (bends.size() < 4) file["bends"].Fail("expected four or more");
  for (std::size_t i = 0; i < bends.size(); ++i) {
    const auto bend = [&](std::size_t k) {
      // Index 0 is the bend before i and 1 is bend i itself; the modulo wraps both ends, so the
      // last stretch leads back to the first bend.
      return bends[(i + bends.size() + k - 1) % bends.size()];
    };
    for (float step = 0; step < kPointsPerBend; ++step) {
      points.push_back(
          WaypointManager::CatmullRom(bend(0), bend(1), bend(2), bend(3), step / kPointsPerBend));
    }
  }
  // The closing stretch counts towards the length. Scaling about the origin leaves a start at the
  // origin where it is.
  float length = Distance(points.back(), points.front());
  for (int i = 1; i < Count(); ++i) length += Distance(points[i - 1], points[i]);
  for (Vec3& point : points) point *= TrackManager::kLapLength / length;
}

Vec3 RaceTrack::At(int index, float right, float up) const {
  // One added Count() allows indices down to -Count(), which covers the small look-back in Bend.
  const auto point = [&](int i) { return points[(i + Count()) % Count()]; };
  return point(index) + Cross(kUp, Normalized(point(index + 1) - point(index - 1))) * right +
         kUp * up;
}

float RaceTrack::Bend(int index) const {
  // Measuring over four points each way evens out the curve: a turn of 12 degrees with 30 m ahead
  // gives 0.4.
  const Vec3 in = At(index) - At(index - 4), out = At(index + 4) - At(index);
  return SignedAngle(in, out, kUp) / Length(out);
}

float RaceTrack::DistanceTo(Vec3 place) const {
  float nearest = 1e9f;
  // Distances are taken to the points, not the stretches between them, so the result can be
  // slightly too large.
  for (const Vec3& point : points) nearest = std::min(nearest, LengthSquared(Flat(place) - point));
  return std::sqrt(nearest);
}

void BuildRoadway(const RaceTrack& track, GameObject& parent) {
  parent.Add<BoxCollider>(Vec3(1400, 2, 1400), Vec3(200, -1, 0));
  MeshBuilder road, verge, line;
  for (int i = 0; i < track.Count(); ++i) {
    Ribbon(road, track, i, -kHalf, kHalf, 0);
    Ribbon(line, track, i, -kHalf, kHalf, 0);
    for (float side : {-1.f, 1.f}) {
      // Gravel lies on the outside of the bends, and mown stripes elsewhere.
      const bool gravel = track.Bend(i - 2) * side < -kKerbFrom;
      verge.Tint(gravel ? Rgb(0xe3cf9f) : i / 2 % 2 ? Rgb(0x7fb554) : Rgb(0x73aa4b));
      Ribbon(verge, track, i, side * kHalf, side * RaceTrack::kBarrier, 0);
    }
  }
  StaticBatch batch(128);
  batch.Spread(*road.BoxMap(8).Build(), {surfaces::Asphalt(), false});
  batch.Spread(*verge.BoxMap(10).Build(), {surfaces::Earth(), false});
  BatchStyle paint = surfaces::Markings();
  paint.maxDistance = 400;
  DrawMarkings(track, batch, paint);
  BuildBarriers(track, batch, parent);
  batch.Build(parent);

  // The tint comes after the ribbons, so only the start mark turns red; it lies 1 m up, over the
  // line.
  line.Tint(kKerbRed).Panel(kUp, {34, 9}, kUp);
  AddMeshChild(parent, "MapLine", line.Build(), Material::Make(Shader::Unlit))
      .Owner()
      .SetLayer(layers::kMinimap);
  parent.Find("MapLine")->Get<MeshRenderer>()->castShadows = false;
}

}  // namespace coachline::circuit
