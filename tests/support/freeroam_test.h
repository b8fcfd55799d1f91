#pragma once

#include "content/map/world_map.h"
#include "core/save_keys.h"
#include "core/the_manager.h"
#include "engine/base/format.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace coachline {

/// A test in the driving scene. Write the save first, then call `StartDrive`.
class FreeroamTest : public GameTest {
 protected:
  /// Also starts the drive afresh.
  void StartDrive() {
    if (keys::CurrentCarID.Get().empty()) keys::CurrentCarID.Set("010");
    TheManager::currentCarID = keys::CurrentCarID.Get();
    TheManager::theGameHour = 12;
    Scenes::Load("Freeroam");
    RunFor(0.1f);
  }

  static GameObject& Bus() { return *TheManager::carObject; }
  static void PlaceBus(const MapPose& pose) {
    Bus().SetPose(pose.At(0, 0, 0.4f), pose.Rotation());
    Bus().Get<RigidBody>()->Stop();
  }
  /// A drive on a route chosen in the garage, which starts as the bus stops at its station.
  void StartChosenRoute(int station, int route) {
    keys::SelectedStation.Set(fmt::format("{},0,{}", station, route));
    keys::StartedMissions.Set(1);
    StartDrive();
    StopAt(station);
  }
  /// Stands the bus in a station's stop zone, long enough for the zone to notice.
  void StopAt(int station) {
    PlaceBus(map.stations[station].stopZone);
    RunFor(1);
  }

  const WorldMap& map = GetWorldMap();
};

}  // namespace coachline
