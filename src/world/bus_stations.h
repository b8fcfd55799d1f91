#pragma once

#include <string>
#include <vector>

#include "core/pref_manager_for_station.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace coachline {

/// One route from a station.
struct StationDetail {
  std::string name = "Tank";
  std::string nameTarget = "Tank";
  int price = 0;
  int meter = 0;  // km, despite its name
  int time = 0;   // s
  int passengerCount = 0;
  /// Its line on the garage's missions map.
  std::vector<Vec2> _MapPoints;
  Ref<GameObject> from;
  /// Named after the destination; in a drive it carries a `RouteDestination`.
  Ref<GameObject> target;
  /// Where guidance leads first; optional.
  Ref<GameObject> navRef;
};

/// A station's routes at one career level.
struct StationEvent {
  std::vector<StationDetail> details;
};

/// Where a route ends.
class RouteDestination : public Component {
 public:
  Ref<GameObject> parkingSpot;
};

/// A bus station and its routes. Its object is named after it, stands where a bus boards, and is
/// child number `StationID` of the stations' parent.
class BusStations : public Component {
 public:
  void Start() override;

  /// Empty for a level that it has no entry for.
  const std::vector<StationDetail>& RoutesAt(int careerLevel) const;
  /// The routes of the player's career level that are not completed.
  std::vector<RouteTriple> OpenRoutes() const;

  int StationID = 0;
  int StationLevel = 0;
  /// Open routes at the last count.
  int cargoCountonMap = 0;
  /// By career level.
  std::vector<StationEvent> _StationEvent;
  /// Where a boarded bus sets off.
  Ref<GameObject> startPoint;
};

/// The route of that name under the stations' parent, or null.
StationDetail* FindRoute(const GameObject& stationsParent, RouteTriple route);

/// The whole kilometres of a line on the missions map.
int KilometresOf(const std::vector<Vec2>& mapPoints);

}  // namespace coachline
