/*
 * Keeps an arrow over the bus and fits event markers to the surfaces around them. For a marker of
 * type 0 the seating is delayed, and a contact before then moves the marker instead and cancels
 * the seating.
 */
#include "traffic/guidance/nav_markers.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace coachline {
namespace {

constexpr float kSeatingReach = 500;  // m
constexpr int kNudgingLayer = 17;

}  // namespace

void NavArrow::LateUpdate() {
  if (!carTransform || !target) return;
  Owner().SetPosition(carTransform->Position() + above);
  Owner().LookAt(target->Position());
}

void eventNavCollider::Start() {
  if (colliderType != 0) {
    forceTrigger();
  } else {
    Invoke(1.3f, &eventNavCollider::forceTrigger);
  }
}

void eventNavCollider::forceTrigger() {
  if (touch) return;
  const Vec3 at = Owner().Position();
  auto hit = physics::Raycast(at, Owner().Up(), kSeatingReach, layerMask);
  if (!hit) hit = physics::Raycast(at, -Owner().Up(), kSeatingReach, layerMask);
  if (!hit) return;
  const GameObject& surface = hit->collider->Owner();
  // Height and rotation are those of the object hit, not of the point of impact; x and z stay as
  // they were.
  Owner().SetPose({at.x, surface.Position().y, at.z}, surface.Rotation());
}

void eventNavCollider::OnTriggerEnter(Collider& other) {
  if (touch || colliderType != 0 || other.Owner().Layer() != kNudgingLayer) return;
  touch = true;
  Owner().SetLocalScale(Vec3(3));
  const Vec3 at = Owner().Position();
  const Bounds bounds = other.WorldBounds();
  const Vec3 gap = glm::clamp(at, bounds.min, bounds.max) - at;
  // A gap of (2, 0, 1) to the nearest point of the bounds moves the marker by (7, 0, 1.5). If the
  // x gap is negative it stays put.
  Owner().SetPosition(
      at + Vec3(gap.x > 0 ? gap.x * 3.5f : 0, 0, gap.x >= 0 && gap.z > 0 ? gap.z * 1.5f : 0));
}

}  // namespace coachline
