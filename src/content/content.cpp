#include "content/content.h"

#include "content/sounds/radio_music.h"
#include "content/sounds/vehicle_clips.h"
#include "engine/scene/scenes.h"

namespace coachline {

void RegisterContent() {
  RegisterVehicleClips();
  RegisterRadioMusic();
  Scenes::Register("Boot", [] {});  // TODO: the boot scene.
}

}  // namespace coachline
