#pragma once

#include <optional>

#include "content/map/land.h"
#include "engine/base/color.h"

namespace coachline {

class Scenery;

/// What the bare ground is like at a place.
struct LandCover {
  Color color;
  float sand = 0;  ///< 0..1
};
LandCover CoverAt(const Land& land, Vec3 at, Vec3 normal);

/// How thickly trees stand at a place, 0..1.
float Woodland(Vec2 at);
Color WaterColor(float bedHeight);

struct Crop {
  Color color;
  bool turned = false;  ///< Its furrows run east to west.
};
/// What grows at a place, if it lies in a field.
std::optional<Crop> CropAt(const Scenery& scenery, Vec2 at);

}  // namespace coachline
