/*
 * Turns the hour and the weather settings into the values of an Atmosphere. Update moves the clock
 * and the clouds on, SunDirection places the sun for that hour, and CurrentAtmosphere blends the
 * two moods on either side of the sun's height, then greys and dims the result for the weather.
 * Enabled skies register in the render system's list, which Current reads.
 */
#include "engine/render/sky.h"

#include "engine/render/atmosphere.h"
#include "engine/render/render_system.h"
#include "engine/scene/time.h"

namespace coachline {
namespace {

/// The clear sky's look with the sun at one height.
struct Mood {
  float sunHeight;  ///< The y of the direction to the sun.
  Color zenith, horizon, cloudLit, cloudShade, glare;
  Vec3 light, ambientAbove, ambientBelow;
};

// The direct light passes through zero at the horizon, where the moon takes over from the sun.
// The moon is brighter than a real one, so that fields and verges still read at night.
constexpr Mood kMoods[] = {
    {-0.22f,
     Rgb(0x070d24),
     Rgb(0x1c2a4c),
     Rgb(0x36436a),
     Rgb(0x1a2340),
     Rgb(0x9fb2d9),
     {0.095f, 0.125f, 0.2f},
     {0.125f, 0.16f, 0.27f},
     {0.08f, 0.09f, 0.13f}},
    {0.0f,
     Rgb(0x33427f),
     Rgb(0xdd9277),
     Rgb(0xf7a684),
     Rgb(0x66587f),
     Rgb(0xff7a38),
     {0, 0, 0},
     {0.30f, 0.27f, 0.40f},
     {0.20f, 0.15f, 0.15f}},
    {0.14f,
     Rgb(0x4579c2),
     Rgb(0xf6cfa4),
     Rgb(0xffe6c4),
     Rgb(0xb3a1b3),
     Rgb(0xffb45e),
     {1.05f, 0.66f, 0.32f},
     {0.38f, 0.41f, 0.55f},
     {0.30f, 0.25f, 0.22f}},
    {0.45f,
     Rgb(0x2f7fdd),
     Rgb(0xc8e2f3),
     Rgb(0xffffff),
     Rgb(0xc3d2e8),
     Rgb(0xfff2cf),
     {0.86f, 0.74f, 0.54f},
     {0.38f, 0.46f, 0.62f},
     {0.38f, 0.35f, 0.31f}},
};

constexpr float kCloudDriftPerSecond = 0.0012f;
constexpr Vec3 kTowardsMoon{-0.48f, 0.60f, 0.64f};

// The weights add up to 1, so a neutral colour keeps its brightness before `dimming`. An `amount`
// of 0 returns the colour unchanged, and 1 gives a slightly bluish grey.
Vec3 Greyed(Vec3 color, float amount, float dimming) {
  const float grey = Dot(color, {0.35f, 0.5f, 0.15f});
  return Lerp(color, grey * dimming * Vec3(0.95f, 1, 1.07f), amount);
}

}  // namespace

Sky* Sky::Current() {
  // The sky enabled last wins. When it is disabled, the one enabled before it takes over again.
  const std::vector<Sky*>& skies = GetSystem<RenderSystem>().skies;
  return skies.empty() ? nullptr : skies.back();
}

void Sky::OnEnable() { GetSystem<RenderSystem>().skies.push_back(this); }
void Sky::OnDisable() { std::erase(GetSystem<RenderSystem>().skies, this); }

void Sky::Update() {
  // A 30-minute day moves the hour on by 24 / 1800, about 0.013, per second. Repeat wraps midnight
  // back to 0.
  if (dayLengthMinutes > 0) hour = Repeat(hour + Time::Delta() * 24 / (dayLengthMinutes * 60), 24);
  cloudDrift = Repeat(cloudDrift + Time::Delta() * kCloudDriftPerSecond, 1);
}

Vec3 Sky::SunDirection() const {
  constexpr float kDayHours = kSunsetHour - kSunriseHour;
  constexpr float kNoonHeightRadians = 56 * kDegToRad;
  const float sinceSunrise = Repeat(hour - kSunriseHour, 24);
  // Day takes the first half turn and night the second, at different speeds because they last 13.5
  // and 10.5 hours. At 12.75 the angle is a quarter turn and the sun's y is sin 56°, about 0.83;
  // at 0.75 it is three quarters, and y is about -0.83.
  const float angle =
      kPi * (sinceSunrise < kDayHours ? sinceSunrise / kDayHours
                                      : 1 + (sinceSunrise - kDayHours) / (24 - kDayHours));
  return {std::cos(angle), std::sin(angle) * std::sin(kNoonHeightRadians),
          -std::sin(angle) * std::cos(kNoonHeightRadians)};
}

Atmosphere Sky::CurrentAtmosphere() const {
  const Vec3 sun = SunDirection();
  // Stops at the last mood at the latest, so next - 1 and next are both valid for any sun height.
  // A sun at 0.07 falls between the moods at 0 and 0.14, with t = 0.5. The search relies on kMoods
  // being sorted by rising sunHeight.
  size_t next = 1;
  while (next + 1 < std::size(kMoods) && sun.y > kMoods[next].sunHeight) ++next;
  const Mood &low = kMoods[next - 1], &high = kMoods[next];
  const float t = InverseLerp(low.sunHeight, high.sunHeight, sun.y);
  const auto color = [&](Color Mood::*field) { return ToVec3(Lerp(low.*field, high.*field, t)); };
  const auto light = [&](Vec3 Mood::*field) { return Lerp(low.*field, high.*field, t); };

  const float grey = 1 - Clamp01(rayleighMultiplier);
  const float clear = 1 - SmoothRise(0.45f, 1, cloudCoverage);
  const float cloudLight = Lerp(0.5f, 1, cloudBrightness / 4);
  Atmosphere air;
  air.hasSky = true;
  air.shadows = clear > 0.1f;
  air.towardsLight = sun.y >= 0 ? sun : kTowardsMoon;
  // Even where `clear` is 0, 0.16 of the direct light remains.
  air.light = Greyed(light(&Mood::light), grey, 1) * Lerp(0.16f, 1, clear);
  air.ambientAbove = Greyed(light(&Mood::ambientAbove), grey, 1.05f);
  air.ambientBelow = Greyed(light(&Mood::ambientBelow), grey, 0.7f);
  air.zenith = Greyed(color(&Mood::zenith), grey, 0.95f);
  air.horizon = Greyed(color(&Mood::horizon), grey, 0.70f);
  air.cloudLit = Greyed(color(&Mood::cloudLit), grey, 1) * cloudLight;
  air.cloudShade = Greyed(color(&Mood::cloudShade), grey, 0.88f) * cloudLight;
  // The ends are given in falling order, so the stars come out as the sun sinks from -0.05 to
  // -0.22.
  air.stars = InverseLerp(-0.05f, -0.22f, sun.y) * clear;
  // Below the horizon the glare follows the stars instead of the clear sky. The default sunFlare
  // of 0.5 leaves the mood's colour at its own strength.
  air.glare = color(&Mood::glare) * (sun.y >= 0 ? clear : air.stars) * (2 * sunFlare);
  air.cloudCover = cloudCoverage;
  air.cloudDrift = cloudDrift;
  air.farHills = farHills;
  air.fogginess = fogginess;
  return air;
}

}  // namespace coachline
