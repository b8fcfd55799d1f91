#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/game_object.h"

namespace coachline {

/// The weather of a drive: every tenth one starts wet, and two showers may come by day.
class Rain : public Component {
 public:
  Ref<Sky> todSky;
  Ref<GameObject> rainMount;  // on the follow camera

  Ref<GameObject> rainObj;
  bool rainStarted = false;
  int rainCount = 0;   // of the two chances used
  float playTime = 0;  // s
  float rainTime = 0;  // s

  /// Counts this drive, and starts it in rain if its turn has come.
  void BeginDrive();
  /// Starts or stops the rain. Only a start can be immediate.
  void RainStatus(bool status, bool immediately);
  void ChangeRainView(int cameraMode) const;

  void Update() override;

 private:
  void rainUpdate(float wetness) const;
  void rainStart();
  void rainStop();
};

}  // namespace coachline
