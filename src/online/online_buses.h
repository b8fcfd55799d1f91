#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

/// What the bus assembly needs of an online room.
namespace coachline::OnlineBuses {

/// Creates a bus from the template at `path` for everyone in the room.
GameObject& Spawn(const std::string& path, const Pose& pose);
/// How many buses the room's roster holds.
int Count();
Pose StartPoint(int index);
/// Puts a running `AIController` of that `AI_LEVEL` on a bus, set for the room's kind of event.
void AddBotDriver(GameObject& bus, int level);
/// Gives a bus a network identity, and makes it that player's.
void HandOver(GameObject& bus, const std::string& userId);

}  // namespace coachline::OnlineBuses
