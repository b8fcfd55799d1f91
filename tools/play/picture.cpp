/*
 * Saves screenshots for scripts and times the drawing of frames. A frame's cost is gathered in two
 * parts: `StartFrame` leaves the drawing time in `drawingMs`, and `EndFrame` adds the wait for the
 * renderer and files the sum in `frameMs`. A filled `drawingMs` therefore means that a frame is
 * pending.
 */
#include "play/picture.h"

#include <utility>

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

void StartFrame(Player& player) {
  // Closes a frame still pending, whose drawing time would otherwise be overwritten below.
  EndFrame(player);
  const auto start = std::chrono::steady_clock::now();
  const DrawStats cost = GetSystem<RenderSystem>().DrawFrame();
  Measurements& measured = player.measurements;
  measured.drawingMs =
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
  measured.triangles += static_cast<double>(cost.triangles);
  measured.drawCalls += static_cast<double>(cost.drawCalls);
}

void EndFrame(Player& player) {
  Measurements& measured = player.measurements;
  // With nothing pending there is nothing to wait for, so an extra call adds no sample.
  if (!measured.drawingMs) return;
  const auto start = std::chrono::steady_clock::now();
  GetSystem<RenderSystem>().Finish();
  measured.frameMs.push_back(
      *std::exchange(measured.drawingMs, std::nullopt) +
      std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void DrawAndMeasure(Player& player) {
  StartFrame(player);
  EndFrame(player);
}

}  // namespace coachline::play
