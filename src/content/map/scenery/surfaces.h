#pragma once

#include "content/map/map_records.h"
#include "engine/render/static_batch.h"

namespace coachline {

inline constexpr float kRoadRepeatMetres = 12;
inline constexpr Color kRoadPaint = Rgb(0xf2f0e6);
inline constexpr Color kYellowPaint = Rgb(0xf2c23c);

/// The shared materials of the world's surfaces.
namespace surfaces {

/// A road's whole width with its lines; it repeats every `kRoadRepeatMetres`.
MaterialPtr Road(RoadKind kind);
MaterialPtr Asphalt();
MaterialPtr Slabs();
/// A grey grain for vertex colours to tint: grass, sand, gravel and rock.
MaterialPtr Earth();
/// The same with furrows.
MaterialPtr Crops();
MaterialPtr Water();

/// Large things in their vertex colours, seen from afar.
BatchStyle Plain();
/// Small things, drawn only nearby.
BatchStyle Detail();
/// Paint on the road.
BatchStyle Markings();
/// Lamps that shine in their vertex colours.
BatchStyle Glow();
/// A pool of light on the ground.
BatchStyle LightPool();

}  // namespace surfaces
}  // namespace coachline
