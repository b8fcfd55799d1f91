#pragma once

#include "garage/main_garage_manager.h"

namespace coachline {

enum class AndroidDeviceVers { LowEnd, MidEnd, HighEnd };

AndroidDeviceVers DeviceClassFor(int memoryMb);

/// The steps of a garage visit's start that belong to no screen: the device's class, a new
/// profile's gifts, and the music.
class GarageStartUp : public GarageTopic {
 public:
  Ref<GameObject> fadeStart;
  Ref<Label> missionCompPerc, MissionCompPercentTxt;
  Ref<ProgressBar> careerBar;
  Ref<AudioSource> backgroundMusicSource;
  Ref<GameObject> thanksForPermissionParent, restartSceneFirstFader;

  AndroidDeviceVers androidDeviceVers = AndroidDeviceVers::HighEnd;

  void SetHour();
  void CheckDeviceGeneration();
  /// Counts the visit, and gives a new profile its settings, its money and its first bus.
  void OpenProfile();
  void SetFirstTimeSettings();
  /// Gives the two buses that every player owns.
  void GrantFreeBuses();
  void ShowCareer();
  Sequence PlayLoop();
  void PermissionGranted() { StartSequence(RestartGarage()); }

 private:
  Sequence RestartGarage();
};

}  // namespace coachline
