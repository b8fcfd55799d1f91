#pragma once

namespace coachline::play {

class Player;

bool InCircuitRace();
/// Races by the arrow keys for `seconds`, or with 0 to the finish. Fails if an opponent gets stuck.
void DriveRace(Player& player, float seconds);

}  // namespace coachline::play
