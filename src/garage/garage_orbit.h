#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// Turns the garage camera's pivot round the bus as a finger drags.
class CameraRotateAroundObject : public Component {
 public:
  /// A press or release of the touch area.
  void OnPress(bool pressed);

  void Start() override { RecordPivot(); }
  void Update() override;

  /// It turns only while one of these panels is shown.
  Ref<GameObject> b, bi;
  /// Stops the turning until the next press.
  bool reset = true;

 private:
  void RecordPivot();
  void PullBack(float pitchWhenLookingUp);

  bool touched = false;
  Vec2 started{0}, current{0};  ///< The touch, on the scale where the screen is 2 high.
  float xStartedPivot = 0, yStartedPivot = 0;
};

}  // namespace coachline
