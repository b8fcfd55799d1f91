#pragma once

namespace coachline {

class GameObject;
class GamePlayManager;

/// What an online game needs of the driving scene: the lobby's slots, name tags, the descriptors
/// that a course fills in, and the bots' roaming path.
void BuildOnlineWorld(GameObject& world, GamePlayManager& manager);

}  // namespace coachline
