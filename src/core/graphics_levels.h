#pragma once

#include <array>

namespace coachline {

/// What one graphics level draws. Each reader takes its own column; docs/rendering.md shows them.
struct GraphicsLevel {
  int trafficVehicles = 0;    ///< The traffic that the drive keeps around the bus.
  float worldFarClip = 0;     ///< m: the driving camera's as the scene wakes; areas scale it.
  float driveFarClip = 0;     ///< m: the driving camera's once the opening swoop has landed.
  float mirrorFarClip = 0;    ///< m: the cabin's mirror cameras.
  bool sunShadows = false;    ///< The sun's shadow map, and the bus's own under it.
  bool parkedCars = false;    ///< The parked cars along the streets.
  bool rainDrops = false;     ///< Without them a rain only darkens the sky; the wipers rest.
  bool haze = false;          ///< The haze shell round the driving camera.
  bool nitroStreaks = false;  ///< The nitro's motion blur.
  bool smoothEdges = false;   ///< The screen pass that smooths edges.
  float garageOcclusion = 0;  ///< The garage camera's shading in corners; 0 is none.
};

/// Low, medium and high, by the value of "CurrentGraphicsLevel".
inline constexpr std::array<GraphicsLevel, 3> kGraphicsLevels{{
    {.trafficVehicles = 25, .worldFarClip = 250, .driveFarClip = 125, .mirrorFarClip = 60},
    {.trafficVehicles = 40,
     .worldFarClip = 350,
     .driveFarClip = 300,
     .mirrorFarClip = 100,
     .sunShadows = true,
     .parkedCars = true,
     .rainDrops = true,
     .smoothEdges = true},
    {.trafficVehicles = 50,
     .worldFarClip = 400,
     .driveFarClip = 500,
     .mirrorFarClip = 200,
     .sunShadows = true,
     .parkedCars = true,
     .rainDrops = true,
     .haze = true,
     .nitroStreaks = true,
     .smoothEdges = true,
     .garageOcclusion = 0.6f},
}};

/// A stored level's settings; none for a value out of range, which leaves the scene's own.
const GraphicsLevel* GraphicsLevelFor(int level);
/// The settings of the level that "CurrentGraphicsLevel" holds, or none.
const GraphicsLevel* CurrentGraphics();
/// The nearest level's settings, for a reader that needs one whatever is stored.
const GraphicsLevel& NearestGraphics();

}  // namespace coachline
