#include "content/content.h"

#include "engine/scene/scenes.h"

namespace coachline {

void RegisterContent() {
  Scenes::Register("Boot", [] {});  // TODO: the boot scene.
}

}  // namespace coachline
