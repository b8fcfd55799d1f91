#pragma once

#include <array>

#include "garage/main_garage_manager.h"

namespace coachline {

/// The six performance upgrades of the shown bus, bought a level at a time.
class Upgrades : public GarageTopic {
 public:
  /// In the order of the list.
  enum Kind { kEngine, kTurbo, kTires, kTransmission, kSuspension, kNitro, kKindCount };
  static constexpr int kMaxLevel = 20;

  struct Row {
    Ref<GameObject> object, button, maxMarker;
    Ref<Label> level, price;
    Ref<Sprite> fill;
  };

  Ref<GameObject> upgradeParent, effect, effectArrow;
  Ref<ScrollView> list;
  std::array<Row, kKindCount> rows;
  int upgradeSelectedID = 0;

  void OpenUpgrade();
  void Upgrade(Kind kind);
  void UpgradeUpBtn() { Step(-1, "CarsSelectUpgradeUp"); }
  void UpgradeDownBtn() { Step(1, "CarsSelectUpgradeDown"); }
  void CheckUpgradeScrollPosition();
  void UpgradePerformanceVisual(const GameObject& pos);
  void DisableUpgradeVisual() { Hide(effect); }

 private:
  void Step(int direction, const char* click);
  void ShowRow(int kind);
};

}  // namespace coachline
