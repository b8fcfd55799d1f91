/*
 * Paints arrows and words on the roads as decals cut to the road's surface. BuildRoadDecals makes
 * three materials that all the decals share, picks spots measured along the lanes, and has Project
 * cut each decal from a temporary strip of road. It needs the finished lane lines of the map.
 */
#include "content/map/scenery/surfaces.h"
#include "content/map/world_things.h"
#include "engine/render/canvas.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "world/mesh_decal.h"

namespace coachline {
namespace {

constexpr Vec3 kDecalHalfSize{1.7f, 3.6f, 1};  // m across, along and deep

MaterialPtr PaintOf(std::function<void(Canvas&)> paint) {
  MaterialPtr material = Material::Make(Shader::Lit, kRoadPaint,
                                        Texture::Painted(128, 128, std::move(paint)), Blend::Alpha);
  // Without this, filtering at one edge of the picture would blend in texels from the opposite
  // edge.
  material->texture->repeat = false;
  // The decal lies in the plane of the road, so it is biased to win the depth test.
  material->depthBias = 0.04f;
  material->wettable = true;
  return material;
}

MaterialPtr Word(const char* word) {
  return PaintOf([word](Canvas& canvas) {
    // Doubling the height makes the 60-unit text about 120 high, which still fits the 128-unit
    // canvas. The decal, 3.4 m by 7.2 m, stretches it further, so that it reads from a low angle.
    canvas.Push({64, 64}, 0, {1, 2});
    canvas.Text(word, {0, 0}, {.size = 60, .maxWidth = 120});
    canvas.Pop();
  });
}

/// Projects a picture straight down onto a road.
void Project(GameObject& parent, const WorldMap& map, RoadSpot spot, const MaterialPtr& paint) {
  const MapPose pose = map.PoseAt(spot);
  // Sixteen metres of lane, more than the 7.2 m decal, so that its ends have road under them on a
  // bend too.
  const Polyline under = map.WayLine(spot.way).Stretch(spot.along - 8, spot.along + 8);
  MeshRenderer& road = AddMeshChild(
      parent, "Road", MeshBuilder().Extrude({{-3, 0}, {3, 0}}, under.Points()).Build());
  GameObject& object = parent.AddChild("Decal", pose.position, Euler(90, pose.yaw, 0));
  object.SetLocalScale(kDecalHalfSize);
  MeshDecal& decal = object.Add<MeshDecal>();
  decal.targetMesh = road.Owner();
  decal.m_Material = paint;
  // Has to run once the scale, mesh and paint are set, and before the strip is destroyed below.
  decal.Recalculate();
  object.Get<MeshRenderer>()->maxDistance = 120;
  // The road that is drawn is merged into chunks; this piece of it was only for cutting.
  DestroyImmediate(road.Owner());
}

}  // namespace

void BuildRoadDecals(Scenery& scenery) {
  const WorldMap& map = scenery.map;
  GameObject& parent = scenery.Root(Group::Permanent).AddChild("Decals");
  const MaterialPtr arrow = PaintOf([](Canvas& canvas) {
    canvas.Polygon({{58, 120}, {58, 44}, {40, 44}, {64, 6}, {88, 44}, {70, 44}, {70, 120}}, kWhite);
  });
  const MaterialPtr slow = Word("SLOW");
  const MaterialPtr bus = Word("BUS");
  for (const Junction& junction : map.junctions) {
    for (const Arm& arm : junction.arms) {
      // Arms point away from the junction; the arrow belongs on the lane that arrives, 14 m before
      // the mouth.
      const Way in = arm.out.Opposite();
      if (junction.lights) Project(parent, map, {in, map.WayLine(in).Length() - 14}, arrow);
    }
  }
  for (const Toll& toll : map.tolls) {
    for (const MapPose& gate : toll.gates)
      Project(parent, map, map.NearestLane(gate.At(0, -28), gate.Forward()), slow);
  }
  for (const Yard& yard : map.yards) {
    // The road from the mouth to the gate is at most 34 - 12 = 22 m long, so this arrow lies at
    // least 10 m inside the yard, and the one on the way out at least 8 m.
    Project(parent, map, {{yard.road, true}, 32}, arrow);
    Project(parent, map, {{yard.road, false}, map.WayLine({yard.road, false}).Length() - 30},
            arrow);
  }
  for (const Station& station : map.stations)
    Project(parent, map, {{map.yards[station.yard].road, true}, 9}, bus);
}

}  // namespace coachline
