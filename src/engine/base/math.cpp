/*
 * Supplies the angle, smoothing, rotation and noise functions that are too long for the header.
 * Vector normalization gives zero for tiny input, and the rotation builders test for that zero to
 * choose a fallback instead of dividing by nothing. The three spring functions share one step and
 * differ only in type or in how the goal is chosen. Rotations are taken to be unit quaternions.
 */
#include "engine/base/math.h"

#include <cstdint>

namespace coachline {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
  const float length = glm::length(v);
  return length > kTinyLength ? v / length : V(0);
}

// The closed-form step of a critically damped spring.
template <class V>
V DampedStep(V from, V to, V& velocity, float smoothSeconds, float deltaSeconds) {
  // The floor keeps a zero smoothing time from dividing by zero.
  const float stiffness = 2 / std::max(smoothSeconds, 1e-4f);
  const float decay = std::exp(-stiffness * deltaSeconds);
  const V offset = from - to;
  // Uses the velocity from before the step, so it must come before the update below. From 0 to 10
  // at rest, with 0.5 s smoothing and a 0.25 s step, stiffness is 4, offset and drift are both
  // -10, and the result is about 2.64.
  const V drift = (velocity + stiffness * offset) * deltaSeconds;
  velocity = (velocity - stiffness * drift) * decay;
  return to + (offset + drift) * decay;
}

float WrapDegrees(double radians) {
  const double degrees = radians * 180 / M_PI;
  // Rounding noise just below zero must not read back as 360.
  if (std::abs(degrees) < 1e-4) return 0;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

float CornerSlope(int cellX, int cellY, float dx, float dy) {
  // Unsigned arithmetic lets negative cells wrap in a defined way, and the same corner always gets
  // the same hash.
  uint32_t hash =
      static_cast<uint32_t>(cellX) * 0x8da6b343u ^ static_cast<uint32_t>(cellY) * 0xd8163841u;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  constexpr float kDiagonal = 0.70710678f;
  constexpr float kSlopes[8] = {1, kDiagonal, 0, -kDiagonal, -1, -kDiagonal, 0, kDiagonal};
  const uint32_t direction = hash >> 29;
  // The top three hash bits pick one of eight unit directions. The table holds cosines in steps of
  // 45 degrees, and six places further on is the matching sine.
  return kSlopes[direction] * dx + kSlopes[(direction + 6) % 8] * dy;
}

}  // namespace

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
  // -20. A half turn gives 180.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
  return DampedStep(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
  return DampedStep(from, to, velocity, smoothSeconds, deltaSeconds);
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothSeconds,
                      float deltaSeconds) {
  // The goal is moved to the nearest equivalent angle, so the result may leave 0..360.
  return DampedStep(from, from + DeltaAngle(from, to), velocity, smoothSeconds, deltaSeconds);
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return v - unit * Dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
  if (Length(a) < kTinyLength || Length(b) < kTinyLength) return 0;
  // Both arguments carry the product of the lengths, which cancels, so the inputs need not be
  // units. Unlike an arc cosine, this stays accurate near 0 and 180.
  return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) { return Angle(a, b) * Sign(Dot(axis, Cross(a, b))); }

float Heading(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat Euler(float x, float y, float z) {
  // `AngleAxis` about each axis; they are units already, so normalizing them would change nothing.
  return glm::angleAxis(y * kDegToRad, kUp) * glm::angleAxis(x * kDegToRad, kRight) *
         glm::angleAxis(z * kDegToRad, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about the same line and forward has no heading,
  // so yaw is read from the right axis and roll is set to 0.
  if (level < 1e-3) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)),
          WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  const Vec3 x = Normalized(Cross(up, z));
  // Forward runs along up, so no right axis follows from them; take the direct turn instead.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::quat_cast(Mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  Vec3 axis = Cross(Normalized(from), Normalized(to));
  if (Length(axis) <= kTinyLength) {
    // Parallel or opposite directions have no cross product. Any perpendicular axis serves for a
    // half turn, and the choice of helper avoids one nearly parallel to `from`.
    axis = ProjectOnPlane(std::abs(Normalized(from).y) < 0.9f ? kUp : kRight, from);
  }
  return AngleAxis(Angle(from, to), axis);
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; the sign picks the nearer one. The blend
  // is shorter than a unit, hence the normalizing.
  return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // The absolute value takes the shorter way round, keeping the angle in 0..180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

bool NearlyEqual(Quat a, Quat b) { return Angle(a, b) < 0.16f; }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

float PerlinNoise(float x, float y) {
  // Floor, not truncation, keeps cells even across zero.
  const int cellX = static_cast<int>(std::floor(x));
  const int cellY = static_cast<int>(std::floor(y));
  const float dx = x - cellX, dy = y - cellY;
  const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const auto row = [&](int j) {
    return Lerp(CornerSlope(cellX, cellY + j, dx, dy - j),
                CornerSlope(cellX + 1, cellY + j, dx - 1, dy - j), fade(dx));
  };
  // Unit slopes reach at most 0.7071 either way, so this factor brings the noise to -0.5..0.5
  // before the shift. At whole coordinates the result is 0.5.
  return Clamp01(0.5f + 0.70710678f * Lerp(row(0), row(1), fade(dy)));
}

}  // namespace coachline
