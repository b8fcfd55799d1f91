/*
 * Writes the screen to the first free numbered file when F9 is pressed.
 */
#include "core/take_screenshot.h"

#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"

namespace coachline {

void TakeScreenshot::Update() {
  if (!GetSystem<Input>().Pressed(Key::F9)) return;
  std::string file;
  while (file.empty() || std::filesystem::exists(file)) {
    // With screenshot1.png already there, the first press writes screenshot2.png. Existing files
    // are skipped, not overwritten.
    file = fmt::format("screenshot{}.png", ++screenshotCount);
  }
  if (!GetSystem<RenderSystem>().SaveScreenshot(file)) LogWarning("{} could not be written", file);
}

}  // namespace coachline
