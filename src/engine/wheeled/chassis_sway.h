#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

class RigidBody;

/// Leans its object, the visible body, as the vehicle below it speeds up, brakes and turns.
class ChassisSway : public Component {
 public:
  float pitchPerAcceleration = 0.3f;  // degrees per m/s²
  float rollPerAcceleration = 0.6f;
  bool rollLocked = false;

  /// The nose-down lean in degrees.
  float Pitch() const { return lean.x; }

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  Ref<RigidBody> body;
  Vec3 lastVelocity{0};
  Vec2 wanted{0};  // pitch and roll
  Vec2 lean{0};
  Vec2 leanRate{0};
};

}  // namespace coachline
