/*
 * Measures distance by adding up straight lines between sampled positions: once a second for the
 * whole drive, and on each update for a route while recording is on. Stored totals are read at the
 * start and later written back with this drive's share added.
 */
#include "drive/drive_distances.h"

#include "core/save_keys.h"
#include "core/the_manager.h"

namespace coachline {

void DriveDistances::OnAwakeCall() {
  const std::string& bus = TheManager::currentCarID;
  startedDriveKM = keys::DriveKM.Get();
  startedCarDriveKM = keys::TotalDrive(bus).Get();
  startedDriftKM = keys::TotalDrift(bus).Get();
  startedJumpKM = keys::TotalJump(bus).Get();
}

void DriveDistances::OnStartCall() {
  lastCarPosition = TheManager::carObject->Position();
  InvokeRepeating(0, 1, &DriveDistances::UpdateDriveKM);
}

void DriveDistances::Update() {
  if (record) RecordDistance();
}

void DriveDistances::OnQuit() {
  // Counts the stretch since the last one-second sample before the totals are written.
  UpdateDriveKM();
  SaveCurrentValues();
}

void DriveDistances::UpdateDriveKM() {
  const Vec3 position = TheManager::carObject->Position();
  // 100 units make 0.9 km. The exchange hands over the old position and stores the new one.
  driveKM += Distance(std::exchange(lastCarPosition, position), position) / 1000 * kMetresPerUnit;
}

void DriveDistances::SaveCurrentValues() const {
  const std::string& bus = TheManager::currentCarID;
  // Sets the starting value plus this drive, so saving repeatedly counts nothing twice.
  keys::DriveKM.Set(startedDriveKM + driveKM);
  keys::TotalDrive(bus).Set(startedCarDriveKM + driveKM);
  keys::TotalDrift(bus).Set(startedDriftKM + driftKM);
  keys::TotalJump(bus).Set(startedJumpKM + jumpKM);
}

void DriveDistances::ToggleRecord() {
  record = !record;
  // Starts from the present place, so that ground covered while recording was off is left out.
  if (record) _previosLoc = TheManager::carObject->Position();
}

void DriveDistances::RecordDistance() {
  const Vec3 position = TheManager::carObject->Position();
  _totalDistance += Distance(std::exchange(_previosLoc, position), position) * kMetresPerUnit;
}

void DriveDistances::SaveGame() const {
  keys::Cash.Add(totalCollectedCash);
  keys::CarTotalDrift(TheManager::currentCarID).Add(driftKM);
}

}  // namespace coachline
