/*
 * Starts an event, offline or online, and holds what belongs to the running one: its record, its
 * marker, its timer and its sequences. StartEvent first copies the descriptor, then Prepare stops
 * what is left of an earlier run, and StartCourse hands the event to the topic that plays its
 * type. The copy is what Current returns while an offline event runs, and it lasts until
 * ForgetDescriptor. The file also takes traffic away for an event and puts the same number of
 * vehicles back afterwards.
 */
#include "drive/event_start.h"

#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "core/widget_tweens.h"
#include "drive/cabin_controls.h"
#include "drive/camera_views.h"
#include "drive/checkpoint_course.h"
#include "drive/driving_controls.h"
#include "drive/event_offer.h"
#include "drive/frozen_frame.h"
#include "drive/gear_controls.h"
#include "drive/hud_map.h"
#include "drive/map_areas.h"
#include "drive/pedals.h"
#include "drive/route_mission.h"
#include "drive/stunt_events.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "online/online_car_manager.h"
#include "services/game_analytics.h"
#include "traffic/traffic_controller.h"
#include "traffic/traffic_vehicle.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {

constexpr int kRePoolWidening = 200;  // m for each vehicle that is put back
constexpr int kRePoolSeconds = 4;

}  // namespace

// Minutes, seconds and hundredths: 75.5 gives "01:15:50". Hundredths are rounded, so 1.999 would
// come to 100 and is held at 99 to keep two digits. The time must not be negative, which the timer
// ensures before calling.
std::string ClockText(float seconds) {
  const int whole = static_cast<int>(seconds);
  const int hundredths = static_cast<int>(std::lround(std::fmod(seconds * 100, 100.f)));
  return fmt::format("{:02}:{:02}:{:02}", whole / 60, whole % 60, std::min(hundredths, 99));
}

void TimerObject::Update() {
  if (!mc) return;
  // Tested before the time is reduced, so the event fails one update after the clock reaches zero.
  // With 0.01 left and a step of 0.02, this update shows 00:00:00 and the next one fails the
  // event.
  const bool runOut = time <= 0;
  time -= Time::Delta();
  mc->Topic<EventStart>().currentTimerLabel->text = ClockText(std::max(time, 0.f));
  if (!runOut) return;
  // Switched off before the failure is reported, so the timer doesn't report it again on the next
  // update.
  Owner().SetActive(false);
  mc->Topic<CheckpointCourse>().FailedEvent();
}

// Makes the timer on first use and returns the same one until DestroyTimer.
TimerObject& EventStart::Timer() {
  if (!timerObject) timerObject = Instantiate(Resources::RequireTemplate("TimerObject"));
  return *timerObject->Get<TimerObject>();
}

void EventStart::DestroyTimer() { DestroyImmediate(timerObject); }

// Copies the event's record onto this topic's own object, so it outlives the marker, which
// PlaceNextMarker destroys. On a retry the current event already is the copy, and the early return
// keeps marker pointing at the real one in the world.
void EventStart::KeepDescriptor() {
  const Ref<EventProperties> event = Menu().eventProperties;
  if (event == kept) return;
  marker = event;
  // The previous event's copy goes before the new one takes its place, so no more than one is
  // kept.
  Destroy(kept);
  kept = Owner().Add<EventProperties>(static_cast<const EventRecord&>(*event));
  RestoreDescriptor();
}

void EventStart::RestoreDescriptor() const { Menu().eventProperties = kept; }

void EventStart::ForgetDescriptor() {
  DestroyImmediate(kept);
  Menu().eventProperties = nullptr;
}

// Online the record comes from the online event. Offline it is the kept copy, or the marker itself
// for an event that was never started. One of these must be set, as there is no check.
const EventRecord& EventStart::Current() const {
  if (TheManager::onlineMode) return *Menu().eventPropertiesOnline;
  return kept ? *kept : *Menu().eventProperties;
}

// Mode 3 keeps the orbit camera; other modes fall back to the third-person one.
void EventStart::UseEventCamera() const {
  auto& views = Topic<CameraViews>();
  views.currentCameraModeNumber == 3 ? views.UseOrbitCamera() : views.UseTPSCamera();
}

void EventStart::ShowEventButtons(bool shown) const {
  ShowAll({leaveEventButton, pauseChallangeParent}, shown);
}

// The part shared by offline and online starts. Earlier sequences are stopped here, so a retry
// during a countdown doesn't leave two running.
void EventStart::Prepare() {
  MenuController& menu = Menu();
  Topic<EventOffer>().startEventButton->interactable = false;
  TheManager::vehicle_controller->SetEnabled(true);
  menu.eventMenu = fromRetry = eventFinished = false;
  eventCo.Stop();
  countdownCo.Stop();
  menu.SetActiveAllButtons(true);
  ShowAll({starterWaitParent, menu.gpm->cashParent}, false);
  ShowAll({menu.faderpanel, menu.faderEvent}, true);
  TheManager::AlphaTweener(menu.faderEvent);
  // Counted as lost from the start; EventFinish::FinishedEvent takes it back on a win.
  keys::TotalLose.Add(1);
}

// KeepDescriptor must come first, since the lines after it read the kept record. A route leaves
// the pedestrians and the camera as they are, while other events hide the one and set the other.
void EventStart::StartEvent(bool retry) {
  KeepDescriptor();
  const EventProperties& event = *kept;
  eventStartedTime = WallClock::Now();
  GameAnalytics::EventStarted(event.eventType, event.eventNo);
  Prepare();
  if (!event.IsRoute()) {
    passengerController::Instance->PedestrianParent->SetActive(false);
    UseEventCamera();
  }
  Topic<GearControls>().setGearToD();
  Topic<HudMap>().activeIconsOnMap(false);
  StartCourse(event, false, retry);
  ShowIfPresent(Menu().CargoStationParent, false);
}

// The HUD is made transparent until the countdown shows it again. Free roam has no countdown, so
// it removes the loading panel itself, and it may run without an event, which is why the record is
// checked before it is reported.
void EventStart::StartOnlineEvent() {
  MenuController& menu = Menu();
  const GamePlayManager& world = *menu.gpm;
  ShowIfPresent(PausePanelRetryCover, false);
  Topic<MapAreas>().EnableAllAreas();
  ShowAll({world.airportOffroadConnection, world.portCityConnection, world.cityOffroadConnection,
           world.cityAirportConnection},
          true);
  menu.gamePlayParent->Get<Widget>()->alpha = 0;
  const auto event = menu.eventPropertiesOnline;
  if (event) GameAnalytics::EventStarted(event->eventType, event->eventNo);
  Prepare();
  Topic<CameraViews>().UseTPSCamera();
  if (TheManager::eventTypeOnline == EventTypeOnline::FreeRoam) {
    menu.OnlineLoadingPanel->SetActive(false);
    menu.StartFreeRoamOnline();
  } else {
    StartCourse(*event, true, false);
  }
  ShowEventButtons(true);
}

// Chooses the course by type. A type that matches no branch starts nothing, and neither does a
// drag race offline or a route online. The retry flag matters to routes alone.
void EventStart::StartCourse(const EventRecord& event, bool online, bool retry) {
  const std::string& type = event.eventType;
  const auto begin = [&](const char* title, bool scored, Sequence course) {
    // Parkour keeps a timer that is already there; the other types drop it before their course
    // begins.
    if (type != "Parkour") DestroyTimer();
    ShowIfPresent(eventLoadingParent, scored);
    if (currentDashboardTitleLabel) currentDashboardTitleLabel->text = title;
    eventCo = StartSequence(std::move(course));
  };
  if (type == "TimeTrial") {
    begin("TIME TRIAL", false, Topic<CheckpointCourse>().StartTimeTrial(online));
  } else if (type == "Parkour") {
    begin("PARKOUR CHALLENGE", false, Topic<CheckpointCourse>().StartParkour());
  } else if (type == "StreetShow") {
    begin("SMASH-X", true, Topic<StuntEvents>().StartStreetShow());
  } else if (type == "DriftExtreme") {
    begin("DRIFT-X", !event.driftCheckpointMode, Topic<StuntEvents>().StartDriftExtreme(online));
  } else if (type == "DragRace" && online) {
    begin("DRAG-RACE", true, Topic<StuntEvents>().StartDragRace(online));
  } else if (event.IsRoute() && !online) {
    begin("CARGO", false, Topic<RouteMission>().StartCargo(retry));
    Topic<CabinControls>().FirstStartCondition();
  }
}

// The text is set before the tweens start, so the panel and its label fade and grow with the new
// word.
void EventStart::Announce(const char* text, const char* voice) const {
  Menu().effectAudioSource->PlayOneShot(LoadClip(voice));
  starterWaitLabel->text = text;
  for (const Ref<GameObject>& piece :
       {starterWaitParent, Ref<GameObject>(starterWaitLabel->Owner())}) {
    TheManager::AlphaTweener(piece);
    TheManager::ScaleTweener(piece);
  }
}

// Control is held for 3.5 game seconds, half a second of lead and three counts, or 5.5 online,
// where another 2 come first.
Sequence EventStart::CountDownChallenge() {
  if (TheManager::onlineMode) co_await GameSeconds(2);
  starterWaitLabel->text.clear();
  starterWaitParent->SetActive(true);
  TheManager::vehicle_controller->canControl = false;
  Menu().OnlineLoadingPanel->SetActive(false);
  Topic<FrozenFrame>().DisableBlur();
  co_await GameSeconds(0.5f);

  // Undoes the transparency that online starts give the HUD; offline it changes nothing if the HUD
  // was already visible.
  Menu().gamePlayParent->Get<Widget>()->alpha = 1;
  static constexpr std::pair<const char*, const char*> kCounts[] = {
      {"3", "Audios/Three"}, {"2", "Audios/Two"}, {"1", "Audios/One"}};
  for (const auto& count : kCounts) {
    Announce(count.first, count.second);
    co_await GameSeconds(1);
  }
  // Control returns before "GO!" is announced, so the player can move while the word is still on
  // the screen.
  TheManager::vehicle_controller->canControl = true;
  TheManager::vehicle_controller->handbrakeInput = 0;
  Topic<DrivingControls>().Gas().Pressed();
  Announce("GO!", "Audios/Go");
  co_await GameSeconds(1);
  OnlineCarManager::RigidIskinematicFinal();
  starterWaitParent->SetActive(false);
}

void EventStart::changeTrafficCarsState() {
  const auto traffic = TrafficController::Instance;
  if (!traffic) return;
  for (const auto& car : traffic->TrafficCarsPool) {
    const auto vehicle = car ? car->Get<TrafficVehicle>() : nullptr;
    // Hiding the pool would cut short the placement of these, so they are made anew later.
    if (!vehicle || !vehicle->poolState) continue;
    // Counts what trafficCarsRePool has to put back. A vehicle that belongs to a trigger area is
    // destroyed but not counted: of three, one of them such a vehicle, two return.
    removedTraffic += !vehicle->triggerAreaCar;
    Destroy(car);
  }
  traffic->TraffiCarsPoolContainer->SetActive(false);
}

Sequence EventStart::trafficCarsRePool() {
  co_await EndOfFrame();
  const auto traffic = TrafficController::Instance;
  // Leaves the count as it is when traffic isn't running, so a later call can still put the
  // vehicles back.
  if (!traffic || !traffic->Running()) co_return;
  // Each vehicle is placed with a distance 200 m wider than the one before, so three widen it by
  // 600 m in all. The count falls to zero on the way, so a second call adds no extra vehicles.
  for (; removedTraffic > 0; --removedTraffic) {
    traffic->DistanceToPoint += kRePoolWidening;
    traffic->StartController2(true);
  }
  StartSequence(traffic->changeDistanceForiNIT(kRePoolSeconds));
}

}  // namespace coachline
