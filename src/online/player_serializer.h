#pragma once

#include "engine/net/wire.h"
#include "engine/scene/component.h"

namespace coachline {

/// Whether a pose from another client is made of numbers, and lies in the world.
bool IsPlausible(const Pose& pose);

/// A bus's stream: its owner writes its pedals and motion, and the other clients replay them.
class PlayerSerializer : public Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  WireList Write() const;
  /// A state that is not nine usable values is ignored.
  void Read(const WireList& values);

  float _gasInput = 0, _steerInput = 0, _extraNos = 0;
  bool _gasPressed = false, _brakePressing = false, _handBrakePressing = false,
       _NOSPressing = false;

 private:
  void ReplayMotion() const;
  void ReplayControls() const;

  Pose correctPose;
  Vec3 currentVelocity = kZero;
  double updateTime = 0;
};

}  // namespace coachline
