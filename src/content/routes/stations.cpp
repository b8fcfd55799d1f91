#include "content/routes/stations.h"

#include "content/map/routes.h"
#include "content/map/world_map.h"
#include "world/bus_stations.h"

namespace coachline {
namespace {

GameObject& AddAt(GameObject& parent, std::string name, const Pose& pose) {
  GameObject& object = parent.AddChild(std::move(name));
  object.SetPose(pose);
  return object;
}

}  // namespace

GameObject& BuildStations(GameObject& parent) {
  const WorldMap& map = GetWorldMap();
  // Destinations stay when a station with nothing to offer is hidden.
  GameObject& destinations = parent.AddChild("Destinations");
  for (const Station& place : map.stations) {
    GameObject& destination = AddAt(destinations, place.name, place.parking);
    destination.Add<RouteDestination>().parkingSpot = destination;
  }
  GameObject& firstTargets = parent.AddChild("FirstTargets");

  GameObject& stations = parent.AddChild("CargoStationParent");
  for (const Station& place : map.stations) {
    const int id = stations.ChildCount();
    BusStations& station = AddAt(stations, place.name, place.stopZone).Add<BusStations>();
    station.StationID = id;
    station.startPoint = AddAt(station.Owner(), "StartPoint", place.departure);
    for (int level = 0; level < std::ssize(GetRoutes().levels); ++level) {
      StationEvent& offer = station._StationEvent.emplace_back();
      for (const Route* route : GetRoutes().From(id, level)) {
        GameObject& destination = destinations.Child(route->to);
        offer.details.push_back({.name = place.name,
                                 .nameTarget = destination.name,
                                 .price = route->fare,
                                 .time = route->time,
                                 ._MapPoints = route->MapPoints(),
                                 .from = station.Owner(),
                                 .target = destination,
                                 .navRef = AddAt(firstTargets, "navRef", {route->firstTarget})});
      }
    }
  }
  return stations;
}

}  // namespace coachline
