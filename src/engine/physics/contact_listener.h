#pragma once

#include <vector>

#include "engine/base/math.h"

namespace coachline {

class Collider;

struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0};  // from the other collider towards the listener's
};

/// A contact that has just begun, as one of its two sides sees it.
struct Collision {
  Collider& own;
  Collider& other;
  Vec3 relativeVelocity;  // of the other side, just before the impact
  std::vector<ContactPoint> contacts;
};

/// A second base class for components that want contacts. Those on a collider's object and on its
/// body's object are told, even while switched off.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

}  // namespace coachline
