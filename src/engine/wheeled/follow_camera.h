#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

class Camera;
struct Collision;

/// The rig of a vehicle's camera: this object follows the vehicle, and its first child, the pivot,
/// carries the camera and takes the jolts of contacts.
class FollowCamera : public Component {
 public:
  enum class Mode { ThirdPerson, FirstPerson, Orbit };

  /// What to follow: an object on or below a `RigidBody`.
  Ref<GameObject> playerCar;
  Ref<GameObject> pivot;
  Ref<Camera> camera;

  float TPSDistance = 12;  // m
  float TPSHeight = 4.5f;  // m
  float TPSRotationDamping = 5;
  float TPSMinimumFOV = 52;  // degrees
  float TPSMaximumFOV = 68;
  float firstPersonFOV = 62;
  float orbitFOV = 55;
  float targetFieldOfView = 52;
  float speed = 0;  // km/h along the vehicle's nose, eased

  /// Moves the rig in the orbit view; whoever owns the dragging supplies it.
  std::function<void(FollowCamera&)> orbitStep;

  Mode CurrentMode() const { return mode; }
  /// In the first-person view the caller hangs the rig on a mount; the others take it off again.
  void SetMode(Mode newMode);
  void Jolt(const Collision& collision);
  /// Brings a wanted position nearer to `focus` if land or a building would hide the vehicle.
  Vec3 KeepInSight(Vec3 focus, Vec3 wanted);

  void Awake() override;
  void LateUpdate() override;

 protected:
  virtual void FollowFromBehind() = 0;

 private:
  Mode mode = Mode::ThirdPerson;
  float clearShare = 1;
};

}  // namespace coachline
