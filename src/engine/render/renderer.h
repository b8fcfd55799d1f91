#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline {

class DrawList;

/// A component that cameras draw while it is enabled and its object is shown.
class Renderer : public Component {
 public:
  /// This renderer's private copy of its material, made on first use.
  const MaterialPtr& OwnMaterial();

  /// Adds what the list's view can see of it.
  virtual void Collect(DrawList& list) = 0;

  void OnEnable() override;
  void OnDisable() override;

  MaterialPtr material;
  bool castShadows = false;
  bool receiveShadows = true;

 private:
  const Material* ownMaterial = nullptr;
  size_t slot = 0;
};

}  // namespace coachline
