#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace coachline {

/// A collectible that stays gone once taken.
class ItemProperties : public Component {
 public:
  std::string itemType, itemID;

  void Awake() override;
};

/// A diamond that stays gone once taken.
class DiamondProperties : public Component {
 public:
  std::string diamondID;

  void Awake() override;
};

}  // namespace coachline
