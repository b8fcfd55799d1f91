/*
 * Freezes the drive behind the pause panel and undoes that on resuming. Pausing fills the panel
 * from the saved career values and the drive's distances, and notes whether an event offer was on
 * screen; resuming uses up that note to bring the offer back. The vehicle controller, car sounds,
 * time scale and music are switched off on one side and on again on the other, so a change to
 * either needs its counterpart.
 */
#include "drive/pause_menu.h"

#include <utility>

#include "core/pref_manager_for_station.h"
#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/start_up_gates.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/camera_views.h"
#include "drive/drive_distances.h"
#include "drive/drive_settings.h"
#include "drive/frozen_frame.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/render/sky.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "services/game_analytics.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {

void PauseMenu::Awake() {
  routesCompletedLabel->text = std::to_string(keys::CareerPoint.Get());
  busCountLabel->text = std::to_string(keys::VehicleCount.Get());
}

void PauseMenu::PauseGame() {
  GameAnalytics::Clicked("GamePlayPause");
  MenuController& menu = Menu();
  if (const Sky* sky = Sky::Current()) TheManager::theGameHour = sky->hour;
  TheManager::vehicle_controller->SetEnabled(false);

  // The cast avoids an integer division, which would give 0 until the career is complete. With 30
  // of 120 routes the bar gets 0.25 and the text reads 25.
  const float progress =
      static_cast<float>(keys::CareerPoint.Get()) / PrefManagerForStation::CareerRoutes();
  careerProgressTxt->text = " %" + std::to_string(static_cast<int>(progress * 100));
  careerProgressBar->SetValue(progress);
  routesCompletedLabel->text = std::to_string(keys::CareerPoint.Get());

  menu.paused = true;
  menu.EnableCarSounds(false);
  menu.gamePlayParent->SetActive(false);
  pauseFreeroamParent->SetActive(!eventButtons->ActiveSelf());
  pauseParent->SetActive(true);
  TheManager::AlphaTweener(pauseParent);
  // Online the world keeps running behind the menu; time stands still only in an offline drive.
  if (!TheManager::onlineMode) Time::SetScale(0);

  Topic<DriveDistances>().SaveCurrentValues();
  // Has to be read before the next line hides the offer, or the note would come out false.
  offerWasShown = menu.eventTriggerParent && menu.eventTriggerParent->ActiveSelf();
  ShowIfPresent(menu.eventTriggerParent, false);
  menu.UpdateTopBar();
  menu.UpdateMainLabels();
  Topic<DriveSettings>().ShowStored();
  ShowDistances();
  Topic<FrozenFrame>().FreezeFrame();
  menu.musicAudioSource->mute = true;
}

void PauseMenu::PlayGame() {
  GameAnalytics::Clicked("PauseContinue");
  MenuController& menu = Menu();
  TheManager::vehicle_controller->SetEnabled(true);
  ShowIfPresent(menu.topBarParent, false);
  Time::SetScale(1);
  pauseParent->SetActive(false);
  menu.gamePlayParent->SetActive(true);
  // The exchange clears the note even when no marker is held any more, so one pause brings an
  // offer back at most once.
  if (std::exchange(offerWasShown, false) && menu.eventProperties) {
    menu.eventTriggerParent->SetActive(true);
  }
  menu.EnableCarSounds(true);
  Topic<DriveDistances>().UpdateDriveKM();
  menu.ResetCarInputs();
  Topic<CameraViews>().ApplyViewDistance();
  Topic<FrozenFrame>().DisableBlur();
  menu.paused = false;
  TheManager::carObject->SetActive(true);
  // A player who has turned the music off keeps it muted after the pause.
  if (keys::MusicOff.Get() == 0) menu.musicAudioSource->mute = false;
  Topic<CameraViews>().ChangeCamera(true);
}

void PauseMenu::ShowDistances() const {
  const auto& distances = Topic<DriveDistances>();
  // The factor is applied for display only; the distances themselves keep their own unit.
  const float unit = Menu().mileMultiplier;
  pauseDriveLabel->text = FormatNumber(distances.driveKM * unit, "n2");
  pauseDriftLabel->text = FormatNumber(distances.driftKM * unit, "n2");
  pauseJumpLabel->text = FormatNumber(distances.jumpKM * unit, "n2");
}

void PauseMenu::SettingPanelOpenOnPause() {
  settingsParent->SetActive(true);
  pauseParent->SetActive(false);
}

void PauseMenu::BackButtonOnPauseSettings() {
  settingsParent->SetActive(false);
  pauseParent->SetActive(true);
}

void PauseMenu::OpenPrivacyPolicy() {
  GameAnalytics::Clicked("SettingsPrivacyPolicy");
  OpenPrivacyPage();
}

}  // namespace coachline
