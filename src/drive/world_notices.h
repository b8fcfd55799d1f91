/*
 * Declares the notice panels of a drive and the calls that show or hide them. The methods use the
 * references without testing them, so the panels and labels must be assigned before a notice is
 * raised.
 */
#pragma once

#include <string>

#include "drive/menu_controller.h"

namespace coachline {

class SceneOpenerButton;

/// The notices that the world raises: locked roads, closed map parts, shops, guidance, messages.
class WorldNotices : public DriveTopic {
 public:
  Ref<GameObject> alertUnlockedArea;
  Ref<Label> AlertUnlockeaLvlText;
  Ref<GameObject> lockedMapParent;
  Ref<Label> lockedMapTitle, lockedMapInfo;
  Ref<GameObject> shopEnterParent, shopEnterPivot;
  Ref<Label> shopEnterTitle, shopEnterDescriptionLabel;
  // ShopTrigger sets its scene at each entry, so one button serves all shops.
  Ref<SceneOpenerButton> shopEnterButtonOpener;
  Ref<GameObject> messageParent, messagePivot;
  Ref<Label> messageLabel;
  Ref<GameObject> ReCalculatinNavigation;
  // Assigned by InstantiateNavArrow, not beforehand.
  Ref<GameObject> navArrow;
  RefList<GameObject> NavEventStartTargetTrigger;

  void LevelLockOnTrigger(int lvl);
  void LevelLockOffTrigger(int lvl);
  void LockedMapInfo(const std::string& mapName);
  void DisableLockedMapInfo();
  void ShopTrigger(const std::string& shopName, bool stayingInside);

  // Waits in real seconds, then does the same as OpenMessage.
  Sequence OpenMessageYield(float waitTime, std::string messageTextYield);
  void OpenMessage(const std::string& messageText);
  void DisableMessage();

  /// Hides all of an event's guidance triggers.
  void CloseNavTriggers();
  void InstantiateNavArrow(Ref<GameObject> lookTarget, Ref<GameObject> carPosition);
  void CloseRecalculatingPanel();
};

}  // namespace coachline
