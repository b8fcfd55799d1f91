#pragma once

#include <optional>
#include <string>
#include <vector>

namespace coachline {

/// Names one route; stored as its three numbers joined by commas.
struct RouteTriple {
  int station = 0, level = 0, route = 0;

  static std::optional<RouteTriple> Parse(const std::string& text);
  std::string Text() const;
  bool operator==(const RouteTriple&) const = default;
};

/// The saved stations, routes and career.
namespace PrefManagerForStation {

/// Career points to a career level: the routes that a level offers.
inline constexpr int kPointsPerLevel = 9;
/// Every route of `assets/routes.json`: the career points at which the career starts again.
int CareerRoutes();

void SetStationLevel(int station, int level);
int GetStationLevel(int station);
void SetStationCompleteList(const std::string& route, int completed);
bool GetStationCompleteList(const std::string& route);
void SetMeterStation(int station, int level, int route, int kilometres);
int GetMeterStation(int station, int level, int route);
float SetTimeEvent(RouteTriple route);

void SetCareerPoint(int point);
int GetCareerPoint();
void SetCareerLevel(int level);
int GetCareerLevel();
void SetCareerPerc(int percent);
int GetCareerPerc();

void SetRandomize(int station, int value);
int GetRandomize(int station);
void SetRandomTime(int value);
int GetRandomTime();

void SetSelectedStation(RouteTriple route);
std::string GetSelectedStation();

void SetSelectedStationDriver(int avatar, RouteTriple route);
std::string GetSelectedStationDriver(int avatar);
/// The driver on a route, or 0. Stored routes are never cleared, so one still at work comes first.
int GetSelectedStationDriver(RouteTriple route);

void SetSelectedStationBus(const std::string& unit, RouteTriple route);
std::string GetSelectedStationBus(const std::string& unit);
/// Which of the fleet's unit ids is on a route, or the empty text; one still at work comes first.
std::string GetSelectedStationBus(RouteTriple route, const std::vector<std::string>& fleet);

}  // namespace PrefManagerForStation
}  // namespace coachline
