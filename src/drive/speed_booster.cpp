/*
 * Pushes the assigned body along its own forward axis at each fixed update, if set.
 */
#include "drive/speed_booster.h"

#include "engine/physics/rigid_body.h"

namespace coachline {
namespace {

constexpr float kBoostForce = 50000;  // N

}  // namespace

void SpeedBooster::FixedUpdate() {
  if (carRigidbody) carRigidbody->AddRelativeForce(kForward * kBoostForce);
}

}  // namespace coachline
