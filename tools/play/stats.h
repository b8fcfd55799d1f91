#pragma once

namespace coachline::play {

class Player;

/// Prints the figures since the last time, and starts measuring afresh.
void PrintStats(Player& player);

}  // namespace coachline::play
