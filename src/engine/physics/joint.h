#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class btTypedConstraint;

namespace coachline {

class RigidBody;

/// Pins its object's body to another at `anchor` and limits how far it may turn there. The pose at
/// the first physics step is the rest pose.
class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Ref<RigidBody> connectedBody;
  Vec3 anchor{0};  // in this object's axes
  // Degrees about this object's axes; equal limits lock an axis. Keep y within +-85.
  Vec3 lowerLimit{0};
  Vec3 upperLimit{0};

  // For the physics layer's own use.
  void Connect();
  void Disconnect();
  bool Holds(const RigidBody& body) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace coachline
