/*
 * Paints the world map into one shared texture and finds where the barriers of a road lock stand.
 * MapPicture sets up a canvas in world metres, then paints land, water and roads in that order,
 * each covering what lies beneath. MapPictureUv uses the same scale and flip, so a change to the
 * one needs the same change to the other.
 */
#include "content/map/map_picture.h"

#include "content/map/scenery/land_cover.h"
#include "content/map/scenery/scenery.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace coachline {
namespace {

constexpr int kPixels = 1536;
constexpr Color kSea = Rgb(0x3d9cc6);
constexpr Color kBeach = Rgb(0xe6d2a0);

std::vector<Vec2> PlanOf(const Polyline& line) {
  std::vector<Vec2> points;
  for (Vec3 point : line.Points()) points.push_back(Plan(point));
  return points;
}

void PaintPlot(Canvas& canvas, const Plot& plot, Color color, float radius) {
  // Yaw counts clockwise from north, hence the negated turn.
  canvas.Push(Plan(plot.centre.position), -plot.centre.yaw);
  canvas.Rect(-plot.size.x / 2, -plot.size.y / 2, plot.size.x, plot.size.y, color, radius);
  canvas.Pop();
}

void PaintLand(Canvas& canvas, const WorldMap& map) {
  const Land& land = map.land;
  ForEachPoint({{}, Vec2(kMapHalfSize * 2)}, 24, [&](Vec2 at) {
    const float height = land.DryHeight(at);
    if (land.Dunes(at) > 0.5f) {
      canvas.Circle(at, 21, kBeach);
    } else if (height > 26) {
      // Rounding to steps of 30 m gives bands of colour: a height of 95 m gives 3 / 4 of the way
      // to the grey.
      canvas.Circle(at, 21, Lerp(Rgb(0x6f9f5c), Rgb(0xa3a48c), std::floor(height / 30) / 4));
    } else if (Woodland(at) > 0.6f) {
      canvas.Circle(at, 20, Rgb(0x76ab60));
    }
  });
  for (const District& district : land.districts) {
    if (district.level) PaintPlot(canvas, district.plot, Rgb(0xcdc8b8), 50);
  }
}

void PaintWater(Canvas& canvas, const Land& land) {
  std::vector<Vec2> coast;
  for (float z = kMapHalfSize; z > land.southCoast; z -= 20) {
    // On the coast line itself InlandDistance is just the depth of the bays, so subtracting it
    // moves the point out to the shore.
    coast.emplace_back(land.westCoast - land.InlandDistance({land.westCoast, z}), z);
  }
  for (float x = land.westCoast; x <= kMapHalfSize + 20; x += 20) {
    coast.emplace_back(x, land.southCoast - land.InlandDistance({x, land.southCoast}));
  }
  // The beach is drawn before the sea, which then hides its outer half and leaves about 22 m on
  // land.
  canvas.Line(coast, 44, kBeach);
  // The coast runs south and then east; these three corners lead back round the sea and close the
  // polygon.
  coast.insert(coast.end(),
               {{kMapHalfSize, -kMapHalfSize}, Vec2(-kMapHalfSize), {-kMapHalfSize, kMapHalfSize}});
  canvas.Polygon(coast, kSea);
  canvas.Line(PlanOf(land.river), 52, kSea);
  canvas.Circle(land.lake, land.lakeRadius, kSea);
}

void PaintRoads(Canvas& canvas, const WorldMap& map) {
  constexpr Color kFills[] = {kWhite, kWhite, Rgb(0xffd27a), Rgb(0xc79a62)};  // by road kind
  for (const OpenGround& ground : map.grounds) {
    PaintPlot(canvas, ground.plot, ground.dirt ? Rgb(0xd2ac74) : Rgb(0xa9aaa8), 8);
  }
  // All casings go down before any fill, so no dark edge crosses a junction. The widths differ by
  // 7 m, which leaves 3.5 m of casing on each side.
  for (const bool casing : {true, false}) {
    const float extra = casing ? 10 : 3;
    for (const Road& road : map.roads) {
      std::vector<Vec2> points = PlanOf(road.centre);
      // The junction middles are added at both ends so that the roads meet.
      points.insert(points.begin(), Plan(map.junctions[road.from].position));
      points.push_back(Plan(map.junctions[road.to].position));
      canvas.Line(points, ProfileOf(road.kind).halfWidth * 2 + extra,
                  casing ? Rgb(0x55657a) : kFills[static_cast<int>(road.kind)]);
    }
    for (const Yard& yard : map.yards) {
      PaintPlot(canvas, {yard.Paved().centre, yard.Paved().size + extra},
                casing ? Rgb(0x55657a) : kWhite, 12);
    }
  }
  for (const Toll& toll : map.tolls) PaintPlot(canvas, {toll.centre, {28, 9}}, Rgb(0x2f8f5b), 3);
  for (const FuelStation& fuel : map.fuelStations) {
    canvas.Circle(Plan(map.yards[fuel.yard].Paved().centre.position), 11, Rgb(0xd8463a));
  }
}

}  // namespace

TexturePtr MapPicture() {
  return Resources::Shared<Texture>("Map/Picture", [] {
    TexturePtr picture = Texture::Painted(kPixels, kPixels, [](Canvas& canvas) {
      canvas.Fill(Rgb(0x93bf6e));
      const float scale = kPixels / (kMapHalfSize * 2);
      // The origin moves to the middle of the picture, and the negative y scale puts north at the
      // top, as canvas y runs downwards.
      canvas.Push(Vec2(kPixels / 2), 0, {scale, -scale});
      PaintLand(canvas, GetWorldMap());
      PaintWater(canvas, GetWorldMap().land);
      PaintRoads(canvas, GetWorldMap());
      canvas.Pop();
    });
    picture->repeat = false;
    picture->opaque = true;
    return picture;
  });
}

// The north-east corner of the map gives (1, 0), and the middle gives (0.5, 0.5).
Vec2 MapPictureUv(Vec3 point) { return Vec2(point.x, -point.z) / (kMapHalfSize * 2) + 0.5f; }

std::vector<LockGate> GatesOfLock(const WorldMap& map, int lock) {
  std::vector<LockGate> gates;
  for (const Junction& junction : map.junctions) {
    // A junction is on the border if a road there, other than a yard's, has a different lock. With
    // roads of lock 2, 2 and none, lock 2 gets two gates; a junction wholly inside the lock gets
    // none.
    const bool onBorder = std::ranges::any_of(junction.arms, [&](const Arm& arm) {
      return map.roads[arm.out.road].lock != lock && map.roads[arm.out.road].yard == kNone;
    });
    for (const Arm& arm : junction.arms) {
      if (onBorder && map.roads[arm.out.road].lock == lock)
        gates.push_back({arm.mouth.Moved(0, 4), arm.halfWidth});
    }
  }
  return gates;
}

}  // namespace coachline
