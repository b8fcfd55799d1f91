/*
 * Declares the topic that grants collected cash, diamonds and items; its methods can be const
 * because they change saved values and scene objects, not its own members.
 */
#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

/// Grants and announces what the bus collects.
class Pickups : public DriveTopic {
 public:
  Ref<GameObject> generalCashParent, diamondCollectParent, mapCollectedParent;
  Ref<Label> generalCashLabel;

  void GeneralCash(int cash) const;
  void GeneralItem(const std::string& itemType, const std::string& itemID) const;
  void DiamondCollect(const std::string& diamondID) const;

 private:
  void Celebrate(const Ref<GameObject>& notice) const;
};

}  // namespace coachline
