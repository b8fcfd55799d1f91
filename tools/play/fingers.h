#pragma once

#include <map>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/system.h"

namespace coachline::play {

class Player;

/// The script's fingers. Positions are interface units.
class Fingers : public System {
 public:
  /// Puts a finger down until `Lift` with the same name; it lands in the next tick.
  void Put(const std::string& name, Vec2 at);
  void Move(const std::string& name, Vec2 to);
  void Lift(const std::string& name);
  bool IsDown(const std::string& name) const { return down.contains(name); }

  /// Whole gestures, which let time pass.
  void Tap(Player& player, Vec2 at);
  void Drag(Player& player, Vec2 from, Vec2 by);
  /// A finger that moves evenly for that long and lets go at once, so that it may fling.
  void Swipe(Player& player, Vec2 from, Vec2 by, float seconds);

 private:
  std::map<std::string, int> down;
  int nextFinger = 0;
};

}  // namespace coachline::play
