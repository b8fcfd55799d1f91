/*
 * Books what the bus picks up in the saved values and announces cash, diamonds and maps through
 * one shared routine; cash and diamonds also earn level points.
 */
#include "drive/pickups.h"

#include "core/progression.h"
#include "core/save_keys.h"
#include "core/widget_tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/ui/label.h"

namespace coachline {
namespace {
constexpr int kCashLevelPoints = 10;
constexpr int kDiamondLevelPoints = 100;
}  // namespace

void Pickups::GeneralCash(int cash) const {
  TheManager::AddLevelPoints(kCashLevelPoints);
  keys::Cash.Add(cash);
  generalCashLabel->text = FormatNumber(cash, "n0");
  Celebrate(generalCashParent);
}

void Pickups::GeneralItem(const std::string& itemType, const std::string& itemID) const {
  keys::ItemCollected(itemType, itemID).Set(1);
  // Other item types are marked as collected without a sound or a notice.
  if (itemType == "CollectibleMap") Celebrate(mapCollectedParent);
}

void Pickups::DiamondCollect(const std::string& diamondID) const {
  keys::Diamond.Add(1);
  // The flag is written but not consulted, so callers must report a diamond once: each call adds
  // to the total.
  keys::DiamondCollected(diamondID).Set(1);
  TheManager::AddLevelPoints(kDiamondLevelPoints);
  Celebrate(diamondCollectParent);
}

void Pickups::Celebrate(const Ref<GameObject>& notice) const {
  Menu().effectAudioSource->PlayOneShot(LoadClip("Audios/Pickup"));
  notice->SetActive(true);
  TheManager::AlphaTweener(notice);
}

}  // namespace coachline
