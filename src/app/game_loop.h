#pragma once

namespace coachline {

class Game;
class Window;

/// Ticks the game at its fixed rate, and draws as many frames as the machine manages, until the
/// player quits.
void RunInWindow(Game& game, Window& window);

}  // namespace coachline
