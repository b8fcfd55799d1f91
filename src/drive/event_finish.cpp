/*
 * Pays for a won event, moves the player's progress on and puts the next marker into the world.
 * FinishedEvent runs the whole ending: free driving is restored, the reward is saved and the
 * result is shown last, when the stored values are up to date. SaveEvent can also run alone for
 * events that were never started, and branches into an online prize, a career route or an ordinary
 * reward. Its steps share the record that EventStart::Current returns, so that record must last
 * until the next marker is placed.
 */
#include "drive/event_finish.h"

#include "core/progression.h"
#include "core/save_keys.h"
#include "core/show_tools.h"
#include "core/the_manager.h"
#include "drive/checkpoint_course.h"
#include "drive/event_start.h"
#include "drive/passenger_comfort.h"
#include "drive/result_panels.h"
#include "drive/road_locks.h"
#include "drive/road_services.h"
#include "drive/route_mission.h"
#include "drive/stunt_events.h"
#include "drive/stunt_meter.h"
#include "drive/world_notices.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/resources.h"
#include "engine/ui/confetti.h"
#include "engine/ui/label.h"
#include "online/the_manager_online.h"
#include "traffic/guidance/nav_controller.h"
#include "traffic/guidance/path_finder.h"
#include "vehicle/vehicle_controller.h"
#include "world/event_properties.h"
#include "world/event_status.h"
#include "world/game_play_manager.h"
#include "world/passenger_controller.h"

namespace coachline {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kLevelUpDiamonds = 10;
constexpr int kWinsPerOnlineLevel = 10;
constexpr int kTopOnlineLevel = 2;
constexpr int kTopLeague = 10;

}  // namespace

// Used by both winning and cancelling, so it must not depend on how the event ended.
void EventFinish::RestoreFreeDrive() const {
  const MenuController& menu = Menu();
  keys::StartWithMission.Set(0);
  Topic<RoadServices>().EndFuelGuidance();
  NavController::Instance->setNav(false);
  Topic<WorldNotices>().CloseNavTriggers();
  PathFinder::Instance->StopNavigate();
  ShowIfPresent(PathFinder::Instance->TechValleyAlternaviveRoad, false);
  ShowIfPresent(menu.nosParent, TheManager::currentNitroLevel > 0);
  ShowAll({passengerController::Instance->PedestrianParent, menu.gpm->detailAreasParent,
           menu.gpm->cashParent},
          true);
  TheManager::dontApplyDownforce = false;
  Topic<StuntMeter>().activateWrongWay = false;
  Topic<EventStart>().ShowEventButtons(false);
}

void EventFinish::FinishedEvent() {
  MenuController& menu = Menu();
  auto& start = Topic<EventStart>();
  const bool route = !TheManager::onlineMode && start.Current().IsRoute();
  // Whole minutes, rounded down, then split: 3725 seconds are 62 minutes, kept as 1 hour and 2
  // minutes.
  const auto minutes =
      static_cast<int>(WallClock::Now().SecondsSince(start.eventStartedTime) / kSecondsPerMinute);
  _totalEventTime = minutes % kMinutesPerHour;
  _totalEventHours = minutes / kMinutesPerHour;
  RestoreFreeDrive();
  StartSequence(ConfettiCombo());
  menu.effectAudioSource->PlayOneShot(LoadClip("Audios/Confetti"));
  menu.SetActiveAllButtons(false);
  if (TheManager::onlineMode) TheManager::carObject->Get<TheManagerOnline>()->SendComplete();
  if (route) {
    // The route is closed, the passengers get off and the fare is settled before SaveEvent stores
    // the career step.
    Topic<RouteMission>().EndRoute();
    passengerController::Instance->passengersLeaveCarFunc();
    Topic<PassengerComfort>().SettleFare();
  }
  SaveEvent();
  // Only now are the route's flag and the new level stored.
  if (route) Topic<RouteMission>().WaitEvenIconSpawner();

  keys::CurrentCompletedEventCount.Add(1);
  // EventStart::Prepare counts each start as a loss in advance. A win takes that one back, so an
  // event that is abandoned stays a loss without further work.
  keys::TotalLose.Add(-1);
  keys::TotalWin.Add(1);
  Topic<ResultPanels>().Show(true);
  Topic<RoadLocking>().UnlockRoads();
}

// Three bursts, half a second of game time apart.
Sequence EventFinish::ConfettiCombo() const {
  for (int i = 0; i < 3; ++i) {
    confetti->Get<Confetti>()->Play();
    co_await GameSeconds(0.5f);
  }
}

void EventFinish::SaveEvent() {
  auto& start = Topic<EventStart>();
  // A speed camera or a jump was never started.
  const bool fleeting = !TheManager::onlineMode && !start.IsStarted();
  // Started events get their marker from KeepDescriptor. Here it is set by hand, so that
  // PlaceNextMarker can remove the right one.
  if (fleeting) start.marker = Menu().eventProperties;
  const EventRecord& event = start.Current();

  if (TheManager::onlineMode) {
    SaveOnlinePrize();
  } else if (event.IsRoute()) {
    SaveCareer();
  } else {
    keys::Cash.Add(event.cashReward);
    // Raised before PlaceNextMarker reads it, so the next marker comes from the new level.
    keys::EventLevel(event.eventType, event.eventNo).Add(1);
  }
  EventStatus::Instance->GetEventsStatus();
  start.DestroyTimer();
  Topic<CheckpointCourse>().CleanUpAfterFinish(event.eventType);
  Topic<StuntEvents>().CleanUpAfterFinish(event.eventType);
  PlaceNextMarker();
}

void EventFinish::SaveOnlinePrize() const {
  const std::string kind = NameOf(TheManager::eventTypeOnline);
  const int ahead = static_cast<int>(Menu().gpm->CompleteList.size());
  // The prize shrinks with the length of the list. With a reward of 900, an empty list pays 900,
  // one entry pays 450 and two pay 300.
  const int prize = Menu().eventPropertiesOnline->cashReward / (ahead + 1);
  keys::Cash.Add(prize);
  keys::IncomingMoney.Add(prize);
  keys::OnlineLevelInherit(kind).Set(Random().Range(0, 3));
  // With at most one entry in the list the result still counts as a win for the online level.
  if (ahead > 1) return;
  keys::OnlineWinner(kind).Add(1);
  const int level = keys::OnlineLevel(kind).Get();
  // The level rises on each tenth win, at 10, 20 and so on, and stops at 2. A negative level is
  // never raised here.
  if (keys::OnlineWinner(kind).Get() % kWinsPerOnlineLevel == 0 && level >= 0 &&
      level < kTopOnlineLevel) {
    keys::OnlineLevel(kind).Add(1);
  }
}

void EventFinish::SaveCareer() const {
  using namespace PrefManagerForStation;
  const std::string route = GetSelectedStation();
  // The negated flag adds 1 for a route finished for the first time and 0 for a repeat, so driving
  // the same route again earns no point.
  const int point = GetCareerPoint() + !GetStationCompleteList(route);
  const int level = point / kPointsPerLevel;
  if (level != GetCareerLevel()) {
    Topic<RoadServices>().LevelUnlockUi->SetActive(true);
    // Levels are stored from 0 and shown from 1: stored level 2 reads "LEVEL 3".
    LevelUnlockUiLvl->text = fmt::format("LEVEL {}", level + 1);
    keys::Diamond.Add(kLevelUpDiamonds);
  }
  SetCareerPoint(point % CareerRoutes() == 0 ? 0 : point);
  SetCareerLevel(level);
  // Stored after the point has been worked out, which depends on the old value of this flag.
  SetStationCompleteList(route, 1);
}

// Replaces the finished marker with the one for the current level and collects the others of its
// kind for EventExits to offer. A route leaves the list empty and its markers untouched.
void EventFinish::PlaceNextMarker() {
  auto& start = Topic<EventStart>();
  const EventRecord& event = start.Current();
  sameEventList.clear();
  if (event.IsRoute()) return;

  const int level = keys::EventLevel(event.eventType, event.eventNo).Get();
  const Template next =
      Resources::LoadTemplate(StarterFolder(level) + event.eventType + "/" + event.eventNo);
  GameObject& markers = *Menu().gpm->eventsParent;
  if (!TheManager::onlineMode) {
    for (const auto& other : markers.GetAllInChildren<EventProperties>()) {
      // If there is no template for the next level, or the event was a jump, the list stays empty
      // and no offer follows.
      if (!next || event.eventType == "JumpX" || other == start.marker) continue;
      if (other->eventType == event.eventType) sameEventList.push_back(other);
    }
    // Compares the numbers by value, since as text "10" would come before "9".
    std::ranges::stable_sort(sameEventList, {}, [](const auto& e) { return ParseInt(e->eventNo); });
  }
  // Removes the marker's parent, and so the whole marker. The new one is made after the list is
  // complete, so it isn't among the events on offer. For an event that was never started, the
  // record lives on this marker and must not be read afterwards.
  if (start.marker) Destroy(start.marker->Owner().Parent());
  if (next) Instantiate(next, markers);
}

void EventFinish::CheckForNextLeague() {
  using namespace TheManager;
  const int stored = keys::CurrentEventLevel.Get();
  const int league = currentEventLevel(currentLeague(currentCup()));
  // Nothing happens at the top league or while the league is unchanged, so nextLeague is raised
  // once for each change.
  if (stored == kTopLeague || stored == league) return;
  keys::CurrentEventLevel.Set(league);
  NextLeague();
  nextLeague = true;
}

void EventFinish::NextLeague() const {
  using namespace TheManager;
  Menu().eventLevel = currentEventLevel(currentLeague(currentCup()));
  // Keeps the level in 1 to 10 for uses that can't take zero, the same range that
  // MenuController::AwakeCall sets at the start.
  Menu().eventLevelNoZero = std::clamp(Menu().eventLevel, 1, kTopLeague);
}

void EventFinish::DisableNextLeagueParent() const {
  TheManager::vehicle_controller->handbrakeInput = 0;
  ShowIfPresent(nextLevelParent, false);
}

}  // namespace coachline
