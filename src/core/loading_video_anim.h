#pragma once

#include <array>

#include "engine/scene/component.h"

namespace coachline {

/// Three blocks that light up in turn while something loads.
class LoadingVideoAnim : public Component {
 public:
  void OnEnable() override { running = StartSequence(Cycle()); }
  void OnDisable() override { running.Stop(); }

  std::array<Ref<GameObject>, 3> activeBlocks, passiveBlocks;

 private:
  Sequence Cycle() const;

  SequenceHandle running;
};

}  // namespace coachline
