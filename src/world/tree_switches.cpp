/*
 * Applies a setting to an object tree once, in Awake or in Start as useStart says; callManually
 * rules out both and leaves it to a direct call.
 */
#include "world/tree_switches.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace coachline {

void TreeSwitch::Awake() {
  if (!useStart && !callManually) Apply();
}

void TreeSwitch::Start() {
  if (useStart && !callManually) Apply();
}

void MeshShadowEditor::EditRenderers() const {
  for (const auto& renderer : Owner().GetAllInChildren<MeshRenderer>()) {
    // A property whose edit flag is off keeps the renderer's own value.
    if (editCastingShadows) renderer->castShadows = castShadows;
    if (editReceivingShadows) renderer->receiveShadows = receiveShadows;
  }
}

void LayerEditor::EditLayers() const {
  for (GameObject* child : Owner().ChildrenView()) child->SetLayerRecursively(layerNo);
}

}  // namespace coachline
