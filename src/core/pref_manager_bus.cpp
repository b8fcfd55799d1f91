/*
 * Keeps the company's names and the state of its drivers and buses in the save, under separate
 * keys for separate drivers and units. Being hired and being at work are independent flags, stored
 * as 1 or 0, and only an exact 1 reads as true.
 */
#include "core/pref_manager_bus.h"

#include "core/save_keys.h"
#include "engine/base/log.h"

namespace coachline::PrefManagerBus {

std::string CorpName() { return keys::CorpName.Get("I"); }
std::string DriverName() { return keys::DriverName.Get("I"); }

void SetMyDrivers(int driver) { keys::MyDrivers(driver).Set(1); }
void DismissDriver(int driver) { keys::MyDrivers(driver).Set(0); }
bool GetMyDrivers(int driver) {
  const bool hired = keys::MyDrivers(driver).Get() == 1;
  LogDebug("MyDrivers-{} :{}", hired ? "True" : "False", driver);
  return hired;
}

void SetWorkingMyDrivers(int driver) { keys::WorkingDrivers(driver).Set(1); }
// Only the flag is cleared. The departure time stays stored, so it tells nothing about whether the
// driver is out now.
void SetReturnedDrivers(int driver) { keys::WorkingDrivers(driver).Set(0); }
bool GetWorkingDrivers(int driver) { return keys::WorkingDrivers(driver).Get() == 1; }

void SetWorkingTimeDrivers(int driver, const std::string& time) {
  keys::WorkingDriversTime(driver).Set(time);
}
std::string GetWorkingTimeDrivers(int driver) { return keys::WorkingDriversTime(driver).Get(); }

void SetWorkingBuses(const std::string& unit) { keys::WorkingBuses(unit).Set(1); }
void SetReturnedBuses(const std::string& unit) { keys::WorkingBuses(unit).Set(0); }
bool GetWorkingBuses(const std::string& unit) {
  const bool out = keys::WorkingBuses(unit).Get() == 1;
  LogDebug("WorkingBuses-{} :{}", out ? "True" : "False", unit);
  return out;
}

}  // namespace coachline::PrefManagerBus
