#pragma once

#include <optional>
#include <set>

#include "engine/input/key.h"
#include "engine/navigation/polyline.h"
#include "engine/scene/game_object.h"

namespace coachline {
class TrafficLightRayCeck;
class VehicleController;
}  // namespace coachline

namespace coachline::play {

/// Drives the player's bus along a line with the keys that work the pedals, the steering and the
/// gear lever. It slows for bends, queues, stops at red lights and barriers, and frees itself.
class AutoDriver {
 public:
  explicit AutoDriver(float topKmh);
  ~AutoDriver();

  /// Takes a new line, from the place on it that is nearest to the bus.
  void Follow(Polyline newLine, bool stopAtItsEnd);
  /// Sets the keys for the next tick.
  void Drive();

  const Polyline& Line() const { return line; }
  float MetresLeft() const { return line.Length() - progress; }
  bool Arrived() const;

  bool obeysLights = true;

 private:
  VehicleController& Bus() const;
  void Hold(Key key, bool down);
  void Steer(bool reversing);
  void WorkPedals(float wantedSpeed);
  void SelectDirection(bool reverse);
  float BendSpeed() const;
  /// Metres that the bus's middle may still travel.
  float ClearRun();
  /// The same before it must give way to a vehicle that is about to cross its line.
  float RunBeforeCrossing(const GameObject& vehicle) const;
  /// How far ahead on the line something stands, if it is in the way.
  std::optional<float> AheadOnLine(Vec3 place, float halfWidth) const;

  float topSpeed;  // m/s
  Polyline line;
  bool stopsAtEnd = false;
  float progress = 0;
  std::pair<Vec2, Vec2> sightBounds;  // round the line from `progress` to `kSight` on
  std::set<Key> held;
  RefList<TrafficLightRayCeck> stopLines;
  float stuckSeconds = 0;
  float reverseSeconds = 0;
  int failedTries = 0;
  float leverSeconds = 0;
  float queuedSeconds = 0;
  float overtakingMetres = 0;
  float givingWaySeconds = 0;
  float nosingMetres = 0;
};

}  // namespace coachline::play
