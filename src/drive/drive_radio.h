#pragma once

#include <string>
#include <vector>

#include "drive/menu_controller.h"

namespace coachline {

/// A radio station; its clips are resource paths, so only what is played gets made.
struct RadioList {
  std::string name;
  std::vector<std::string> clips;
};

/// The music of a drive.
class DriveRadio : public DriveTopic {
 public:
  std::vector<RadioList> _radioList;
  std::string selectedRadio;
  Ref<GameObject> musicPassive, musicActive;
  Ref<GameObject> audioReverbZone;

  void MusicButton();
  /// Plays the station of exactly this name, if there is one.
  void CheckRadioPopUp(const std::string& station);
  void AudioReverbZoneEnter();
  void AudioReverbZoneExit();

  void Awake() override;
  void OnAwakeCall() override;
  void OnStartCall() override;

 private:
  Sequence PlayLoop();
  void PlayFromAnywhere(const std::string& clip);
  void ShowMute(bool muted);
};

}  // namespace coachline
