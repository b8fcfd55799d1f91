/*
 * Gathers the start-up registration of sounds, music, templates, scenes and route resources into a
 * single call, where each module registers its own content in turn, so a new module needs its line
 * here to be included.
 */
#include "content/content.h"

#include "content/circuit/circuit_scene.h"

#include "content/models/bus/bus_templates.h"
#include "content/models/driving_templates.h"
#include "content/routes/route_world.h"
#include "content/scenes/freeroam_scene.h"
#include "content/scenes/garage_scene.h"
#include "content/scenes/shell_scenes.h"
#include "content/screens/services/service_screens.h"
#include "content/sounds/radio_music.h"
#include "content/sounds/vehicle_clips.h"

namespace coachline {

void RegisterContent() {
  RegisterVehicleClips();
  RegisterRadioMusic();
  RegisterDrivingTemplates();
  RegisterBuses();
  circuit::RegisterCircuitScene();
  RegisterFreeroamScene();
  RegisterServiceTemplates();
  RegisterShellScenes();
  RegisterGarage();
  RegisterRouteResources();
}

}  // namespace coachline
