/*
 * Removes a collectible as it wakes if the save holds 1 under its key.
 */
#include "world/collectibles.h"

#include "core/save_keys.h"

namespace coachline {

void ItemProperties::Awake() {
  if (keys::ItemCollected(itemType, itemID).Get() == 1) Destroy(Owner());
}

void DiamondProperties::Awake() {
  if (keys::DiamondCollected(diamondID).Get() == 1) Destroy(Owner());
}

}  // namespace coachline
