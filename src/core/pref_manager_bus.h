#pragma once

#include <string>

/// The saved company, its drivers (by avatar index) and its buses at work (by fleet unit id).
/// Its plain numbers and flags are the typed keys of save_keys.h: `keys::Logo`,
/// `keys::DriverCount`.
namespace coachline::PrefManagerBus {

/// Both read "I" until they are set.
std::string CorpName();
std::string DriverName();

void SetMyDrivers(int driver);
void DismissDriver(int driver);
bool GetMyDrivers(int driver);

void SetWorkingMyDrivers(int driver);
void SetReturnedDrivers(int driver);
bool GetWorkingDrivers(int driver);
/// The departure time, as a packed date.
void SetWorkingTimeDrivers(int driver, const std::string& time);
std::string GetWorkingTimeDrivers(int driver);

void SetWorkingBuses(const std::string& unit);
void SetReturnedBuses(const std::string& unit);
bool GetWorkingBuses(const std::string& unit);

}  // namespace coachline::PrefManagerBus
