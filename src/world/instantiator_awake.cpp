/*
 * Places the prefab at its owner's pose, as that owner's child, unless online play is on.
 */
#include "world/instantiator_awake.h"

#include "core/the_manager.h"

namespace coachline {

void InstantiatorAwake::Awake() {
  if (prefab && !TheManager::onlineMode) {
    Instantiate(prefab, Owner().Position(), Owner().Rotation(), Owner());
  }
}

}  // namespace coachline
