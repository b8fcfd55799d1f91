// The surfaces that vehicles drive on: roads, junctions, bridges and open grounds.

#include <algorithm>

#include "content/map/scenery/scenery.h"
#include "content/map/scenery/surfaces.h"
#include "traffic/traffic_layers.h"

namespace coachline {
namespace {

constexpr Color kGravel = Rgb(0xb9ab8c);
constexpr Color kSand = Rgb(0xcda670);
constexpr Color kConcrete = Rgb(0xcfcabf);

/// Lays what borders a surface, to the right of `edge`.
void BuildBorder(Scenery& scenery, const Polyline& edge, RoadKind kind) {
  MeshBuilder border;
  // Outside streets the border is a plain shoulder that falls 0.3 m over 2.6 m. It has no kerb and
  // adds nothing for pedestrians to walk on.
  if (kind != RoadKind::Street) {
    border.Tint(kind == RoadKind::Dirt ? kSand : kGravel);
    border.Extrude({{0, 0}, {2.6f, -0.3f}}, edge.Points(), false, Shading::Smooth).BoxMap(6);
    scenery.Pave(border, surfaces::Earth(), kind == RoadKind::Dirt);
    return;
  }
  border.Extrude({{0.3f, kKerbHeight}, {kPavementWidth, kKerbHeight}}, edge.Points(), false,
                 Shading::Smooth, 4);
  // The walkable strip starts at the road's edge, not behind the kerb at 0.3 m, so it leaves no
  // gap in plan between pavement and road. The slopes below are left out of it.
  scenery.AddWalkable(
      MeshBuilder().Extrude({{0, kKerbHeight}, {kPavementWidth, kKerbHeight}}, edge.Points()),
      kPedestrianArea);
  // The kerb and the outer slope take their colour from within a single slab.
  border.Uv({{0.1f, 0.1f}, {0.1f, 0.1f}});
  border.Tint(Rgb(0xd8d8dc))
      .Extrude({{0, 0}, {0.3f, kKerbHeight}}, edge.Points(), false, Shading::Smooth);
  border.Extrude({{kPavementWidth, kKerbHeight}, {kPavementWidth + 0.9f, -0.3f}}, edge.Points(),
                 false, Shading::Smooth);
  scenery.Pave(border, surfaces::Slabs());
}

/// The deck, parapets and piers under a stretch of road, and an arch over each side.
void BuildBridge(Scenery& scenery, const Polyline& span, float halfWidth, Color paint) {
  // The outer edge of the deck, 1.2 m beyond the road. The parapet takes up the outermost 0.4 m of
  // it.
  const float side = halfWidth + 1.2f;
  MeshBuilder deck;
  // The profile runs from the road's right edge over one parapet, underneath, and over the other
  // parapet to the left edge. It stays open on top, where `BuildRoad` lays the surface.
  deck.Tint(kConcrete).Extrude({{halfWidth, 0},
                                {side - 0.4f, 0.05f},
                                {side - 0.4f, 1.1f},
                                {side, 1.1f},
                                {side, -1.3f},
                                {-side, -1.3f},
                                {-side, 1.1f},
                                {0.4f - side, 1.1f},
                                {0.4f - side, 0.05f},
                                {-halfWidth, 0}},
                               span.Points());
  // Paving gives the parapets collision. The arches and piers are only drawn.
  scenery.Pave(deck, nullptr);

  MeshBuilder frame;
  for (const float sign : {-1.0f, 1.0f}) {
    // Follows the middle of the parapet, with hangers about 11.5 m apart.
    const Polyline foot = span.Offset(sign * (side - 0.2f)).Resampled(span.Length() / 11.5f);
    std::vector<Vec3> arch;
    for (size_t i = 0; i < foot.Points().size(); ++i) {
      const float share = foot.DistanceOf(i) / foot.Length();
      // A parabola over the span: 0.5 m at both ends, 12.5 m at a quarter and 16.5 m in the
      // middle.
      arch.push_back(foot.Points()[i] + kUp * (0.5f + 64 * share * (1 - share)));
      frame.Tint(kWhite).Cylinder(foot.Points()[i], arch.back(), 0.12f, 0.12f, 4, false);
    }
    frame.Tint(paint).Tube(arch, 0.65f, 5);
  }
  for (const float share : {0.22f, 0.78f}) {
    const float along = span.Length() * share;
    // A pier reaches from 19 m to 1 m below the road, so its top is sunk 0.3 m into the deck,
    // whose underside is at 1.3 m.
    frame.Tint(kConcrete.Shaded(0.85f))
        .Push(span.PositionAt(along), {0, Heading(span.DirectionAt(along)), 0})
        .Box({0, -10, 0}, {side * 1.7f, 18, 3})
        .Pop();
  }
  scenery.Batch(Group::Permanent).Spread(*frame.Build(), surfaces::Plain());
}

void BuildRoad(Scenery& scenery, int number) {
  const Road& road = scenery.map.roads[number];
  const float halfWidth = ProfileOf(road.kind).halfWidth;
  MeshBuilder surface;
  surface.Extrude({{-halfWidth, 0}, {halfWidth, 0}}, road.centre.Points(), false, Shading::Smooth,
                  kRoadRepeatMetres);
  scenery.Pave(surface, surfaces::Road(road.kind), road.kind == RoadKind::Dirt);
  // The halves are separate areas so that paths can tell them apart: left of the centre line is
  // for traffic against the road's direction, right of it for traffic along it.
  scenery.AddWalkable(MeshBuilder().Extrude({{-halfWidth, 0}, {0, 0}}, road.centre.Points()),
                      kIncomingArea);
  scenery.AddWalkable(MeshBuilder().Extrude({{0, 0}, {halfWidth, 0}}, road.centre.Points()),
                      kOutgoingArea);

  // Splits the road into runs of equal `bridge` flags. A run ends on the first point of the next
  // one, so neighbours join: flags 0, 0, 1, 1, 0 give a bordered stretch from point 0 to 2 and a
  // bridge from 2 to 4. Comparing `first + 1` keeps an empty list from wrapping round.
  for (size_t first = 0, last = 0; first + 1 < road.bridge.size(); first = last) {
    while (last + 1 < road.bridge.size() && road.bridge[last] == road.bridge[first]) ++last;
    const Polyline stretch =
        road.centre.Stretch(road.centre.DistanceOf(first), road.centre.DistanceOf(last));
    if (road.bridge[first]) {
      BuildBridge(scenery, stretch, halfWidth,
                  road.kind == RoadKind::Highway ? Rgb(0xd9533c) : Rgb(0x3d86b8));
    } else {
      BuildBorder(scenery, stretch.Offset(halfWidth), road.kind);
      // The border is laid to the right of its edge, so the left side is built from the reversed
      // line.
      BuildBorder(scenery, stretch.Reversed().Offset(halfWidth), road.kind);
    }
  }
}

/// The stop line of the lane that comes in by an arm, and a crossing where there are pavements.
void MarkMouth(MeshBuilder& b, const Junction& junction, const Arm& arm, RoadKind kind) {
  b.Tint(kRoadPaint);
  if (junction.lights) {
    // The mouth faces away from the junction, so incoming traffic is at negative x. For a half
    // width of 5 m the line spans -4.7 to -1.1.
    b.Panel({-arm.halfWidth / 2 - 0.4f, 0.01f, 0}, {arm.halfWidth - 1.4f, 0.6f}, kUp);
    // The crossing lies on the junction's side of the stop line, from z = -1.3 to -4.7. A half
    // width of 5 m gives eight stripes.
    for (float x = 0.9f - arm.halfWidth; x < arm.halfWidth - 0.5f; x += 1.1f) {
      b.Panel({x, 0.01f, -3}, {0.55f, 3.4f}, kUp);
    }
  } else if (kind != RoadKind::Highway) {
    for (float x = -1.6f; x > 0.5f - arm.halfWidth; x -= 1.0f) {
      // A row of triangles whose tips point at the driver who has to give way.
      b.Triangle({x - 0.35f, 0.01f, -0.9f}, {x, 0.01f, 0}, {x + 0.35f, 0.01f, -0.9f});
    }
  }
}

/// Carries the main road's lines through a junction without lights.
void MarkThroughRoad(MeshBuilder& b, const Arm& arm, RoadKind kind, float length) {
  const RoadProfile& profile = ProfileOf(kind);
  const bool highway = kind == RoadKind::Highway;
  b.BothSides([&] {
    // Dashes 2.2 m long run from the mouth to the middle of the junction, where those of the
    // opposite arm take over.
    for (float z = -1.5f; z > -length; z -= 4.6f) {
      b.Tint(kRoadPaint).Panel({arm.halfWidth - (highway ? 1 : 0.4f), 0.01f, z}, {0.2f, 2.2f}, kUp);
      // Needs no tint of its own, as the road paint set for the edge line still holds.
      if (highway) b.Panel({(profile.lane + profile.innerLane) / 2, 0.01f, z}, {0.2f, 2.2f}, kUp);
      b.Tint(kind == RoadKind::Street ? kRoadPaint : kYellowPaint)
          .Panel({highway ? 0.45f : 1.05f, 0.01f, z}, {0.18f, 2.2f}, kUp);
    }
  });
}

void BuildJunction(Scenery& scenery, const Junction& junction) {
  const auto kindOf = [&](const Arm& arm) { return scenery.map.roads[arm.out.road].kind; };
  const auto countOf = [&](RoadKind kind) {
    return std::ranges::count(junction.arms, kind, kindOf);
  };
  const bool dirt = countOf(RoadKind::Dirt) > 1;
  // Corners made up of streets alone go without give-way marks on arms that run straight through.
  const bool townCorner = countOf(RoadKind::Street) == std::ssize(junction.arms);
  std::vector<Vec3> outline;
  for (size_t i = 0; i < junction.arms.size(); ++i) {
    const Arm& arm = junction.arms[i];
    const Arm& next = junction.arms[(i + 1) % junction.arms.size()];
    // Corners are appended in the order of the arms to form one closed outline, so this must come
    // before the `continue` for dirt arms.
    outline.insert(outline.end(), arm.corner.Points().begin(), arm.corner.Points().end());
    // A corner lies between this arm and the next, so one street among the two is enough to give
    // it a pavement.
    const bool paved = kindOf(arm) == RoadKind::Street || kindOf(next) == RoadKind::Street;
    BuildBorder(scenery, arm.corner.Reversed(), paved ? RoadKind::Street : kindOf(arm));
    if (kindOf(arm) == RoadKind::Dirt) continue;

    const bool through = std::ranges::any_of(junction.arms, [&](const Arm& other) {
      // Below -0.9 the two mouths face apart to within about 26 degrees. An arm cannot match
      // itself, since that gives 1.
      return Dot(other.mouth.Forward(), arm.mouth.Forward()) < -0.9f;
    });
    // At a junction of three arms without lights, the two opposite arms carry their lines through
    // and the third gets the give-way marks, unless it is a highway.
    const bool main = !junction.lights && through &&
                      (kindOf(arm) == RoadKind::Highway || junction.arms.size() == 3);
    scenery.Draw(Group::Permanent, arm.mouth, surfaces::Markings(), [&](MeshBuilder& b) {
      if (main) {
        MarkThroughRoad(b, arm, kindOf(arm), Distance(arm.mouth.position, junction.position));
      } else if (junction.lights || !townCorner || !through) {
        MarkMouth(b, junction, arm, kindOf(arm));
      }
    });
  }
  MeshBuilder plate;
  if (dirt) plate.Tint(Rgb(0xc49763));
  for (size_t i = 0; i < outline.size(); ++i) {
    // A fan round the junction's centre. The remainder joins the last point to the first.
    plate.Triangle(junction.position, outline[i], outline[(i + 1) % outline.size()]);
  }
  scenery.Pave(plate.BoxMap(kRoadRepeatMetres), dirt ? surfaces::Earth() : surfaces::Asphalt(),
               dirt);
  scenery.AddWalkable(plate, kWalkableArea);
}

void BuildOpenGround(Scenery& scenery, const OpenGround& ground) {
  const MapPose& centre = ground.plot.centre;
  const Vec2 half = ground.plot.size / 2.0f;
  MeshBuilder pad;
  pad.Tint(ground.dirt ? kSand : kWhite).Panel(centre.At(0, 0, -0.02f), ground.plot.size, kUp);
  // A low ramp all round lets a bus roll on and off anywhere.
  std::vector<std::vector<Vec3>> rings;
  for (const Vec2& spread : {Vec2(0, -0.02f), Vec2(2, -0.3f)}) {
    const Vec2 reach = half + spread.x;
    rings.push_back({centre.At(-reach.x, -reach.y, spread.y),
                     centre.At(reach.x, -reach.y, spread.y), centre.At(reach.x, reach.y, spread.y),
                     centre.At(-reach.x, reach.y, spread.y)});
  }
  // The outer ring has to come first, as the order decides which way the ramp faces.
  std::ranges::reverse(rings);
  pad.Loft(rings, true, Shading::Flat).BoxMap(kRoadRepeatMetres);
  scenery.Pave(pad, ground.dirt ? surfaces::Earth() : surfaces::Asphalt(), ground.dirt);
  if (ground.dirt) return;

  for (const float side : {-1.0f, 1.0f}) {
    for (float z = 12 - half.y; z < half.y - 12; z += 3) {
      scenery.Draw(Group::Permanent, centre.Moved(side * (half.x - 8), z), surfaces::Markings(),
                   [](MeshBuilder& b) {
                     b.Tint(kRoadPaint).Panel(kZero, {6, 0.15f}, kUp);
                   });
    }
  }
  Polyline circle;
  // 360 is included so that the last point falls on the first and closes the circle. Its radius is
  // 30 m whatever the size of the ground.
  for (int degrees = 0; degrees <= 360; degrees += 10) {
    circle.Append(centre.Moved(0, 0, static_cast<float>(degrees)).At(0, 30));
  }
  MeshBuilder ring;
  ring.Tint(kYellowPaint).Extrude({{-0.3f, 0}, {0.3f, 0}}, circle.Points());
  scenery.Batch(Group::Permanent).Spread(*ring.Build(), surfaces::Markings());
}

}  // namespace

void BuildRoads(Scenery& scenery) {
  for (int road = 0; road < std::ssize(scenery.map.roads); ++road) BuildRoad(scenery, road);
  for (const Junction& junction : scenery.map.junctions) {
    // A road's end with a single arm gets no plate.
    if (junction.arms.size() > 1) BuildJunction(scenery, junction);
  }
  for (const OpenGround& ground : scenery.map.grounds) BuildOpenGround(scenery, ground);
}

}  // namespace coachline
