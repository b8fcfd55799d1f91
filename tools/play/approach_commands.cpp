// Set-up for scripts about one place: puts the bus a few lengths before it, facing it.

#include "content/map/world_map.h"
#include "core/the_manager.h"
#include "drive/menu_controller.h"
#include "engine/physics/rigid_body.h"
#include "play/player.h"
#include "play/script.h"
#include "traffic/traffic_controller.h"
#include "vehicle/vehicle_camera.h"

namespace coachline::play {
namespace {

constexpr float kRunUp = 18;  // m
constexpr float kTollRunUp = 32;

MapPose Before(const std::string& kind, int number) {
  const WorldMap& map = GetWorldMap();
  if (kind == "station") return map.stations.at(number).garageStart;
  if (kind == "toll") return map.tolls.at(number).gates.front().Moved(0, -kTollRunUp);
  if (kind == "fuel") return map.fuelStations.at(number).pumps.centre.Moved(0, -kRunUp);
  const GameObject& goal = *MenuController::Instance->eventCargaParkOBJ;
  return MapPose::Facing(goal.Position(), goal.Forward()).Moved(0, -kRunUp);
}

const Command kApproach("approach", [](Words& words) -> Step {
  const std::string kind = words.Text("a kind of place");
  if (kind != "goal" && kind != "station" && kind != "toll" && kind != "fuel") {
    throw ScriptError("expected goal, station N, toll N or fuel N");
  }
  return [kind, number = kind == "goal" ? 0 : words.Int("its number")](Player& player) {
    // Never on top of a car, nor just in front of one too near to stop: traffic there is placed
    // anew. Stepping back instead would leave the bus on a kerb where the road bends.
    constexpr float kTrafficClearance = 30;  // m
    const MapPose start = Before(kind, number);
    if (TrafficController::Instance)
      TrafficController::Instance->MakeRoom(start.position, kTrafficClearance);
    TheManager::carObject->SetPose(start.At(0, 0, 0.3f), start.Rotation());
    TheManager::carObject->Get<RigidBody>()->Stop();
    // As `place` does: the view starts behind the bus, not where the last one left it.
    if (const auto rig = TheManager::vehicle_camera; rig && !rig->Owner().Parent()) {
      rig->Owner().SetRotation(start.Rotation());
    }
    player.Wait(0.5f);
  };
});

}  // namespace
}  // namespace coachline::play
