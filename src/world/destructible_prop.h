#pragma once

#include "engine/scene/template.h"

namespace coachline {

/// A prop that a bus breaks into `objectToInstantiate`.
class DestructibleProp : public Component {
 public:
  Template objectToInstantiate;
};

}  // namespace coachline
