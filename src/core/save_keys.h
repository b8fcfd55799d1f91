/*
 * Names the values of the save and fixes the type each is read and written as. Single values are
 * extern objects, while values that repeat per bus, driver, route or index come from a
 * `KeyFamily`, which builds the stored name on each call and returns a key for it. A caller picks
 * the key, or calls the family with an id, and then uses `Get`, `Set` or `Add` on the result. All
 * keys share one flat space of names with no separators, so a new prefix or suffix must not be
 * able to form a name that another key already uses.
 */
#pragma once

// Every key of the save, declared once with its type. Flags are integers, 0 or 1. The stored names
// must never change, misspellings included.

#include "core/save_key.h"

namespace coachline::keys {

// Profile, money and counters
extern const IntKey Cash, Diamond, IncomingMoney, ExpenseMoney, Logo, AvatarLogo, CompanyCreate,
    CreateAvatar, LevelPoint, GameStatus, MainGarageOpenedNew, TotalWin, TotalLose, VehicleCount,
    CurrentCompletedEventCount, Cup, SP, CloudEnabled;
extern const TextKey CorpName, DriverName, CurrentCarID, CurrentPlayerName;
extern const FloatKey DriveKM;

// Settings
extern const IntKey CurrentGraphicsLevel, MusicOff, CurrentControllerType, CurrentGearShiftingType,
    TempCurrentGearShiftingType, LastDragRace, PrivacyPolicyAccept, DeniedPermission, GDPR;
// `ControllerType` is text and `CurrentControllerType` an integer under another stored name, so
// writing one leaves the other as it was.
extern const TextKey DistanceUnit, ControllerType;
extern const FloatKey CarViewDistanceMultiplier, AudioVolume, ArrowSensitivity,
    SteeringWheelSensitivity, TiltSensitivity, GuiSizeMultiplier;

// Career, routes and maps
extern const IntKey CareerPoint, CareerLevel, CareerPerc, MissionClickLastLevel, StartedMissions,
    StartWithMission, StartPoint, RandomTime, CurrentEventLevel;
extern const TextKey SelectedStation, LastMap;

// Hired drivers
extern const IntKey DriverCount, DriversPurchase, FirstOpenedDriver, CheckYourDriver;
extern const DateKey DriverCurDate;

// Rewards, timers and one-time flags
extern const IntKey ObjTime, GiveFuel, RainCount, FirstOpen, FirstOpened, FirstSet, ActiveCount,
    InviteCount, BankOpened, CompletedTutorialGarage, CompletedTutorialGamePlay, InstagramFollowed,
    KVTInstagramFollowed, YoutubeFollowed, TiktokFollowed, TwitterFollowed, LinkedinFollowed;
extern const FloatKey GasolineTime;
// Plain text, unlike the `DateKey` values below, so whoever reads it gets the raw string and an
// empty one if it was never written.
extern const TextKey LastDateTime;
// `SysString` is the time of the last quit and has no value until the game has been closed once.
extern const DateKey ObjCurDate, FirstDTime, SysString;

/// A key made from a fixed name and one variable part.
template <class Key>
struct KeyFamily {
  // The outer braces fill the key and the inner ones its `SaveKey` base, which works only while
  // the key types stay plain aggregates. Since `part` is a `std::string`, the two pointers are
  // joined to it as text.
  Key operator()(const std::string& part) const { return {{prefix + part + suffix}}; }
  // Numbers are written without padding, so 10 becomes "10". An id with leading zeros, such as
  // "010", must be passed as text or it names a different key.
  Key operator()(int index) const { return (*this)(std::to_string(index)); }

  // Plain pointers rather than strings let the families below be constexpr. They are not copied,
  // so they must point to text that lives as long as the family, as literals do.
  const char* prefix;
  const char* suffix;
};

// By bus id, as in `keys::EngineLevel("010")`; `Owned` also takes a fleet unit id such as "010x2"
inline constexpr KeyFamily<IntKey> Owned{"", ""};
// For bus "010" the stored name is "010CurrentEngineLevel". A level that was never written reads
// as 0.
inline constexpr KeyFamily<IntKey> EngineLevel{"", "CurrentEngineLevel"};
inline constexpr KeyFamily<IntKey> TransmissionLevel{"", "CurrentTransmissionLevel"};
inline constexpr KeyFamily<IntKey> TurboLevel{"", "CurrentTurboLevel"};
inline constexpr KeyFamily<IntKey> TireLevel{"", "CurrentTireLevel"};
inline constexpr KeyFamily<IntKey> SuspensionLevel{"", "CurrentSuspensionLevel"};
inline constexpr KeyFamily<IntKey> NitroLevel{"", "CurrentNitroLevel"};
inline constexpr KeyFamily<IntKey> CarLedEnabled{"", "CarLedEnabled"};
// An unpainted bus reads as `kClear`, so the value alone doesn't tell a missing colour from a
// stored clear one.
inline constexpr KeyFamily<ColorKey> BodyColor{"", "CurrentBodyColor"};
inline constexpr KeyFamily<ColorKey> PrimaryColor{"", "CurrentPrimaryColor"};
inline constexpr KeyFamily<ColorKey> HoodColor{"", "CurrentHoodColor"};
inline constexpr KeyFamily<ColorKey> RoofColor{"", "CurrentRoofColor"};
inline constexpr KeyFamily<ColorKey> SpoilerColor{"", "CurrentSpoilerColor"};
inline constexpr KeyFamily<ColorKey> CaliperColor{"", "CurrentCaliperColor"};
inline constexpr KeyFamily<ColorKey> RimColor{"", "CurrentRimColor"};
inline constexpr KeyFamily<ColorKey> WindowColor{"", "CurrentWindowColor"};
inline constexpr KeyFamily<ColorKey> CarLedColor{"", "CurrentCarLedColor"};
inline constexpr KeyFamily<ColorKey> VinylColor{"", "CurrentVinylColor"};
inline constexpr KeyFamily<ColorKey> WindowStickerColor{"", "CurrentWindowStickerColor"};
// The middle of the name matches the colour's, so "010CurrentHoodColor", "010CurrentHoodSoftness"
// and "010CurrentHoodMetallic" belong to one part. `BusMove` in save_upkeep.cpp spells the same
// endings by hand, so the two places have to agree.
inline constexpr KeyFamily<FloatKey> BodySoftness{"", "CurrentBodySoftness"};
inline constexpr KeyFamily<FloatKey> PrimarySoftness{"", "CurrentPrimarySoftness"};
inline constexpr KeyFamily<FloatKey> HoodSoftness{"", "CurrentHoodSoftness"};
inline constexpr KeyFamily<FloatKey> RoofSoftness{"", "CurrentRoofSoftness"};
inline constexpr KeyFamily<FloatKey> SpoilerSoftness{"", "CurrentSpoilerSoftness"};
inline constexpr KeyFamily<FloatKey> CaliperSoftness{"", "CurrentCaliperSoftness"};
inline constexpr KeyFamily<FloatKey> RimSoftness{"", "CurrentRimSoftness"};
inline constexpr KeyFamily<FloatKey> BodyMetallic{"", "CurrentBodyMetallic"};
inline constexpr KeyFamily<FloatKey> PrimaryMetallic{"", "CurrentPrimaryMetallic"};
inline constexpr KeyFamily<FloatKey> HoodMetallic{"", "CurrentHoodMetallic"};
inline constexpr KeyFamily<FloatKey> RoofMetallic{"", "CurrentRoofMetallic"};
inline constexpr KeyFamily<FloatKey> SpoilerMetallic{"", "CurrentSpoilerMetallic"};
inline constexpr KeyFamily<FloatKey> CaliperMetallic{"", "CurrentCaliperMetallic"};
inline constexpr KeyFamily<FloatKey> RimMetallic{"", "CurrentRimMetallic"};
// Ids are kept as text, which preserves leading zeros as in "000".
inline constexpr KeyFamily<TextKey> VinylType{"", "CurrentVinylType"};
inline constexpr KeyFamily<TextKey> VinylName{"", "CurrentVinylName"};
inline constexpr KeyFamily<TextKey> RimID{"", "CurrentRimID"};
inline constexpr KeyFamily<TextKey> RimType{"", "CurrentRimType"};
inline constexpr KeyFamily<TextKey> TireSizeID{"", "CurrentTireSizeID"};
inline constexpr KeyFamily<TextKey> TireType{"", "CurrentTireType"};
inline constexpr KeyFamily<TextKey> TireSideID{"", "CurrentTireSideID"};
inline constexpr KeyFamily<TextKey> HoodID{"", "CurrentHoodID"};
inline constexpr KeyFamily<TextKey> SpoilerID{"", "CurrentSpoilerID"};
inline constexpr KeyFamily<TextKey> RoofScoopID{"", "CurrentRoofScoopID"};
inline constexpr KeyFamily<TextKey> WindowStickerID{"", "CurrentWindowStickerID"};
inline constexpr KeyFamily<TextKey> WindowStickerType{"", "CurrentWindowStickerType"};
inline constexpr KeyFamily<TextKey> BuildType{"", "CurrentBuildType"};
inline constexpr KeyFamily<FloatKey> CamberValue{"", "CurrentCamberValue"};
inline constexpr KeyFamily<FloatKey> SuspensionHeightValue{"", "CurrentSuspensionHeightValue"};
inline constexpr KeyFamily<FloatKey> CarPointMultiplier{"", "CurrentCarPointMultiplier"};
inline constexpr KeyFamily<FloatKey> CarAttraction{"", "CurrentCarAttraction"};
inline constexpr KeyFamily<FloatKey> Weight{"", "CurrentWeight"};
inline constexpr KeyFamily<FloatKey> StockCarViewDistance{"", "StockCarViewDistance"};
inline constexpr KeyFamily<FloatKey> TotalDrive{"", "TotalDrive"};
inline constexpr KeyFamily<FloatKey> TotalDrift{"", "TotalDrift"};
inline constexpr KeyFamily<FloatKey> TotalJump{"", "TotalJump"};
inline constexpr KeyFamily<FloatKey> BestDrift{"", "BestDrift"};
inline constexpr KeyFamily<FloatKey> BestJump{"", "BestJump"};
// The prefix is all that keeps this apart from `TotalDrift`: bus "010" gives "Car010TotalDrift"
// here and "010TotalDrift" there.
inline constexpr KeyFamily<FloatKey> CarTotalDrift{"Car", "TotalDrift"};

// By fleet unit id
inline constexpr KeyFamily<IntKey> WorkingBuses{"WorkingBuses", ""};
inline constexpr KeyFamily<TextKey> SelectedStationBus{"SelectedStationBus", ""};

// By a driver's avatar index
inline constexpr KeyFamily<IntKey> MyDrivers{"MyDrivers", ""};
inline constexpr KeyFamily<IntKey> WorkingDrivers{"WorkingDrivers", ""};
// `WorkingDrivers(2)` is "WorkingDrivers2" and this is "WorkingDriversTime2". They can't meet as
// long as the part is a number.
inline constexpr KeyFamily<TextKey> WorkingDriversTime{"WorkingDriversTime", ""};
inline constexpr KeyFamily<TextKey> SelectedStationDriver{"SelectedStationDriver", ""};

// By route, as in "3,0,2"
inline constexpr KeyFamily<IntKey> StationLevelCompleteList{"StationLevelCompleteList", ""};
// The route goes into the name exactly as given, commas included: "MeterStation3,0,2". Any
// difference in spacing or digits makes another key.
inline constexpr KeyFamily<IntKey> MeterStation{"MeterStation", ""};

// By the name of an online event type
inline constexpr KeyFamily<IntKey> OnlineLevel{"", "Level"};
// The finer step within `OnlineLevel`: `DebugForTester::Step` keeps it between 0 and 3 and carries
// into the level at either end. The two are written together.
inline constexpr KeyFamily<IntKey> OnlineLevelInherit{"", "LevelInherit"};
inline constexpr KeyFamily<IntKey> OnlineWinner{"", "Winner"};

// By index or id
inline constexpr KeyFamily<IntKey> StationLevel{"StationLevel", ""};
inline constexpr KeyFamily<IntKey> Randomize{"Randomize", ""};
inline constexpr KeyFamily<IntKey> Objective{"Objective", ""};
inline constexpr KeyFamily<IntKey> Map{"Map", ""};
inline constexpr KeyFamily<IntKey> DiamondCollected{"DiamondCollected", ""};
// The index sits in the middle, so day 3 is "day3Reward".
inline constexpr KeyFamily<IntKey> DayReward{"day", "Reward"};

/// How often an event has been completed.
inline IntKey EventLevel(const std::string& eventType, const std::string& eventNo) {
  // Type "Race" and number "3" give "RaceLevel3". An empty number would give "RaceLevel", the very
  // key of `OnlineLevel("Race")`.
  return {{eventType + "Level" + eventNo}};
}
inline IntKey ItemCollected(const std::string& itemType, const std::string& itemID) {
  // Type and id are joined with nothing between them, so the type must not equal a prefix used
  // above: "Map" with "1" would be the key of `Map(1)`.
  return {{itemType + itemID}};
}

}  // namespace coachline::keys
