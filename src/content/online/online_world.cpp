#include "content/online/online_world.h"

#include "content/map/routes.h"
#include "content/map/world_map.h"
#include "content/screens/kit/ui.h"
#include "core/the_manager.h"
#include "drive/menu_controller.h"
#include "engine/navigation/spline_path.h"
#include "engine/render/text_3d.h"
#include "online/ai_controller.h"
#include "online/online_car_manager.h"
#include "world/event_properties.h"
#include "world/game_play_manager.h"

namespace coachline {
namespace {

void BuildLobby(GamePlayManager& manager) {
  GameObject& sheet = manager.menuController->OnlineLoadingPanel->GetInChildren<Stack>()->Owner();
  const auto slots = Ui(sheet).Row(theme::kGap, "lobby");
  slots.Object().SetSiblingIndex(sheet.ChildCount() - 2);
  for (int seat = 0; seat < OnlineCarManager::kSeats; ++seat) {
    const auto slot = slots.Box("slot", {104, 104}, theme::kRaised, theme::kControlRadius);
    slot.Box("inset", {98, 98}, theme::kNight.WithAlpha(0.85f), theme::kControlRadius - 2);
    slot.Icon("directions_bus", 52).At(0, 14);
    manager.onlineCarsImg.push_back(
        {slot, slot.Icon("check_circle", 26, theme::kCash).At(0, -30).Hidden(),
         slot.Icon("more_horiz", 26, theme::kMuted).At(0, -30)});
  }
}

void BuildNameTag(GameObject& root) {
  Text3D& label = root.AddChild("Name", kUp * 3.f).Add<Text3D>();
  label.height = 0.8f;
  label.outlined = label.faceCamera = true;
}

// From the foremost of the bots' seats to where the career's first route starts, and back. Routes
// are added at the end of a level, so a new one leaves the loop where it is.
void BuildRoamingPath(GameObject& world, const GamePlayManager& manager) {
  const WorldMap& map = GetWorldMap();
  const GameObject& seat = *manager.freeOnlinePosList.at(1);
  const MapPose start = MapPose::Facing(seat.Position() + seat.Forward() * 25.f, seat.Forward());
  const MapPose far = map.stations[GetRoutes().levels.front().front().from].freeStart;
  Polyline loop = map.RoadPath(start, far);
  JoinLines(loop, map.RoadPath(far, start));

  GameObject& paths = world.AddChild("BotPaths");
  paths.Add<AIManager>()._pathParents = paths;
  paths.AddChild("Loop", start.position).Add<SplinePath>().SetLine(std::move(loop), true);
}

}  // namespace

void BuildOnlineWorld(GameObject& world, GamePlayManager& manager) {
  if (!TheManager::onlineMode) return;
  const auto descriptor = [&](const char* type, bool checkpointMode) -> EventProperties& {
    return world.AddChild(type).Add<EventProperties>(
        EventRecord{.eventType = type, .driftCheckpointMode = checkpointMode});
  };
  manager._TimeTrial = descriptor("TimeTrial", false);
  manager._Drag = descriptor("DragRace", true);
  manager._Drift = descriptor("DriftExtreme", true);
  manager.namePrefab = Template("NameTag", BuildNameTag);
  manager.colorsName = {theme::kCash, theme::kAmber, theme::kDiamond, Rgb(0xff8fb8)};
  BuildLobby(manager);
  BuildRoamingPath(world, manager);
}

}  // namespace coachline
