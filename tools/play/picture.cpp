#include "play/picture.h"

#include "engine/render/render_system.h"
#include "play/player.h"
#include "play/script.h"

namespace coachline::play {
namespace {

const Command kShot("shot", [](Words& words) -> Step {
  return [path = words.Text("a file name")](Player&) {
    if (!GetSystem<RenderSystem>().SaveScreenshot(path)) throw Failure("can't write " + path);
  };
});

}  // namespace

void DrawAndMeasure(Player& player) {
  const auto start = std::chrono::steady_clock::now();
  RenderSystem& renderer = GetSystem<RenderSystem>();
  const DrawStats cost = renderer.DrawFrame();
  renderer.Finish();
  Measurements& measured = player.measurements;
  measured.frameMs.push_back(
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
  measured.triangles += static_cast<double>(cost.triangles);
  measured.drawCalls += static_cast<double>(cost.drawCalls);
}

}  // namespace coachline::play
