#pragma once

// Each of these moves the camera on its own object.

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline::circuit {

class CarEngine;
class UiManager;

/// Glides to the grid, then hands over to the race.
class StartingGridDollyCam : public Component {
 public:
  Ref<GameObject> target;
  Ref<UiManager> camManager;
  float speed = 4, stopDistance = 3, lookDistance = 10;
  bool lookAtTarget = false;
  Vec3 targetOffSet{0};  ///< In the target's axes.

  void ResetCamera() const;

  void Awake() override;
  void OnEnable() override { ResetCamera(); }
  void LateUpdate() override;

 private:
  Pose resetPose;
};

/// The view from the cockpit; it turns a little after the car.
class DriverCam : public Component {
 public:
  Ref<CarEngine> _car;
  Ref<GameObject> _target;
  float _rotationalDamping = 15, _virtualSensitivy = 1;

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  float _defaultFOV = 0;
};

/// Trails a car, swinging out when it turns.
class ChaseCam : public Component {
 public:
  Ref<GameObject> Target;
  float Offset = 5.95f, Height = 1.96f, Sensitivity = 45, ResetSpeed = 0.4f;
  Vec3 TargetLookOffset{0, 2, 0};

  static float FindSignedAngle(Vec3 from, Vec3 to);

  void Start() override;
  void FixedUpdate() override;

 private:
  Vec3 Behind() const;

  float _orbitAngle = 0, _orbitSpeed = 0, _dampVelocity = 0;
  Vec3 _prevOffsetVector{0};
};

/// Circles above a car.
class ArielCam : public Component {
 public:
  Ref<GameObject> Target;
  Vec3 Offset{0};
  float InitialAngle = 0, OrbitSpeed = 0;  ///< degrees, and degrees a second

  void Start() override;
  void LateUpdate() override;

 private:
  float _orbitAngle = 0;
};

/// Stays where it is and watches a car.
class StaticCam : public Component {
 public:
  Ref<GameObject> target;
  bool TrackTarget = true;

  void LateUpdate() override;
};

/// A camera that feeds a screen in the cockpit, which is dark while the camera is off.
class ScreenCam : public Component {
 public:
  MaterialPtr screen;
  Color offColor = kBlack, onColor{0.5f, 0.5f, 0.5f, 1};

  void OnEnable() override;
  void OnDisable() override;
};

/// Feeds the map.
class GpsCam : public ScreenCam {
 public:
  Ref<GameObject> mapTarget;

  void Update() override;
};

/// Feeds the rear-view mirror.
class MirrorCam : public ScreenCam {
 public:
  void OnDisable() override;
};

}  // namespace coachline::circuit
