#pragma once

#include "drive/menu_controller.h"

namespace coachline {

/// Switches the bus's gravity off inside no-gravity zones.
class GravityZones : public DriveTopic {
 public:
  Ref<GameObject> gravityEffect;  // the full-screen tint

  void EnterNoGravityZone();
  void ExitNoGravityZone();
  void DisableGravityEffect();

  void OnAwakeCall() override;

 private:
  Sequence GravityEffect();
  void FadeTint(float from, float to) const;

  Ref<GameObject> gravitySoundObject;
  SequenceHandle gravityCo;
};

}  // namespace coachline
