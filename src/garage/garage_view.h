#pragma once

#include "engine/render/fwd.h"
#include "garage/main_garage_manager.h"

namespace coachline {

class CameraRotateAroundObject;

/// The garage camera and its moves. It hangs from a centre, through the pivot that the player
/// turns.
class GarageView : public GarageTopic {
 public:
  Ref<GameObject> screenRatioPivot, cameraCenter, cameraRotatePivot, cameraAnimPivot, myCamera;
  Ref<Camera> mainCamera;
  Ref<CameraRotateAroundObject> cameraRotateAround;
  Vec3 camStartTopPos{0};
  /// The garage pose: the centre's angles, and the camera's own place and angles.
  Vec3 visualCameraRot{0}, visualCameraPos{0}, garageCameraRot{0};

  Ref<GameObject> cameraAroundButton;  ///< The area that turns the pivot.
  Ref<GameObject> firstMenuParent, driveParent, mainButtonsPivot, lookMenuParent;

  /// Takes the scene's pose as the home pose.
  void RecordPoses();
  void FirstCamPosChange();
  void VisualCamera();
  void GarageCamera() { VisualCamera(); }
  void CameraRotateAroundEnabled();
  void BackHomeCamera();
  // The workshop's views
  void UpgradeCamera();
  void RimsCamera();
  void RimPaintCamera();
  /// Swings the centre round to a yaw.
  void TweenCamera(float cameraCenterRotationY);
  void OpenCars();
  void OpenFirstMenu();
  void LookButton();
  /// Back from the look-around view to the first menu.
  void LeaveLook();

 private:
  void MoveCentre(Vec3 position, float moveSeconds, Vec3 angles, float turnSeconds);
  void MoveCameraHome(float seconds);
  void StraightenOrbit();
  void Zoom(float fieldOfView);
  void SlideMainButtons(float y, float alpha);

  float startedFieldOfView = 0;
  Vec3 startedCameraCenterPos{0}, startedCameraCenterRot{0};
  Vec3 startedMyCameraCenterPos{0}, startedMyCameraCenterRot{0};
  Vec3 startedcameraRotateAroundPos{0}, startedcameraRotateAroundRot{0};
};

}  // namespace coachline
