/*
 * Keeps track of what can be drawn and leaves the drawing to a painter made on first use.
 * Animators that asked for it are posed before each frame or capture. Renderers start in a plain
 * vector and move to a grid once they have stood still long enough; each stores its own slot or
 * cell, which lets Forget find it without a search.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/animator.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/renderer.h"

namespace coachline {
namespace {
/// Frames that a renderer must stand still before it is filed by place.
constexpr int kFramesToSettle = 30;
}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

FramePainter& RenderSystem::Painter() {
  if (!painter) {
    drawing = true;
    for (Renderer* renderer : renderers) renderer->StartWatching();
    painter = FramePainter::Make(*this);
  }
  return *painter;
}

DrawStats RenderSystem::DrawFrame() {
  PoseAnimators();
  return Painter().DrawFrame(false);
}

void RenderSystem::Finish() { Painter().Finish(); }

Image RenderSystem::Capture() {
  PoseAnimators();
  Painter().DrawFrame(true);
  return Painter().ReadScreen();
}

bool RenderSystem::SaveScreenshot(const std::string& path) { return Capture().SavePng(path); }

Image RenderSystem::ReadBack(Texture& target) { return Painter().ReadBack(target); }

void RenderSystem::AddMoving(Renderer& renderer) {
  renderer.slot = renderers.size();
  renderers.push_back(&renderer);
}

void RenderSystem::Forget(Renderer& renderer) {
  if (renderer.cell >= 0) return still.Remove(renderer);
  const std::size_t slot = renderer.slot;
  // Makes the call harmless for a renderer that is not in the list.
  if (slot >= renderers.size() || renderers[slot] != &renderer) return;
  // The last one fills the gap, so removal is quick but the order changes.
  renderers[slot] = renderers.back();
  renderers[slot]->slot = slot;
  renderers.pop_back();
}

void RenderSystem::Settle() {
  for (std::size_t i = 0; i < renderers.size();) {
    Renderer& renderer = *renderers[i];
    renderer.stillFrames = std::min(renderer.stillFrames + 1, kFramesToSettle);
    // The count stays at its limit, so a renderer that gives no footprint is asked again on each
    // call.
    const auto footprint =
        renderer.stillFrames == kFramesToSettle ? renderer.StillFootprint() : std::nullopt;
    if (!footprint) {
      ++i;
      continue;
    }
    // Must come before Add, because Forget turns to the grid for a renderer that has a cell.
    Forget(renderer);  // brings the last one into slot i
    still.Add(renderer, footprint->bounds, footprint->reach);
  }
  still.Recheck();
}

void RenderSystem::PoseBeforeDrawing(Animator& animator) {
  // Without drawing the list is never emptied, so the animators gone since are dropped now and
  // then.
  if (unposed.size() >= 2 * unposedAlive + 64) {
    // Waiting for the list to double keeps the pruning cheap: with 100 alive last time, it runs
    // again at 264 entries.
    std::erase_if(unposed, [](const Ref<Animator>& waiting) { return !waiting; });
    unposedAlive = unposed.size();
  }
  unposed.emplace_back(animator);
}

void RenderSystem::PoseAnimators() {
  for (const Ref<Animator>& animator : unposed) {
    if (animator) animator->Pose();
  }
  unposed.clear();
  unposedAlive = 0;
}

void RenderSystem::AddOverlay(std::function<void(OverlayList&)> paint) {
  overlays.push_back(std::move(paint));
}

}  // namespace coachline
