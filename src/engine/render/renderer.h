#pragma once

#include <optional>

#include "engine/base/bounds.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"

namespace coachline {

class DrawList;

/// A component that cameras draw while it is enabled and its object is shown.
class Renderer : public Component {
 public:
  /// Where a renderer draws: its world bounds, and the farthest it is seen from.
  struct Footprint {
    Bounds bounds;
    float reach = 0;
  };

  /// This renderer's private copy of its material, made on first use.
  const MaterialPtr& OwnMaterial();

  /// Adds what the list's view can see of it.
  virtual void Collect(DrawList& list) = 0;
  /// For a renderer that may be filed by place once it stands still; one that gives none is
  /// asked every frame, wherever it is.
  virtual std::optional<Footprint> StillFootprint() { return std::nullopt; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  MaterialPtr material;
  bool castShadows = false;
  bool receiveShadows = true;

 private:
  friend class RenderSystem;
  friend class StillGrid;

  /// Until the first frame nothing reads what a move tells a renderer, so none is told; from then
  /// on each is, starting as if it had just moved.
  void StartWatching();

  const Material* ownMaterial = nullptr;
  std::size_t slot = 0;  // in the render system's list of moving renderers, or in its cell
  int cell = -1;         // in the render system's grid, once filed there
  int stillFrames = 0;
};

/// Marks the top of a model, a vehicle say, whose parts are drawn one look after another rather
/// than strictly nearest first: they hide little of one another, and a software rasteriser takes
/// up its drawing state again, in the thread that draws, for each change of program.
class WholeModel : public Component {
 public:
  static constexpr bool kCloneable = true;
};

}  // namespace coachline
