#pragma once

#include "engine/ui/sprite.h"

namespace coachline {

/// Lines its shown children up in sibling order by their own sizes, and takes the size of the
/// line. It is a sprite, clear unless given a colour, so that a box can grow with what it holds.
class Stack : public Sprite {
 public:
  Stack() { color.a = 0; }

  void Arrange() override;

  bool vertical = false;
  float gap = 0;
  Vec2 padding{0};
  Vec2 minimumSize{0};
  /// The side of the line that stays on the object: -1 left or bottom, 0 middle, 1 right or top.
  /// A stack with a visible box, or inside another stack, should keep the middle.
  Vec2 pivot{0};
};

/// Puts its shown children into equal cells in sibling order, row by row from the top left.
class Grid : public Widget {
 public:
  void Arrange() override;

  Vec2 cell{100};
  int columns = 1;
  Vec2 pivot{0};  ///< As for `Stack`: (0, 1) hangs the grid from its object.
};

}  // namespace coachline
