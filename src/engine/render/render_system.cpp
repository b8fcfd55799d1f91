#include "engine/render/render_system.h"

#include "engine/render/gl/frame_painter.h"

namespace coachline {

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

FramePainter& RenderSystem::Painter() {
  if (!painter) painter = FramePainter::Make(*this);
  return *painter;
}

DrawStats RenderSystem::DrawFrame() { return Painter().DrawFrame(false); }

void RenderSystem::Finish() { Painter().Finish(); }

Image RenderSystem::Capture() {
  Painter().DrawFrame(true);
  return Painter().ReadScreen();
}

bool RenderSystem::SaveScreenshot(const std::string& path) { return Capture().SavePng(path); }

Image RenderSystem::ReadBack(Texture& target) { return Painter().ReadBack(target); }

void RenderSystem::AddOverlay(std::function<void(OverlayList&)> paint) {
  overlays.push_back(std::move(paint));
}

}  // namespace coachline
