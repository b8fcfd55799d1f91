#include "online/online_buses.h"

#include "engine/scene/resources.h"

namespace coachline::OnlineBuses {

GameObject& Spawn(const std::string& path, const Pose& pose) {
  // TODO: tell the room.
  return Instantiate(Resources::RequireTemplate(path), pose.position, pose.rotation);
}

int Count() {
  return 0;  // TODO: ask the roster.
}

Pose StartPoint(int) {
  return {};  // TODO: that child of the world manager's online start points.
}

void AddBotDriver(GameObject&, int) {
  // TODO: the bot driver. Its events are Drift for a drift room, TimeTrial for a race, Drag for a
  // drag race and otherwise FreeRoam.
}

void HandOver(GameObject&, const std::string&) {
  // TODO: allocate a view id, allow take-over and transfer the ownership.
}

}  // namespace coachline::OnlineBuses
