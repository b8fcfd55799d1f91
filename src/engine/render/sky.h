#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

struct Atmosphere;

/// The scene's sky: it keeps the hour, and gives the sun or moon, the ambient light and the haze.
class Sky : public Component {
 public:
  static constexpr float kSunriseHour = 6;
  static constexpr float kSunsetHour = 19.5f;

  /// The enabled sky, or null.
  static Sky* Current();

  bool IsDay() const { return hour >= kSunriseHour && hour < kSunsetHour; }
  bool IsNight() const { return !IsDay(); }
  /// Points at the sun, which is below the horizon at night.
  Vec3 SunDirection() const;
  Atmosphere CurrentAtmosphere() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  float hour = 12;              ///< 0..24
  float dayLengthMinutes = 30;  ///< Of game time; 0 stops the clock.

  float rayleighMultiplier = 1;  ///< 1 is a blue sky, 0 a grey one.
  float fogginess = 0;           ///< 0..1
  float cloudCoverage = 0.2f;    ///< 0..1
  float cloudBrightness = 4;     ///< 4 is white, 0.5 a rain cloud.
  bool farHills = true;          ///< Pale ridges all round the horizon.
  float sunFlare = 0.5f;         ///< Strength of the glare round the sun.

 private:
  float cloudDrift = 0;
};

}  // namespace coachline
