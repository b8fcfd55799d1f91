#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

class ComputerDriver;
class PathCart;
class SplinePath;
class VehicleController;

/// Holds the looped paths that bots roam along: the children of `_pathParents`.
class AIManager : public Component {
 public:
  static inline Ref<AIManager> Instance;

  void Awake() override { Instance = this; }
  /// The nearest, or the first if none is near.
  SplinePath& SelectPath(const GameObject& bot) const;

  Ref<GameObject> _pathParents;
};

/// Drives a bot: it steers at a cart that runs ahead along a path, and waits when the bus lags.
class AIController : public Component {
 public:
  enum class GameEvents { FreeRoam, TimeTrial, Drift, Drag };

  AIController(float level, GameEvents kind) : AI_LEVEL(level), _GameEvents(kind) {}
  static float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 n) { return SignedAngle(a, b, n); }

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool complete = false;

 private:
  void WaitStart();
  void RandomRanger();
  /// Steers at the way to the cart, and returns how far along its path the bot is.
  float Steer() const;
  /// Puts a bot that has gained no ground for a while back on its path, clear of the others.
  void WatchProgress(float along);
  void GameFinishedOnline();
  void CompleteWaitPlayer() const;
  void StopAI() const;

  float AI_LEVEL;  // skill, 70 to 99
  GameEvents _GameEvents;
  Ref<VehicleController> controller;
  Ref<ComputerDriver> driver;
  Ref<PathCart> _pathCart;
  float temp_Range = 0;  // m to the right of the cart
  bool started = false;
  bool onceComplete = true;  // the finish is still to be reported
  float maxSpeed = 0;        // the drag racer's top speed, km/h
  int Rand_Speed = 0;        // and the computer driver's limit
  float furthest = -1e9f;    // m: the most ground it has made on its course
  float sinceGain = 0;       // s since it last got further
};

}  // namespace coachline
