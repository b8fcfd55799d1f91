/*
 * Instantiates the exhaust template at this component's own position and rotation, passing the
 * player's chassis as the last argument; in three named scenes it returns before doing so.
 */
#include "vehicle/exhaust_spawner.h"

#include <string>

#include "core/the_manager.h"
#include "engine/scene/scenes.h"
#include "vehicle/vehicle_controller.h"

namespace coachline {

void ExhaustParticleSpawner::SpawnParticle() const {
  const std::string& scene = Scenes::Current();
  if (scene == "TuningShop" || scene == "CarShop" || scene == "MainGarage") return;
  Instantiate(exhaustParticle, Owner().Position(), Owner().Rotation(),
              TheManager::vehicle_controller->chassis);
}

}  // namespace coachline
