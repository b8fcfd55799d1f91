/*
 * Shows and hides the panels through which the world speaks to the player. Callers pass a level, a
 * map name, a shop name or a message; the method fills in the labels and activates the panel.
 * Fades and slides are restarted on each showing, so a notice raised again plays from its
 * beginning.
 */
#include "drive/world_notices.h"

#include "core/scene_flow.h"
#include "core/show_tools.h"
#include "drive/road_services.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "traffic/guidance/nav_markers.h"

namespace coachline {

void WorldNotices::LevelLockOnTrigger(int lvl) {
  AlertUnlockeaLvlText->text = "Level " + std::to_string(lvl);
  alertUnlockedArea->SetActive(true);
}

// One panel serves all levels, so leaving any locked road hides it, whatever the level.
void WorldNotices::LevelLockOffTrigger(int /*lvl*/) { alertUnlockedArea->SetActive(false); }

void WorldNotices::LockedMapInfo(const std::string& mapName) {
  // The name is matched exactly, capitals included, and also becomes the title below.
  if (mapName == "PORT" || mapName == "COUNTRYSIDE") {
    lockedMapInfo->text = "  New maps are coming soon! Wait for the next update!";
  } else if (mapName == "BUY A CAR") {
    lockedMapInfo->text =
        "  You need to buy a car to explore the rest of the world! Complete the available "
        "challenges and drive to the CAR SHOP. Remember, you are driving your TEST car right now!";
  }
  lockedMapTitle->text = mapName;
  lockedMapParent->Get<AlphaTween>()->Restart();
  lockedMapParent->SetActive(true);
}

void WorldNotices::DisableLockedMapInfo() { lockedMapParent->SetActive(false); }

void WorldNotices::ShopTrigger(const std::string& shopName, bool stayingInside) {
  shopEnterParent->SetActive(stayingInside);
  if (!stayingInside) return;
  // The shop's name doubles as the scene that the button opens, so it has to be a scene name and
  // not a display title.
  shopEnterButtonOpener->sceneName = shopName;
  shopEnterParent->Get<AlphaTween>()->Restart();
  shopEnterPivot->Get<PositionTween>()->Restart();
  if (shopName == "TuningShop") {
    shopEnterTitle->text = "TUNING SHOP";
    shopEnterDescriptionLabel->text = "Enter to install better car parts.";
  } else if (shopName == "CarShop") {
    shopEnterTitle->text = "CAR SHOP";
    shopEnterDescriptionLabel->text = "Enter to buy a new car.";
  }
}

// The text is taken by value because the coroutine outlives the call; a reference to a caller's
// temporary would dangle after the wait.
Sequence WorldNotices::OpenMessageYield(float waitTime, std::string messageTextYield) {
  co_await RealSeconds(waitTime);
  OpenMessage(messageTextYield);
}

void WorldNotices::OpenMessage(const std::string& messageText) {
  messageLabel->text = messageText;
  messageParent->SetActive(true);
  // A beginner gets longer to read it.
  const size_t lettersPerSecond = Menu().eventLevel == 0 ? 2 : 5;
  AlphaTween& fade = *messageLabel->Owner().Get<AlphaTween>();
  // Whole seconds, the rest is dropped: 64 characters take 32 s at event level 0 and 12 s at other
  // levels. The duration is set before Restart so that this showing uses it.
  const size_t wholeSeconds = messageText.size() / lettersPerSecond;
  fade.duration = static_cast<float>(wholeSeconds);
  fade.Restart();
  messagePivot->Get<PositionTween>()->Restart();
}

void WorldNotices::DisableMessage() { messageParent->SetActive(false); }

// The triggers are in two lists, this topic's own and one held by RoadServices; both must be
// hidden to clear the guidance.
void WorldNotices::CloseNavTriggers() {
  ShowAll(NavEventStartTargetTrigger, false);
  ShowAll(Topic<RoadServices>().NavForceTargetTrigger, false);
}

void WorldNotices::InstantiateNavArrow(Ref<GameObject> lookTarget, Ref<GameObject> carPosition) {
  navArrow = Instantiate(Resources::RequireTemplate("Misc/NavArrow"));
  // The template must carry a NavArrow component, as the result is used unchecked.
  NavArrow& arrow = *navArrow->Get<NavArrow>();
  arrow.target = lookTarget;
  arrow.carTransform = carPosition;
}

void WorldNotices::CloseRecalculatingPanel() { ReCalculatinNavigation->SetActive(false); }

}  // namespace coachline
