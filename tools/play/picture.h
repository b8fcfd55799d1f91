#pragma once

namespace coachline::play {

class Player;

/// Draws a frame to its end, and adds what it cost to the player's measurements.
void DrawAndMeasure(Player& player);

/// Draws a frame as the game's loop does: handed over, and finished by `EndFrame` after the next
/// tick, which runs while a software rasteriser is still at work on it. Its cost is the time spent
/// drawing and then waiting for it, not the tick between.
void StartFrame(Player& player);
void EndFrame(Player& player);

}  // namespace coachline::play
