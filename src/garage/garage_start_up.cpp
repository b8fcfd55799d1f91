/*
 * Prepares a garage visit: it rates the device by its memory, gives a new profile its first
 * settings, money and bus, fills in the career's progress and plays the music.
 * CheckDeviceGeneration has to run before OpenProfile, because the first graphics level depends on
 * the class it finds, which is HighEnd until then.
 */
#include "garage/garage_start_up.h"

#include "core/pref_manager_for_station.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "garage/fleet.h"
#include "garage/garage_back.h"
#include "garage/garage_settings.h"
#include "vehicle/stock_car_properties.h"

namespace coachline {
namespace {

constexpr int kMidEndMb = 3000;
constexpr int kHighEndAboveMb = 4000;
constexpr int kStartingCash = 30000;
constexpr int kStartingDiamonds = 20;
constexpr float kStartingVolume = 0.7f;
constexpr float kFirstHour = 12;
constexpr char kFirstBus[] = "010";

}  // namespace

// 2999 MB is low, 3000 up to and including 4000 is middle, and 4001 is high.
AndroidDeviceVers DeviceClassFor(int memoryMb) {
  if (memoryMb < kMidEndMb) return AndroidDeviceVers::LowEnd;
  return memoryMb <= kHighEndAboveMb ? AndroidDeviceVers::MidEnd : AndroidDeviceVers::HighEnd;
}

// Later visits keep the hour that the last drive reached.
void GarageStartUp::SetHour() {
  if (TheManager::mainGarageOpenedCount == 0) TheManager::theGameHour = kFirstHour;
}

void GarageStartUp::CheckDeviceGeneration() {
  androidDeviceVers = DeviceClassFor(TheDevice().memoryMb);
  const auto& settings = Topic<GarageSettings>();
  for (size_t level = 0; level < settings.recommended.size(); ++level) {
    // The class's value serves as the index of a graphics level, so the enum and the settings'
    // arrays have to keep the same order.
    const bool fits = level == static_cast<size_t>(androidDeviceVers);
    settings.recommended[level]->SetActive(fits);
    settings.graphicBlock[level]->SetActive(!fits);
  }
  settings.blockSetHigh->SetActive(androidDeviceVers != AndroidDeviceVers::HighEnd);
}

void GarageStartUp::OpenProfile() {
  keys::MainGarageOpenedNew.Add(1);
  if (keys::GameStatus.Get() != 0) return;
  SetFirstTimeSettings();
  keys::CurrentCarID.Set(kFirstBus);
  SetCarPrefs(StockCarProperties::Of(kFirstBus));
  // Set last, so a start that breaks off earlier is repeated on the next visit; once it is set,
  // the check above keeps the gifts from coming twice.
  keys::GameStatus.Set(1);
}

void GarageStartUp::SetFirstTimeSettings() {
  keys::Cash.Set(kStartingCash);
  keys::Diamond.Set(kStartingDiamonds);
  keys::FirstDTime.Set(WallClock::Now());
  const bool highEnd = androidDeviceVers == AndroidDeviceVers::HighEnd;
  // A high-end device starts on medium without being asked; the others start on low and see the
  // graphics panel.
  keys::CurrentGraphicsLevel.Set(highEnd ? 1 : 0);
  Topic<GarageSettings>().firstGraphicPanel->SetActive(!highEnd);
  if (androidDeviceVers == AndroidDeviceVers::LowEnd)
    GetSystem<RenderSystem>().quality.textureLimit = 1;
  keys::DistanceUnit.Set("KM");
  keys::CarViewDistanceMultiplier.Set(1);
  keys::AudioVolume.Set(kStartingVolume);
}

void GarageStartUp::GrantFreeBuses() {
  for (const char* id : kFreeBuses) {
    if (Fleet::Owns(id)) continue;
    keys::Owned(id).Set(1);
    SetCarPrefs(StockCarProperties::Of(id));
  }
}

void GarageStartUp::ShowCareer() {
  // The cast keeps the fraction. With 7 points on 40 routes the share is 0.175: the bar gets that,
  // and the label cuts it to 17 %.
  const float share = static_cast<float>(PrefManagerForStation::GetCareerPoint()) /
                      PrefManagerForStation::CareerRoutes();
  MissionCompPercentTxt->text = std::to_string(static_cast<int>(share * 100)) + " %";
  careerBar->SetValue(share);
  // The stored percentage is never written, so this label takes the career's own.
  missionCompPerc->text = MissionCompPercentTxt->text;
}

Sequence GarageStartUp::PlayLoop() {
  constexpr float kJoinOverlapSeconds = 0.02f;
  co_await GameSeconds(0.1f);
  backgroundMusicSource->volume = keys::AudioVolume.Get();
  backgroundMusicSource->clip = LoadClip("Audios/Garage/Intro");
  backgroundMusicSource->Play();
  // Waits for the intro's length less 0.02 seconds, so that the loop takes over without a gap; a
  // 10-second intro is cut at 9.98.
  co_await GameSeconds(backgroundMusicSource->clip->Length() - kJoinOverlapSeconds);
  backgroundMusicSource->clip = LoadClip("Audios/Garage/Loop");
  backgroundMusicSource->loop = true;
  backgroundMusicSource->Play();
  // Leaving as Back does, so that the top bar gets its buttons back.
  if (TheManager::marketParent && TheManager::marketParent->ActiveSelf())
    Topic<GarageBack>().LeaveMarket();
}

// The thanks shows alone for 0.2 seconds, then the fader has 0.5 before the scene is loaded anew.
Sequence GarageStartUp::RestartGarage() {
  Show(thanksForPermissionParent);
  co_await GameSeconds(0.2f);
  Show(restartSceneFirstFader);
  co_await GameSeconds(0.5f);
  Scenes::Load("MainGarage");
}

}  // namespace coachline
