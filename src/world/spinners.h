#pragma once

#include "engine/scene/game_object.h"

namespace coachline {

/// Spins its object; as an `arrow` it also rises while the bus comes near.
class RotateGameObject : public Component {
 public:
  static constexpr bool kCloneable = true;

  float rot_speed_x = 0, rot_speed_y = 0, rot_speed_z = 0;  // degrees per second
  bool local = false;
  bool useUnscaledTime = false;
  bool arrow = false;
  float Distance = 100;  // from the bus

  void LateUpdate() override;
};

/// Spins about the vertical from a random start.
class Rotateobject : public Component {
 public:
  static constexpr bool kCloneable = true;

  float speed = 90;  // degrees per second

  void Start() override;
  void Update() override;
};

/// Turns about its own x axis.
class BasicTurner : public Component {
 public:
  float speed = 1;  // degrees per physics step

  void FixedUpdate() override { Owner().Rotate({speed, 0, 0}); }
};

/// Turns its object's kinematic body, which pushes what it meets.
class RigidbodyRotator : public Component {
 public:
  Vec3 velocity = kZero;  // degrees per second, of which 70% apply

  void FixedUpdate() override;
};

/// Swings to and fro about z.
class HammerMover : public Component {
 public:
  float rotateZ = 0;  // degrees

  void Start() override;
};

/// Slides to and fro.
class PlatformMover : public Component {
 public:
  Vec3 moveDistance = kZero;
  float movingTime = 2;  // s

  void Start() override;
};

}  // namespace coachline
