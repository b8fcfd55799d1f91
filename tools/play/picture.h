#pragma once

namespace coachline::play {

class Player;

/// Draws a frame to its end, and adds what it cost to the player's measurements.
void DrawAndMeasure(Player& player);

}  // namespace coachline::play
