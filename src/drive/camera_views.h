#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

class FollowCamera;

/// The views of the bus: third person, orbit, inside, hood and cinematic; and the opening swoop.
class CameraViews : public DriveTopic {
 public:
  enum View { kThirdPerson, kOrbit, kInside, kHood, kViewCount };

  int currentCameraModeNumber = kThirdPerson;
  std::string currentCameraMode = "TPS";  // or "ORBIT", "Inside", "Hood", "Cinematic"
  Ref<GameObject> orbitLogo;
  Ref<GameObject> finishedEventCinematicFade;
  Ref<GameObject> StartCamera;
  /// The button that cuts to another point; it shows in the cinematic view only.
  Ref<GameObject> cinematicCutButton;
  float stockTpsHeight = 0;

  // The orbit view; angles in degrees
  bool touchedOrbit = false;
  float distance = 2;
  float xSpeed = 20, ySpeed = 20;
  float yMinLimit = 0, yMaxLimit = 90;
  float smoothTime = 2;
  float rotationYAxis = 0, rotationXAxis = 0;
  float velocityX = 0, velocityY = 0;

  /// With false, the next view; with true, the present one again.
  void ChangeCamera(bool change);
  void UseTPSCamera();
  void UseOrbitCamera();
  void UseInsideCamera();
  void UseHoodCamera();
  void UseCinematicCamera();
  void ChangeCinematicCameraPosition();
  void DisableCinematicFade();
  void OrbitLogoHide();
  void DisableMainCamera(float realSeconds);
  /// Places the follow camera by the stored view distance.
  void ApplyViewDistance() const;

  void OnAwakeCall() override;
  void Start() override;
  void OnStartCall() override;

 private:
  void ShowBusFor(View view);
  void Orbit(FollowCamera& rig);
  Sequence startCamAfter(float moveSeconds, float farClip, float dropSeconds);
  Sequence CutToNextPoint();
  Sequence SwitchOffAfter(float realSeconds);

  int previousCinematicRandom = 0;
};

}  // namespace coachline
