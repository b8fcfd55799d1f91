#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace coachline {

/// A tester's stepper for the online level of one kind of event. It overwrites real progress, so no
/// player's screen carries it.
class DebugForTester : public Component {
 public:
  /// The launch option for testers: their tools are offered in the garage's settings.
  static inline bool toolsOffered = false;

  void ContLeft() { Step(1); }
  void ContRight() { Step(-1); }

  /// "Race", "Drag" or "Drift".
  std::string kind;
  Ref<Label> label;

 private:
  void Step(int by);

  int level = 0, inherit = 0;
};

}  // namespace coachline
