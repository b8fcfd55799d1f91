#pragma once

// Left-handed, metres: +x right, +y up, +z forward. Angles are degrees unless a name says radians.

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace coachline {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline float Clamp(float value, float low, float high) {
  return value < low ? low : value > high ? high : value;
}
inline float Clamp01(float value) { return Clamp(value, 0, 1); }
/// +1 for zero and above, otherwise -1.
inline float Sign(float value) { return value >= 0 ? 1.f : -1.f; }
/// Rounds halves to even.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

/// Blends with `t` clamped to 0..1, as every lerp here does.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between `a` and `b`, clamped to 0..1.
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// Carries `value` from the range `fromSource`..`toSource` to `fromTarget`..`toTarget` along a
/// straight line, unclamped, so that values beyond the range run on past it. A source range of no
/// width gives `fromTarget`, as `InverseLerp` gives 0.
inline float Remap(float value, float fromSource, float toSource, float fromTarget,
                   float toTarget) {
  if (fromSource == toSource) return fromTarget;
  return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}
/// An S-shaped rise from 0 at `a` to 1 at `b`.
inline float SmoothRise(float a, float b, float value) {
  const float t = InverseLerp(a, b, value);
  return t * t * (3 - 2 * t);
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0, length);
}
/// Runs from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}
/// The shortest turn from one heading to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped approach that takes about `smoothSeconds`; keep `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);
float SmoothDampAngle(float from, float to, float& velocity, float smoothSeconds,
                      float deltaSeconds);

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
/// The angle between two directions, in 0..180.
float Angle(Vec3 a, Vec3 b);
/// As `Angle`, positive for a right turn when `axis` is up.
float SignedAngle(Vec3 a, Vec3 b, Vec3 axis);
/// The yaw that faces along `direction`, in -180..180.
float Heading(Vec3 direction);
bool IsFinite(Vec3 v);

/// Applied z, then x, then y. Positive pitch (x) looks down, positive yaw (y) turns right.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// The inverse of `Euler`, each angle in 0..360. Looking straight up or down, all turn is yaw.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
/// Whether two rotations differ by less than about 0.16 degrees.
bool NearlyEqual(Quat a, Quat b);

/// A place and the way something faces there.
struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = kOne);

/// Smooth gradient noise in 0..1 with one feature per unit.
float PerlinNoise(float x, float y);

}  // namespace coachline
