#pragma once

#include <vector>

#include "garage/main_garage_manager.h"

namespace coachline {

/// The models that every player owns, and that are not for sale.
inline constexpr const char* kFreeBuses[] = {"100", "230"};

/// One owned bus: the first of its model ("010") or an extra copy ("010x2").
struct FleetUnit {
  std::string tempCarID;  ///< The unit id.
  int standIndex = 0;
  Ref<StockCarProperties> record;  ///< Its model's.
};

/// The buses that the player owns, and which of them are not out on a route.
class Fleet : public GarageTopic {
 public:
  Ref<GameObject> NotHaveBusPanel;  ///< Optional; shown while every unit is out.

  std::vector<FleetUnit> mycarsCheck;  ///< First units in stand order, then the copies.
  std::vector<FleetUnit> notWorkedCar;
  int valTemp = 0;  ///< The drivers' choice among the free buses.

  static bool Owns(const std::string& unitId);
  /// One of the models that every player owns.
  static bool IsFree(const std::string& modelId);
  static std::string CopyId(const std::string& modelId, int copy);
  static bool WorkedCars(const FleetUnit& unit);

  /// Rebuilds both lists and stores the size of the fleet.
  void CheckMyBusCount();
  int RightSelectBus();
  int LeftSelectBus();
};

/// Stores the default look of a newly owned model.
void SetCarPrefs(const StockCarProperties& bus);

}  // namespace coachline
