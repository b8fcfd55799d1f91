/*
 * Casts a ray backwards from `Origin` on each physics step and keeps the result in `distance`.
 */
#include "vehicle/reverse_distance.h"

#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"

namespace coachline {

void carReverseDistance::Start() {
  Origin->SetPosition(Origin->Position() + Origin->Forward() * 1.5f);
}

void carReverseDistance::FixedUpdate() {
  const auto hit = physics::Raycast(Origin->Position(), -Origin->Forward());
  if (!hit) return;
  const int layer = hit->collider->Owner().Layer();
  // With the default limit of 20, a hit at 12 m reads 12, while one at 25 m or on either excluded
  // layer reads 1.
  const bool counts = hit->distance < static_cast<float>(maxDistance) && layer != layers::kBus &&
                      layer != layers::kIgnoredByRearProbe;
  distance = counts ? hit->distance : 1;
}

}  // namespace coachline
