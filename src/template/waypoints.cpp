/*
 * Turns a list of waypoints into a closed loop measured by distance, and steers a target along it
 * ahead of a car. Awake builds the tables of nodes and distances, so it must run before a sample
 * means anything. Each TrackManager update then measures the speed, places the target and moves
 * the progress on.
 */
#include "template/waypoints.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace coachline::circuit {

void WaypointManager::Awake() {
  const std::size_t count = Waypoints.size();
  if (count < 2) return;
  float along = 0;
  // One pass more than there are waypoints closes the loop: a square with 10 m sides gets the
  // distances 0, 10, 20, 30 and 40.
  for (std::size_t i = 0; i <= count; ++i) {
    const Ref<GameObject> here = Waypoints[i % count], next = Waypoints[(i + 1) % count];
    nodes.push_back(here ? here->Position() : kZero);
    distances.push_back(here ? along : 0);
    if (here && next) along += Distance(here->Position(), next->Position());
  }
}

Vec3 WaypointManager::CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (t * t) +
                 (3.f * (p1 - p2) + p3 - p0) * (t * t * t));
}

Vec3 WaypointManager::GetRoutePosition(float distance) const {
  if (Length() <= 0) return kZero;
  distance = Repeat(distance, Length());
  const std::size_t count = Waypoints.size();
  std::size_t next = 0;
  while (distances[next] < distance) ++next;
  // On a square with 10 m sides, distance 35 gives next 4, previous 3 and t 0.5. Distance 0 gives
  // next 0 and previous 3, where t comes out as 1 and so selects node 0.
  const std::size_t previous = (next + count - 1) % count;
  const float t = InverseLerp(distances[previous], distances[next], distance);
  if (!smoothNodes) return Lerp(nodes[previous], nodes[next], t);
  return CatmullRom(nodes[(next + count - 2) % count], nodes[previous], nodes[next % count],
                    nodes[(next + 1) % count], t);
}

WaypointManager::RoutePoint WaypointManager::GetRoutePoint(float distance) const {
  const Vec3 position = GetRoutePosition(distance);
  return {position, Normalized(GetRoutePosition(distance + 0.1f) - position)};
}

void TrackManager::Start() { _lastPosition = Owner().Position(); }

void TrackManager::Update() {
  const WaypointManager& loop = *_waypointManager;
  const Vec3 position = Owner().Position();
  _speed =
      Lerp(_speed, Distance(position, _lastPosition) / Time::kPhysicsStepSeconds, Time::Delta());
  _target->SetPose(
      loop.GetRoutePosition(_progressDistance + _lato + _speed * _latf),
      LookRotation(loop.GetRoutePoint(_progressDistance + _laso + _speed * _lasf).direction));
  const WaypointManager::RoutePoint reached = loop.GetRoutePoint(_progressDistance);
  const Vec3 toPoint = reached.position - position;
  // The progress moves only once its point lies behind the car, and by half the gap: 4 m behind
  // adds 2 m. A reversing car does not take it back.
  if (Dot(toPoint, reached.direction) < 0) _progressDistance += Length(toPoint) / 2;
  _lastPosition = position;
}

}  // namespace coachline::circuit
