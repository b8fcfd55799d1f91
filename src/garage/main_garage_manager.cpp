/*
 * Runs the garage's start-up in a fixed order and its work for each frame, leaving nearly every
 * step to a topic component. Awake prepares shared state, buses and settings, OnEnable deals with
 * the company's logos and first opening, and Start checks stored data and begins the intro camera.
 * The steps in Start rely on those in Awake having run.
 */
#include "garage/main_garage_manager.h"

#include "core/save_keys.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"
#include "garage/bus_lists.h"
#include "garage/bus_stand.h"
#include "garage/company.h"
#include "garage/fleet.h"
#include "garage/garage_menus.h"
#include "garage/garage_rewards.h"
#include "garage/garage_settings.h"
#include "garage/garage_start_up.h"
#include "garage/garage_view.h"
#include "garage/logo_plates.h"
#include "garage/missions_map.h"
#include "garage/start_point_map.h"
#include "vehicle/bus_look.h"

namespace coachline {

void MainGarageManager::Awake() {
  // A manager that already holds Instance keeps it, and `Garage<T>()` goes on reaching that one's
  // topics.
  if (!Instance) Instance = this;
  auto& startUp = Topic<GarageStartUp>();
  startUp.fadeStart->SetActive(true);
  startUp.SetHour();
  TheManager::menu = true;
  TheManager::currentPlayerName.clear();
  TheManager::currentScene = "MainGarage";
  TheManager::GetMaterials();
  // Has to precede every camera move: FirstCamPosChange in Start overwrites the scene's pose,
  // which would otherwise be recorded as home.
  Topic<GarageView>().RecordPoses();
  startUp.CheckDeviceGeneration();
  startUp.OpenProfile();
  ++TheManager::mainGarageOpenedCount;

  Topic<BusStand>().InstantiateCars();
  Topic<GarageSettings>().ShowStored();
  Topic<GarageSettings>().SetGraphicsQuality();
  Topic<GarageMenus>().UpdateMainLabels();
  Topic<GarageMenus>().mainTitleLabel->text = "GARAGE";
  Topic<BusLists>().SetActiveArrows();
  Topic<BusLists>().UpdateStatistics();
  TheManager::cameraPosition = Topic<GarageView>().myCamera;
  for (const auto& button : Topic<GarageRewards>().watchAdsPanel) button->SetActive(false);
}

void MainGarageManager::OnEnable() {
  Topic<Company>().LoadLogos();
  Topic<Company>().OpenIfNew();
}

void MainGarageManager::Start() {
  auto& startUp = Topic<GarageStartUp>();
  // Cleared on each start of the garage, so a value left by an earlier visit does not carry over.
  keys::StartWithMission.Set(0);
  Topic<Company>().CheckCompanyInfo();
  Topic<Company>().CheckAvatarInfo();
  Topic<StartPointMap>().CheckRoadLock();
  StartSequence(startUp.PlayLoop());
  Topic<GarageMenus>().HomeScrollviewDragFinished();
  Topic<GarageView>().FirstCamPosChange();
  startUp.ShowCareer();
  startUp.GrantFreeBuses();
  Topic<Fleet>().CheckMyBusCount();
  // The sign sets its Instance in its own Awake, so it is used here and not in this class's Awake,
  // where it might still be empty.
  FirmLogoOnWalls::Instance->CompanyInfoOnWalls();
}

void MainGarageManager::Update() {
  TheManager::noAdTime += Time::Delta();
  Topic<BusStand>().OfferPosition();
  Topic<StartPointMap>().MapMarkersPosition();
  Topic<MissionsMap>().MapMissionMarkersPosition();
}

void MainGarageManager::PlayPurchasedSound() {
  effectAudioSource->PlayOneShot(LoadClip("Audios/Garage/Purchased"));
}

void GarageTopic::FadeIn(const Ref<GameObject>& object) {
  object->SetActive(true);
  TheManager::AlphaTweener(object);
}

}  // namespace coachline
