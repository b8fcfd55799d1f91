/*
 * Looks up rows of the graphics table by the level that TheManager reports. One lookup gives null
 * outside 0 to 2, while the other clamps, so -1 reads row 0 and 7 reads row 2.
 */
#include "core/graphics_levels.h"

#include <algorithm>

#include "core/the_manager.h"

namespace coachline {

const GraphicsLevel* GraphicsLevelFor(int level) {
  if (level < 0 || level >= std::ssize(kGraphicsLevels)) return nullptr;
  return &kGraphicsLevels[static_cast<size_t>(level)];
}

const GraphicsLevel* CurrentGraphics() {
  return GraphicsLevelFor(TheManager::currentGraphicsLevel());
}

const GraphicsLevel& NearestGraphics() {
  const int last = static_cast<int>(std::ssize(kGraphicsLevels)) - 1;
  return kGraphicsLevels[static_cast<size_t>(
      std::clamp(TheManager::currentGraphicsLevel(), 0, last))];
}

}  // namespace coachline
