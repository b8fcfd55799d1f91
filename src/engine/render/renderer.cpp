#include "engine/render/renderer.h"

#include "engine/render/material.h"
#include "engine/render/render_system.h"

namespace coachline {

const MaterialPtr& Renderer::OwnMaterial() {
  if (!material || material.get() != ownMaterial) {
    material = (material ? material : Material::VertexColors())->Copy();
    ownMaterial = material.get();
  }
  return material;
}

// Before it first runs, so that it is not listed among its object's watchers only to leave.
void Renderer::Awake() { WatchMoves(GetSystem<RenderSystem>().drawing); }

void Renderer::OnEnable() {
  stillFrames = 0;
  RenderSystem& system = GetSystem<RenderSystem>();
  WatchMoves(system.drawing);
  system.AddMoving(*this);
}

void Renderer::OnDisable() { GetSystem<RenderSystem>().Forget(*this); }

void Renderer::StartWatching() {
  WatchMoves(true);
  OnMoved();
}

void Renderer::OnMoved() {
  stillFrames = 0;
  if (cell < 0) return;
  RenderSystem& system = GetSystem<RenderSystem>();
  system.Forget(*this);
  system.AddMoving(*this);
}

}  // namespace coachline
