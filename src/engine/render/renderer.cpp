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

void Renderer::OnEnable() {
  std::vector<Renderer*>& all = GetSystem<RenderSystem>().renderers;
  slot = all.size();
  all.push_back(this);
}

void Renderer::OnDisable() {
  std::vector<Renderer*>& all = GetSystem<RenderSystem>().renderers;
  if (slot >= all.size() || all[slot] != this) return;
  all[slot] = all.back();
  all[slot]->slot = slot;
  all.pop_back();
}

}  // namespace coachline
