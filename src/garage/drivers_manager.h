#pragma once

#include <vector>

#include "core/pref_manager_for_station.h"
#include "engine/base/date_time.h"
#include "garage/main_garage_manager.h"

namespace coachline {

struct StationDetail;

/// A driver of the roster.
struct Driver {
  std::string name;
  int avatar = 0;  ///< The picture, and the driver's key in the save.
  std::string age;
  int speed = 0, salary = 0;  ///< Only shown.
  int commision = 0;          ///< The price of hiring.
  std::string busName;
};

/// The roster of `assets/drivers.json`.
std::vector<Driver> ReadDrivers();

/// Hiring drivers, sending them on routes by the wall clock, and paying out their trips.
class DriversManager : public GarageTopic {
 public:
  /// A finished trip that has not been collected yet.
  struct Return {
    Driver driver;
    int price = 0, loss = 0;
  };

  std::vector<Driver> _drivers = ReadDrivers();
  std::vector<Return> returned;

  /// False, and nothing changes, with too little cash.
  bool Hire(const Driver& driver);
  void Dismiss(const Driver& driver);
  /// Sends a driver in a fleet unit on the selected route; false if there is none.
  bool SendToWork(const Driver& driver, const std::string& unitId);
  /// Puts a driver back on a trip, without a new departure time.
  void ReturningToWork(const Driver& driver);
  /// Lists the drivers whose trips are over, and frees their buses.
  void CheckReturnDriver();
  /// Pays for every listed return.
  void Collect();

  /// The route of a driver's latest trip, or null.
  const StationDetail* RouteOf(int avatar) const;
  int CheckRoadTime(int avatar) const;
  /// The seconds left of a trip.
  int CheckGetTime(int avatar) const;
  DateTime CheckGetTimeDate(int avatar) const;
  std::string CheckWhere(int avatar) const;
  /// "hh:mm:ss", of the hours within a day.
  static std::string DisplayTime(int seconds);
  /// The driver who is out in a fleet unit.
  int DriverOf(const std::string& unitId) const;
  /// The roster entry with the name of the bus that the driver took out, while they have it.
  Driver OnTrip(const Driver& driver) const;
  /// Keeps a label at a driver's time left for as long as it runs and the label exists; when not
  /// `played`, it ends after a frame and writes nothing. `speed` changes nothing.
  Sequence CheckOpened(Ref<Label> label, int avatar, int speed, bool played);

  void Start() override;

 private:
  void CountHired() const;
  void CheckDriverPrice() const;
  void FreeBus(int avatar);
};

}  // namespace coachline
