#pragma once

#include "engine/scene/component.h"

namespace coachline {

class RigidBody;

/// Pushes a bus forwards for as long as it is on a boost pad.
class SpeedBooster : public Component {
 public:
  Ref<RigidBody> carRigidbody;
  void FixedUpdate() override;
};

}  // namespace coachline
