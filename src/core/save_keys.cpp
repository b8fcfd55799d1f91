/*
 * Gives each fixed key its stored name, in the order of the header's groups. An object here holds
 * just that name, not the value: reading or writing goes to the save by name whenever `Get` or
 * `Set` is called. That is why the keys can be const and still be written through. The string in
 * braces is what ties a key to data already saved, and the C++ name is free to differ from it. The
 * include matters, because without the header's extern declarations these const objects would be
 * local to this file and nothing else could link to them.
 */
#include "core/save_keys.h"

namespace coachline::keys {

const IntKey Cash{"Cash"};
const IntKey Diamond{"Diamond"};
const IntKey IncomingMoney{"IncomingMoney"};
const IntKey ExpenseMoney{"ExpenseMoney"};
const IntKey Logo{"Logo"};
const IntKey AvatarLogo{"AvatarLogo"};
// The stored name starts in lower case, unlike the C++ one. Matching the two would leave the saved
// value behind under the old name.
const IntKey CompanyCreate{"companyCreate"};
const IntKey CreateAvatar{"CreateAvatar"};
const IntKey LevelPoint{"LevelPoint"};
const IntKey GameStatus{"GameStatus"};
const IntKey MainGarageOpenedNew{"MainGarageOpenedNew"};
const IntKey TotalWin{"TotalWin"};
const IntKey TotalLose{"TotalLose"};
const IntKey VehicleCount{"VehicleCount"};
const IntKey CurrentCompletedEventCount{"CurrentCompletedEventCount"};
const IntKey Cup{"Cup"};
const IntKey SP{"SP"};
const IntKey CloudEnabled{"CloudEnabled"};
const TextKey CorpName{"CorpName"};
const TextKey DriverName{"DriverName"};
const TextKey CurrentCarID{"CurrentCarID"};
const TextKey CurrentPlayerName{"CurrentPlayerName"};
const FloatKey DriveKM{"DriveKM"};

const IntKey CurrentGraphicsLevel{"CurrentGraphicsLevel"};
const IntKey MusicOff{"MusicOff"};
const IntKey CurrentControllerType{"CurrentControllerType"};
const IntKey CurrentGearShiftingType{"CurrentGearShiftingType"};
const IntKey TempCurrentGearShiftingType{"TempCurrentGearShiftingType"};
const IntKey LastDragRace{"LastDragRace"};
const IntKey PrivacyPolicyAccept{"PrivacyPolicyAccept"};
// A count, not a flag: `AskPermissionButton::PermissionDenied` adds 1 on every call.
const IntKey DeniedPermission{"DeniedPermission"};
const IntKey GDPR{"GDPR"};
const TextKey DistanceUnit{"DistanceUnit"};
const TextKey ControllerType{"ControllerType"};
const FloatKey CarViewDistanceMultiplier{"CarViewDistanceMultiplier"};
const FloatKey AudioVolume{"AudioVolume"};
const FloatKey ArrowSensitivity{"ArrowSensitivity"};
const FloatKey SteeringWheelSensitivity{"SteeringWheelSensitivity"};
const FloatKey TiltSensitivity{"TiltSensitivity"};
const FloatKey GuiSizeMultiplier{"GuiSizeMultiplier"};

const IntKey CareerPoint{"CareerPoint"};
const IntKey CareerLevel{"CareerLevel"};
const IntKey CareerPerc{"CareerPerc"};
const IntKey MissionClickLastLevel{"MissionClickLastLevel"};
const IntKey StartedMissions{"startedMissions"};
const IntKey StartWithMission{"startWithMission"};
const IntKey StartPoint{"startPoint"};
const IntKey RandomTime{"RandomTime"};
const IntKey CurrentEventLevel{"CurrentEventLevel"};
const TextKey SelectedStation{"SelectedStation"};
const TextKey LastMap{"LastMap"};

const IntKey DriverCount{"DriverCount"};
const IntKey DriversPurchase{"DriversPurchase"};
const IntKey FirstOpenedDriver{"FirstOpenedDriver"};
const IntKey CheckYourDriver{"checkYourDriver"};
const DateKey DriverCurDate{"DriverCurDate"};

const IntKey ObjTime{"ObjTime"};
const IntKey GiveFuel{"giveFuel"};
const IntKey RainCount{"rainCount"};
const IntKey FirstOpen{"firstOpen"};
// This name is all lower case and differs from `firstOpen` above, so the two keys hold separate
// values.
const IntKey FirstOpened{"firstopened"};
const IntKey FirstSet{"FirstSet"};
const IntKey ActiveCount{"ActiveCount"};
const IntKey InviteCount{"InviteCount"};
const IntKey BankOpened{"BankOpened"};
const IntKey CompletedTutorialGarage{"completedTutorialGarage"};
const IntKey CompletedTutorialGamePlay{"completedTutorialGamePlay"};
const IntKey InstagramFollowed{"InstagramFollowed"};
const IntKey KVTInstagramFollowed{"KVTInstagramFollowed"};
const IntKey YoutubeFollowed{"YoutubeFollowed"};
const IntKey TiktokFollowed{"TiktokFollowed"};
const IntKey TwitterFollowed{"TwitterFollowed"};
const IntKey LinkedinFollowed{"LinkedinFollowed"};
const FloatKey GasolineTime{"gasolineTime"};
const TextKey LastDateTime{"lastDateTime"};
const DateKey ObjCurDate{"ObjCurDate"};
const DateKey FirstDTime{"FirstDTime"};
// Holds the moment of the last quit, written by `DataMaster::OnQuit` and read by
// `DataMaster::Start`.
const DateKey SysString{"sysString"};

}  // namespace coachline::keys
