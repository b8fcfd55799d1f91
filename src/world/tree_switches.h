#pragma once

#include "engine/scene/component.h"

namespace coachline {

/// A setting for a whole object tree, applied on waking, before the first tick, or on request.
class TreeSwitch : public Component {
 public:
  bool useStart = false;
  bool callManually = false;

  void Awake() override;
  void Start() override;

 private:
  virtual void Apply() const = 0;
};

/// Switches the casting and receiving of shadows for every mesh in its tree.
class MeshShadowEditor : public TreeSwitch {
 public:
  MeshShadowEditor() = default;
  /// Sets both at once.
  MeshShadowEditor(bool cast, bool receive)
      : editCastingShadows(true),
        editReceivingShadows(true),
        castShadows(cast),
        receiveShadows(receive) {}

  bool editCastingShadows = false, editReceivingShadows = false;
  bool castShadows = false, receiveShadows = false;

  void EditRenderers() const;

 private:
  void Apply() const override { EditRenderers(); }
};

/// Puts everything below its object, but not the object itself, on one layer.
class LayerEditor : public TreeSwitch {
 public:
  explicit LayerEditor(int layer = 0) : layerNo(layer) {}

  int layerNo;

  void EditLayers() const;

 private:
  void Apply() const override { EditLayers(); }
};

}  // namespace coachline
